/*
 * Pays idle gold and experience on two separate tracks. OnOpen reads the hourly rates and starts
 * Tick; TimeRewardCounter turns the time since LastOnlineTimeForBonus into the amounts shown, and
 * RecvOnClick pays them and restarts that time. The video track, AdsRecvOnClick and then
 * OnVideoPaid, pays a fixed amount from the same rates and counts its claims in Count. Count is
 * saved with the time of the last claim, so that a new day can clear it; Bind loads both.
 */
#include "ui/shop/idle/wnd_offline_reward.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/vip/ref_vip_list.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_format.h"
#include "profile/common/common_time.h"
#include "profile/common/common_upgrade.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/shop/idle/idle_rules.h"
#include "ui/shop/idle/wnd_timer_task.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr std::string_view kCoinType = "金币";
constexpr std::string_view kIdleMethod = "挂机时长获取";
constexpr std::string_view kIdleAdsMethod = "挂机时长直接获取1.5小时奖励";

// With the present prefKey this gives OfflineReward_openCount. Changing prefKey would lose the
// count and time that players have already saved.
std::string CountKey() { return std::string(WndOfflineReward::prefKey) + "_openCount"; }
std::string TimeKey() { return std::string(WndOfflineReward::prefKey) + "_openTime"; }

void ReportCoins(std::string_view method, int64_t count) {
    EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, kCoinType, method, count);
}

std::string PerHour(int amount) { return CommonFunction::GetGoldValueToNewFormat(amount) + "/h"; }

}  // namespace

void WndOfflineRewardMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "btnClose", btnClose) ||
        Keep(name, object, "objCloseBg", objCloseBg) || Keep(name, object, "txtDesc", txtDesc) ||
        Keep(name, object, "imgReward", imgReward) || Keep(name, object, "txtIncome", txtIncome) ||
        Keep(name, object, "txtReward", txtReward) || Keep(name, object, "imgReward_EXP", imgReward_EXP) ||
        Keep(name, object, "txtIncome_EXP", txtIncome_EXP) ||
        Keep(name, object, "txtReward_EXP", txtReward_EXP) || Keep(name, object, "btnRecv", btnRecv) ||
        Keep(name, object, "txtRecv", txtRecv) || Keep(name, object, "btnAdsRecv", btnAdsRecv) ||
        Keep(name, object, "txtAdsRecv", txtAdsRecv) || Keep(name, object, "txtResidual", txtResidual) ||
        Keep(name, object, "txtVIPmaxCount", txtVIPmaxCount);
}

void WndOfflineReward::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndOfflineReward::OnInit(WndOfflineRewardMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndOfflineReward::Bind() {
    routine_ = {};
    if (WndOfflineRewardMono* view = mono.TryGet()) {
        SetButtonClick(view->btnRecv.TryGet(), VoidDelegate::Bind<&WndOfflineReward::RecvOnClick>(*this));
        SetButtonClick(view->btnAdsRecv.TryGet(),
                       VoidDelegate::Bind<&WndOfflineReward::AdsRecvOnClick>(*this));
        const VoidDelegate close =
            VoidDelegate::From([](engine::GameObject*) { WndOfflineReward::Instance().OnClose(); });
        SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(), close);
    }
    // This limit stands only until a VIP row is found for the player's level.
    MaxCount = 3;
    Count = Save::GetInt(CountKey(), 0);
    OpenTime = Save::GetLong(TimeKey(), 0);
    // Only the field is cleared. The saved count keeps its old time, so the next binding clears it
    // again, until a video writes both anew. With a count of 0 the days are not compared.
    if (Count != 0 && CommonFunction::GetDays(MgrNewMain::Now(), OpenTime) > 0) Count = 0;
}

bool WndOfflineReward::CanRecv() {
    nowVipData = RefVIPList::Instance().Get(Save::VIP_Level.Get());
    // The level is read afresh, so a VIP level gained since the opening raises the limit at once.
    // No view is needed for the answer.
    if (nowVipData) MaxCount = nowVipData->AFK_TimeAds;
    return Count < MaxCount;
}

void WndOfflineReward::WriteResidual() {
    // Count can exceed the limit when the limit is set anew from the table: 4 claims against a
    // limit of 3 shows 0, not -1.
    if (WndOfflineRewardMono* view = mono.TryGet())
        SetText(view->txtResidual.TryGet(), kLeftText, std::max(0, MaxCount - Count));
}

void WndOfflineReward::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndOfflineRewardMono* view = mono.TryGet();
    if (!view) return;
    RefVIPList& vips = RefVIPList::Instance();
    const int level = Save::VIP_Level.Get();
    nowVipData = vips.Get(level);
    if (nowVipData) MaxCount = nowVipData->AFK_TimeAds;
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtAdsRecv.TryGet(), kVideoText);
    SetText(view->txtRecv.TryGet(), kClaimText);
    WriteResidual();
    // Both rates must be set before Tick starts below, as the counter works from them. They then
    // hold until the next opening, and OnVideoPaid pays by them too.
    rewardGold = WndTrain::Instance().GetAllCost();
    SetText(view->txtIncome, PerHour(rewardGold));
    rewardEXP = CommonFunction::GetRoleUpdateCostMax();
    SetText(view->txtIncome_EXP, PerHour(rewardEXP));
    std::vector<int> videos;
    // Filled in the order of Rows, so the index that comes back fits Rows as well.
    for (const VIPData& row : vips.Rows()) videos.push_back(row.AFK_TimeAds);
    const int next =
        idle_rules::NextBetterRow(videos, level, nowVipData ? nowVipData->AFK_TimeAds : MaxCount);
    if (next < 0) {
        SetText(view->txtVIPmaxCount, "");
    } else {
        const VIPData& row = vips.Rows()[next];
        SetText(view->txtVIPmaxCount.TryGet(), kVipText,
                "<color=yellow>" + std::to_string(row.Id) + "</color>",
                "<color=yellow>" + std::to_string(row.AFK_TimeAds) + "</color>");
    }
    // A second opening without a close replaces the running tick instead of adding another.
    if (routine_) view->StopRoutine(routine_);
    routine_ = {};
    if (view->GameObject().ActiveInHierarchy()) routine_ = view->StartRoutine(Tick());
}

void WndOfflineReward::OnClose() {
    if (WndOfflineRewardMono* view = mono.TryGet(); view && routine_) view->StopRoutine(routine_);
    routine_ = {};
    BaseWndSingleton::OnClose();
}

engine::Routine WndOfflineReward::Tick() {
    while (mono) {
        TimeRewardCounter();
        co_await engine::WaitRealSeconds{1.0f};
    }
}

void WndOfflineReward::TimeRewardCounter() {
    WndOfflineRewardMono* view = mono.TryGet();
    const int64_t now = MgrNewMain::Now();
    // Measured from the saved time and not summed up tick by tick, so the time with the window
    // closed counts too.
    const int64_t seconds = idle_rules::IdleSeconds(now, Save::LastOnlineTimeForBonus.Get());
    _curGold = idle_rules::Accrued(seconds, rewardGold);
    _curEXP = idle_rules::Accrued(seconds, rewardEXP);
    if (view) {
        // A negative time is shown as zero.
        SetText(
            view->txtDesc.TryGet(), kAwayText,
            "  " + CommonFunction::GetTimeToStr_xx_xx_xx(static_cast<int>(std::max<int64_t>(0, seconds))));
        SetText(view->txtReward, CommonFunction::GetGoldValueToNewFormat(_curGold));
        SetText(view->txtReward_EXP, CommonFunction::GetGoldValueToNewFormat(_curEXP));
    }
    // The day can change while the window is open; the used claims are then forgotten and the
    // label is written again.
    if (Count != 0 && CommonFunction::GetDays(now, OpenTime) > 0) {
        Count = 0;
        WriteResidual();
    }
}

void WndOfflineReward::RecvOnClick(engine::GameObject* /*go*/) {
    // Amounts from the clock now, not the last tick: a tap right after the opening pays too.
    TimeRewardCounter();
    if (_curGold <= 0 && _curEXP <= 0) return;
    const int gold = _curGold;
    const int exp = _curEXP;
    // The accrual restarts before the flights land, so that a second tap finds nothing.
    Save::LastOnlineTimeForBonus.Set(MgrNewMain::Now());
    // Cleared before the payment and the close; gold and exp hold the copies that are paid.
    _curGold = 0;
    _curEXP = 0;
    if (gold > 0) {
        CommonFunction::ProcessingPlayerGold(gold, true);
        ReportCoins(kIdleMethod, gold);
    }
    if (exp > 0) CommonFunction::ProcessingPlayerEXP(exp, true, {}, true);
    OnClose();
}

void WndOfflineReward::AdsRecvOnClick(engine::GameObject* /*go*/) {
    // Tested here to spare the player a useless video, and again in OnVideoPaid, which runs later.
    if (Count >= MaxCount) {
        WndNewHint::Instance().Show(kNoneLeftText);
        return;
    }
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(ADType::Ads_MainUI_OfflineReward,
                             Callback<>::Bind<&WndOfflineReward::OnVideoPaid>(*this));
}

void WndOfflineReward::OnVideoPaid() {
    // Two videos finished for one remaining claim pay once.
    if (Count >= MaxCount) return;
    // Counted and saved before the payment. LastOnlineTimeForBonus is not touched, so what has
    // accrued stays there for the plain claim.
    ++Count;
    Save::SetInt(CountKey(), Count);
    WriteResidual();
    OpenTime = MgrNewMain::Now();
    // The time goes with the count: Bind compares it with the clock to tell whether the count
    // still holds.
    Save::SetLong(TimeKey(), OpenTime);
    const int gold = idle_rules::HourAndHalf(rewardGold);
    CommonFunction::ProcessingPlayerGold(gold, true);
    CommonFunction::ProcessingPlayerEXP(idle_rules::HourAndHalf(rewardEXP), true, {}, true);
    // Sent after Count has gone up, so a listener that asks CanRecv gets the new answer.
    Messenger::Broadcast(MessengerEvent::RefreshOfflineReward);
    ReportCoins(kIdleAdsMethod, gold);
}

}  // namespace game
