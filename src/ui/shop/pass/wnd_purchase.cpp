/*
 * Fills the panel's cells from the pack tables and carries a tap through to its payout. BindNode
 * attaches a view to each cell, and the first OnOpen gives the cells their products. A tap passes
 * the product id and the cell's OnPaid to the store, and only OnPaid credits anything. The cells
 * share the store's state for price texts, while the gift also relies on its saved purchase count.
 * The panel listens for balance changes and lends its labels to the currency flights from Awake to
 * OnDestroy.
 */
#include "ui/shop/pass/wnd_purchase.h"

#include <array>
#include <string>

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "fight/mode/game_mode_manager.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/save/game_data_manager.h"
#include "ui/fight/events/wnd_event.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/shop/pass/purchase_packs.h"
#include "ui/shop/pass/vantry_iap_maneger.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace packs = purchase_packs;
namespace Save = GameDataManager;

namespace {

/// Runs `refresh` now when the store knows its prices, else once it does.
template <class Cell, void (Cell::*Refresh)()>
void RefreshPriceWhenKnown(Cell& cell) {
    VantryIAPManeger::Shared& store = VantryIAPManeger::Statics();
    if (store.initializationComplete) {
        (cell.*Refresh)();
        return;
    }
    // Binding the same method and cell gives an equal callback, so Contains keeps a cell that is
    // filled again from being added twice.
    const Callback<> refresh = Callback<>::Bind<Refresh>(cell);
    if (!store.OnInitializedCallback.Contains(refresh)) store.OnInitializedCallback.Add(refresh);
}

std::string StorePrice(std::string_view product, double multiply = 1.0) {
    VantryIAPManeger* store = VantryIAPManeger::instance();
    // Without a store instance the price is the empty text, the same answer the base store gives.
    return store ? store->GetPriceString(product, multiply) : std::string();
}

void Buy(std::string_view product, Callback<> paid) {
    // Without a store instance the tap is dropped and `paid` never runs.
    if (VantryIAPManeger* store = VantryIAPManeger::instance()) store->BuyProduct(product, std::move(paid));
}

}  // namespace

// --- A diamond pack ---------------------------------------------------------------------------

WndItemPurchaseDiamond& WndItemPurchaseDiamond::AttachTo(engine::GameObject& cell) {
    WndItemPurchaseDiamond& item = cell.GetOrAddComponent<WndItemPurchaseDiamond>();
    // The parts come first: goBtn is unset until FindParts has run, and the click is bound to it.
    item.FindParts();
    SetButtonClick(item.goBtn.TryGet(), VoidDelegate::Bind<&WndItemPurchaseDiamond::PurchaseOnClick>(item));
    return item;
}

void WndItemPurchaseDiamond::FindParts() {
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "txtTitle", txtTitle);
    Find(root, "txtGet", txtGet);
    Find(root, "txtCost", txtCost);
    Find(root, "goBtn", goBtn);
}

void WndItemPurchaseDiamond::SetData(std::string_view product, int title, int cash, int diamond) {
    // The product and title are stored before the refreshes below, which read them from the fields
    // and not from the arguments.
    productId = std::string(product);
    langTitle = title;
    getDiamond = diamond;
    RefreshLocalText();
    SetText(txtGet, std::to_string(diamond));
    // The yuan price is a first text. Once the store knows its prices, RefreshCashText writes over
    // it; for gem02 the label shows "￥30" until then.
    SetText(txtCost, packs::YuanText(cash));
    RefreshPriceWhenKnown<WndItemPurchaseDiamond, &WndItemPurchaseDiamond::RefreshCashText>(*this);
}

void WndItemPurchaseDiamond::RefreshLocalText() {
    SetText(txtTitle, RefLanguageList::ClearSpace(RefLanguageList::Instance().GetNewLanguage(langTitle)));
}

void WndItemPurchaseDiamond::RefreshCashText() { SetText(txtCost, StorePrice(productId)); }

void WndItemPurchaseDiamond::PurchaseOnClick(engine::GameObject* /*go*/) {
    // An empty id means that SetData hasn't filled this cell yet, so there is nothing to buy.
    if (productId.empty()) return;
    Buy(productId, Callback<>::Bind<&WndItemPurchaseDiamond::OnPaid>(*this));
}

void WndItemPurchaseDiamond::OnPaid() {
    // The start point of the flight is set before the diamonds are processed, so that they leave
    // from this pack.
    WndNewMain::Instance().SetUIFXPos(&Transform());
    // The amount is read from the field when the payment is reported, not when the button was
    // pressed.
    CommonFunction::ProcessingPlayerCT(getDiamond, true);
}

// --- The newbie gift --------------------------------------------------------------------------

WndItemPurchaseNewbieGift& WndItemPurchaseNewbieGift::AttachTo(engine::GameObject& cell) {
    WndItemPurchaseNewbieGift& item = cell.GetOrAddComponent<WndItemPurchaseNewbieGift>();
    item.FindParts();
    SetButtonClick(item.goBtnPurchase.TryGet(),
                   VoidDelegate::Bind<&WndItemPurchaseNewbieGift::PurchaseOnClick>(item));
    return item;
}

void WndItemPurchaseNewbieGift::FindParts() {
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "txtTitle", txtTitle);
    Find(root, "txtDesc", txtDesc);
    Find(root, "txtTip", txtTip);
    Find(root, "txtDiamond", txtDiamond);
    Find(root, "txtGold", txtGold);
    Find(root, "txtReborn", txtReborn);
    Find(root, "goBtnPurchase", goBtnPurchase);
    Find(root, "txtCost", txtCost);
    Find(root, "txtOriginal", txtOriginal);
}

void WndItemPurchaseNewbieGift::SetData(std::string_view product, int cash, int diamond, int gold,
                                        int reborn) {
    // A count of 1 is what OnPaid saves. Returning before productId is set also leaves the cell
    // inert, because PurchaseOnClick and OnPaid both stop on an empty id.
    if (Save::GetInt(product, 0) == 1) {
        GameObject().SetActive(false);
        return;
    }
    productId = std::string(product);
    getDiamond = diamond;
    getGold = gold;
    getReborn = reborn;
    // Needs the three amounts above, which the description text takes as its arguments.
    RefreshLocalText();
    SetText(txtDiamond, "x" + std::to_string(diamond));
    SetText(txtGold, "x" + std::to_string(gold));
    SetText(txtReborn, "x" + std::to_string(reborn));
    SetText(txtCost, packs::YuanText(cash));
    // With the gift's price of 12 the struck-through text is "￥48".
    SetText(txtOriginal, packs::StruckText(packs::YuanText(packs::kGiftOriginalMultiple * cash)));
    RefreshPriceWhenKnown<WndItemPurchaseNewbieGift, &WndItemPurchaseNewbieGift::RefreshCashText>(*this);
}

void WndItemPurchaseNewbieGift::RefreshLocalText() {
    SetText(txtTitle.TryGet(), kTitleText);
    SetText(txtDesc.TryGet(), kDescText, getDiamond, getGold, getReborn);
    SetText(txtTip.TryGet(), kTipText);
}

void WndItemPurchaseNewbieGift::RefreshCashText() {
    SetText(txtCost, StorePrice(productId));
    // The multiplication is left to the store here, since its price is a formatted text and not a
    // number.
    SetText(txtOriginal, packs::StruckText(StorePrice(productId, packs::kGiftOriginalMultiple)));
}

void WndItemPurchaseNewbieGift::PurchaseOnClick(engine::GameObject* /*go*/) {
    if (productId.empty()) return;
    Buy(productId, Callback<>::Bind<&WndItemPurchaseNewbieGift::OnPaid>(*this));
}

void WndItemPurchaseNewbieGift::OnPaid() {
    // A second report of the same purchase would pay the gift twice.
    if (productId.empty() || Save::GetInt(productId, 0) >= 1) return;
    // The count first, so that the gift is spent even if the program stops mid-flight; the
    // flights credit their amounts in any case.
    Save::SetInt(productId, Save::GetInt(productId, 0) + 1);
    // Revives have no flight to credit them, so they are added to the saved total directly.
    Save::ReviveFree.Set(Save::ReviveFree.Get() + getReborn);
    // The gift's flights start from a fixed position and not from the cell, which is hidden at the
    // end of this method.
    WndNewMain::Instance().SetUIFXPos(0, 0, 0, true);
    CommonFunction::ProcessingPlayerCT(getDiamond, true);
    CommonFunction::ProcessingPlayerGold(getGold, true);
    GameObject().SetActive(false);
}

// --- The panel --------------------------------------------------------------------------------

void WndPurchase::Awake() {
    // Balance changes redraw the labels for as long as the panel lives, even while it is hidden.
    Messenger::AddListener(MessengerEvent::RefreshCurrency,
                           Callback<>::Bind<&WndPurchase::SetCurrencyCT>(*this));
    listening_ = true;
    // Lends the panel's fly targets to the fight. places_ is a member, so the link must not
    // outlive the panel; OnDestroy cuts it.
    CurrencyLinks::Current().fight.Connect(places_);
}

void WndPurchase::OnDestroy() {
    // The flag limits the removal to a panel whose Awake has run.
    if (listening_)
        Messenger::RemoveListener(MessengerEvent::RefreshCurrency,
                                  Callback<>::Bind<&WndPurchase::SetCurrencyCT>(*this));
    listening_ = false;
    CurrencyLinks& links = CurrencyLinks::Current();
    // Another panel may have connected its own places since, and that link must stay.
    if (links.fight.Get() == &places_) links.fight.Disconnect();
}

void WndPurchase::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (Keep(name, object, "objParentFly", objParentFly) || Keep(name, object, "txtGold", txtGold) ||
        Keep(name, object, "txtDiamond", txtDiamond) || Keep(name, object, "btnClose", btnClose))
        return;
    // The order matters: cell i receives kDiamondPacks[i] in OnOpen, so "purchaseItem3" goes to
    // slot 2 and later gets the third pack.
    const std::array<engine::Ref<WndItemPurchaseDiamond>*, 6> cells = {
        &purchaseItem1, &purchaseItem2, &purchaseItem3, &purchaseItem4, &purchaseItem5, &purchaseItem6};
    for (size_t i = 0; i < cells.size(); ++i) {
        if (name != "purchaseItem" + std::to_string(i + 1)) continue;
        *cells[i] = engine::Ref<WndItemPurchaseDiamond>(&WndItemPurchaseDiamond::AttachTo(object));
        return;
    }
    if (name == "purchaseGift")
        purchaseGift = engine::Ref<WndItemPurchaseNewbieGift>(&WndItemPurchaseNewbieGift::AttachTo(object));
}

engine::Delegate<void()> WndPurchase::ClickMethod(std::string_view method) {
    // OnClose takes an object argument that this delegate type lacks, so the click goes through
    // CloseClicked.
    if (method == "OnClose") return engine::Delegate<void()>::Bind<&WndPurchase::CloseClicked>(*this);
    if (method == "OnOpen") return engine::Delegate<void()>::Bind<&WndPurchase::OnOpen>(*this);
    return BaseMono::ClickMethod(method);
}

void WndPurchase::OnOpen() {
    // The products are handed out once per panel. A cell missing from the layout is skipped, and
    // since hasInit is set regardless, it isn't tried again on the next open.
    if (!hasInit) {
        const std::array<WndItemPurchaseDiamond*, 6> cells = {purchaseItem1.TryGet(), purchaseItem2.TryGet(),
                                                              purchaseItem3.TryGet(), purchaseItem4.TryGet(),
                                                              purchaseItem5.TryGet(), purchaseItem6.TryGet()};
        for (size_t i = 0; i < cells.size(); ++i) {
            const packs::DiamondPack& pack = packs::kDiamondPacks[i];
            if (cells[i]) cells[i]->SetData(pack.productId, pack.titleText, pack.priceYuan, pack.diamonds);
        }
        const packs::NewbieGift& gift = packs::kNewbieGift;
        if (purchaseGift)
            purchaseGift->SetData(gift.productId, gift.priceYuan, gift.diamonds, gift.gold, gift.revives);
        hasInit = true;
    }
    // Balances are redrawn on every open, before the panel becomes visible.
    SetCurrencyCT();
    GameObject().SetActive(true);
}

void WndPurchase::CloseClicked() { OnClose(); }

void WndPurchase::OnClose(engine::GameObject* /*obj*/) {
    GameObject().SetActive(false);
    GameModeManager* modes = GameModeManager::Instance();
    // Closing also works outside a fight: without a mode manager or fight UI the refresh is simply
    // skipped.
    UIFightBase* ui = modes ? modes->uiFightBase.TryGet() : nullptr;
    // An event window not built yet shows no event to refresh.
    if (game::WndEvent* events = ui ? ui->WndEvent.IfBuilt() : nullptr) events->Refresh();
}

void WndPurchase::SetCurrencyCT() {
    SetText(txtDiamond, std::to_string(Save::PlayerCurrencyCT.Get()));
    SetText(txtGold, std::to_string(Save::PlayerCurrencyGD.Get()));
}

// The three overrides look the parts up on each call and answer null when a part is unbound or
// gone, so a caller must check before flying anything there.
engine::Transform* WndPurchase::FlyPlaces::objParentFly() {
    engine::GameObject* layer = panel_.objParentFly.TryGet();
    return layer ? &layer->Transform() : nullptr;
}

engine::Transform* WndPurchase::FlyPlaces::txtGold() {
    engine::Label* label = panel_.txtGold.TryGet();
    return label ? &label->Transform() : nullptr;
}

engine::Transform* WndPurchase::FlyPlaces::txtDiamond() {
    engine::Label* label = panel_.txtDiamond.TryGet();
    return label ? &label->Transform() : nullptr;
}

}  // namespace game
