/*
 * Draws the saved daily offers into cells and carries a tap on one through question, payment and
 * grant. The section's SetData collects the cells, and RefreshData hands each offer to a cell as a
 * copy. From there ItemOnClick asks, Confirm charges, Grant or the relic callback gives the goods,
 * and MarkBought writes the result to both the record and the cell. The dialog and payment
 * callbacks carry a reference to the cell and a copy of the offer asked about, because either may
 * have changed by the time they run.
 */
#include "ui/shop/chest/wnd_item_daily_shop.h"

#include <string>

#include "config/text/ref_language_list.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_format.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_time.h"
#include "profile/items/relic_info.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_confirmation.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/shop/chest/chest_rules.h"
#include "ui/shop/chest/wnd_add_energy.h"
#include "ui/shop/chest/wnd_currency_exchange.h"

namespace game {

using CommonFunction::SetIcon;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;

namespace {

constexpr float kMaterialIconRaise = 10.0f;

// Purchased is left out on purpose: StillOffers tests it separately. Comparing more than Uid means
// that an offer with the same Uid but another discount or count is a different offer, so an old
// yes can't buy it.
bool SameOffer(const DailyShopData::Info& a, const DailyShopData::Info& b) {
    return a.Uid == b.Uid && a.Id == b.Id && a.Num == b.Num && a.Discount == b.Discount &&
           a.IsMaterial == b.IsMaterial && a.IsHeroFragment == b.IsHeroFragment && a.IsRelic == b.IsRelic &&
           a.UseGold == b.UseGold;
}

}  // namespace

// --- An offer ---------------------------------------------------------------------------------

WndItemDailyGoods& WndItemDailyGoods::AttachTo(engine::GameObject& cell) {
    // Reuses the component when the cell already has one, so attaching twice leaves one view per
    // cell.
    WndItemDailyGoods& goods = cell.GetOrAddComponent<WndItemDailyGoods>();
    // Found again each time: a copied cell's parts are its own.
    goods.FindParts();
    // Bound to this cell's own component, so that a tap on a cloned cell asks about the clone's
    // offer and not about the one it was copied from.
    CommonFunction::SetButtonClick(
        &cell, CommonFunction::VoidDelegate::Bind<&WndItemDailyGoods::ItemOnClick>(goods));
    return goods;
}

void WndItemDailyGoods::FindParts() {
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "txtName", txtName);
    Find(root, "imgQuality", imgQuality);
    Find(root, "imgIcon", imgIcon);
    Find(root, "imgType", imgType);
    Find(root, "txtNum", txtNum);
    Find(root, "goBuy", goBuy);
    Find(root, "imgCost", imgCost);
    Find(root, "txtCost", txtCost);
    Find(root, "goPurchased", goPurchased);
    Find(root, "txtPurchased", txtPurchased);
}

// Afterwards one of Relic and Equip points to the table row, or neither when the id is unknown.
// The other methods pick their branch by these pointers, so both are cleared before the lookup; a
// cell reused for another kind of offer would otherwise keep the old row.
void WndItemDailyGoods::SetData(const DailyShopData::Info& offer) {
    Data = offer;
    Equip = nullptr;
    Relic = nullptr;
    if (offer.IsRelic) {
        Relic = RefRelicList::Instance().Get(offer.Id);
        // An id missing from the table hides the cell, and with both pointers null ItemOnClick
        // asks nothing.
        if (!Relic) {
            GameObject().SetActive(false);
            return;
        }
        // The cell may still be hidden, by an earlier unknown id or by RefreshData when there were
        // fewer offers.
        GameObject().SetActive(true);
        SetIcon(imgIcon.TryGet(), Relic->Icon);
        SetIcon(imgQuality.TryGet(), CommonFunction::GetRelicQualityImgName(Relic->Quality));
        SetIcon(imgType.TryGet(), CommonFunction::GetEquipTypeIcon(Relic->Type));
        SetText(txtNum, offer.Num == 1 ? std::string() : "x" + std::to_string(offer.Num));
        // Cells are reused, so the raise that a material offer gave the icon has to be undone
        // here.
        if (imgIcon) imgIcon->Transform().SetLocalPosition(engine::Vec3::Zero());
        // Relics cost diamonds whatever the offer's own UseGold says; their base price comes from
        // the quality, not from a price in the row.
        UseGold = false;
        Cost = chest_rules::OfferCost(offer.Discount, CommonFunction::GetRelicQualityCost(Relic->Quality),
                                      offer.Num);
    } else {
        Equip = RefEquipList::Instance().Get(offer.Id);
        if (!Equip) {
            GameObject().SetActive(false);
            return;
        }
        GameObject().SetActive(true);
        SetIcon(imgIcon.TryGet(), Equip->IconName);
        SetIcon(imgQuality.TryGet(), CommonFunction::GetQualityImgName(Equip->Quality, false));
        SetIcon(imgType.TryGet(), CommonFunction::GetEquipTypeIcon(Equip->EquipType()));
        // A fragment shows its count even when it is one ("x1"); other goods show it only when it
        // differs from one.
        SetText(txtNum,
                offer.Num != 1 || offer.IsHeroFragment ? "x" + std::to_string(offer.Num) : std::string());
        if (imgIcon)
            imgIcon->Transform().SetLocalPosition(offer.IsMaterial ? engine::Vec3{0, kMaterialIconRaise, 0}
                                                                   : engine::Vec3::Zero());
        UseGold = chest_rules::OfferUsesGold(false, offer.IsMaterial, offer.UseGold);
        Cost = chest_rules::OfferCost(offer.Discount, Equip->Price, offer.Num);
    }
    // The icon follows the same flag that Confirm charges by, so the currency shown is the
    // currency taken.
    SetIcon(imgCost.TryGet(), UseGold ? "Icon_Gold" : "Icon_Diamond");
    SetText(txtCost, std::to_string(Cost));
    SetObjActive(goBuy, !offer.Purchased);
    SetObjActive(goPurchased, offer.Purchased);
    RefreshLocalText();
}

// Touches only the texts that depend on the language, so it can run again after a language change
// without a new SetData. With neither row set, the name stays as it was.
void WndItemDailyGoods::RefreshLocalText() {
    if (Relic)
        SetText(txtName, Relic->Name_Local());
    else if (Equip)
        SetText(txtName, Equip->Name_Local());
    SetText(txtPurchased.TryGet(), kPurchasedText);
}

std::string WndItemDailyGoods::ColouredName() const {
    if (Relic)
        return "<color=#" + CommonFunction::ColorToHex(CommonFunction::GetRelicQualityColor(Relic->Quality)) +
               ">" + Relic->Name_Local() + "</color>";
    if (!Equip) return std::string();
    // The count follows the name inside the colour tag without a space: five fragments of "Axe"
    // read "Axex5".
    const std::string count = Data.IsHeroFragment ? "x" + std::to_string(Data.Num) : std::string();
    return "<color=#" + CommonFunction::ColorToHex(CommonFunction::GetQualityColor(Equip->Quality)) + ">" +
           Equip->Name_Local() + count + "</color>";
}

void WndItemDailyGoods::ItemOnClick(engine::GameObject* /*go*/) {
    // The bought mark doubles as the flag here: the cell keeps its click after a purchase, and
    // this line makes the tap do nothing.
    if (goPurchased && goPurchased->ActiveSelf()) return;
    if (!Relic && !Equip) return;
    // What was asked about: yes buys this offer or nothing.
    const DailyShopData::Info asked = Data;
    const engine::Ref<WndItemDailyGoods> self(this);
    WndNewConfirmation3::Instance().Show(
        RefLanguageList::Instance().GetNewLanguage(kConfirmText, ColouredName()),
        Callback<>::From([self, asked] {
            if (self) self->Confirm(asked);
        }));
}

// Checks the cell first, then the saved record, since the record can be refreshed before the cell
// is redrawn. The first record with the same Uid decides; when none has it, the offer is gone.
bool WndItemDailyGoods::StillOffers(const DailyShopData::Info& asked) const {
    if (!SameOffer(Data, asked) || Data.Purchased) return false;
    for (const DailyShopData::Info& offer : DailyShopData::Instance().Data)
        if (offer.Uid == asked.Uid) return SameOffer(offer, asked) && !offer.Purchased;
    return false;
}

// Picks the way to pay: diamonds for relics and offers not sold for gold, gold when there is
// enough, else the exchange first and gold after it. The goods are handed over in the payment's
// callback, not here, so that they follow the payment.
void WndItemDailyGoods::Confirm(const DailyShopData::Info& asked) {
    if (!StillOffers(asked)) return;
    const engine::Ref<WndItemDailyGoods> self(this);
    // Copied so that the exchange's callback charges the price agreed to, even if the cell is
    // redrawn while that window is up.
    const int cost = Cost;
    if (asked.IsRelic) {
        CommonFunction::ProcessingPlayerCT(cost, false, Callback<>::From([self, asked] {
                                               if (!self || !self->Relic) return;
                                               std::unique_ptr<RelicInfo> info =
                                                   RelicInfo::Create(*self->Relic);
                                               if (info) CommonFunction::AddRelicNewOrUpdate(*info, false);
                                               self->MarkBought(asked.Uid);
                                           }));
        return;
    }
    const auto grant = Callback<>::From([self, asked] {
        if (self) self->Grant(asked);
    });
    if (!UseGold) {
        CommonFunction::ProcessingPlayerCT(cost, false, grant);
        return;
    }
    if (CommonFunction::CanBuyByGD(cost)) {
        CommonFunction::ProcessingPlayerGold(cost, false, grant);
        return;
    }
    // Only the shortfall is bought: a price of 1000 with 400 gold owned lacks 600, which is 25
    // diamonds at 24 gold each.
    const int diamonds = chest_rules::ExchangeDiamonds(cost, GameDataManager::PlayerCurrencyGD.Get());
    WndCurrencyExchange::Instance().Show(diamonds, Callback<>::From([self, asked, cost, grant] {
                                             // The offers may have changed while the exchange was up.
                                             if (!self || !self->StillOffers(asked)) return;
                                             // No second test of the balance: the exchange runs
                                             // this callback only after the gold is in.
                                             CommonFunction::ProcessingPlayerGold(cost, false, grant);
                                         }));
}

void WndItemDailyGoods::Grant(const DailyShopData::Info& asked) {
    const std::string id = std::to_string(asked.Id);
    if (asked.IsMaterial) {
        CommonFunction::ProcessingPlayerItem(id, asked.Num, true, {}, true);
    } else if (asked.IsHeroFragment && !UseGold) {
        CommonFunction::ProcessingPlayerHeroFragment(id, asked.Num, true, {}, true);
    } else {
        CommonFunction::AddNewOrUpdateEquip(std::to_string(CommonFunction::GetNowLongTime()), id, 1, 0, 1);
        // Sent after the piece is added, so that listeners reading the gear find it there.
        Messenger::Broadcast(MessengerEvent::RefreshEquipData);
    }
    MarkBought(asked.Uid);
}

// Data is a copy of the record, so both need the mark. The cell's look is switched directly, which
// spares a redraw of the whole section.
void WndItemDailyGoods::MarkBought(int uid) {
    DailyShopData::Instance().Purchased(uid);
    Data.Purchased = true;
    SetObjActive(goBuy, false);
    SetObjActive(goPurchased, true);
}

// --- The section ------------------------------------------------------------------------------

void WndItemDailyShop::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, so the remaining names aren't tried for
    // that node.
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "txtCountdown", txtCountdown) ||
        Keep(name, object, "tranGrid", tranGrid) || Keep(name, object, "btnRefresh", btnRefresh) ||
        Keep(name, object, "txtRefresh", txtRefresh);
}

// The flag keeps a repeated Start from adding the listener twice, and tells OnDestroy whether
// there is one to remove.
void WndItemDailyShop::Start() {
    if (!listening_) {
        Messenger::AddListener(MessengerEvent::RefreshLocalText,
                               Callback<>::Bind<&WndItemDailyShop::RefreshLocalText>(*this));
        listening_ = true;
    }
    CommonFunction::SetButtonClick(
        btnRefresh.TryGet(), CommonFunction::VoidDelegate::Bind<&WndItemDailyShop::RefreshOnClick>(*this));
}

void WndItemDailyShop::OnDestroy() {
    if (!listening_) return;
    // Removal passes a newly built callback, so it must name the same method and object as the one
    // added in Start.
    Messenger::RemoveListener(MessengerEvent::RefreshLocalText,
                              Callback<>::Bind<&WndItemDailyShop::RefreshLocalText>(*this));
    listening_ = false;
}

void WndItemDailyShop::SetData() {
    // Runs only while no cells are held, so reopening the page keeps them, including the clones
    // made by GetWndItem.
    if (goods.empty() && tranGrid) {
        engine::Transform& grid = tranGrid->Transform();
        for (int i = 0; i < grid.ChildCount(); ++i)
            goods.emplace_back(&WndItemDailyGoods::AttachTo(grid.Child(i).GameObject()));
    }
    // The button is bound before the first tick too.
    CommonFunction::SetButtonClick(
        btnRefresh.TryGet(), CommonFunction::VoidDelegate::Bind<&WndItemDailyShop::RefreshOnClick>(*this));
    RefreshData();
}

// Clones the first cell until `index` exists: with three cells, index 4 adds two. Without a grid
// or a first cell there is nothing to copy and the result is null, so SetData has to collect the
// cells before this can help.
WndItemDailyGoods* WndItemDailyShop::GetWndItem(size_t index) {
    if (goods.empty() || !tranGrid || !goods.front()) return nullptr;
    while (goods.size() <= index) {
        engine::GameObject& copy =
            CommonFunction::detail::CloneCell(goods.front()->GameObject(), tranGrid->Transform());
        goods.emplace_back(&WndItemDailyGoods::AttachTo(copy));
    }
    return goods[index].TryGet();
}

void WndItemDailyShop::RefreshData() {
    // A copy, so the list walked here stays the same whatever happens to the record during the
    // redraw.
    const std::vector<DailyShopData::Info> offers = DailyShopData::Instance().Data;
    for (size_t i = 0; i < offers.size(); ++i)
        if (WndItemDailyGoods* cell = GetWndItem(i)) cell->SetData(offers[i]);
    // Cells beyond the offers show nothing.
    for (size_t i = offers.size(); i < goods.size(); ++i)
        SetObjActive(goods[i].TryGet() ? &goods[i]->GameObject() : nullptr, false);
    SetLocalText();
}

void WndItemDailyShop::SetLocalText() {
    // Fills the countdown at once, so it isn't blank or in the old language until the next tick.
    Countdown(MgrNewMain::Now());
    SetText(txtTitle.TryGet(), kTitleText);
    // The refreshes left come first, then the daily total.
    SetText(txtRefresh.TryGet(), kRefreshText, DailyShopData::Instance().Count, DailyShopData::RefreshCount);
}

void WndItemDailyShop::RefreshLocalText() {
    for (const engine::Ref<WndItemDailyGoods>& cell : goods)
        if (cell) cell->RefreshLocalText();
    SetLocalText();
}

void WndItemDailyShop::Countdown(int64_t dt) {
    // At 22:30 local time this gives 5400. The value stays near a day at most, so the cast to int
    // below loses nothing.
    const int64_t left = chest_rules::SecondsToLocalMidnight(engine::World::Current().Clock(), dt);
    SetText(txtCountdown.TryGet(), kCountdownText,
            CommonFunction::ParseSecondsToString(static_cast<int>(left)));
}

// Spends nothing itself: the count drops in OnVideoPaid, so a video whose callback never comes
// costs no refresh.
void WndItemDailyShop::RefreshOnClick(engine::GameObject* /*go*/) {
    if (DailyShopData::Instance().Count <= 0) {
        WndNewHint::Instance().Show(kNoRefreshToast);
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    const engine::Ref<WndItemDailyShop> self(this);
    ads->ShowRewardVideo(ADType::Ads_RefreshDaliyShop, Callback<>::From([self] {
                             if (self) self->OnVideoPaid();
                         }));
}

void WndItemDailyShop::OnVideoPaid() {
    DailyShopData& record = DailyShopData::Instance();
    // Tested again because the count may have run out while the video was up; without this it
    // could fall below zero.
    if (record.Count <= 0) return;
    record.Count -= 1;
    // Has to come before RefreshData, which only draws what the record holds. A question still
    // open about an old offer then fails in StillOffers.
    record.Refresh();
    RefreshData();
}

}  // namespace game
