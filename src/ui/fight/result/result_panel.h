#pragma once
/// The end screen of a chapter run. During the run it collects what the run has earned (gold,
/// the levels' experience, reward ids, materials); it is opened once, when the chapter is
/// cleared or when the hero dies with no revive left (or declines it), and then pays
/// everything into the save store, advances the player's progress, shows the rewards and
/// offers a rewarded-video doubling.
#include <string>
#include <vector>

#include "ui/framework/base_mono.h"

namespace game {

class ResultPanel : public BaseMono {
public:
    /// The run's gold: chapter gold, boss gold, a resumed snapshot's gold.
    void AddGold(int gold);
    /// A cleared level's experience, or a boss step's rewards, or a resumed snapshot's totals.
    void AddExpAndReward(int exp, const std::vector<int>& rewards);
    /// An equipment or relic drop, by its reward id.
    void AddEquipDrop(int dropid);
    /// A material drop ("<id>_1") or a resumed snapshot's materials ("<id>_<count>|...").
    void AddMats(const std::string& mats);
    /// The level the run is in; written by the chapter mode at each level entry.
    void SetCurrentData(int levelId);

    /// Pays, saves and shows the result; once a run.
    void OnOpen();

    /// The summed `Exp` of every cleared level (plus a resumed snapshot's).
    int GetGameExp = 0;
    /// Reward ids earned in the run, in the order earned.
    std::vector<int> RewardList;
    /// Materials earned: "<id>_<count>" entries joined by "|".
    std::string Mats;
};

}  // namespace game
