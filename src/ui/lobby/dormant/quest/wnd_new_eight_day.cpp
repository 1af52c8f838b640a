/*
 * Draws seven day cells and the claim buttons from two saved values, the claim count and the last
 * claim's date, and pays a claim. Binding the view gives each cell node its day, and the window
 * then wraps the cells it found. OnData is the one redraw: it fixes today's date, picks the
 * buttons and has each cell mark itself through quest_rules. A claim saves the count and the date
 * first, redraws from them, then pays the diamonds and sends the red dot broadcast.
 */
#include "ui/lobby/dormant/quest/wnd_new_eight_day.h"

#include <string>

#include "foundation/events/mgr_broad_cast.h"
#include "profile/common/common_time.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/dialog_links.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr std::string_view kDayPrefix = "dayItem_";

/// The day of a node named "dayItem_1" to "dayItem_7"; 0 for any other name.
int DayOfNode(std::string_view name) {
    // Exactly one character may follow the prefix, so "dayItem_12" gives 0 and is not taken for
    // day 1.
    if (!name.starts_with(kDayPrefix) || name.size() != kDayPrefix.size() + 1) return 0;
    const int day = name.back() - '0';
    return day >= 1 && day <= quest_rules::kDays ? day : 0;
}

}  // namespace

int LobbyToday() { return CommonFunction::GetDateTime(MgrNewMain::Now()); }

// --- A day --------------------------------------------------------------------------------------

WndNewEightDayItemMono& WndNewEightDayItemMono::AttachTo(engine::GameObject& cell, int day) {
    WndNewEightDayItemMono& item = cell.GetOrAddComponent<WndNewEightDayItemMono>();
    item.itemId = day;
    using passive_parts::Find;
    const engine::Transform& root = item.Transform();
    Find(root, "imgItemIcon", item.imgItemIcon);
    Find(root, "txtItemCount", item.txtItemCount);
    Find(root, "txtItemName", item.txtItemName);
    Find(root, "objItemHadGet", item.objItemHadGet);
    Find(root, "txtItemHadGet_Language", item.txtItemHadGet_Language);
    Find(root, "objToggleSign", item.objToggleSign);
    return item;
}

// Both marks are hidden first and at most one is shown again, so a cell drawn earlier with another
// mark does not keep it.
void WndNewEightDayItem::SetData() {
    WndNewEightDayItemMono* view = mono.TryGet();
    if (!view) return;
    const int day = view->itemId;
    SetObjActive(view->objItemHadGet, false);
    SetObjActive(view->objToggleSign, false);
    SetText(view->txtItemHadGet_Language.TryGet(), kClaimedText);
    SetText(view->txtItemName.TryGet(), kNameText, day);
    // Guards the array index below: a day outside 1 to 7 shows an empty count.
    const bool known = day >= 1 && day <= quest_rules::kDays;
    SetText(view->txtItemCount,
            known ? std::to_string(_dayDatas[static_cast<size_t>(day - 1)]) : std::string());
    const quest_rules::DayMark mark =
        quest_rules::Mark(day, Save::PlayerLoginNum.Get(), Save::SystemLoginDate.Get(), LobbyToday());
    SetObjActive(view->objToggleSign, mark == quest_rules::DayMark::Today);
    SetObjActive(view->objItemHadGet, mark == quest_rules::DayMark::Claimed);
}

// --- The window ---------------------------------------------------------------------------------

void WndNewEightDayMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // Day cells are matched by prefix before the fixed names, and DayOfNode's range of 1 to 7
    // keeps the index within dayItems.
    if (const int day = DayOfNode(name)) {
        dayItems[static_cast<size_t>(day - 1)] =
            engine::Ref<WndNewEightDayItemMono>(&WndNewEightDayItemMono::AttachTo(object, day));
        return;
    }
    Keep(name, object, "txtTitleName_Language", txtTitleName_Language) ||
        Keep(name, object, "objClose", objClose) || Keep(name, object, "objGet", objGet) ||
        Keep(name, object, "txtGet_Language", txtGet_Language) ||
        Keep(name, object, "objGetDisable", objGetDisable) ||
        Keep(name, object, "txtGetDisable_Language", txtGetDisable_Language) ||
        Keep(name, object, "objDoubleGet", objDoubleGet) ||
        Keep(name, object, "txtDoubleGet_Language", txtDoubleGet_Language);
}

void WndNewEightDay::OnInit(WndNewEightDayMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndNewEightDay::Bind() {
    // The wrappers of an earlier view are dropped before the null check, so a window without a
    // view holds no items either.
    for (std::unique_ptr<WndNewEightDayItem>& item : _items) item.reset();
    WndNewEightDayMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->objClose.TryGet(), VoidDelegate::Bind<&WndNewEightDay::OnClickClose>(*this));
    SetButtonClick(view->objGet.TryGet(), VoidDelegate::Bind<&WndNewEightDay::OnClickGet>(*this));
    SetButtonClick(view->objDoubleGet.TryGet(), VoidDelegate::Bind<&WndNewEightDay::OnClickDoubleGet>(*this));
    // A cell that the view lacks leaves its slot null, which OnData skips; the other days keep
    // their places.
    for (size_t i = 0; i < _items.size(); ++i)
        if (WndNewEightDayItemMono* cell = view->dayItems[i].TryGet())
            _items[i] = std::make_unique<WndNewEightDayItem>(cell);
}

void WndNewEightDay::OnOpen() {
    BaseWndSingleton::OnOpen();
    OnData();
}

void WndNewEightDay::OnData() {
    WndNewEightDayMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitleName_Language.TryGet(), kTitleText);
    SetText(view->txtGet_Language.TryGet(), kGetText);
    SetText(view->txtGetDisable_Language.TryGet(), kClaimedText);
    SetText(view->txtDoubleGet_Language.TryGet(), kDoubleText);
    SetObjActive(view->objGet, false);
    SetObjActive(view->objGetDisable, false);
    SetObjActive(view->objDoubleGet, false);
    // GetLoginReward saves this value as the claim's date, so a redraw has to come before a claim.
    _nowDay = LobbyToday();
    const bool claimed = quest_rules::ClaimedToday(Save::SystemLoginDate.Get(), _nowDay);
    SetObjActive(view->objGetDisable, claimed);
    SetObjActive(view->objGet, !claimed);
    SetObjActive(view->objDoubleGet, !claimed);
    for (const std::unique_ptr<WndNewEightDayItem>& item : _items)
        if (item) item->SetData();
}

// The count is raised before the day is worked out: 8 saved claims become 9, DayOf(9) is 2, and
// day 2 pays 30, or 60 doubled. From 13 the count becomes 14, which stands for day 7 and pays 80.
void WndNewEightDay::GetLoginReward(bool _isDouble) {
    const int count = Save::PlayerLoginNum.Get() + 1;
    Save::PlayerLoginNum.Set(count);
    Save::SystemLoginDate.Set(_nowDay);
    const int day = quest_rules::DayOf(count);
    // Redraws only after both values are saved, since OnData and the cells read them back; that
    // swaps the claim buttons for objGetDisable and marks the day just claimed.
    OnData();
    const int diamonds = _dayDatas[static_cast<size_t>(day - 1)] * (_isDouble ? 2 : 1);
    CommonFunction::ProcessingPlayerCT(diamonds, true);
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshRedDot);
}

void WndNewEightDay::OnClickClose(engine::GameObject* /*go*/) {
    PlayDialogClick();
    OnClose();
}

void WndNewEightDay::OnClickGet(engine::GameObject* /*go*/) { GetLoginReward(false); }

void WndNewEightDay::OnClickDoubleGet(engine::GameObject* /*go*/) {
    AdsManager* ads = AdsManager::Instance();
    // Without an ads manager the click ends here, with nothing paid or saved.
    if (!ads) return;
    // The older family asks for the placement that has no video: the success step never runs.
    ads->ShowRewardVideo(ADType::NULL_,
                         Callback<>::From([] { WndNewEightDay::Instance().GetLoginReward(true); }));
}

}  // namespace game
