// The adventure shop: goods paid from the save's diamonds and gold, the gold exchange, sold
// marks and price colours.
#include <gtest/gtest.h>

#include <string>

#include "config/event/ref_game_event_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "fight/mode/events/event_action.h"
#include "fight/support/arena.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "ui/fight/events/event_shop.h"
#include "ui/fight/events/wnd_event.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_currency.h"

namespace game {
namespace {

using GameEvent::EventAction;

/// A shop whose goods, confirmation and popups stand on their own objects.
struct Shop {
    test::Arena arena;
    WndEvent* window = nullptr;
    Event2* shop = nullptr;

    // Builds the parts by hand instead of from the layout, so only what is assigned here is bound.
    // The fight interface and the hero come first, then the window, and the shop as its child.
    Shop() {
        test::BuildFightUi(arena);
        arena.SpawnHero({0, 0, 0});
        window = &engine::GameObject::Create("WndEvent")->AddComponent<WndEvent>();
        shop = &engine::GameObject::Create("Event2", &window->Transform())->AddComponent<Event2>();
        for (auto& good : shop->Btn) good = MakeGood();
        // The confirmation has a card of its own, apart from the goods in Btn, so showing a good
        // there does not touch the card in the shop.
        shop->itemConfirm = MakeGood();
        shop->goConfirm = engine::GameObject::Create("goConfirm", &shop->Transform());
        shop->goExchange = engine::GameObject::Create("goExchange", &shop->Transform());
        shop->txtCostExchange =
            &engine::GameObject::Create("txtCost", &shop->Transform())->AddComponent<engine::Label>();
        // Slot 1 is the shop's place among the window's panels. The test that opens the window by
        // an event id reaches the shop through it.
        window->EventPanels[1] = shop;
    }
    // A card with just a button, a sold mask and a price label. Name, description and icon stay
    // unbound.
    Event2Item* MakeGood() {
        Event2Item& good = engine::GameObject::Create("Good", &shop->Transform())->AddComponent<Event2Item>();
        good.goBtn = engine::GameObject::Create("goBtn", &good.Transform());
        good.goMask = engine::GameObject::Create("goMask", &good.Transform());
        good.txtCost =
            &engine::GameObject::Create("txtCost", &good.Transform())->AddComponent<engine::Label>();
        return &good;
    }
    /// Good `k` holds `list` at a fixed price.
    Event2Item& Good(size_t k, const char* list, int price) {
        EventAction action(list);
        // Replaces the price that came with the parsed list, so the sums in the tests are exact.
        // It has to happen before SetData, which shows the price and its colour.
        action.ChoiceFormat[0] = price;
        Event2Item& good = *shop->Btn[k];
        // The click is routed back to the shop. The callback holds `this`, so the Shop must stay
        // where it was built; the tests keep it as a local variable.
        good.SetData(action, [this](Event2Item& item) { shop->ItemOnClick(item); });
        good.GameObject().SetActive(true);
        return good;
    }
    // Set these before calling Good: the price colour is worked out from the balances while the
    // card gets its data. After a later change the card needs RefreshButton.
    void Balances(int64_t gold, int diamonds) {
        GameDataManager::PlayerCurrencyGD.Set(gold);
        GameDataManager::PlayerCurrencyCT.Set(diamonds);
    }
};

TEST(EventShop, ShortGoldOffersTheExchangeAndTheGoodWaitsForASecondBuy) {
    Shop f;
    f.Balances(30, 10);
    Event2Item& good = f.Good(0, "Material|0|1", 100);
    // The id is read from the parsed event, so the test does not depend on which item the list
    // leads to. The count before buying is kept because the save may already hold some.
    const std::string item = std::to_string(good.Event->Value[0]);
    const int had = CommonFunction::GetPlayerItemCount(item);
    f.shop->ItemOnClick(good);
    // With 30 gold against a price of 100 the purchase stops at the exchange popup, and neither
    // balance has changed yet.
    f.shop->BuyOnClick();
    EXPECT_TRUE(f.shop->goExchange->ActiveSelf());
    EXPECT_EQ(f.shop->cost, 3) << "ceil(70 / 24)";
    f.shop->ExchangeOnClick();
    // 70 gold are missing and a diamond brings 24, so 3 diamonds are needed, as 2 would bring only
    // 48. 30 + 72 = 102 gold, and 10 - 3 = 7 diamonds.
    EXPECT_EQ(GameDataManager::PlayerCurrencyGD.Get(), 102);
    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 7);
    EXPECT_FALSE(good.Sold()) << "the exchange buys nothing by itself";
    // The same good is still selected, so a second press buys it without another click on the
    // card: 102 - 100 = 2 gold remain.
    f.shop->BuyOnClick();
    EXPECT_TRUE(good.Sold());
    EXPECT_EQ(GameDataManager::PlayerCurrencyGD.Get(), 2);
    EXPECT_EQ(CommonFunction::GetPlayerItemCount(item), had + 50);
}

TEST(EventShop, ShortDiamondsChangeNothingAndShowThePriceInRed) {
    Shop f;
    // One diamond short of the price. The 1000 gold is there to show that it cannot stand in for
    // diamonds.
    f.Balances(1000, 49);
    Event2Item& good = f.Good(0, "Equip|0", 50);
    EXPECT_EQ(good.txtCost->Color(), CommonFunction::colorRed);
    f.shop->ItemOnClick(good);
    f.shop->BuyOnClick();
    EXPECT_FALSE(good.Sold());
    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 49);
    // A balance equal to the price is enough, which fixes the boundary between red at 49 and white
    // at 50.
    f.Balances(1000, 50);
    good.RefreshButton();
    EXPECT_EQ(good.txtCost->Color(), engine::Color::White());
}

TEST(EventShop, EachGoodSellsOnceAndOthersStayBuyable) {
    Shop f;
    // Gold is zero, so both purchases have to come out of the diamonds: 100 - 30 = 70, then 70 -
    // 40 = 30.
    f.Balances(0, 100);
    Event2Item& weapon = f.Good(0, "Equip|0", 30);
    Event2Item& fragments = f.Good(1, "HeroFragment|0|1", 40);
    const std::string fid = std::to_string(fragments.Event->Value[0]);
    const int had = CommonFunction::GetHeroFragmentNum(fid);
    f.shop->ItemOnClick(weapon);
    f.shop->BuyOnClick();
    EXPECT_TRUE(weapon.Sold());
    EXPECT_TRUE(weapon.goMask->ActiveSelf());
    EXPECT_FALSE(weapon.goBtn->ActiveSelf());
    EXPECT_FALSE(f.shop->goConfirm->ActiveSelf()) << "a purchase closes the confirmation";
    // Pressed again without choosing another good, so it still aims at the weapon that was just
    // sold.
    f.shop->BuyOnClick();
    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 70) << "a sold good is not paid twice";
    // Choosing the second good after a sale must work as usual; the sold state belongs to the card
    // and not to the shop.
    f.shop->ItemOnClick(fragments);
    f.shop->BuyOnClick();
    EXPECT_TRUE(fragments.Sold());
    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 30);
    EXPECT_EQ(CommonFunction::GetHeroFragmentNum(fid), had + 5);
}

TEST(EventShop, AnEmptyListLeavesItsGoodOutAndClosingResumes) {
    Shop f;
    // The row fills two of the three item lists. EventItem3 keeps its default, and the third card
    // must stay hidden for it.
    GameEventData row;
    row.ID = 9201;
    row.Type = GameEventData::kShopType;
    row.UnLockChapter = -1;
    row.EventItem1 = "Equip|0";
    row.EventItem2 = "Material|0|1";
    RefGameEventList::Instance().Rows().Add(row);
    ASSERT_TRUE(f.window->OnOpen(9201));
    EXPECT_TRUE(f.shop->Btn[0]->GameObject().ActiveSelf());
    EXPECT_TRUE(f.shop->Btn[1]->GameObject().ActiveSelf());
    EXPECT_FALSE(f.shop->Btn[2]->GameObject().ActiveSelf());
    // Closing the panel has to close the whole window and let time run again, which is why the
    // window and the time scale are checked and not the panel.
    f.shop->Close();
    EXPECT_FALSE(f.window->IsOpen());
    EXPECT_EQ(engine::World::Current().Time().timeScale, 1.0f);
}

}  // namespace
}  // namespace game
