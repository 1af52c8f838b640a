/*
 * Drives the shop page: diamond packs for gold and experience, free items paid by video, and the
 * silver and glory chests. Bind builds the long-lived widgets and a paused one-second ticker;
 * OnOpen fills them, builds the four free-item widgets and starts the ticker. Each tick runs
 * RefreshChestState, which derives the whole display from saved counts and times, so click
 * handlers change the saved values first and then call it to redraw. Payments and videos finish in
 * callbacks, and the rewards are granted there. The view only holds references to nodes; the
 * widgets and their handlers belong to the page.
 */
#include "ui/shop/store/wnd_ad_shop.h"

#include <map>
#include <string>
#include <utility>

#include "config/text/ref_language_list.h"
#include "foundation/core/random_tool.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_format.h"
#include "profile/common/common_time.h"
#include "profile/common/common_upgrade.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/daily_shop_data.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_confirmation.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/lobby/lobby_sections.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/shop/chest/wnd_item_daily_shop.h"
#include "ui/shop/store/shop_rules.h"
#include "ui/shop/store/wnd_mini_shop.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr int kCooldownText = 2003;
constexpr int kCountText = 2001;

// Reports are optional: without a report manager the call does nothing and the purchase or reward
// around it goes on. The coin and method strings are report values, not screen texts, so they do
// not pass through the language list.
void ReportCoins(ReportType_Ver2 type, std::string_view coin, std::string_view method, int64_t amount) {
    EventReportManager* reports = EventReportManager::Ins();
    if (!reports) return;
    reports->ReportForReYun(
        type, {{"coin_type", std::string(coin)}, {"method", std::string(method)}, {"coin_num", amount}});
}

// Called before a grant, so that the main window already has the new effect position when the
// currency is added. A null object leaves the position as it was last set.
void FlyFromObject(const engine::GameObject* object) {
    if (object) WndNewMain::Instance().SetUIFXPos(&object->Transform());
}

// Without an ads manager the callback is dropped. Callers therefore keep both the spending of an
// open and the grant inside it, so that neither happens without the other.
void ShowVideo(ADType placement, Callback<> paid) {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardVideo(placement, std::move(paid));
}

}  // namespace

// --- The packs --------------------------------------------------------------------------------

WndItemPackMono& WndItemPackMono::AttachTo(engine::GameObject& object) {
    // Reuses a component that is already on the object, so attaching twice adds no second one; the
    // parts are looked up again each time.
    WndItemPackMono* view = object.GetComponent<WndItemPackMono>();
    if (!view) view = &object.AddComponent<WndItemPackMono>();
    view->FindParts();
    return *view;
}

void WndItemPackMono::FindParts() {
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "txtAmount", txtAmount);
    Find(root, "txtDesc", txtDesc);
    Find(root, "txtPrice", txtPrice);
    Find(root, "btnBuy", btnBuy);
}

namespace {

// Shared by the gold and experience packs. The amount is shortened by the number format, while the
// price is written out in full.
void FillPack(WndItemPackMono* view, int64_t amount, int lang, int diamond) {
    if (!view) return;
    SetText(view->txtDesc.TryGet(), lang);
    SetText(view->txtAmount, CommonFunction::GetGoldValueToNewFormat(amount));
    SetText(view->txtPrice, std::to_string(diamond));
}

}  // namespace

// The click handler holds a plain pointer to this widget, so the widget has to live as long as its
// button can be pressed. A null view gives a widget that stores data but shows nothing.
WndItemDiamond2Gold::WndItemDiamond2Gold(WndItemPackMono* view) : BaseWndItem(view) {
    if (view)
        SetButtonClick(view->btnBuy.TryGet(),
                       VoidDelegate::From([this](engine::GameObject*) { ItemOnClick(); }));
}

void WndItemDiamond2Gold::SetData(int gold, int lang, int diamond) {
    // Kept for later use: the click buys with these numbers, and a language change redraws the
    // description from the stored text id.
    intGold = gold;
    intLang = lang;
    intDiamond = diamond;
    FillPack(mono.TryGet(), gold, lang, diamond);
}

void WndItemDiamond2Gold::RefreshLocalText() {
    if (WndItemPackMono* view = mono.TryGet()) SetText(view->txtDesc.TryGet(), intLang);
}

void WndItemDiamond2Gold::ItemOnClick() {
    // Copied at the press, because the confirmation stays open while the page may be repriced. The
    // player then pays and receives exactly what the question named, and the callbacks need no
    // access to this widget.
    const int diamonds = intDiamond;
    const int gold = intGold;
    const engine::Ref<engine::GameObject> from = baseWnd;
    WndNewConfirmation3::Instance().Show(
        RefLanguageList::Instance().GetNewLanguage(kConfirmText, diamonds, gold), Callback<>::From([=] {
            // Sent on confirmation, before the payment step, so it counts confirmed purchases; the
            // coin reports below sit inside the payment callback.
            if (EventReportManager* reports = EventReportManager::Ins())
                reports->Report(ReportType::Shop_DiamondToGold, std::to_string(diamonds));
            CommonFunction::ProcessingPlayerCT(
                diamonds, false, Callback<>::From([=] {
                    ReportCoins(ReportType_Ver2::gt_cost_coins, "钻石", "商店购买金币消耗", diamonds);
                    // The pack is held through a reference and resolved only now, since the page
                    // may have gone while the payment ran.
                    FlyFromObject(from.TryGet());
                    CommonFunction::ProcessingPlayerGold(gold, true);
                    ReportCoins(ReportType_Ver2::gt_get_coins, "金币", "商店购买金币获取", gold);
                }));
        }));
}

WndItemHeroExp::WndItemHeroExp(WndItemPackMono* view) : BaseWndItem(view) {
    if (view)
        SetButtonClick(view->btnBuy.TryGet(),
                       VoidDelegate::From([this](engine::GameObject*) { ItemOnClick(); }));
}

void WndItemHeroExp::SetData(int exp, int lang, int diamond) {
    intExp = exp;
    intLang = lang;
    intDiamond = diamond;
    FillPack(mono.TryGet(), exp, lang, diamond);
}

void WndItemHeroExp::RefreshLocalText() {
    if (WndItemPackMono* view = mono.TryGet()) SetText(view->txtDesc.TryGet(), intLang);
}

void WndItemHeroExp::ItemOnClick() {
    // The same sequence as for gold: values fixed at the press, then confirmation, payment, grant
    // and report. The question shows the experience in the shortened format, but the full number
    // is granted.
    const int diamonds = intDiamond;
    const int exp = intExp;
    const engine::Ref<engine::GameObject> from = baseWnd;
    WndNewConfirmation3::Instance().Show(
        RefLanguageList::Instance().GetNewLanguage(kConfirmText, diamonds,
                                                   CommonFunction::GetGoldValueToNewFormat(exp)),
        Callback<>::From([=] {
            CommonFunction::ProcessingPlayerCT(diamonds, false, Callback<>::From([=] {
                                                   FlyFromObject(from.TryGet());
                                                   CommonFunction::ProcessingPlayerEXP(exp, true, {}, true);
                                                   ReportCoins(ReportType_Ver2::gt_cost_coins, "钻石",
                                                               "购买英雄经验消耗", diamonds);
                                               }));
        }));
}

// --- The view ---------------------------------------------------------------------------------

void WndAdShopMono::OpenAsMdiWnd() {
    BaseMono::OpenAsMdiWnd();
    // The view holds no page logic, so opening it has to be passed on to the page object; without
    // this the texts stay unfilled and the ticker stays paused.
    WndAdShop::Instance().OnOpen();
}

// Takes one named node at a time and tries three groups in turn: plain references, then chests and
// packs, which also get a component attached, and last the mini shop. A name that matches none of
// them is ignored.
void WndAdShopMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    if (Keep(name, object, "btnClose", btnClose) || Keep(name, object, "txtTitleDiamond", txtTitleDiamond) ||
        Keep(name, object, "txtTitleChest", txtTitleChest) ||
        Keep(name, object, "txtTitleGold", txtTitleGold) ||
        Keep(name, object, "txtTitleDaily", txtTitleDaily) ||
        Keep(name, object, "txtTitleExp", txtTitleExp) ||
        Keep(name, object, "dailyShopRoot", dailyShopRoot) ||
        Keep(name, object, "btnMiniShop", btnMiniShop) ||
        Keep(name, object, "btnMiniShopRedPoint", btnMiniShopRedPoint) ||
        Keep(name, object, "goRootChest", goRootChest) ||
        Keep(name, object, "goDiamondGrid", goDiamondGrid) ||
        Keep(name, object, "purchaseGift", purchaseGift) || Keep(name, object, "goChestIAP", goChestIAP))
        return;
    // Pairs each node name with the member that receives it. A new chest needs a row here as well
    // as a field in the view, or its reference stays empty.
    const struct {
        std::string_view name;
        engine::Ref<WndItemTreasureChestMono> WndAdShopMono::*field;
    } chests[] = {
        {"chestDiamondNew", &WndAdShopMono::chestDiamondNew},
        {"chestRelic", &WndAdShopMono::chestRelic},
        {"chestGold", &WndAdShopMono::chestGold},
        {"chestExp", &WndAdShopMono::chestExp},
        {"chestFree", &WndAdShopMono::chestFree},
        {"chestNormal", &WndAdShopMono::chestNormal},
        {"chestEpic", &WndAdShopMono::chestEpic},
    };
    for (const auto& chest : chests) {
        if (name != chest.name) continue;
        // The component is attached while the nodes are bound, so the chest views exist before
        // Bind wraps widgets round them.
        this->*chest.field =
            engine::Ref<WndItemTreasureChestMono>(&WndItemTreasureChestMono::AttachTo(object));
        return;
    }
    const struct {
        std::string_view name;
        engine::Ref<WndItemPackMono> WndAdShopMono::*field;
    } packs[] = {
        {"item2", &WndAdShopMono::item2},
        {"item3", &WndAdShopMono::item3},
        {"expItem2", &WndAdShopMono::expItem2},
        {"expItem3", &WndAdShopMono::expItem3},
    };
    for (const auto& pack : packs) {
        if (name != pack.name) continue;
        this->*pack.field = engine::Ref<WndItemPackMono>(&WndItemPackMono::AttachTo(object));
        return;
    }
    if (name == "MiniShop") MiniShop = engine::Ref<WndMiniShop>(&WndMiniShop::AttachTo(object));
}

// --- The page ---------------------------------------------------------------------------------

void WndAdShop::OnInit(WndAdShopMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndAdShop::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

// Can run again for a new view, so it first drops everything tied to the old one. If there is no
// view it stops with all widgets null, which is the state that the null checks in the refresh
// methods expect.
void WndAdShop::Bind() {
    // Widgets and the ticker of an earlier binding belong to views that are gone.
    chestDiamondNew.reset();
    chestRelic.reset();
    chestGold.reset();
    chestExp.reset();
    chestFree.reset();
    chestNormal.reset();
    chestEpic.reset();
    item2.reset();
    item3.reset();
    expItem2.reset();
    expItem3.reset();
    rewardDatas.clear();
    // The old ticker is deleted and not just forgotten; otherwise it would go on calling
    // RefreshChestState beside the new one.
    if (timer) Timer::DelTimer(timer);
    timer = nullptr;
    WndAdShopMono* view = mono.TryGet();
    if (!view) return;

    SetButtonClick(view->btnClose.TryGet(), VoidDelegate::From([this](engine::GameObject*) { OnClose(); }));
    // The handler keeps a reference and tests it at the press, so a page or mini shop that is gone
    // by then makes the press do nothing.
    const engine::Ref<WndAdShopMono> page(view);
    SetButtonClick(view->btnMiniShop.TryGet(), VoidDelegate::From([page](engine::GameObject*) {
                       if (page && page->MiniShop) page->MiniShop->GameObject().SetActive(true);
                   }));
    item2 = std::make_unique<WndItemDiamond2Gold>(view->item2.TryGet());
    item3 = std::make_unique<WndItemDiamond2Gold>(view->item3.TryGet());
    expItem2 = std::make_unique<WndItemHeroExp>(view->expItem2.TryGet());
    expItem3 = std::make_unique<WndItemHeroExp>(view->expItem3.TryGet());

    timer = Timer::AddTimer(1.0f, kTickFlag, true, false);
    timer->OnCompleted(Callback<>::Bind<&WndAdShop::RefreshChestState>(*this));
    // Stays paused until OnOpen has filled the widgets, so no tick redraws a half-built page.
    timer->SetIsPause(true);

    // These three parts are hidden whatever state the layout gave them.
    SetObjActive(view->goDiamondGrid, false);
    SetObjActive(view->purchaseGift, false);
    SetObjActive(view->goChestIAP, false);

    // The silver and glory chests are built once per binding, unlike the four free items, which
    // OnOpen rebuilds on each opening.
    chestFree = std::make_unique<WndItemTreasureChest>(view->chestFree.TryGet());
    chestFree->AdOpenEvent = [this] { FreeChestOnClick(); };
    chestNormal = std::make_unique<WndItemTreasureChest>(view->chestNormal.TryGet());
    chestNormal->OpenEvent = [this] { NormalChestOnClick(); };
    // The key count is handed over as a function, so the widget can ask for the current number
    // instead of keeping one from binding time.
    chestNormal->SetKeyData("Icon_Key_1", [] { return Save::ChestKey_1.Get(); });
    chestEpic = std::make_unique<WndItemTreasureChest>(view->chestEpic.TryGet(), true);
    chestEpic->AdOpenEvent = [this] { FreeEpicChestOnClick(); };
    chestEpic->OpenEvent = [this] { EpicChestOnClick(); };
    chestEpic->SetKeyData("Icon_Key_2", [] { return Save::ChestKey_2.Get(); });
}

void WndAdShop::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndAdShopMono* view = mono.TryGet();
    // chestFree stands for a completed Bind: the silver and glory widgets are created together
    // there, so the lines below use all three without further checks.
    if (!view || !chestFree) return;
    chestFree->SetData(2005, 2007, 0, kCooldownText, shop_rules::kSpacing, 2009,
                       Save::FreeGoldChestCount.Get());
    chestFree->SetVIPData(4);
    // The 200 here and the 500 for the glory chest are repeated as fallback prices in
    // NormalChestOnClick and EpicChestOnClick; change them together.
    chestNormal->SetData(2005, 2007, 200, 0, 0, 0, 0);
    chestEpic->SetData(2006, 2008, 500, 2011, static_cast<int>(shop_rules::kEpicWait), 0,
                       Save::EpicChestCount.Get());
    chestEpic->SetVIPData(5);

    using shop_rules::FreeKind;
    using shop_rules::Item;
    chestDiamondNew = std::make_unique<WndItemTreasureChest>(view->chestDiamondNew.TryGet());
    chestDiamondNew->AdOpenEvent = [this] { DiamondChestOnClickNew(); };
    // No fixed amount is passed, because the diamonds are drawn only when the video pays out.
    chestDiamondNew->SetDataRandom(Item(FreeKind::Diamond).pageTitle, true, kCooldownText,
                                   shop_rules::kSpacing, kCountText, Save::DiamondChestCount.Get(), "");
    chestDiamondNew->SetVIPData(Item(FreeKind::Diamond).vipType);
    chestRelic = std::make_unique<WndItemTreasureChest>(view->chestRelic.TryGet());
    chestRelic->AdOpenEvent = [this] { RelicChestOnClick(); };
    chestRelic->SetData(Item(FreeKind::Relic).pageTitle, 1, kCooldownText, shop_rules::kSpacing, kCountText,
                        Save::ItemChestCount.Get(), std::string(Item(FreeKind::Relic).icon));
    chestRelic->SetVIPData(Item(FreeKind::Relic).vipType);
    chestGold = std::make_unique<WndItemTreasureChest>(view->chestGold.TryGet());
    chestGold->AdOpenEvent = [this] { GoldChestOnClick(); };
    chestGold->SetVIPData(Item(FreeKind::Gold).vipType);
    // Its titles, amounts and VIP hint are set by RefreshExpPrice, which needs the role list and
    // may have to wait for it.
    chestExp = std::make_unique<WndItemTreasureChest>(view->chestExp.TryGet());
    chestExp->AdOpenEvent = [this] { ExpChestOnClick(); };

    // Must follow the creation of chestGold and chestExp, because both price methods return early
    // while their widgets are missing.
    RefreshGoldPrice();
    RefreshExpPrice();
    if (WndItemDailyShop* daily = view->dailyShop.TryGet()) daily->SetData();
    SetObjActive(view->goRootChest, Save::IsUnLockChest.Get());
    RefreshLocalText();
    // Redraws at once, so the page does not show stale counts and waits until the first tick a
    // second later.
    RefreshChestState();
    if (timer) timer->SetIsPause(false);
}

void WndAdShop::AddListener() {
    using E = MessengerEvent;
    Messenger::AddListener(E::RefreshLocalText, Callback<>::Bind<&WndAdShop::RefreshLocalText>(*this));
    // A VIP change uses the text refresh because that method also renews every VIP hint on the
    // page.
    Messenger::AddListener(E::RefreshVIP, Callback<>::Bind<&WndAdShop::RefreshLocalText>(*this));
    Messenger::AddListener(E::RefreshKeyState, Callback<int>::Bind<&WndAdShop::RefreshKeyState>(*this));
    Messenger::AddListener(E::RefreshRoleWhenUpdate, Callback<>::Bind<&WndAdShop::RefreshExpPrice>(*this));
}

void WndAdShop::RemoveListener() {
    using E = MessengerEvent;
    // Mirrors AddListener entry by entry, with the same event, method and signature; a listener
    // added there needs its removal here.
    Messenger::RemoveListener(E::RefreshLocalText, Callback<>::Bind<&WndAdShop::RefreshLocalText>(*this));
    Messenger::RemoveListener(E::RefreshVIP, Callback<>::Bind<&WndAdShop::RefreshLocalText>(*this));
    Messenger::RemoveListener(E::RefreshKeyState, Callback<int>::Bind<&WndAdShop::RefreshKeyState>(*this));
    Messenger::RemoveListener(E::RefreshRoleWhenUpdate, Callback<>::Bind<&WndAdShop::RefreshExpPrice>(*this));
}

// Prices the gold offers from the training cost. With a cost of 100 the free chest gives 100, and
// the packs give 300 for 200 diamonds and 900 for 500.
void WndAdShop::RefreshGoldPrice() {
    if (!chestGold || !item2 || !item3) return;
    const int g = WndTrain::Instance().GetAllCost();
    chestGold->SetData(shop_rules::Item(shop_rules::FreeKind::Gold).pageTitle, g, kCooldownText,
                       shop_rules::kSpacing, kCountText, Save::GoldChestCount.Get(), "Icon_Gold");
    const auto packs = shop_rules::GoldPacks(g);
    item2->SetData(static_cast<int>(packs[0].amount), packs[0].lang, packs[0].diamonds);
    item3->SetData(static_cast<int>(packs[1].amount), packs[1].lang, packs[1].diamonds);
}

void WndAdShop::RefreshExpPrice() {
    if (!chestExp || !expItem2 || !expItem3) return;
    // Without roles there is no upgrade cost to price from, so the offers keep what they last
    // showed. RefreshRoleWhenUpdate calls this method again later.
    if (WndRelicPanel::Instance().rolesDic.empty()) return;
    const int e = CommonFunction::GetRoleUpdateCostMax();
    chestExp->SetVIPData(shop_rules::Item(shop_rules::FreeKind::Exp).vipType);
    // The free chest gives twice the reference cost: for e = 500 it gives 1000, and the packs give
    // 2000 and 6000.
    chestExp->SetData(shop_rules::Item(shop_rules::FreeKind::Exp).pageTitle, 2 * e, kCooldownText,
                      shop_rules::kSpacing, kCountText, Save::ExpChestCount.Get(), "Icon_EXP");
    const auto packs = shop_rules::ExpPacks(e);
    expItem2->SetData(static_cast<int>(packs[0].amount), packs[0].lang, packs[0].diamonds);
    expItem3->SetData(static_cast<int>(packs[1].amount), packs[1].lang, packs[1].diamonds);
}

// Also serves as the handler for VIP changes, so it must work at any moment after binding. Each
// widget is tested because the four free items do not exist before the first opening.
void WndAdShop::RefreshLocalText() {
    WndAdShopMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitleDiamond.TryGet(), 1054);
    SetText(view->txtTitleChest.TryGet(), 2004);
    SetText(view->txtTitleGold.TryGet(), 2013);
    SetText(view->txtTitleDaily.TryGet(), 2212);
    SetText(view->txtTitleExp.TryGet(), 2262);
    // The free relic's labels change language with the others.
    for (WndItemTreasureChest* chest :
         {chestGold.get(), chestExp.get(), chestDiamondNew.get(), chestRelic.get(), chestFree.get(),
          chestNormal.get(), chestEpic.get()})
        if (chest) chest->RefreshLocalText();
    for (WndItemDiamond2Gold* pack : {item2.get(), item3.get()})
        if (pack) pack->RefreshLocalText();
    for (WndItemHeroExp* pack : {expItem2.get(), expItem3.get()})
        if (pack) pack->RefreshLocalText();
    // The numbers are hint types as VipColumn reads them, and those of the four free items repeat
    // the vipType values in the free-item table. A changed type has to be changed in both places.
    if (chestFree) chestFree->SetVIPData(4);
    if (chestEpic) chestEpic->SetVIPData(5);
    if (chestDiamondNew) chestDiamondNew->SetVIPData(1);
    if (chestRelic) chestRelic->SetVIPData(3);
    if (chestGold) chestGold->SetVIPData(2);
    if (chestExp) chestExp->SetVIPData(6);
    if (view->MiniShop) view->MiniShop->RefreshLocalText();
}

// Renews the glory chest's hint alone, for callers outside the page; before binding it does
// nothing.
void WndAdShop::RefreshEpicVipHint() {
    if (chestEpic) chestEpic->SetVIPData(5);
}

// Key 1 belongs to the silver chest and key 2 to the glory chest; any other number is ignored.
// Only the key display is redrawn, not the waits.
void WndAdShop::RefreshKeyState(int key) {
    if (!mono) return;
    if (key == 2 && chestEpic) chestEpic->RefreshKeyState();
    if (key == 1 && chestNormal) chestNormal->RefreshKeyState();
}

// A count of 0 is sent as empty text, which stands for no dot. The text is a temporary that lives
// only until the broadcast returns, so a listener that wants to keep it has to copy it.
void WndAdShop::BroadcastRedPoint(int count) {
    Messenger::Broadcast<std::string_view>(MessengerEvent::RefreshRedDot_Shop,
                                           count > 0 ? std::to_string(count) : std::string());
}

// Runs on every tick and after each paid open. The page's own state comes first, then the mini
// shop's.
void WndAdShop::RefreshChestState() {
    WndAdShopMono* view = mono.TryGet();
    if (!view) {
        // The page went with its scene; the next binding starts a new ticker.
        if (timer) Timer::DelTimer(timer);
        timer = nullptr;
        return;
    }
    StateRefresh(MgrNewMain::Now());
    if (WndMiniShop* mini = view->MiniShop.TryGet()) {
        // Asked even while the mini shop is closed, because its answer drives the red point on the
        // button that opens it.
        const bool ready = mini->RefreshChestData();
        engine::GameObject* point = view->btnMiniShopRedPoint.TryGet();
        // Switched only on a change, so the ticker does not set the same state every second.
        if (point && point->ActiveSelf() != ready) point->SetActive(ready);
        // The mini shop's own display is redrawn only while it is open.
        if (mini->GameObject().ActiveSelf()) mini->RefreshChestState();
    }
}

// Works from the single time it is given, so all waits in one redraw agree. Only the silver and
// glory chests have their counts renewed here; the four free items are just displayed.
void WndAdShop::StateRefresh(int64_t now) {
    WndAdShopMono* view = mono.TryGet();
    if (!view || !chestFree) return;
    const int freeMost = Save::FreeGoldChestMaxCount();
    // The refill comes before the redraw below, so the first pass on a new day already shows the
    // full count.
    if (shop_rules::RefillDue(Save::FreeGoldChestCount.Get(), freeMost, now, Save::FreeGoldChestTime.Get()))
        Save::FreeGoldChestCount.Set(freeMost);
    chestFree->RefreshState(shop_rules::Wait(now, Save::FreeGoldChestTime.Get()),
                            Save::FreeGoldChestCount.Get());

    const int64_t epicWait = shop_rules::EpicWait(now, Save::EpicChestTime.Get());
    // The count is set to 1, not raised, so free opens do not pile up: after three days away there
    // is still just one.
    if (epicWait == 0) Save::EpicChestCount.Set(1);
    chestEpic->RefreshState(static_cast<int>(epicWait), Save::EpicChestCount.Get());
    bool gloryVideo = false;
    if (WndItemTreasureChestMono* epic = view->chestEpic.TryGet()) {
        // The video button depends on the day's remaining glory videos, not on the wait, because
        // during the wait a video shortens it.
        gloryVideo = Save::FreeBigChestCount.Get() > 0;
        SetObjActive(epic->btnAd, gloryVideo);
        // With a free open at hand the button offers the chest itself; otherwise it offers to cut
        // addCDTimer hours off the wait.
        if (Save::EpicChestCount.Get() > 0)
            SetText(epic->txtAd.TryGet(), kGloryFreeText);
        else
            SetText(epic->txtAd.TryGet(), kGloryCutText, addCDTimer);
    }

    const struct {
        WndItemTreasureChest* widget;
        shop_rules::FreeKind kind;
    } items[] = {{chestDiamondNew.get(), shop_rules::FreeKind::Diamond},
                 {chestRelic.get(), shop_rules::FreeKind::Relic},
                 {chestGold.get(), shop_rules::FreeKind::Gold},
                 {chestExp.get(), shop_rules::FreeKind::Exp}};
    for (const auto& item : items) {
        if (!item.widget) continue;
        const shop_rules::FreeItem& row = shop_rules::Item(item.kind);
        // An item opened 45 s ago is passed 75 s of spacing; after 120 s it is passed 0.
        item.widget->RefreshState(shop_rules::Wait(now, row.time->Get()), row.count->Get());
    }

    if (WndItemDailyShop* daily = view->dailyShop.TryGet()) {
        // Outdated offers are replaced before the countdown is drawn, so the countdown runs on the
        // new ones.
        if (DailyShopData::Instance().IsTimeOut(now)) daily->RefreshData();
        daily->Countdown(now);
    }

    const WndItemTreasureChestMono* free = view->chestFree.TryGet();
    // Readiness is read from the silver chest's visible parts: the free marker is on and the mask
    // is off. This must therefore stay after the chestFree refresh above, or the dot would follow
    // the previous tick.
    const bool freeReady =
        free && free->goFree && free->goFree->ActiveSelf() && !(free->goMask && free->goMask->ActiveSelf());
    // Adds one for the ready silver chest and one for the glory video, so the dot shows 1 or 2, or
    // is cleared at 0.
    BroadcastRedPoint((freeReady ? 1 : 0) + (gloryVideo ? 1 : 0));
}

void WndAdShop::FlyFrom(const WndItemTreasureChest* from) {
    if (from) FlyFromObject(from->baseWnd.TryGet());
}

// --- The free items ---------------------------------------------------------------------------

void WndAdShop::DiamondChestOnClickNew() {
    // Tested before the video starts, so nobody watches one for an item with no opens left.
    if (Save::DiamondChestCount.Get() <= 0) {
        WndNewHint::Instance().Show(kNoneLeftToast);
        return;
    }
    ShowVideo(ADType::Ads_Shop_FreeDiamond, Callback<>::From([this] {
                  // The open is spent and its time stored before the diamonds are added, so any
                  // redraw set off by the grant already sees the new count and spacing.
                  Save::DiamondChestCount.Set(Save::DiamondChestCount.Get() - 1);
                  Save::DiamondChestTime.Set(MgrNewMain::Now());
                  FlyFrom(chestDiamondNew.get());
                  // The upper bound is left out, as in the draws of 1 to 3 made with Range(1, 4),
                  // so this pays 40 to 100 diamonds.
                  const int d = RandomTool::Range(40, 101);
                  CommonFunction::ProcessingPlayerCT(d, true);
                  ReportCoins(ReportType_Ver2::gt_get_coins, "钻石", "商店广告获得随机钻石", d);
                  // Shows the new count and the running spacing at once instead of on the next
                  // tick.
                  RefreshChestState();
              }));
}

void WndAdShop::RelicChestOnClick() {
    if (Save::ItemChestCount.Get() <= 0) {
        WndNewHint::Instance().Show(kNoneLeftToast);
        return;
    }
    rewardDatas.clear();
    // Drawn before the video, so when no relic can be found the press ends here and costs neither
    // a video nor an open. rewardDatas carries the drawn relic over to the callback.
    const RelicData* relic = shop_rules::DrawFreeRelic();
    if (!relic) return;
    rewardDatas.push_back(shop_rules::RelicReward(*relic));
    ShowVideo(ADType::Ads_Shop_FreeRelic, Callback<>::From([this] {
                  Save::ItemChestCount.Set(Save::ItemChestCount.Get() - 1);
                  Save::ItemChestTime.Set(MgrNewMain::Now());
                  FlyFrom(chestRelic.get());
                  // Copied: a grant may start a redraw that draws anew.
                  std::vector<RewardData> rewards = rewardDatas;
                  for (RewardData& reward : rewards) CommonFunction::AddNewReward(&reward, 1);
                  RefreshChestState();
              }));
}

void WndAdShop::GoldChestOnClick() {
    if (Save::GoldChestCount.Get() <= 0) {
        WndNewHint::Instance().Show(kNoneLeftToast);
        return;
    }
    // Fixed at the press, because RefreshGoldPrice may change RewardCount while the video runs;
    // the player gets the amount that was on show.
    const int gold = chestGold ? chestGold->RewardCount : 0;
    ShowVideo(ADType::Ads_Shop_FreeGold, Callback<>::From([this, gold] {
                  Save::GoldChestCount.Set(Save::GoldChestCount.Get() - 1);
                  Save::GoldChestTime.Set(MgrNewMain::Now());
                  FlyFrom(chestGold.get());
                  CommonFunction::ProcessingPlayerGold(gold, true);
                  ReportCoins(ReportType_Ver2::gt_get_coins, "金币", "商店界面广告获取", gold);
                  RefreshChestState();
              }));
}

void WndAdShop::ExpChestOnClick() {
    if (Save::ExpChestCount.Get() <= 0) {
        WndNewHint::Instance().Show(kNoneLeftToast);
        return;
    }
    // As with gold, the amount shown at the press is the amount paid, even if a role upgrade
    // reprices the chest during the video.
    const int exp = chestExp ? chestExp->RewardCount : 0;
    ShowVideo(ADType::Ads_Shop_FreeExp, Callback<>::From([this, exp] {
                  Save::ExpChestCount.Set(Save::ExpChestCount.Get() - 1);
                  Save::ExpChestTime.Set(MgrNewMain::Now());
                  FlyFrom(chestExp.get());
                  CommonFunction::ProcessingPlayerEXP(exp, true, {}, true);
                  RefreshChestState();
              }));
}

void WndAdShop::FreeChestOnClick() {
    if (Save::FreeGoldChestCount.Get() <= 0) {
        WndNewHint::Instance().Show(kNoneLeftToast);
        return;
    }
    ShowVideo(ADType::Ads_Shop_FreeChestSilver, Callback<>::From([this] {
                  Save::FreeGoldChestCount.Set(Save::FreeGoldChestCount.Get() - 1);
                  Save::FreeGoldChestTime.Set(MgrNewMain::Now());
                  // Opens the chest with the same arguments as a bought silver chest, so the free
                  // one draws in the same way.
                  ShowChestCustom(1, RandomTool::Range(1, 4), 1);
                  RefreshChestState();
              }));
}

// --- The bought chests ------------------------------------------------------------------------

void WndAdShop::NormalChestOnClick() {
    // Captures nothing, so the key path can call it directly and the payment callback can carry a
    // copy.
    const auto open = [] { ShowChestCustom(1, RandomTool::Range(1, 4), 1); };
    if (Save::ChestKey_1.Get() > 0) {
        // A key is used before diamonds are asked for. It is taken before the chest opens, and the
        // key display is renewed afterwards.
        Save::ChestKey_1.Set(Save::ChestKey_1.Get() - 1);
        open();
        if (chestNormal) chestNormal->RefreshKeyState();
        return;
    }
    // The price comes from the widget, so the charge matches what the chest shows; the same copy
    // goes into the report.
    const int price = chestNormal ? chestNormal->RewardCount : 200;
    CommonFunction::ProcessingPlayerCT(price, false, Callback<>::From([open, price] {
                                           open();
                                           ReportCoins(ReportType_Ver2::gt_cost_coins, "钻石",
                                                       "商城购买白银宝箱消耗", price);
                                       }));
}

void WndAdShop::EpicChestOnClick() {
    // The glory counterpart of the silver opening, shared by the key and diamond paths and using
    // the same arguments as the free glory open.
    const auto open = [] { ShowChestCustom(2, RandomTool::Range(2, 6), 2); };
    // With a glory key the method returns before the payment, so no diamonds are spent and no cost
    // is reported.
    if (Save::ChestKey_2.Get() > 0) {
        Save::ChestKey_2.Set(Save::ChestKey_2.Get() - 1);
        open();
        if (chestEpic) chestEpic->RefreshKeyState();
        return;
    }
    const int price = chestEpic ? chestEpic->RewardCount : 500;
    CommonFunction::ProcessingPlayerCT(price, false, Callback<>::From([open, price] {
                                           open();
                                           ReportCoins(ReportType_Ver2::gt_cost_coins, "钻石",
                                                       "商城购买荣耀宝箱消耗", price);
                                       }));
}

void WndAdShop::FreeEpicChestOnClick() {
    // The page shows the glory video only while the day's videos last; no caller may spend one
    // that is not there.
    if (Save::FreeBigChestCount.Get() <= 0) return;
    // One button has two results: with a free open left the video opens the chest, and without one
    // it only shortens the wait. The choice is made at the press and does not change while the
    // video runs.
    if (Save::EpicChestCount.Get() > 0) {
        ShowVideo(ADType::Ads_Shop_FreeChestGlory, Callback<>::From([this] {
                      // Storing the time starts a new wait of 86400 s; with the count back at 0,
                      // the redraw below switches the button to its wait-cutting text.
                      Save::EpicChestTime.Set(MgrNewMain::Now());
                      Save::EpicChestCount.Set(Save::EpicChestCount.Get() - 1);
                      Save::FreeBigChestCount.Set(Save::FreeBigChestCount.Get() - 1);
                      ShowChestCustom(2, RandomTool::Range(2, 6), 2);
                      RefreshChestState();
                      // Renewed after the day's video count has been lowered; the regular tick
                      // does not touch the VIP hints.
                      if (chestEpic) chestEpic->SetVIPData(5);
                  }));
        return;
    }
    ShowVideo(
        ADType::Ads_Shop_FreeChestGlory, Callback<>::From([this] {
            // Moving the last open into the past shortens the wait that EpicWait derives from it.
            // With 12 hours, for example, 43200 s come off: a wait of 60000 s drops to 16800 s.
            // One of 43200 s or less drops to 0, and the redraw on the next line then grants the
            // free open.
            Save::EpicChestTime.Set(Save::EpicChestTime.Get() - static_cast<int64_t>(addCDTimer) * 3600);
            RefreshChestState();
        }));
}

}  // namespace game
