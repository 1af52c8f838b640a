#pragma once
/// The one door through which the game asks for a rewarded video. A window, fight panel or shop
/// button calls `ShowRewardVideo` with its placement and a success callback; the entry asks the
/// ads adapter for the logic point "VideoTest", which every placement shares, and when the
/// adapter reports a paid video it runs the callback and counts the video (VIP progress, task
/// progress, reports). When nothing can be started it shows toast 2092 and runs the optional
/// failure callback before returning.
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/events/callback.h"

namespace game {

/// The rewarded-video placements; they only label a request for the reports.
enum class ADType {
    NULL_ = 0,
    Ads_Combat_DoubleStats = 1,
    Ads_Combat_Revive = 2,
    Ads_Endless_StartingAbilityExtra = 3,
    Ads_Common_Energy = 4,
    Ads_Common_StageReward = 5,
    Ads_Shop_FreeDiamond = 6,
    Ads_Shop_FreeChestSilver = 7,
    Ads_Shop_FreeChestGlory = 8,
    Ads_LevelUp = 9,
    Ads_Talent_ReduceCD = 10,
    Ads_RefreshDaliyShop = 11,
    Ads_GameEvent = 12,
    Ads_Endless_Double = 13,
    Ads_Solo_Double = 14,
    Ads_DailyBonus_Double = 15,
    Ads_DailyTask_Triple = 16,
    Ads_TimerTask_ReduceCD = 17,
    Ads_Combat_GetAllSkill = 18,
    Ads_Combat_GetCombineAll = 19,
    Ads_TimerTask_DoubleReward = 20,
    Ads_Shop_FreeRelic = 21,
    Ads_Shop_FreeGold = 22,
    Ads_Shop_FreeExp = 23,
    Ads_Shop_ChestExtra = 24,
    Ads_Combat_LotteryNine = 25,
    Ads_Combat_EndlessExtraTimes = 26,
    Ads_MainUI_VipBank = 27,
    Ads_MainUI_FastLevelReward_Multiple = 28,
    Ads_MainUI_FastLevelReward_AddTimes = 29,
    Ads_MainUI_ExtraWeapon = 30,
    Ads_MainUI_ReduceRoleCD = 31,
    Ads_MainUI_AchievementRewardMultiple = 32,
    Ads_MainUI_OfflineReward = 33,
};

/// The placement's enumeration name ("NULL" for `NULL_`), the key of its view count; empty for
/// values outside the list.
std::string_view EnumName(ADType type);

/// The two report texts of a placement; empty for `NULL_` and values outside the list.
struct AdPlacementTexts {
    std::string_view ad_position_type;
    std::string_view ad_position;
};
AdPlacementTexts PlacementTexts(ADType type);

class AdsManager final : public engine::Component {
public:
    /// The logic point of every rewarded video.
    static constexpr std::string_view kLogicPoint = "VideoTest";
    /// Toast: no video can be shown now.
    static constexpr int kNoVideoToast = 2092;
    /// The report types of the placement report (the report facade's `ReportType_Ver2`).
    static constexpr int gt_ad_button_click = 3;
    static constexpr int gt_ad_show_end = 5;

    /// The registered entry: the first one created, replaced by a later one only once it has
    /// ended; null when there is none.
    static AdsManager* Instance();

    /// Asks for one video. `cb` runs at most once, in a later step, after a paid video;
    /// `failedCb` (may be empty) at most once, before this returns, when no video could be
    /// started. A video closed early runs neither. A later request replaces an unfinished one's
    /// callbacks.
    void ShowRewardVideo(ADType type, Callback<> cb, Callback<> failedCb = {});

    ADType NowADType() const { return nowADType_; }
    void SetNowADType(ADType type) { nowADType_ = type; }

    Callback<> RewardCallback;
    Callback<> RewardFailedCallback;

    /// Hands the placement's report to the report facade; nothing for `NULL_`.
    static void ReportADEvent_Ver2(ADType type, int reportType);

protected:
    void Awake() override;

private:
    void OnVideoPaid();

    ADType nowADType_ = ADType::NULL_;
};

}  // namespace game
