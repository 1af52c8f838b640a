/*
 * Draws the talent rows, takes gold, diamonds or a video for training them, and reports the red
 * dot. `OnOpen` unlocks the reached talents, then pairs the table's entries with `WndItemTrain`
 * rows, which read their record afresh at each drawing. A click or a finished countdown changes
 * the record first and redraws the row afterwards. Payments and videos finish in callbacks that
 * may outlive the row, so these hold the talent id and a `Ref` that they test. A row keeps at most
 * one countdown, which a redraw stops before starting another.
 */
#include "ui/gear/train/wnd_train.h"

#include <map>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/items/talent_reference_gold.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/gear/train/train_rules.h"
#include "ui/gear/train/wnd_train_result.h"
#include "ui/lobby/scroll_panel.h"
#include "ui/shop/idle/wnd_timer_task.h"
#include "ui/shop/store/wnd_ad_shop.h"

namespace game {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

constexpr std::string_view kRedDotUp = "↑";
constexpr std::string_view kGoldCoin = "金币";
constexpr std::string_view kDiamondCoin = "钻石";
constexpr std::string_view kUpgradeMethod = "天赋升级消耗";
constexpr std::string_view kImproveMethod = "天赋突破消耗";

TalentData::Info* InfoOf(const TalentEffectData* row) {
    // Null both for a row that shows no talent yet and for a talent without a record, so callers
    // need one test for the two.
    return row ? TalentData::Instance().GetInfo(row->ID) : nullptr;
}

train_rules::Purse PlayerPurse() {
    return {.gold = GameDataManager::PlayerCurrencyGD.Get(),
            .diamonds = GameDataManager::PlayerCurrencyCT.Get()};
}

/// Every talent that the player's progress has reached gets its record.
void UnlockReached() {
    TalentData& talents = TalentData::Instance();
    const int progress = GameDataManager::CurrentLevel.Get();
    for (const TalentEffectData& row : RefTalentEffectList::Instance().Rows()) {
        // A talent with `UnlockLv` 30 gets its record once the progress is 30 or more; one with 0
        // or less is skipped, and `OnOpen` hides its row. The call repeats at every opening, so
        // `Unlock` has to leave an existing record alone.
        if (row.UnlockLv > 0 && progress >= row.UnlockLv) talents.Unlock(row.ID);
    }
}

void ReportCost(std::string_view coin, std::string_view method, int price) {
    EventReportManager::ReportCoins(ReportType_Ver2::gt_cost_coins, coin, method, price);
}

// The hero's strength changed: the lobby's pages that show it draw again.
/// A talent level changes the reference gold, and so the prices and rewards that scale by it.
void AnnounceTalentChange() {
    // Callers run this after `Upgrade` or `Improve`, so that what is refreshed here works from the
    // changed record.
    WndAdShop::Instance().RefreshGoldPrice();
    WndTimerTask::Instance().RefreshLocalReward();
    Messenger::Broadcast(MessengerEvent::RefreshRelicWhenUpdate);
}

}  // namespace

// ---- WndItemTrain ----

WndItemTrain& WndItemTrain::AttachTo(engine::GameObject& object) {
    WndItemTrain* row = object.GetComponent<WndItemTrain>();
    // A row that already has the component comes back as it is, so its buttons are not bound a
    // second time.
    if (row) return *row;
    row = &object.AddComponent<WndItemTrain>();
    row->FindParts();
    CommonFunction::SetButtonClick(row->btnUpgrade.TryGet(),
                                   VoidDelegate::Bind<&WndItemTrain::UpgradeOnClick>(*row));
    // The click sits on `goImprove`, which `SetImproveState` hides below the required level;
    // `btnImprove` is what goes off at the top quality and without a record.
    CommonFunction::SetButtonClick(row->goImprove.TryGet(),
                                   VoidDelegate::Bind<&WndItemTrain::ImproveOnClick>(*row));
    return *row;
}

void WndItemTrain::FindParts() {
    using passive_parts::Find;
    engine::Transform& root = Transform();
    Find(root, "txtTitle", txtTitle);
    Find(root, "txtLevel", txtLevel);
    Find(root, "txtAttr", txtAttr);
    Find(root, "imgIcon", imgIcon);
    Find(root, "imgQuality", imgQuality);
    Find(root, "btnUpgrade", btnUpgrade);
    Find(root, "goGoldUpgrade", goGoldUpgrade);
    Find(root, "txtUpgrade", txtUpgrade);
    Find(root, "Text_Num", txtUpgradeCost);
    Find(root, "goAdsUpgrade", goAdsUpgrade);
    Find(root, "txtAdsUpgrade", txtAdsUpgrade);
    Find(root, "txtAdsCountDown", txtAdsCountDown);
    Find(root, "goUpgradeRedPoint", goUpgradeRedPoint);
    Find(root, "btnImprove", btnImprove);
    Find(root, "goImprove", goImprove);
    Find(root, "txtImprove", txtImprove);
    Find(root, "txtImproveCost", txtImproveCost);
    Find(root, "goImproveDisable", goImproveDisable);
    Find(root, "txtNextImprove", txtNextImprove);
    Find(root, "goImproveRedPoint", goImproveRedPoint);
    Find(root, "goLock", goLock);
}

bool WndItemTrain::RedPointActive() const {
    return data_ && train_rules::RedPointActive(InfoOf(data_), *data_, PlayerPurse());
}

void WndItemTrain::SetData(const TalentEffectData& row) {
    // Only the address is kept, so the table row must stay alive for as long as this row shows it.
    data_ = &row;
    SetBaseTxt();
    CommonFunction::SetGray(goImproveDisable.TryGet(), true, false);
}

void WndItemTrain::RefreshLocalText() {
    if (data_) SetBaseTxt();
}

void WndItemTrain::OnEnable() {
    // A countdown stops while its row is hidden (a full-screen window hides the pages below
    // it): shown again, the row takes it up from the saved end.
    if (data_) SetBaseTxt();
}

// Can run over an earlier drawing in either state: both branches set the colours, the frame, the
// level and the value, so a talent that gains its record loses the black icon and the locked text.
void WndItemTrain::SetBaseTxt() {
    if (!data_) return;
    const TalentData::Info* info = InfoOf(data_);
    SetText(txtTitle, data_->GetName());
    CommonFunction::SetIcon(imgIcon.TryGet(), data_->Icon);
    SetObjActive(goLock, false);
    if (info) {
        CommonFunction::SetColor(txtTitle.TryGet(), CommonFunction::GetQualityColor(info->Quality));
        CommonFunction::SetColor(imgIcon.TryGet(), engine::Color::White());
        CommonFunction::SetIcon(imgQuality.TryGet(), CommonFunction::GetQualityImgName(info->Quality));
        SetText(txtLevel, "Lv." + std::to_string(info->Level));
        SetAttrTxt(info);
        SetObjActive(btnUpgrade, true);
        // Switched on before `SetImproveState`, which switches it off again at the top quality; in
        // the other order a finished talent would keep its improve part.
        SetObjActive(btnImprove, true);
        SetImproveState(*info);
        SetUpgradeState(*info);
        return;
    }
    // With a record, `SetUpgradeState` stops the countdown; this branch never gets there and has
    // to do it here.
    StopCountDown();
    CommonFunction::SetColor(txtTitle.TryGet(), engine::Color::White());
    CommonFunction::SetColor(imgIcon.TryGet(), engine::Color::Black());
    CommonFunction::SetIcon(imgQuality.TryGet(), CommonFunction::GetQualityImgName(1));
    SetText(txtLevel.TryGet(), kLockedText, data_->UnlockLv / 10);
    SetAttrTxt(nullptr);
    SetObjActive(btnUpgrade, false);
    SetObjActive(btnImprove, false);
}

void WndItemTrain::SetAttrTxt(const TalentData::Info* info) {
    if (!data_) return;
    SetText(txtAttr, info ? train_rules::DescriptionAt(*data_, info->Level, info->Quality)
                          : train_rules::BaseDescription(*data_));
}

void WndItemTrain::SetImproveState(const TalentData::Info& info) {
    if (info.Quality >= train_rules::kTopQuality) {
        SetObjActive(btnImprove, false);
        return;
    }
    // At quality 2 and level 70 the row names level 80 as the next step; from level 80 on it shows
    // the price instead. Both branches set the same switches and the next-level text, because a
    // row passes from one to the other between drawings.
    if (!train_rules::CanImprove(info)) {
        SetObjActive(goImprove, false);
        SetObjActive(goImproveRedPoint, false);
        SetObjActive(goImproveDisable, true);
        SetText(txtNextImprove.TryGet(), kNextImproveText, train_rules::NextImproveLevel(info));
        return;
    }
    const int price = info.GetImproveCost();
    SetObjActive(goImprove, true);
    SetObjActive(goImproveRedPoint, GameDataManager::PlayerCurrencyCT.Get() >= price);
    SetText(txtImprove.TryGet(), kImproveText);
    SetText(txtImproveCost, std::to_string(price));
    SetText(txtNextImprove, std::string());
    SetObjActive(goImproveDisable, false);
}

void WndItemTrain::SetUpgradeState(const TalentData::Info& info) {
    // Without this, each redraw of a waiting row would start one more routine writing to the same
    // label.
    StopCountDown();
    if (!data_) return;
    // At level 20 the video part and the countdown show, at level 21 the gold part with its price.
    // `UpgradeOnClick` reads whether the video part is active to choose between video and gold, so
    // these switches decide what a click does.
    if (!train_rules::IsWaitLevel(info.Level)) {
        SetObjActive(goAdsUpgrade, false);
        SetObjActive(goGoldUpgrade, true);
        const int price = info.GetUpgradeCost(*data_);
        SetObjActive(goUpgradeRedPoint, CommonFunction::CanBuyByGD(price));
        SetText(txtUpgrade.TryGet(), kUpgradeText);
        SetText(txtUpgradeCost, std::to_string(price));
        return;
    }
    SetObjActive(goAdsUpgrade, true);
    SetObjActive(goGoldUpgrade, false);
    SetObjActive(goUpgradeRedPoint, true);
    SetText(txtAdsUpgrade.TryGet(), kAdsUpgradeText);
    // Written here as well as in the routine, because a hidden row starts none. An end that passed
    // 5 seconds ago gives -5, which shows as "00:00:00".
    SetText(txtAdsCountDown,
            train_rules::CountDownText(train_rules::WaitRemaining(info.ADTime, train_rules::Now())));
    // A hidden row counts nothing; its next showing draws it again.
    if (GameObject().ActiveInHierarchy()) countDown_ = StartRoutine(AdsCountDown(info.ADTime));
}

void WndItemTrain::StopCountDown() {
    if (countDown_) StopRoutine(countDown_);
    // Clearing the handle makes a second call do nothing.
    countDown_ = {};
}

engine::Routine WndItemTrain::AdsCountDown(int64_t endTime) {
    while (true) {
        // Read from the clock every second, not counted down: after a pause in the background
        // the countdown still ends when the saved end has passed.
        const int64_t remaining = train_rules::WaitRemaining(endTime, train_rules::Now());
        // An end that has already passed leaves the loop on the first round, so a wait that ran
        // out while the row was hidden grants its level without another second's delay.
        if (remaining <= 0) break;
        SetText(txtAdsCountDown, train_rules::CountDownText(remaining));
        co_await engine::WaitRealSeconds{1.0f};
    }
    // The routine forgets its own handle before `SetBaseTxt` below reaches `StopCountDown`;
    // otherwise it would ask to stop itself while still running.
    countDown_ = {};
    if (!data_) co_return;
    const TalentData::Info* info = InfoOf(data_);
    // Only the wait that this countdown was drawn for ends here; a level raised meanwhile
    // (by the video) has none left.
    if (!info || info->ADTime != endTime || !train_rules::IsWaitLevel(info->Level)) co_return;
    TalentData::Instance().Upgrade(data_->ID);
    SetBaseTxt();
}

void WndItemTrain::UpgradeOnClick(engine::GameObject* /*go*/) {
    if (!data_) return;
    TalentData::Info* info = InfoOf(data_);
    if (!info) return;
    // Copied out for the callbacks, which may run when the row no longer exists and `data_` cannot
    // be read.
    const int id = data_->ID;
    if (goAdsUpgrade && goAdsUpgrade->ActiveSelf()) {
        AdsManager* ads = AdsManager::Instance();
        if (!ads) return;
        // Names the wait being skipped: asked at level 20, a level of 21 on the video's return no
        // longer matches.
        const int askedLevel = info->Level;
        const engine::Ref<WndItemTrain> self(this);
        ads->ShowRewardVideo(ADType::Ads_Talent_ReduceCD, Callback<>::From([self, id, askedLevel] {
                                 OnVideoUpgrade(self, id, askedLevel);
                             }));
        return;
    }
    // Fixed at the click, so the amount charged and the amount reported agree even though the
    // level-up may change the next price.
    const int price = info->GetUpgradeCost(*data_);
    const engine::Ref<WndItemTrain> self(this);
    // The level is saved in the same step as the gold that pays for it.
    CommonFunction::ProcessingPlayerGold(price, false, Callback<>::From([self, id, price] {
                                             TalentData::Instance().Upgrade(id);
                                             if (self) self->RefreshLocalText();
                                             WndTrain::Instance().CheckRedPoint();
                                             AnnounceTalentChange();
                                             ReportCost(kGoldCoin, kUpgradeMethod, price);
                                         }));
}

// Static, because the row may be gone by now: the level, the red dot and the other pages are still
// updated, while the redraw and the result window are skipped.
void WndItemTrain::OnVideoUpgrade(const engine::Ref<WndItemTrain>& row, int id, int askedLevel) {
    TalentData::Info* info = TalentData::Instance().GetInfo(id);
    // The countdown may have ended while the video played and raised the level for free: the
    // video then pays for nothing more.
    if (!info || info->Level != askedLevel || !train_rules::IsWaitLevel(info->Level)) return;
    TalentData::Instance().Upgrade(id);
    WndTrain& page = WndTrain::Instance();
    if (row) row->SetBaseTxt();
    page.CheckRedPoint();
    // Opened after `Upgrade`, because the window takes the record as the new state and works the
    // old one back from it.
    if (row) WndTrainResult::Instance().Open(*row, false);
    AnnounceTalentChange();
}

void WndItemTrain::ImproveOnClick(engine::GameObject* /*go*/) {
    if (!data_) return;
    const TalentData::Info* info = InfoOf(data_);
    // Tested on the record at the click, since the row may have been drawn before the record last
    // changed.
    if (!info || !train_rules::CanImprove(*info)) return;
    const int id = data_->ID;
    const int price = info->GetImproveCost();
    const engine::Ref<WndItemTrain> self(this);
    CommonFunction::ProcessingPlayerCT(price, false, Callback<>::From([self, id, price] {
                                           TalentData::Instance().Improve(id);
                                           if (self) self->RefreshLocalText();
                                           WndTrain::Instance().CheckRedPoint();
                                           if (self) WndTrainResult::Instance().Open(*self, true);
                                           AnnounceTalentChange();
                                           ReportCost(kDiamondCoin, kImproveMethod, price);
                                       }));
}

// ---- WndTrainMono ----

void WndTrainMono::OpenAsMdiWnd() {
    BaseMono::OpenAsMdiWnd();
    WndTrain::Instance().OnOpen();
    ScrollRepeater::RegistOnDrag(this, scrollRect.TryGet(), true);
}

void WndTrainMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The `||` chain ends at the first `Keep` that returns true, so the names after it are not
    // tried for this node.
    Keep(name, object, "BgRoot", BgRoot) || Keep(name, object, "scrollRect", scrollRect) ||
        Keep(name, object, "txtPageTitle", txtPageTitle) || Keep(name, object, "itemTrain", itemTrain);
}

// ---- WndTrain ----

void WndTrain::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndTrain::OnInit(WndTrainMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndTrain::Bind() {
    // Rows of an earlier view went with it.
    lstTrains.clear();
    if (WndTrainMono* view = mono.TryGet()) SetObjActive(view->itemTrain, false);
}

WndItemTrain* WndTrain::GetRow(int index) {
    WndTrainMono* view = mono.TryGet();
    engine::ScrollRect* list = view ? view->scrollRect.TryGet() : nullptr;
    engine::RectTransform* content = list ? list->Content.TryGet() : nullptr;
    engine::GameObject* tmpl = view ? view->itemTrain.TryGet() : nullptr;
    if (!content || !tmpl) return nullptr;
    // The rows already under the content first, hidden ones too, then new copies.
    if (lstTrains.empty()) {
        std::vector<WndItemTrain*> existing;
        // Since `OnOpen` empties the list, a second opening picks up the copies of the first here
        // instead of making more.
        content->GameObject().GetComponentsInChildren<WndItemTrain>(existing, true);
        for (WndItemTrain* row : existing) lstTrains.emplace_back(row);
    }
    // With 3 rows present, asking for index 4 makes two copies, for 3 and 4. The list has no gaps,
    // so a row's position stays its index in the talent table.
    while (static_cast<int>(lstTrains.size()) <= index) {
        engine::GameObject& copy = CommonFunction::detail::CloneCell(*tmpl, content->Transform());
        lstTrains.emplace_back(&WndItemTrain::AttachTo(copy));
    }
    return lstTrains[static_cast<size_t>(index)].TryGet();
}

void WndTrain::OnOpen() {
    BaseWndSingleton::OnOpen();
    SetTitle();
    lstTrains.clear();
    // Runs before the rows are drawn, so that a talent reached since the last opening shows its
    // record at once and not the locked state.
    UnlockReached();
    const auto& rows = RefTalentEffectList::Instance().Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        WndItemTrain* row = GetRow(static_cast<int>(i));
        if (!row) break;
        const TalentEffectData& data = rows[i];
        row->GameObject().SetName("Train_" + std::to_string(data.ID));
        // The hidden row still takes its index, which keeps later rows aligned with the table. It
        // gets no `SetData` here, so it has no talent that could light the red dot.
        if (data.UnlockLv <= 0) {
            row->GameObject().SetActive(false);
            continue;
        }
        row->GameObject().SetActive(true);
        row->SetData(data);
    }
    BroadcastRedPoint(AnyRedPoint());
}

void WndTrain::AddListener() {
    Messenger::AddListener(MessengerEvent::RefreshLocalText,
                           Callback<>::Bind<&WndTrain::RefreshLocalText>(*this));
    // Shares the full redraw, because red points depend on what the player holds. Restarting a
    // countdown this way loses no time: it runs towards the saved end.
    Messenger::AddListener(MessengerEvent::RefreshCurrency,
                           Callback<>::Bind<&WndTrain::RefreshLocalText>(*this));
}

// Mirrors `AddListener` pair by pair; an event added only there would keep its binding to the
// page.
void WndTrain::RemoveListener() {
    Messenger::RemoveListener(MessengerEvent::RefreshLocalText,
                              Callback<>::Bind<&WndTrain::RefreshLocalText>(*this));
    Messenger::RemoveListener(MessengerEvent::RefreshCurrency,
                              Callback<>::Bind<&WndTrain::RefreshLocalText>(*this));
}

void WndTrain::SetTitle() {
    // Written here rather than by the layout: the page is built before the texts are loaded.
    if (WndTrainMono* view = mono.TryGet()) SetText(view->txtPageTitle.TryGet(), kPageTitleText);
}

void WndTrain::RefreshLocalText() {
    SetTitle();
    for (const engine::Ref<WndItemTrain>& row : lstTrains) {
        if (row) row->RefreshLocalText();
    }
    BroadcastRedPoint(AnyRedPoint());
}

// Enough after a single row's change: rows answer from their record and the current balances, not
// from what they display, so the others need no redraw.
void WndTrain::CheckRedPoint() { BroadcastRedPoint(AnyRedPoint()); }

void WndTrain::BroadcastRedPoint(bool on) {
    Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_Talent,
                                           on ? kRedDotUp : std::string_view());
}

int WndTrain::GetAllCost() { return TalentReferenceGold(); }

bool WndTrain::AnyRedPoint() const {
    for (const engine::Ref<WndItemTrain>& row : lstTrains) {
        if (row && row->RedPointActive()) return true;
    }
    return false;
}

}  // namespace game
