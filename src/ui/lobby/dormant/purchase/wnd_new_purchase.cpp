/*
 * Runs the older purchase page: Bind attaches typed views to the page's nodes, gives each its
 * catalog id and wraps it in a cell object, and OnData then redraws the cells. Cells look their
 * record up by that id on each draw, so they keep little state beyond the view. A redraw fills the
 * shop cells, hides the timed gifts and shows the one-time gift. Timed gifts also run a countdown
 * on timers, which call back into the cell or the page, so the timers must be gone before the cell
 * is.
 */
#include "ui/lobby/dormant/purchase/wnd_new_purchase.h"

#include <utility>

#include "config/dormant/lobby_catalogs.h"
#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "foundation/audio/mgr_music.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/lobby/dormant/purchase/purchase_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
using passive_parts::Find;
namespace Save = GameDataManager;

namespace {

// The buy buttons make no purchase: they only look their gift up again.
void OnGiftBuy(const std::string& itemId) {
    PlayClickSound();
    (void)RefGiftList::Instance().GetRefNewGiftByItemId(itemId);
}

}  // namespace

// --- Cell views ----------------------------------------------------------------------------------

WndNewPurchaseItemMono& WndNewPurchaseItemMono::AttachTo(engine::GameObject& object) {
    // An object that already has the component gets the same one back, so attaching again
    // refreshes its fields instead of adding a second view. `itemId` is not set here; the page
    // writes it afterwards.
    WndNewPurchaseItemMono& cell = object.GetOrAddComponent<WndNewPurchaseItemMono>();
    const engine::Transform& root = object.Transform();
    Find(root, "txtBuyName", cell.txtBuyName);
    Find(root, "txtItemValue", cell.txtItemValue);
    Find(root, "txtItemValue2", cell.txtItemValue2);
    Find(root, "txtItemPrice", cell.txtItemPrice);
    return cell;
}

// The fields are found by node name under the cell's root, so renaming a node in the layout needs
// the same change here.
WndNewPurchaseGiftItemMono& WndNewPurchaseGiftItemMono::AttachTo(engine::GameObject& object) {
    WndNewPurchaseGiftItemMono& cell = object.GetOrAddComponent<WndNewPurchaseGiftItemMono>();
    const engine::Transform& root = object.Transform();
    Find(root, "txtGiftName", cell.txtGiftName);
    Find(root, "txtGiftTips_Language", cell.txtGiftTips_Language);
    Find(root, "txtAds_Language", cell.txtAds_Language);
    Find(root, "txtCT_1", cell.txtCT_1);
    Find(root, "txtCT_2", cell.txtCT_2);
    Find(root, "imgHeroIcon", cell.imgHeroIcon);
    Find(root, "txtHeroName", cell.txtHeroName);
    Find(root, "imgArmsIcon", cell.imgArmsIcon);
    Find(root, "txtArmsName", cell.txtArmsName);
    Find(root, "btnBuy", cell.btnBuy);
    Find(root, "txtBuyPrice", cell.txtBuyPrice);
    Find(root, "objTimes", cell.objTimes);
    Find(root, "txtTimes_Language", cell.txtTimes_Language);
    Find(root, "txtTimes", cell.txtTimes);
    return cell;
}

// A separate view type from the timed gift's: it has no countdown nodes, and its buy button has
// its own name.
WndNewPurchaseGiftItemMono2& WndNewPurchaseGiftItemMono2::AttachTo(engine::GameObject& object) {
    WndNewPurchaseGiftItemMono2& cell = object.GetOrAddComponent<WndNewPurchaseGiftItemMono2>();
    const engine::Transform& root = object.Transform();
    Find(root, "txtGiftTitle_Language", cell.txtGiftTitle_Language);
    Find(root, "txtGiftName_Language", cell.txtGiftName_Language);
    Find(root, "txtGiftTips_1", cell.txtGiftTips_1);
    Find(root, "txtGiftTips_2", cell.txtGiftTips_2);
    Find(root, "txtGiftBuyPrice", cell.txtGiftBuyPrice);
    Find(root, "btnGiftBuy", cell.btnGiftBuy);
    return cell;
}

// --- Shop cell -----------------------------------------------------------------------------------

WndNewPurchaseItem::WndNewPurchaseItem(WndNewPurchaseItemMono* view) : BaseSubWndItem(view) {
    // The whole cell is the button, and the handler captures nothing, so it does not depend on the
    // cell object staying alive.
    SetButtonClick(baseWnd.TryGet(), VoidDelegate::From([](engine::GameObject*) { PlayClickSound(); }));
}

void WndNewPurchaseItem::SetData() {
    WndNewPurchaseItemMono* view = mono.TryGet();
    if (!view) return;
    const RefNewShop* info = RefShopList::Instance().GetRefNewShopByItemId(view->itemId);
    // An id without a shop row leaves the former texts and `_currInfo` untouched; the cell is not
    // hidden, unlike a gift cell in the same case.
    if (!info) return;
    _currInfo = info;
    SetText(view->txtBuyName.TryGet(), kBuyText);
    SetText(view->txtItemValue, info->displayName);
    SetText(view->txtItemValue2, purchase_rules::FreeText(info->free));
    SetText(view->txtItemPrice, std::string());
}

// --- Timed gift ----------------------------------------------------------------------------------

WndNewPurchaseGiftItem::WndNewPurchaseGiftItem(WndNewPurchaseGiftItemMono* view) : BaseSubWndItem(view) {
    // The handler is bound to this object's address, so the cell must not be moved or copied once
    // built; the page keeps it behind a unique_ptr for that.
    if (view)
        SetButtonClick(view->btnBuy.TryGet(), VoidDelegate::Bind<&WndNewPurchaseGiftItem::OnClickBuy>(*this));
}

// `nextStep_` calls a method of this very object, so it has to be removed before the memory goes.
// Find may give null, in which case there is nothing to remove from.
WndNewPurchaseGiftItem::~WndNewPurchaseGiftItem() {
    if (TimerSystem* timers = TimerSystem::Find()) {
        timers->Remove(nextStep_);
        timers->Remove(redraw_);
    }
}

// Draws after the base has shown the cell, since OnData may hide it again at once when the gift
// has no row.
void WndNewPurchaseGiftItem::Show() {
    BaseSubWndItem::Show();
    OnData();
}

void WndNewPurchaseGiftItem::OnData() {
    WndNewPurchaseGiftItemMono* view = mono.TryGet();
    if (!view) return;
    const RefNewGift* gift = RefGiftList::Instance().GetRefNewGiftByItemId(view->itemId);
    if (!gift) {
        Hide();
        return;
    }
    // Only these three kinds have a label, and others are passed over. "ADS;CT|100;CT2|20" writes
    // the fixed video text, then 100 and 20. A label whose kind is absent keeps its former text,
    // and a kind listed twice shows its last value.
    for (const purchase_rules::RewardEntry& entry : purchase_rules::ParseRewards(gift->rewards)) {
        if (entry.kind == "ADS")
            SetText(view->txtAds_Language.TryGet(), kAdsText);
        else if (entry.kind == "CT")
            SetText(view->txtCT_1, entry.value);
        else if (entry.kind == "CT2")
            SetText(view->txtCT_2, entry.value);
    }
    // Both parts are switched off before the id is examined, so each early return below leaves no
    // buy button or countdown behind; they come back on only for a gift not yet bought.
    SetObjActive(view->objTimes, false);
    SetObjActive(view->btnBuy, false);
    int64_t bought = 0;
    // Each timed gift has its own saved purchase time, chosen by the catalog id and not by the
    // cell's place on the page. An id outside 1 to 3 stops here, with its reward texts set but no
    // button or countdown.
    switch (gift->id) {
        case 1:
            bought = Save::SystemGiftBuyTime1.Get();
            break;
        case 2:
            bought = Save::SystemGiftBuyTime2.Get();
            break;
        case 3:
            bought = Save::SystemGiftBuyTime3.Get();
            break;
        default:
            return;
    }
    // Calling the page from a cell does not loop: the page's OnData calls Hide on the timed gifts,
    // not Show, so it does not come back here.
    if (bought > 0) {
        // A bought offer goes: the page's redraw hides it.
        WndNewPurchase::Instance().OnData();
        return;
    }
    SetObjActive(view->btnBuy, true);
    SetText(view->txtBuyPrice, std::string());
    SetText(view->txtGiftName, purchase_rules::GiftName(*gift, SystemLanguage.Get()));
    // Must be active before OnShowTimes below, which arms the next step only while this object is
    // active; switched on later, the countdown would draw once and stop.
    SetObjActive(view->objTimes, true);
    SetText(view->txtTimes_Language.TryGet(), kTimesText);
    SetText(view->txtGiftTips_Language.TryGet(), kTipsText);
    OnShowTimes();
}

// One step of the countdown: draw the time left, then arm the next step a second later. The time
// is worked out afresh from the clock and the saved register date on each step, so late timers do
// not add up to an error.
void WndNewPurchaseGiftItem::OnShowTimes() {
    WndNewPurchaseGiftItemMono* view = mono.TryGet();
    if (!view) return;
    const int64_t left = purchase_rules::SecondsLeft(MgrNewMain::Now(), Save::SystemRegisterDate.Get());
    RefLanguageList& texts = RefLanguageList::Instance();
    // The unit words are looked up on each step, so a changed language shows from the next second
    // on.
    const std::string shown = purchase_rules::CountdownText(
        left, {texts.GetNewLanguage(kHoursText), texts.GetNewLanguage(kMinutesText),
               texts.GetNewLanguage(kSecondsText)});
    // The period ends: the page is drawn again once the new one has begun.
    if (left == 1) Rearm(redraw_, 2000, Callback<>::From([] { WndNewPurchase::Instance().OnData(); }));
    // Uses the text computed before the redraw was armed. With 1 s left the period's last second
    // is drawn now, the next step comes after 1 s, and the redraw after 2 s, about a second into
    // the new period.
    SetText(view->txtTimes, shown);
    // Closing the page leaves the countdown running; hiding its object stops it.
    if (view->objTimes && view->objTimes->ActiveSelf())
        Rearm(nextStep_, 1000, Callback<>::Bind<&WndNewPurchaseGiftItem::OnRefreshTimes>(*this));
}

// Entry point for the timer; OnShowTimes arms it again, which makes the countdown a chain of
// one-second timers.
void WndNewPurchaseGiftItem::OnRefreshTimes() { OnShowTimes(); }

// Takes the handle by reference and stores the new timer in it. The old timer is removed first, so
// each handle has at most one pending: drawing the cell twice restarts its countdown instead of
// running two side by side.
void WndNewPurchaseGiftItem::Rearm(TimerSystem::TimerHandle& timer, int milliseconds, Callback<> then) {
    TimerSystem& timers = TimerSystem::Inst();
    timers.Remove(timer);
    // Bound to the cell: the timer ends with the view.
    timer = timers.AddTimer(baseWnd, milliseconds, std::move(then), false);
}

// Reads the id from the view at the click, so it follows an `itemId` written after the cell was
// built.
void WndNewPurchaseGiftItem::OnClickBuy(engine::GameObject* /*go*/) {
    if (WndNewPurchaseGiftItemMono* view = mono.TryGet()) OnGiftBuy(view->itemId);
}

// --- One-time gift -------------------------------------------------------------------------------

WndNewPurchaseGiftItem2::WndNewPurchaseGiftItem2(WndNewPurchaseGiftItemMono2* view) : BaseSubWndItem(view) {
    if (view)
        SetButtonClick(view->btnGiftBuy.TryGet(),
                       VoidDelegate::Bind<&WndNewPurchaseGiftItem2::OnClickBuy>(*this));
}

// The page calls this on every redraw, so a gift bought in the meantime is shown by the base and
// then hidden again by OnData within the same call.
void WndNewPurchaseGiftItem2::Show() {
    BaseSubWndItem::Show();
    OnData();
}

void WndNewPurchaseGiftItem2::OnData() {
    WndNewPurchaseGiftItemMono2* view = mono.TryGet();
    if (!view) return;
    const RefNewGift* gift = RefGiftList::Instance().GetRefNewGiftByItemId(view->itemId);
    if (!gift) {
        Hide();
        return;
    }
    SetText(view->txtGiftBuyPrice, std::string());
    // Only record 999 is drawn in full. Another id in this cell gets its price label written and
    // keeps its other labels as they were.
    if (gift->id != 999) return;
    // The saved flag counts as bought only at exactly 1; any other value leaves the offer on show.
    if (Save::GameDataGiftHadBuy999.Get() == 1) {
        Hide();
        return;
    }
    SetText(view->txtGiftTitle_Language, purchase_rules::GiftName(*gift, SystemLanguage.Get()));
    SetText(view->txtGiftName_Language.TryGet(), kNameText);
    SetText(view->txtGiftTips_1, std::string(kTip));
    SetText(view->txtGiftTips_2.TryGet(), WndNewPurchaseGiftItem::kTipsText);
}

void WndNewPurchaseGiftItem2::OnClickBuy(engine::GameObject* /*go*/) {
    if (WndNewPurchaseGiftItemMono2* view = mono.TryGet()) OnGiftBuy(view->itemId);
}

// --- The page ------------------------------------------------------------------------------------

void WndNewPurchaseMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The single nodes come first and end the search on a match, so "objGift_999" is settled
    // before the numbered names are built.
    if (Keep(name, object, "objClose", objClose) || Keep(name, object, "objCloseBg", objCloseBg) ||
        Keep(name, object, "objGift_999", objGift_999) || Keep(name, object, "txtTitleName", txtTitleName))
        return;
    // Node names count from 1 and the array from 0: "objItem_1" goes to objItem[0]. The array's
    // size sets how many names are tried, so a larger array needs nodes numbered to match.
    for (size_t i = 0; i < objItem.size(); ++i)
        if (Keep(name, object, "objItem_" + std::to_string(i + 1), objItem[i])) return;
    for (size_t i = 0; i < objGift.size(); ++i)
        if (Keep(name, object, "objGift_" + std::to_string(i + 1), objGift[i])) return;
}

void WndNewPurchase::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

// The way in for a caller that already holds the view; both overloads end in Bind, so cells are
// built alike.
void WndNewPurchase::OnInit(WndNewPurchaseMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndNewPurchase::Bind() {
    // Cells and their countdowns belong to the view that is gone.
    for (auto& item : _item) item.reset();
    // Destroying a timed cell also removes its two timers, so no old countdown writes into the new
    // view.
    for (auto& gift : _gift) gift.reset();
    _gift_999.reset();
    WndNewPurchaseMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->objClose.TryGet(), VoidDelegate::Bind<&WndNewPurchase::OnClickClose>(*this));
    SetButtonClick(view->objCloseBg.TryGet(), VoidDelegate::Bind<&WndNewPurchase::OnClickClose>(*this));
    // A node the layout lacks leaves its slot null; OnData tests each slot before using it. The
    // same holds for the gifts below.
    for (size_t i = 0; i < _item.size(); ++i) {
        if (!view->objItem[i]) continue;
        WndNewPurchaseItemMono& cell = WndNewPurchaseItemMono::AttachTo(*view->objItem[i]);
        // The id is matched by index with the node, and it must be in place before the first draw,
        // because SetData finds the shop row through it.
        cell.itemId = view->itemIds[i];
        _item[i] = std::make_unique<WndNewPurchaseItem>(&cell);
    }
    for (size_t i = 0; i < _gift.size(); ++i) {
        if (!view->objGift[i]) continue;
        WndNewPurchaseGiftItemMono& cell = WndNewPurchaseGiftItemMono::AttachTo(*view->objGift[i]);
        cell.itemId = view->giftIds[i];
        _gift[i] = std::make_unique<WndNewPurchaseGiftItem>(&cell);
    }
    if (view->objGift_999) {
        WndNewPurchaseGiftItemMono2& cell = WndNewPurchaseGiftItemMono2::AttachTo(*view->objGift_999);
        // The one-time gift takes its id from slot 3 of the same list that the timed cells index
        // from 0.
        cell.itemId = view->giftIds[3];
        _gift_999 = std::make_unique<WndNewPurchaseGiftItem2>(&cell);
    }
}

void WndNewPurchase::OnOpen() {
    BaseWndSingleton::OnOpen();
    OnData();
}

// Besides OnOpen, this is reached from a timed cell, either directly when its gift is bought or by
// timer after a period ends, so it has to stand repeated calls. Without a view it does nothing.
void WndNewPurchase::OnData() {
    WndNewPurchaseMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitleName.TryGet(), kTitleText);
    for (auto& item : _item)
        if (item) item->SetData();
    // Hiding a timed cell does not remove its timers; only Rearm and the cell's destructor do
    // that.
    for (auto& gift : _gift)
        if (gift) gift->Hide();
    if (_gift_999) _gift_999->Show();
}

// Closing keeps the cells, so the next open redraws them without binding again unless OnInit runs
// with a new view.
void WndNewPurchase::OnClickClose(engine::GameObject* /*go*/) {
    PlayClickSound();
    OnClose();
}

}  // namespace game
