/*
 * Turns a request for a rewarded video into one call on the ads adapter and settles it in one of
 * two ways. `ShowRewardVideo` keeps the placement and callbacks in the component; if the adapter
 * accepts, `OnVideoPaid` later picks them up, runs the reward and passes the video on to the
 * reports and the progress link. If it refuses, the toast and the failure callback come within the
 * same call. The component registers itself in `Awake` with a service of the current world,
 * through which `Instance` finds it.
 */
#include "services/ads/ads_manager.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "services/ads/ads_adapter.h"
#include "services/ads/ads_links.h"
#include "services/report/event_report_manager.h"

namespace game {

namespace {

struct AdsManagerInstance : engine::Service {
    engine::Ref<AdsManager> instance;
};

// Indexed by the value of `ADType`, so the rows must stay in the enumeration's order:
// `Ads_Common_Energy` is 4 and takes the fifth row. A new placement needs a row here and in
// `kPlacementNames`, and a larger size in both; a row left out would read as empty texts.
constexpr std::array<AdPlacementTexts, 34> kPlacements = {{
    {"", ""},
    {"战斗内加成", "技能加倍"},
    {"战斗内加成", "战斗复活"},
    {"战斗内加成", "挑战天赋加倍"},
    {"额外奖励", "体力获取"},
    {"资源多倍", "关卡节点奖励"},
    {"商城资源", "商城钻石"},
    {"商城资源", "白银宝箱"},
    {"商城资源", "荣耀宝箱"},
    {"资源多倍", "角色升级奖励加倍"},
    {"跳过CD", "天赋CD"},
    {"商城资源", "刷新商店"},
    {"战斗内加成", "战斗内武器/装备"},
    {"资源多倍", "挑战结算双倍"},
    {"资源多倍", "关卡结算双倍"},
    {"资源多倍", "签到双倍"},
    {"资源多倍", "任务3倍"},
    {"跳过CD", "僵尸舞台加速"},
    {"战斗内加成", "天赋多选"},
    {"战斗内加成", "组合技升级"},
    {"资源多倍", "僵尸舞台双倍"},
    {"商城资源", "商城饰品"},
    {"商城资源", "商城金币"},
    {"商城资源", "英雄经验"},
    {"资源多倍", "宝箱额外"},
    {"资源多倍", "九宫格加倍"},
    {"额外奖励", "挑战模式次数"},
    {"资源多倍", "保险箱领取"},
    {"资源多倍", "扫荡加倍"},
    {"额外奖励", "扫荡次数"},
    {"额外奖励", "额外武器"},
    {"跳过CD", "角色升级CD"},
    {"资源多倍", "成就多倍"},
    {"资源多倍", "挂机1.5H"},
}};

constexpr std::array<std::string_view, 34> kPlacementNames = {{
    "NULL",
    "Ads_Combat_DoubleStats",
    "Ads_Combat_Revive",
    "Ads_Endless_StartingAbilityExtra",
    "Ads_Common_Energy",
    "Ads_Common_StageReward",
    "Ads_Shop_FreeDiamond",
    "Ads_Shop_FreeChestSilver",
    "Ads_Shop_FreeChestGlory",
    "Ads_LevelUp",
    "Ads_Talent_ReduceCD",
    "Ads_RefreshDaliyShop",
    "Ads_GameEvent",
    "Ads_Endless_Double",
    "Ads_Solo_Double",
    "Ads_DailyBonus_Double",
    "Ads_DailyTask_Triple",
    "Ads_TimerTask_ReduceCD",
    "Ads_Combat_GetAllSkill",
    "Ads_Combat_GetCombineAll",
    "Ads_TimerTask_DoubleReward",
    "Ads_Shop_FreeRelic",
    "Ads_Shop_FreeGold",
    "Ads_Shop_FreeExp",
    "Ads_Shop_ChestExtra",
    "Ads_Combat_LotteryNine",
    "Ads_Combat_EndlessExtraTimes",
    "Ads_MainUI_VipBank",
    "Ads_MainUI_FastLevelReward_Multiple",
    "Ads_MainUI_FastLevelReward_AddTimes",
    "Ads_MainUI_ExtraWeapon",
    "Ads_MainUI_ReduceRoleCD",
    "Ads_MainUI_AchievementRewardMultiple",
    "Ads_MainUI_OfflineReward",
}};

AdsManagerInstance& Registered() { return engine::World::Current().Get<AdsManagerInstance>(); }

}  // namespace

AdPlacementTexts PlacementTexts(ADType type) {
    // A negative value becomes a huge index in this cast, so the one comparison below refuses both
    // ends of the range.
    const auto index = static_cast<size_t>(type);
    return index < kPlacements.size() ? kPlacements[index] : AdPlacementTexts{};
}

std::string_view EnumName(ADType type) {
    const auto index = static_cast<size_t>(type);
    return index < kPlacementNames.size() ? kPlacementNames[index] : std::string_view{};
}

AdsManager* AdsManager::Instance() { return Registered().instance.TryGet(); }

void AdsManager::Awake() {
    AdsManagerInstance& registered = Registered();
    // The first living component keeps the registration; a second one leaves it alone.
    if (!registered.instance) registered.instance = this;
}

void AdsManager::ShowRewardVideo(ADType type, Callback<> cb, Callback<> failedCb) {
    nowADType_ = type;
    // A `NULL_` request ends here: neither of its callbacks runs and the stored ones are left as
    // they are.
    if (type == ADType::NULL_) {
        engine::log::Debug("调用了没有配置的广告！");
        return;
    }
    RewardCallback = std::move(cb);
    RewardFailedCallback = std::move(failedCb);
    AdsAdapter* ads = AdsAdapter::Instance();
    // The adapter may call back after this component has ended; the reference then tests false and
    // the call does nothing.
    const engine::Ref<AdsManager> self(this);
    const bool shown = ads && ads->ShowAds(kLogicPoint, Callback<>::From([self] {
                                               if (self) self->OnVideoPaid();
                                           }));
    if (shown) {
        // The click is reported once the adapter has accepted the show, so a refused request
        // leaves no click report.
        ReportADEvent_Ver2(type, gt_ad_button_click);
        return;
    }
    // A toast that is already open is left in place, and without a connected window layer the
    // failure callback below still runs.
    if (AdsWindows* windows = AdsLinks::Current().windows.Get(); windows && !windows->IsToastOpen()) {
        windows->ShowToast(kNoVideoToast);
    }
    if (RewardFailedCallback) {
        // The callback is moved out and its field cleared before the call, so that a callback
        // which asks for another video can store new ones without their being wiped on return.
        Callback<> failed = std::move(RewardFailedCallback);
        RewardFailedCallback = {};
        failed();
    }
}

// The reward comes first, then the show-end report, the progress and the `Ads_Finish` report. A
// missing link or report manager skips just its own step.
void AdsManager::OnVideoPaid() {
    if (RewardCallback) {
        Callback<> reward = std::move(RewardCallback);
        RewardCallback = {};
        reward();
    }
    ReportADEvent_Ver2(nowADType_, gt_ad_show_end);
    if (AdsProgress* progress = AdsLinks::Current().progress.Get()) {
        progress->AddVipAdsCount();
        progress->BroadcastAdPlay();
    }
    if (EventReportManager* reports = EventReportManager::Ins()) reports->Report(ReportType::Ads_Finish, "1");
}

void AdsManager::ReportADEvent_Ver2(ADType type, int reportType) {
    const int value = static_cast<int>(type);
    // Accepts 1 to 33, the last placement; `NULL_` and values outside the list send nothing.
    if (value < 1 || value > static_cast<int>(ADType::Ads_MainUI_OfflineReward)) return;
    const AdPlacementTexts texts = PlacementTexts(type);
    if (AdsSdk* sdk = AdsLinks::Current().sdk.Get()) {
        sdk->ReportForReYun(reportType, {{"ad_type", "激励视频"},
                                         {"ad_position_type", std::string(texts.ad_position_type)},
                                         {"ad_position", std::string(texts.ad_position)}});
    }
}

}  // namespace game
