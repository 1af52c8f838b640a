#pragma once
/// The card flip after a chapter's boss: nine face-down cards, three picks for free and three
/// more for each of at most two rewarded videos. A card holds gold or hero experience scaled to
/// the player's progress; the last card turned always holds the chapter's hero fragments.
/// Claiming grants every turned card and lowers the day's count; closing ends the chapter.
///
/// The day's count is only shown and lowered: it never keeps the game from opening (it may go
/// below 0 until the next day's refill).
#include <optional>
#include <string_view>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/level/ref_level_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/core/ref.h"
#include "fight/mode/fight_panels.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class WndLotteryNineItem;

class WndLotteryNine : public BaseMono, public FightLotteryNine {
public:
    static constexpr int kTitleText = 2273;
    static constexpr int kFinalRewardText = 2274;
    static constexpr int kMorePicksText = 2276;
    static constexpr int kClaimText = 2277;
    static constexpr int kPicksLeftText = 2278;
    static constexpr int kNoPicksText = 2279;
    static constexpr int kVipMoreText = 2331;
    static constexpr int kDailyText = 2332;
    static constexpr int kFinalClaimText = 1014;
    static constexpr int kFreePicks = 3;
    static constexpr int kPicksPerVideo = 3;
    static constexpr int kVideos = 2;
    /// Milliseconds the no-picks warning stays.
    static constexpr int kWarningMillis = 1000;

    WndLotteryNine() { isALLWnd = false; }

    /// Opens the game; the lottery pickup in front of the exit door calls it.
    void OnOpen() override;
    /// False (with the warning) when no pick is left; else true while a card is face down.
    bool CanClick();
    /// Draws the next card's reward and spends a pick; none when every card is turned.
    std::optional<RewardData> OpenReward();
    /// Grants every turned card and lowers the day's count.
    void GetAllReward();
    /// Hides the panel and ends the chapter.
    void OnClose();
    /// No reward turned; every card face down.
    void ClearReward();
    /// The video and plain claim buttons while a video is left, else the final claim.
    void RefreshBtnActive();
    /// Shows the no-picks warning for a second.
    void ShowNoTimes();
    /// The video button: a rewarded video whose success adds three picks.
    void AddTimesByVideo();
    /// Either claim button.
    void Claim();

    int ChosenTimes() const { return chosenTimes; }
    int VideosLeft() const { return adsAddChosenTimes; }
    const std::vector<RewardData>& RewardDatas() const { return rewardDatas; }
    const std::vector<engine::Ref<WndLotteryNineItem>>& Items() const { return itemList; }

    engine::Ref<engine::Label> title_Txt, finalRewardDes_Txt, finalRewardCount_Txt, vipLimit_Txt,
        chosenTimes_Txt, adsAddTimes_Btn_Txt, normalGet_Btn_Txt, finalGet_Btn_Txt, noTimesWarnningTxt;
    engine::Ref<engine::UiImage> finalRewardQuality_Img, finalRewardIcon_Img;
    engine::Ref<engine::GameObject> adsAddTimes_Btn, normalGet_Btn, finalGet_Btn, noTimesWarnningObj;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    friend class WndLotteryNineItem;
    void SetVipText();
    void ShowPicksLeft();
    RewardData DrawCard() const;

    std::vector<engine::Ref<WndLotteryNineItem>> itemList;
    std::vector<RewardData> rewardDatas;
    int chosenTimes = kFreePicks;
    int adsAddChosenTimes = kVideos;
    std::optional<LevelData> nowLevelData;
    std::optional<EquipData> fragmentData;
    int fragmentRewardCount = 5;
    bool _warning = false;
};

}  // namespace game
