/*
 * Runs the quick-sweep window on three saved numbers: the sweeps left, the multiple claims left
 * and the time of the next refill. OnInit wires the buttons through Bind; OnOpen works out the
 * packet once and starts Tick, which calls TimeRewardCounter every second to count down or refill.
 * A plain sweep goes through GetReward and a video sweep through GetRewardMultiple and
 * OnMultiplePaid; both end in AfterSweep, which takes the sweep and sets the wait. The video
 * callbacks can come long after the tap, so they check the saved numbers again before they pay.
 */
#include "ui/shop/idle/wnd_fast_level_reward.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/level/ref_chapter_list.h"
#include "config/level/ref_level_list.h"
#include "config/text/ref_language_list.h"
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
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr std::string_view kCoinType = "金币";
constexpr std::string_view kSweepMethod = "快速扫荡奖励";
constexpr std::string_view kSweepAdsMethod = "快速扫荡广告额外奖励";

void ReportCoins(std::string_view method, int64_t count) {
    EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, kCoinType, method, count);
}

// Gives the object behind a label so that it can be shown or hidden, or nullptr when the reference
// is empty.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& part) {
    return part ? &part->GameObject() : nullptr;
}

std::string InBrackets(int text, int value) {
    return "(" + RefLanguageList::Instance().GetNewLanguage(text, value) + ")";
}

// The time, on the clock of MgrNewMain::Now, at which used-up sweeps come back. AfterSweep writes
// it; with nothing saved it is 0, so the wait counts as over.
int64_t RefillTime() { return Save::GetInt(WndFastLevelReward::WndFastLevelReward_RefreshDate, 0); }

}  // namespace

void WndFastLevelRewardMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, so the names after it are not compared.
    // A new part needs an entry here as well as its field in the view.
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "btnClose", btnClose) ||
        Keep(name, object, "objCloseBg", objCloseBg) || Keep(name, object, "txtDesc", txtDesc) ||
        Keep(name, object, "txtDesc_Level", txtDesc_Level) ||
        Keep(name, object, "txtMultipleLevel", txtMultipleLevel) ||
        Keep(name, object, "imgReward", imgReward) || Keep(name, object, "txtIncome", txtIncome) ||
        Keep(name, object, "txtReward", txtReward) || Keep(name, object, "imgReward_EXP", imgReward_EXP) ||
        Keep(name, object, "txtIncome_EXP", txtIncome_EXP) ||
        Keep(name, object, "txtReward_EXP", txtReward_EXP) || Keep(name, object, "btnRecv", btnRecv) ||
        Keep(name, object, "txtbtnRecv", txtbtnRecv) ||
        Keep(name, object, "txtbtnRecv_AddCount", txtbtnRecv_AddCount) ||
        Keep(name, object, "btnRecv_Multiple", btnRecv_Multiple) ||
        Keep(name, object, "txtbtnRecv_Multiple", txtbtnRecv_Multiple) ||
        Keep(name, object, "txtbtnRecv_Multiple_Count", txtbtnRecv_Multiple_Count) ||
        Keep(name, object, "objMultiple_Root", objMultiple_Root) ||
        Keep(name, object, "txtMaxCount", txtMaxCount) || Keep(name, object, "txtVipMaxTips", txtVipMaxTips);
}

void WndFastLevelReward::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndFastLevelReward::OnInit(WndFastLevelRewardMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndFastLevelReward::Bind() {
    // The handle belongs to the view bound before, so it is dropped even when no new view is
    // found.
    routine_ = {};
    WndFastLevelRewardMono* view = mono.TryGet();
    if (!view) return;
    const VoidDelegate close =
        VoidDelegate::From([](engine::GameObject*) { WndFastLevelReward::Instance().OnClose(); });
    SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(), close);
    SetButtonClick(view->btnRecv.TryGet(), VoidDelegate::Bind<&WndFastLevelReward::GetReward>(*this));
    SetButtonClick(view->btnRecv_Multiple.TryGet(),
                   VoidDelegate::Bind<&WndFastLevelReward::GetRewardMultiple>(*this));
}

void WndFastLevelReward::AddListener() {
    Messenger::AddListener(MessengerEvent::RefreshVIP,
                           Callback<>::Bind<&WndFastLevelReward::RefreshVIPData>(*this));
}

void WndFastLevelReward::RemoveListener() {
    Messenger::RemoveListener(MessengerEvent::RefreshVIP,
                              Callback<>::Bind<&WndFastLevelReward::RefreshVIPData>(*this));
}

void WndFastLevelReward::RefreshVIPData() {
    RefVIPList& vips = RefVIPList::Instance();
    const int level = Save::VIP_Level.Get();
    // Without a table row for the level the multiple stays as it was, 5 at the start.
    if (const VIPData* row = vips.Get(level)) nowMultiple = row->FastLevelRewardMultiple;
    WndFastLevelRewardMono* view = mono.TryGet();
    if (!view) return;
    std::vector<int> multiples;
    // The list keeps the order of Rows, so the index from NextBetterRow can be used on Rows
    // directly. A negative index means there is no better level to advertise, and the tip is
    // emptied.
    for (const VIPData& row : vips.Rows()) multiples.push_back(row.FastLevelRewardMultiple);
    const int next = idle_rules::NextBetterRow(multiples, level, nowMultiple);
    if (next < 0) {
        SetText(view->txtVipMaxTips, "");
    } else {
        const VIPData& row = vips.Rows()[next];
        SetText(view->txtVipMaxTips.TryGet(), kVipText,
                "<color=yellow>" + std::to_string(row.Id) + "</color>",
                "<color=yellow>" + std::to_string(row.FastLevelRewardMultiple) + "</color>");
    }
    SetText(view->txtbtnRecv_Multiple.TryGet(), kVideoText, nowMultiple);
    RefreshMultipleRoot();
}

void WndFastLevelReward::OnOpen() {
    BaseWndSingleton::OnOpen();
    RefreshVIPData();
    WndFastLevelRewardMono* view = mono.TryGet();
    if (!view) return;
    RefLevelList& levels = RefLevelList::Instance();
    // The level is capped at the table's last, so a player beyond it still gets a chapter: with
    // 100 levels, a CurrentLevel of 101 uses the row of level 100. If no row is found the chapter
    // is 1.
    const LevelData* level = levels.Get(std::min(Save::CurrentLevel.Get(), levels.LastLevel()));
    const int chapter = level ? level->Chapter : 1;
    const ChapterData* chapterRow = RefChapterList::Instance().Get(chapter);
    const float rate = chapterRow ? chapterRow->ChapterRewardRate : 0;
    SetText(view->txtDesc_Level,
            RefLanguageList::ClearSpace(RefLanguageList::Instance().GetNewLanguage(kChapterText, chapter)));
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtDesc.TryGet(), kDescText);
    // The packet is fixed here until the next opening. Both claims pay from these two fields, so
    // the player gets the amounts shown even if the costs behind them change meanwhile.
    currencyNum = idle_rules::SweepAmount(rate, WndTrain::Instance().GetAllCost());
    currencyNum_EXP = idle_rules::SweepAmount(rate, CommonFunction::GetRoleUpdateCostMax());
    SetText(view->txtReward, CommonFunction::GetGoldValueToNewFormat(currencyNum));
    SetText(view->txtReward_EXP, CommonFunction::GetGoldValueToNewFormat(currencyNum_EXP));
    ShowSweepsLeft();
    RefreshMultipleButton();
    // Opening again without a close would otherwise leave two ticks running on the same view.
    if (routine_) view->StopRoutine(routine_);
    routine_ = {};
    // An inactive view gets no tick; the handle then stays empty and OnClose has nothing to stop.
    if (view->GameObject().ActiveInHierarchy()) routine_ = view->StartRoutine(Tick());
}

void WndFastLevelReward::OnClose() {
    // The tick is stopped before the base class closes the window, while the view can still be
    // reached.
    if (WndFastLevelRewardMono* view = mono.TryGet(); view && routine_) view->StopRoutine(routine_);
    routine_ = {};
    BaseWndSingleton::OnClose();
}

engine::Routine WndFastLevelReward::Tick() {
    // The counter runs before the first wait, so the texts are not a second late. The loop ends by
    // itself once the view is gone.
    while (mono) {
        TimeRewardCounter();
        co_await engine::WaitRealSeconds{1.0f};
    }
}

void WndFastLevelReward::ShowSweepsLeft() {
    WndFastLevelRewardMono* view = mono.TryGet();
    if (!view) return;
    const int left = Save::DailyFastLevelRewardCount.Get();
    // One button carries two captions that take turns: with sweeps left it offers the sweep, with
    // none left the other caption.
    SetObjActive(ObjectOf(view->txtbtnRecv), left > 0);
    SetObjActive(ObjectOf(view->txtbtnRecv_AddCount), left <= 0);
    SetText(view->txtbtnRecv.TryGet(), kSweepText);
    SetText(view->txtMaxCount, InBrackets(kSweepsText, left));
}

void WndFastLevelReward::RefreshMultipleButton() {
    WndFastLevelRewardMono* view = mono.TryGet();
    if (!view) return;
    const int multiples = Save::DailyFastLevelRewardAdsMax.Get();
    const int sweeps = Save::DailyFastLevelRewardCount.Get();
    // A multiple claim uses up a sweep too, so either number at 0 greys the button: 2 multiples
    // with 0 sweeps is grey until the sweeps come back.
    CommonFunction::SetGray(view->btnRecv_Multiple.TryGet(), multiples <= 0 || sweeps <= 0, true);
    SetText(view->txtbtnRecv_Multiple_Count, InBrackets(kLeftText, multiples));
}

void WndFastLevelReward::RefreshMultipleRoot() {
    // Shown while multiple claims are left, also after a new day refilled them.
    WndFastLevelRewardMono* view = mono.TryGet();
    if (!view) return;
    const int multiples = Save::DailyFastLevelRewardAdsMax.Get();
    SetObjActive(view->objMultiple_Root, multiples > 0);
    SetText(view->txtMultipleLevel, RefLanguageList::Instance().GetNewLanguage(kMultipleText, nowMultiple) +
                                        InBrackets(kLeftText, multiples));
}

void WndFastLevelReward::TimeRewardCounter() {
    WndFastLevelRewardMono* view = mono.TryGet();
    if (!view || Save::DailyFastLevelRewardCount.Get() > 0) return;
    // With a refill time of 10000 and a clock of 9940 the label shows 60 seconds; at 10000 the
    // wait is 0 and the sweeps return.
    const int64_t wait = RefillTime() - static_cast<int>(MgrNewMain::Now());
    if (wait <= 0) {
        Save::DailyFastLevelRewardCount.Set(idle_rules::kSweepsPerDay);
        ShowSweepsLeft();
        Messenger::Broadcast(MessengerEvent::RefreshFastLevelReward);
    } else {
        SetObjActive(ObjectOf(view->txtbtnRecv), false);
        SetObjActive(ObjectOf(view->txtbtnRecv_AddCount), true);
        SetText(view->txtbtnRecv_AddCount.TryGet(), kWaitButtonText);
        SetText(view->txtMaxCount,
                "(" +
                    RefLanguageList::Instance().GetNewLanguage(
                        kWaitText, CommonFunction::ParseSecondsToString(static_cast<int>(wait))) +
                    ")");
    }
    // Done on both paths, because a refill just above makes the multiple button usable again.
    RefreshMultipleButton();
}

void WndFastLevelReward::GetReward(engine::GameObject* /*go*/) {
    // The button has a second job when no sweeps are left: it offers a video that refills them.
    // Without an ads manager the tap does nothing.
    if (Save::DailyFastLevelRewardCount.Get() <= 0) {
        if (AdsManager* ads = AdsManager::Instance())
            ads->ShowRewardVideo(ADType::Ads_MainUI_FastLevelReward_AddTimes,
                                 Callback<>::Bind<&WndFastLevelReward::OnRefillPaid>(*this));
        return;
    }
    if (Save::Energy.Get() < idle_rules::kSweepEnergy) {
        WndNewHint::Instance().Show(kNoEnergyText);
        return;
    }
    CommonFunction::ProcessingPlayerEnergy(idle_rules::kSweepEnergy, false);
    CommonFunction::ProcessingPlayerGold(currencyNum, true);
    ReportCoins(kSweepMethod, currencyNum);
    CommonFunction::ProcessingPlayerEXP(currencyNum_EXP, true, {}, true);
    AfterSweep();
}

void WndFastLevelReward::OnRefillPaid() {
    // A refill that came while sweeps were given back another way adds nothing.
    if (Save::DailyFastLevelRewardCount.Get() > 0) return;
    // The saved refill time is left alone. TimeRewardCounter does not look at it while sweeps
    // remain, and AfterSweep writes a new one with the last sweep.
    Save::DailyFastLevelRewardCount.Set(idle_rules::kSweepsPerDay);
    ShowSweepsLeft();
    RefreshMultipleButton();
    Messenger::Broadcast(MessengerEvent::RefreshFastLevelReward);
}

void WndFastLevelReward::GetRewardMultiple(engine::GameObject* /*go*/) {
    // A grey button takes no click; checked here as well.
    if (Save::DailyFastLevelRewardAdsMax.Get() <= 0 || Save::DailyFastLevelRewardCount.Get() <= 0) return;
    // Tested before the video, so that nobody watches one for a sweep they have no energy for. The
    // energy itself is taken in OnMultiplePaid.
    if (Save::Energy.Get() < idle_rules::kSweepEnergy) {
        WndNewHint::Instance().Show(kNoEnergyText);
        return;
    }
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(ADType::Ads_MainUI_FastLevelReward_Multiple,
                             Callback<>::Bind<&WndFastLevelReward::OnMultiplePaid>(*this));
}

void WndFastLevelReward::OnMultiplePaid() {
    // What the video was for may have gone while it played.
    const int multiples = Save::DailyFastLevelRewardAdsMax.Get();
    if (multiples <= 0 || Save::DailyFastLevelRewardCount.Get() <= 0 ||
        Save::Energy.Get() < idle_rules::kSweepEnergy)
        return;
    CommonFunction::ProcessingPlayerEnergy(idle_rules::kSweepEnergy, false);
    CommonFunction::ProcessingPlayerGold(currencyNum * nowMultiple, true);
    // Reported in two parts that add up to the payment: a packet of 1000 at a multiple of 5 pays
    // 5000, reported as 1000 for the sweep and 4000 for the video.
    ReportCoins(kSweepMethod, currencyNum);
    ReportCoins(kSweepAdsMethod, static_cast<int64_t>(currencyNum) * (nowMultiple - 1));
    CommonFunction::ProcessingPlayerEXP(currencyNum_EXP * nowMultiple, true, {}, true);
    Save::DailyFastLevelRewardAdsMax.Set(multiples - 1);
    // AfterSweep redraws the multiple button but not this group, so the group is refreshed here,
    // once the lower number is saved.
    RefreshMultipleRoot();
    AfterSweep();
}

void WndFastLevelReward::AfterSweep() {
    const int left = Save::DailyFastLevelRewardCount.Get() - 1;
    Save::DailyFastLevelRewardCount.Set(left);
    // The refill time must be saved before TimeRewardCounter runs below. With no sweeps left that
    // method would otherwise compare the clock with the time of an earlier wait, find it over and
    // refill at once.
    if (left <= 0)
        Save::SetInt(WndFastLevelReward_RefreshDate,
                     static_cast<int>(MgrNewMain::Now()) + idle_rules::kSweepWait);
    // This count stands while sweeps remain; after the last one TimeRewardCounter writes the wait
    // over it.
    if (WndFastLevelRewardMono* view = mono.TryGet())
        SetText(view->txtMaxCount, InBrackets(kSweepsText, std::max(left, 0)));
    RefreshMultipleButton();
    TimeRewardCounter();
    // Sent last, so that listeners read the numbers after the sweep has been taken.
    Messenger::Broadcast(MessengerEvent::RefreshFastLevelReward);
}

}  // namespace game
