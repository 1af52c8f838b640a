#pragma once
/// The end screen of a chapter run. During the run it collects what the run has earned (gold,
/// the levels' experience, reward ids, materials); it is opened once, when the chapter is
/// cleared or when the hero dies with no revive left (or declines it), and then pays
/// everything into the save store, advances the player's progress, shows the rewards and
/// offers a rewarded-video doubling.
///
/// Opening is once a run: the death path and the chapter's result timer can both ask for it
/// (the hero falling with the last enemy), and the second ask does nothing. The open result
/// hides a revive offer. The next chapter's passives are listed as unlocked only when the
/// chapter was cleared, that is when the hero is alive at the opening.
///
/// While it lives it is the fight's result list (`FightDamageLinks::result`) into which kills
/// record their drops.
#include <string>
#include <string_view>
#include <vector>

#include "config/vip/ref_vip_list.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "fight/mode/fight_panels.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

struct PassiveData;

class ResultPanel : public BaseMono, public FightChapterResult {
public:
    /// Language ids of the panel's texts.
    static constexpr int kChapterText = 2030;
    static constexpr int kNewRecordText = 2040;
    static constexpr int kReachedText = 2041;
    static constexpr int kRewardsText = 2042;
    static constexpr int kExceedText = 2043;
    static constexpr int kUnlockText = 2175;
    static constexpr int kDoubleText = 2237;
    static constexpr int kVipHintText = 2238;
    static constexpr int kClickText = 1014;
    /// Captions of the player's level and experience.
    static constexpr int kPlayerLevelText = 2561;
    static constexpr int kPlayerExpText = 2562;
    /// Milliseconds of game time after the opening before the panel can be left.
    static constexpr int kExitDelayMillis = 1500;

    ResultPanel() { isALLWnd = false; }

    /// The run's gold: chapter gold, boss gold, a resumed snapshot's gold.
    void AddGold(int gold) override;
    /// A cleared level's experience, or a boss step's rewards, or a resumed snapshot's totals.
    void AddExpAndReward(int exp, const std::vector<int>& rewards) override;
    /// An equipment or relic drop, by its reward id.
    void AddEquipDrop(int dropid) override;
    /// A material drop ("<id>_1") or a resumed snapshot's materials ("<id>_<count>|...").
    void AddMats(const std::string& mats) override;
    /// The level the run is in; written by the chapter mode at each level entry.
    void SetCurrentData(int levelId) override;

    /// Pays, saves and shows the result; once a run.
    void OnOpen() override;
    /// Time scale 1 and shows the panel.
    void OnShow();
    void OnHide();
    /// Leaves the run, once the panel may be left.
    void Close();
    /// The rewarded-video doubling; once.
    void DoubleReward();

    /// The result has opened in this run.
    bool Opened() const { return _opened; }
    bool CanExit() const { return _canExit; }
    int TotalGold() const { return _totalGold; }
    int RewardExp() const { return _rewardExp; }
    const std::vector<PassiveData*>& UnlockSkillList() const { return _unlockSkillList; }
    const ResultRewardGrid& Rewards() const { return _grid; }

    /// The summed `Exp` of every cleared level (plus a resumed snapshot's).
    int GetGameExp = 0;
    /// Reward ids earned in the run, in the order earned.
    std::vector<int> RewardList;
    /// Materials earned: "<id>_<count>" entries joined by "|".
    std::string Mats;

    // The layout's nodes.
    engine::Ref<engine::Label> TitleTxt, ReachLvlTitleTxt, ReachLvlTxt, ChapterTxt, PlayerLvlTxt, ExpTxt,
        ExceedTxt, UnlockTitleTxt, RewardTitleTxt, ClickTxt, txtDoubleReward, rewardVIPTxt;
    /// What the level badge and the experience beside it are.
    engine::Ref<engine::Label> PlayerLvlTitleTxt, ExpTitleTxt;
    engine::Ref<engine::Transform> Grid, UnlockGrid;
    engine::Ref<engine::GameObject> ItemPrefab, UnlockItemPrefab, CloseBtn, btnDoubleReward, goButton,
        RewardPanel, UnlockPanel;
    engine::Ref<engine::RectTransform> goAllRoot, goLine;

protected:
    void Awake() override;
    void OnDestroy() override;
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    void SetTexts();
    /// The doubling multiple of the player's VIP row; 1 without a row.
    int VipMultiple() const;
    /// The sheet's reveal; the new-record title pops in.
    void TempClick();
    /// Fills the unlocked passives' grid and shows the reward and unlock sheets.
    void DrawUnlock();
    void PayGold();
    void AdvanceProgress();
    void PayHeroExp(int chapter);
    void FindUnlocks(int chapter, int levelInChapter, int levelsInChapter);
    void DrawReward();
    void AnimationFinish(int chapter);
    /// Adds and pays the doubling's bonus cells one at a time, a physics step apart, and
    /// lets the player leave once the last is paid.
    engine::Routine DrawExtraReward();

    int _totalGold = 0;
    int _levelId = 0;
    int _rewardExp = 0;
    int _oldLevel = 0;
    int _reportOldLevel = 0;
    int _startExp = 0;
    int _oldExp = 0;
    /// The row of the player's VIP level, read at the opening; null without one.
    const VIPData* nowVipData = nullptr;
    std::vector<PassiveData*> _unlockSkillList;
    bool _opened = false;
    bool _canExit = false;
    bool _inDrawDouble = false;
    ResultRewardGrid _grid;
    ResultRewardGrid _unlockGrid;
};

}  // namespace game
