/*
 * Sells the goods of an adventure event and keeps their cards in step with the player's balances.
 * `Init` fills the cards; a click on one remembers it in `currentItem` and copies its good into
 * the confirmation card, whose own click leads to `BuyOnClick`. That checks the balance, charges,
 * grants the good and marks the remembered card sold. When gold is short it opens the exchange
 * popup instead, which shares its diamond price through `cost`. Balances are read from the save at
 * each use, so prices must be redrawn after every change.
 */
#include "ui/fight/events/event_shop.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "config/event/ref_game_event_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/wnd_new_hint.h"

namespace game {

using GameEvent::ActionType;
using GameEvent::EventAction;

namespace {

// Drops the request while a hint is already up, so repeated clicks do not restart it.
void ShowHint(int id) {
    if (!WndNewHint::Instance().IsShow()) WndNewHint::Instance().Show(id);
}

void ReportCoins(const char* coin, const char* method, int64_t amount) {
    EventReportManager::ReportCoins(ReportType_Ver2::gt_cost_coins, coin, method, amount);
}

int64_t Diamonds() { return GameDataManager::PlayerCurrencyCT.Get(); }
int64_t Gold() { return GameDataManager::PlayerCurrencyGD.Get(); }

}  // namespace

// --- Event2Item ------------------------------------------------------------------------------

void Event2Item::SetData(std::string_view list, Click callback) {
    _callback = std::move(callback);
    // Filling a card from a list starts a new sale, so the sold mark of the previous one must go.
    _sold = false;
    if (list.empty()) {
        // With no `Event`, `ItemOnClick` and `RefreshButton` return at once, so an empty card can
        // be neither opened nor priced.
        Event.reset();
        GameObject().SetActive(false);
        return;
    }
    Event = std::make_unique<EventAction>(list);
    // Shown before the refresh, because `RefreshItem` hides the card again when the good has no
    // row; the other order would show a blank card.
    GameObject().SetActive(true);
    RefreshItem();
    // Undoes what `SetPurchased` did to the button and the mask.
    CommonFunction::SetObjActive(goBtn.TryGet(), true);
    CommonFunction::SetObjActive(goMask.TryGet(), false);
}

// Used for the confirmation card, which owns its copy and so does not depend on the shelf card's
// `Event`. The sold flag, button and mask stay as they are, since `BuyOnClick` checks the flag of
// the shelf card.
void Event2Item::SetData(const EventAction& action, Click callback) {
    Event = std::make_unique<EventAction>(action);
    _callback = std::move(callback);
    RefreshItem();
}

bool Event2Item::PaysDiamonds() const {
    return Event && (Event->First() == ActionType::Equip || Event->First() == ActionType::HeroFragment);
}

void Event2Item::RefreshItem() {
    // The first value is the row id, and materials and hero fragments are looked up in the
    // equipment list too. The empty check must come before the index. An unknown id gives null and
    // hides the card.
    const EquipData* row =
        Event && !Event->Value.empty() ? RefEquipList::Instance().Get(Event->Value[0]) : nullptr;
    if (!row) {
        GameObject().SetActive(false);
        return;
    }
    CommonFunction::SetText(txtDesc.TryGet(), row->Desc_Local());
    if (imgIcon) CommonFunction::SetIcon(imgIcon.TryGet(), row->IconName);
    if (Event->First() == ActionType::Equip) {
        // A card can be refilled with another kind of good, so this branch resets what the other
        // one sets: the icon raised by 10 and the "x" count.
        if (imgIcon) imgIcon->Transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        CommonFunction::SetText(txtNum.TryGet(), "");
        if (imgQuality)
            CommonFunction::SetIcon(imgQuality.TryGet(), CommonFunction::GetQualityImgName(row->Quality));
        CommonFunction::SetText(txtName.TryGet(), GameEvent::ColoredName(row->Name_Local(), row->Quality));
        if (imgType)
            CommonFunction::SetIcon(imgType.TryGet(), "EquipType_" + std::to_string(row->EquipTypeInt()));
    } else {
        if (imgIcon) imgIcon->Transform().SetLocalPosition({0.0f, 10.0f, 0.0f});
        CommonFunction::SetText(txtNum.TryGet(), "x" + std::to_string(Event->Count()));
        if (imgQuality)
            CommonFunction::SetIcon(imgQuality.TryGet(), Event->First() == ActionType::HeroFragment
                                                             ? "Quality_Orange"
                                                             : "Quality_Normal");
        CommonFunction::SetText(txtName.TryGet(), row->Name_Local());
        if (imgType) CommonFunction::SetIcon(imgType.TryGet(), "");
    }
    // Reached only with a valid row; a card hidden above keeps its old price.
    RefreshButton();
}

void Event2Item::RefreshButton() {
    if (!Event) return;
    const int price = Event->Price();
    if (imgCost) CommonFunction::SetIcon(imgCost.TryGet(), PaysDiamonds() ? "Icon_Diamond" : "Icon_Gold");
    CommonFunction::SetText(txtCost.TryGet(), std::to_string(price));
    if (txtCost) {
        // The currency follows the kind of good, as in `BuyOnClick`. A balance equal to the price
        // is enough: 30 against 30 stays white, 29 turns red.
        const int64_t balance = PaysDiamonds() ? Diamonds() : Gold();
        txtCost->SetColor(balance < price ? CommonFunction::colorRed : engine::Color::White());
    }
}

// Only changes the card; the charge and the grant are done by `BuyOnClick`. The flag holds until
// `SetData` is called with a list.
void Event2Item::SetPurchased() {
    _sold = true;
    CommonFunction::SetObjActive(goBtn.TryGet(), false);
    CommonFunction::SetObjActive(goMask.TryGet(), true);
}

void Event2Item::OnBuyClick() {
    // Passes the card itself, so one handler can serve all the shelf cards.
    if (_callback) _callback(*this);
}

void Event2Item::BindNode(std::string_view name, engine::GameObject& object) {
    // Pairs each node name with the field it fills. A name found in no table changes nothing, so a
    // renamed node leaves its field as it was.
    const std::pair<std::string_view, engine::Ref<engine::UiImage>*> images[] = {
        {"imgQuality", &imgQuality}, {"imgIcon", &imgIcon}, {"imgType", &imgType}, {"imgCost", &imgCost}};
    for (const auto& [n, field] : images)
        if (name == n) *field = object.GetComponent<engine::UiImage>();
    const std::pair<std::string_view, engine::Ref<engine::Label>*> labels[] = {
        {"txtName", &txtName}, {"txtNum", &txtNum}, {"txtDesc", &txtDesc}, {"txtCost", &txtCost}};
    for (const auto& [n, field] : labels)
        if (name == n) *field = object.GetComponent<engine::Label>();
    if (name == "goBtn") goBtn = &object;
    if (name == "goMask") goMask = &object;
}

engine::Delegate<void()> Event2Item::ClickMethod(std::string_view method) {
    if (method == "OnBuyClick") return engine::Delegate<void()>::Bind<&Event2Item::OnBuyClick>(*this);
    return BaseMono::ClickMethod(method);
}

// --- Event2 ----------------------------------------------------------------------------------

void Event2::Init(WndEvent& window, const GameEventData& dt) {
    EventBase::Init(window, dt);
    // Event items count from 1 and `Btn` from 0, so item 1 goes to `Btn[0]`. The callbacks capture
    // this shop, which must outlive any click on the cards.
    for (int n = 1; n <= 3; ++n) {
        if (Event2Item* good = Btn[static_cast<size_t>(n - 1)].TryGet())
            good->SetData(dt.EventItem(n), [this](Event2Item& item) { ItemOnClick(item); });
    }
    CommonFunction::SetObjActive(goConfirm.TryGet(), false);
    CommonFunction::SetObjActive(goExchange.TryGet(), false);
}

void Event2::ItemOnClick(Event2Item& good) {
    if (!good.Event) return;
    // The shelf card is remembered because the confirmation holds only a copy: the sale has to
    // mark the card on the shelf. The confirmation's callback ignores its argument for the same
    // reason.
    currentItem = &good;
    if (itemConfirm) itemConfirm->SetData(*good.Event, [this](Event2Item&) { BuyOnClick(); });
    CommonFunction::SetObjActive(goConfirm.TryGet(), true);
}

void Event2::BuyOnClick() {
    Event2Item* good = currentItem.TryGet();
    // The sold check stops a second click on the confirmation from charging twice.
    if (!good || !good->Event || good->Sold()) return;
    const EventAction& event = *good->Event;
    const int price = event.Price();
    const int count = event.Count();
    const std::string id = std::to_string(event.Value[0]);
    switch (event.First()) {
        case ActionType::Equip:
            // The red price is only a hint, so the balance is checked again here, before anything
            // is charged or granted.
            if (Diamonds() < price) {
                ShowHint(kShortText);
                return;
            }
            CommonFunction::ProcessingPlayerCT(price, false);
            // The new weapon is keyed by the current time, while its row id is passed separately.
            CommonFunction::AddNewOrUpdateEquip(std::to_string(CommonFunction::GetNowLongTime()), id, 1, 0,
                                                1);
            Sold(*good);
            ReportCoins("钻石", "奇遇购买武器消耗", price);
            break;
        case ActionType::Material:
            if (Gold() < price) {
                // Rounds up to whole diamonds. At 24 gold each, 50 missing gold gives (50 + 23) /
                // 24 = 3 diamonds, and exactly 48 gives 71 / 24 = 2. Plain division would give 2
                // for the 50 and leave the player 2 gold short. Nothing is bought here and the
                // confirmation stays open for another try.
                ShowExchangeUI(static_cast<int>((price - Gold() + CommonFunction::Diamond2Gold - 1) /
                                                CommonFunction::Diamond2Gold));
                return;
            }
            CommonFunction::ProcessingPlayerGold(price, false);
            ReportCoins("金币", "奇遇事件消耗", price);
            CommonFunction::ProcessingPlayerItem(id, count, true, {}, true);
            Sold(*good);
            break;
        case ActionType::HeroFragment:
            if (Diamonds() < price) {
                ShowHint(kShortText);
                return;
            }
            CommonFunction::ProcessingPlayerCT(price, false);
            ReportCoins("钻石", "奇遇事件消耗", price);
            CommonFunction::ProcessingPlayerHeroFragment(id, count, true, {}, true);
            Sold(*good);
            break;
        // Any other kind is neither charged nor granted, and the confirmation stays open.
        default:
            break;
    }
}

void Event2::Sold(Event2Item& good) {
    good.SetPurchased();
    // Must follow the charge: the lower balance can turn the prices of the other cards red.
    RefreshPrices();
    CommonFunction::SetObjActive(goConfirm.TryGet(), false);
}

// Redraws only the cost part of each card, which is all that a balance change affects.
void Event2::RefreshPrices() {
    for (const engine::Ref<Event2Item>& good : Btn)
        if (good) good->RefreshButton();
}

void Event2::ShowExchangeUI(int diamonds) {
    // Kept for `ExchangeOnClick`, which charges this amount, and for `Refresh`, which recolours
    // it.
    cost = diamonds;
    CommonFunction::SetText(txtTitleExchange.TryGet(),
                            RefLanguageList::Instance().GetNewLanguage(kExchangeTitle));
    CommonFunction::SetText(txtDescExchange.TryGet(),
                            RefLanguageList::Instance().GetNewLanguage(kExchangeDesc));
    CommonFunction::SetText(txtCostExchange.TryGet(), std::to_string(diamonds));
    if (txtCostExchange)
        txtCostExchange->SetColor(Diamonds() < diamonds ? CommonFunction::colorRed : engine::Color::White());
    CommonFunction::SetObjActive(goExchange.TryGet(), true);
}

void Event2::ExchangeOnClick() {
    // The popup opens even when the diamonds do not reach, with the cost in red, so the check
    // belongs here. On failure the popup stays open.
    if (Diamonds() < cost) {
        ShowHint(kShortText);
        return;
    }
    CommonFunction::ProcessingPlayerCT(cost, false);
    // Widened before the multiplication so that a large `cost` cannot overflow an int; 3 diamonds
    // give 72 gold.
    const int64_t gold = int64_t{cost} * CommonFunction::Diamond2Gold;
    GameDataManager::PlayerCurrencyGD.Set(Gold() + gold);
    CommonFunction::SetObjActive(goExchange.TryGet(), false);
    // Comes after the new gold is stored, since the cards read the saved balance. The confirmation
    // card is not in `Btn` and needs its own redraw.
    RefreshPrices();
    if (itemConfirm) itemConfirm->RefreshButton();
    ReportCoins("金币", "奇遇购买金币获得", gold);
    ReportCoins("钻石", "奇遇购买金币消耗", cost);
}

void Event2::Refresh() {
    // Skips cards without a good, which stay hidden.
    for (const engine::Ref<Event2Item>& good : Btn)
        if (good && good->Event) good->RefreshItem();
    // A closed popup needs no update, because `ShowExchangeUI` sets the colour afresh when it
    // opens.
    if (goExchange && goExchange->ActiveSelf() && txtCostExchange)
        txtCostExchange->SetColor(Diamonds() < cost ? CommonFunction::colorRed : engine::Color::White());
    if (goConfirm && goConfirm->ActiveSelf() && itemConfirm) itemConfirm->RefreshItem();
}

void Event2::Close() {
    EventBase::Close();
    if (WndEvent* window = Window()) window->Close();
    // Both popups are hidden as well, so neither is left open over the shop at the next opening.
    CommonFunction::SetObjActive(goConfirm.TryGet(), false);
    CommonFunction::SetObjActive(goExchange.TryGet(), false);
}

void Event2::CloseConfirm() { CommonFunction::SetObjActive(goConfirm.TryGet(), false); }
void Event2::CloseExchange() { CommonFunction::SetObjActive(goExchange.TryGet(), false); }

void Event2::BindNode(std::string_view name, engine::GameObject& object) {
    EventBase::BindNode(name, object);
    constexpr std::string_view kGoods[] = {"Btn1", "Btn2", "Btn3"};
    // Node "Btn1" fills `Btn[0]`, matching the order in which `Init` hands out the event items.
    for (size_t n = 0; n < std::size(kGoods); ++n)
        if (name == kGoods[n]) Btn[n] = object.GetComponent<Event2Item>();
    if (name == "itemConfirm") itemConfirm = object.GetComponent<Event2Item>();
    if (name == "BtnClose") BtnClose = &object;
    if (name == "goConfirm") goConfirm = &object;
    if (name == "goExchange") goExchange = &object;
    if (name == "goBtnExchange") goBtnExchange = &object;
    if (name == "txtTitleExchange") txtTitleExchange = object.GetComponent<engine::Label>();
    if (name == "txtDescExchange") txtDescExchange = object.GetComponent<engine::Label>();
    if (name == "txtCostExchange") txtCostExchange = object.GetComponent<engine::Label>();
}

// Maps the method names used by the view's buttons to this shop's handlers; unknown names go on to
// the base class. A handler missing here is not reached by its name through this class.
engine::Delegate<void()> Event2::ClickMethod(std::string_view method) {
    if (method == "Close") return engine::Delegate<void()>::Bind<&Event2::Close>(*this);
    if (method == "CloseConfirm") return engine::Delegate<void()>::Bind<&Event2::CloseConfirm>(*this);
    if (method == "CloseExchange") return engine::Delegate<void()>::Bind<&Event2::CloseExchange>(*this);
    if (method == "ExchangeOnClick") return engine::Delegate<void()>::Bind<&Event2::ExchangeOnClick>(*this);
    return EventBase::ClickMethod(method);
}

}  // namespace game
