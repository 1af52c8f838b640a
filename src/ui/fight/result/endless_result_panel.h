#pragma once
/// The end screen of an endless run: the difficulty level reached, the weekday's best level,
/// and the run's gold, a diamond reward and the day's drops, paid once when the player presses
/// claim (or claim doubled, after a rewarded video), which also leaves the run. Nothing is paid
/// before a button.
///
/// Opening is once a run: the win after the last level and a revive offer timing out can both
/// ask for it, and the second ask does nothing. The open result hides a revive offer. The record
/// is the level being played (21 after the last level was cleared, shown and saved as 20).
#include <string_view>
#include <vector>

#include "config/endless/ref_endless_config_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/core/ref.h"
#include "fight/mode/fight_panels.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class EndlessResultPanel : public BaseMono, public FightEndlessResult {
public:
    /// Language ids of the panel's texts.
    static constexpr int kClickText = 1014;
    static constexpr int kAdsText = 1019;
    static constexpr int kNewRecordText = 2040;
    static constexpr int kLevelText = 2155;
    static constexpr int kHighestText = 2157;
    static constexpr int kContentText = 2158;
    static constexpr int kRewardsText = 2159;
    /// The highest level shown and saved as a record.
    static constexpr int kTopLevel = 20;
    /// The diamond reward is the level, up to this.
    static constexpr int kMaxDiamonds = 50;

    EndlessResultPanel() { isALLWnd = false; }

    /// Gold earned in the run (a resumed snapshot's gold, each cleared level's endless gold).
    void AddGold(int gold) override;
    /// Opens the result for `row` (none when the hero fell in the first level); once a run.
    void OnOpen(const EndlessConfigData* row) override;
    /// The weekday's saved best level; 1 for a day without a record.
    int GetRecordLvl() const;
    void OnShow();
    void OnHide();
    /// Leaves the run (mode state `MissionEnd`).
    void Close();
    /// Pays every listed reward `multiple` times and leaves the run; once.
    void RecvReward(int multiple);
    /// The doubled claim: a rewarded video whose success pays twice.
    void ClaimDoubled();

    bool Opened() const { return _opened; }
    int TotalGold() const { return _totalGold; }
    /// What the panel shows and pays, in order: gold, diamonds, the day's rewards.
    const std::vector<RewardData>& Rewards() const { return rewards; }
    const ResultRewardGrid& Cells() const { return _grid; }

    // The layout's nodes.
    engine::Ref<engine::Label> ClickTxt, AdsTxt, LevelTxt, HighestScoreTxt, NewRecordsTxt, GameContentTxt,
        GameRewardsTxt;
    engine::Ref<engine::GameObject> CloseBtn, AdsBtn, ItemPrefab, newRecordsObj;
    engine::Ref<engine::Transform> Grid;
    engine::Ref<engine::RectTransform> goAllRoot, goLine;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    /// The level being played (the endless mode's `DiffultLevel`).
    static int Level();
    void SetUp();
    void DrawReward();
    /// The sheet's reveal, then the level and the new-record marker pop in.
    void TempClick();
    void Claim() { RecvReward(1); }

    int _totalGold = 0;
    bool _hasRow = false;
    EndlessConfigData _ecData;
    std::vector<int> _rewardList;
    std::vector<RewardData> rewards;
    ResultRewardGrid _grid;
    bool _opened = false;
    bool _setUp = false;
    bool _paid = false;
};

}  // namespace game
