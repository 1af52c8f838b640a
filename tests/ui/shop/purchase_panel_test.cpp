/*
 * Checks the diamond shop panel: the prices it shows, what a paid purchase adds to the save, and
 * how the fight scene builds it. TestStore stands in for the store and holds the pay callbacks of
 * purchases until PayAll runs them, so a test can look at the balance between the tap and the
 * payment. Tests that need a store from the start create it before the panel is opened, and run
 * the world after a payment so the currency has landed before balances are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lobby/lobby_world.h"
#include "config/mgr_ref_data.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "profile/save/game_data_manager.h"
#include "ui/fight/fight_purchase_panel.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/view_builder.h"
#include "ui/shop/pass/purchase_packs.h"
#include "ui/shop/pass/vantry_iap_maneger.h"
#include "ui/shop/pass/wnd_purchase.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

/// A store that knows its prices and reports purchases paid when the test says so.
class TestStore final : public VantryIAPManeger {
public:
    // Pays nothing here. The id and the callback are kept, so a test can see what was asked and
    // choose when it is paid.
    void BuyProduct(std::string_view productID, Callback<> payCallback) override {
        asked.emplace_back(productID);
        pending.push_back(std::move(payCallback));
    }
    // Writes the id and the factor into the text, so a label shows which product and multiple it
    // was priced with: gem03 at 1 gives "gem03 x1". The cast drops any fraction of the factor.
    std::string GetPriceString(std::string_view productID, double multiply) override {
        return std::string(productID) + " x" + std::to_string(static_cast<int>(multiply));
    }
    /// Reports every purchase asked so far as paid.
    void PayAll() {
        // The callbacks are moved out before they run, so one that buys again adds to pending
        // without disturbing the loop, and a later PayAll does not repeat those already paid. The
        // record in asked is kept.
        auto paid = std::move(pending);
        pending.clear();
        for (auto& cb : paid) cb();
    }
    std::vector<std::string> asked;
    std::vector<Callback<>> pending;
};

class PurchasePanel : public ::testing::Test {
protected:
    // Gives known balances of 10 diamonds and 100 gold, from which the totals in the tests are
    // counted.
    void SetUp() override {
        MgrRefData::Instance().StartLoad2();
        lobby.game.World().Step();
        Save::PlayerCurrencyCT.Set(10);
        Save::PlayerCurrencyGD.Set(100);
    }
    // Returns the panel hidden, so that a visible panel afterwards is the work of OnOpen; null
    // when the view could not be built.
    WndPurchase* Build() {
        auto* built = BuildView<WndPurchase>("UI/Layouts/Fight/WndPurchase", nullptr);
        if (built) built->GameObject().SetActive(false);
        return built;
    }
    // The order matters: position i is compared with price i and with the product id gem0 followed
    // by i + 1. A missing item comes back as null for the caller to check.
    std::vector<WndItemPurchaseDiamond*> Packs(WndPurchase& p) {
        return {p.purchaseItem1.TryGet(), p.purchaseItem2.TryGet(), p.purchaseItem3.TryGet(),
                p.purchaseItem4.TryGet(), p.purchaseItem5.TryGet(), p.purchaseItem6.TryGet()};
    }
    /// Lets currency flights land.
    void Land() { lobby.game.World().Run(120); }

    LobbyWorld lobby;
};

TEST_F(PurchasePanel, PacksShowTheirBuiltInPricesUntilTheStoreKnowsItsOwn) {
    WndPurchase* panel = Build();
    ASSERT_NE(panel, nullptr);
    panel->OnOpen();
    EXPECT_TRUE(panel->GameObject().ActiveSelf());
    EXPECT_TRUE(panel->hasInit);
    const std::vector<std::string> prices = {"￥6", "￥30", "￥68", "￥128", "￥328", "￥648"};
    const std::vector<std::string> diamonds = {"80", "500", "1200", "2500", "6500", "14000"};
    const std::vector<WndItemPurchaseDiamond*> packs = Packs(*panel);
    for (size_t i = 0; i < packs.size(); ++i) {
        ASSERT_NE(packs[i], nullptr) << i;
        EXPECT_EQ(packs[i]->txtCost->Text(), prices[i]) << i;
        EXPECT_EQ(packs[i]->txtGet->Text(), diamonds[i]) << i;
        EXPECT_EQ(packs[i]->productId, "gem0" + std::to_string(i + 1));
        EXPECT_FALSE(packs[i]->txtTitle->Text().empty()) << i;
    }
    EXPECT_EQ(packs[0]->txtTitle->Text(), "Pouch\u00A0of\u00A0Diamonds") << "spaces do not break";
    WndItemPurchaseNewbieGift& gift = *panel->purchaseGift;
    EXPECT_EQ(gift.txtCost->Text(), "￥12");
    // The struck-out price is four times the real one, 4 * 12 = 48; the store's own text below is
    // likewise asked for with a factor of 4.
    EXPECT_EQ(gift.txtOriginal->Text(), "<s color=@FF0000>￥48</s>");
    EXPECT_EQ(gift.txtDiamond->Text(), "x300");
    EXPECT_EQ(gift.txtGold->Text(), "x10000");
    EXPECT_EQ(gift.txtReborn->Text(), "x5");
    EXPECT_EQ(gift.txtTitle->Text(), "Starter Bundle");
    EXPECT_EQ(gift.txtDesc->Text(), "300 diamonds, 10000 gold and 5 free revives, once only");
    EXPECT_EQ(panel->txtDiamond->Text(), "10");
    EXPECT_EQ(panel->txtGold->Text(), "100");
    engine::Transform* title = panel->Transform().Find("Panel/Title/txtPanelTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GameObject().GetComponentInChildren<engine::Label>()->Text(), "Diamond Shop");

    // The store comes up: the labels take its price texts.
    auto* store = &engine::GameObject::Create("Store")->AddComponent<TestStore>();
    ASSERT_EQ(VantryIAPManeger::instance(), store);
    VantryIAPManeger::Statics().initializationComplete = true;
    VantryIAPManeger::Statics().OnInitializedCallback.Invoke();
    EXPECT_EQ(packs[2]->txtCost->Text(), "gem03 x1");
    EXPECT_EQ(gift.txtCost->Text(), "gift01 x1");
    EXPECT_EQ(gift.txtOriginal->Text(), "<s color=@FF0000>gift01 x4</s>");
}

TEST_F(PurchasePanel, TheStubStoreNeverPays) {
    // Uses the base class itself as the store. Its empty price text and unpaid taps must leave
    // both balances and the saved gift mark as they were; running the world first gives a wrong
    // payment time to show.
    engine::GameObject::Create("Store")->AddComponent<VantryIAPManeger>();
    WndPurchase* panel = Build();
    ASSERT_NE(panel, nullptr);
    panel->OnOpen();
    EXPECT_EQ(VantryIAPManeger::instance()->GetPriceString("gem01", 1), "");
    Tap(panel->purchaseItem6->goBtn.TryGet());
    Tap(panel->purchaseGift->goBtnPurchase.TryGet());
    Land();
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 10);
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), 100);
    EXPECT_EQ(Save::GetInt("gift01", 0), 0);
    EXPECT_TRUE(panel->purchaseGift->GameObject().ActiveSelf());
}

TEST_F(PurchasePanel, APaidPackAddsItsDiamondsAndTheBalanceFollows) {
    auto* store = &engine::GameObject::Create("Store")->AddComponent<TestStore>();
    WndPurchase* panel = Build();
    ASSERT_NE(panel, nullptr);
    panel->OnOpen();
    Tap(panel->purchaseItem3->goBtn.TryGet());
    ASSERT_EQ(store->asked, std::vector<std::string>{"gem03"});
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 10) << "nothing before the store reports it paid";
    store->PayAll();
    Land();
    // 10 at the start plus 1200 from the third pack; the second purchase below brings it to 2410.
    // PayAll has emptied its list in between, so the first purchase is not paid again.
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 1210);
    EXPECT_EQ(panel->txtDiamond->Text(), "1210");
    // Packs can be bought again.
    Tap(panel->purchaseItem3->goBtn.TryGet());
    store->PayAll();
    Land();
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 2410);
}

TEST_F(PurchasePanel, TheGiftPaysOnceAndStaysHiddenAfterwards) {
    auto* store = &engine::GameObject::Create("Store")->AddComponent<TestStore>();
    WndPurchase* panel = Build();
    ASSERT_NE(panel, nullptr);
    panel->OnOpen();
    // The free revives are not set by the fixture, so the gain of 5 is measured from whatever is
    // there.
    const int revives = Save::ReviveFree.Get();
    Tap(panel->purchaseGift->goBtnPurchase.TryGet());
    Tap(panel->purchaseGift->goBtnPurchase.TryGet());
    // Both taps reach the store because the gift is still unpaid, so two callbacks are waiting.
    // The first to run saves a 1 under "gift01" and pays 300 diamonds and 10000 gold; the second
    // must add nothing.
    ASSERT_EQ(store->asked.size(), 2u) << "two taps before the store answers";
    store->PayAll();
    Land();
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 310) << "a second report pays nothing";
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), 10100);
    EXPECT_EQ(Save::ReviveFree.Get(), revives + 5);
    EXPECT_EQ(Save::GetInt("gift01", 0), 1);
    EXPECT_FALSE(panel->purchaseGift->GameObject().ActiveSelf());

    // The next scene's panel keeps it hidden.
    WndPurchase* next = Build();
    ASSERT_NE(next, nullptr);
    next->OnOpen();
    EXPECT_FALSE(next->purchaseGift->GameObject().ActiveSelf());
}

TEST_F(PurchasePanel, TheFightBuildsThePanelHiddenAndFliesGainsToIt) {
    UIFightBase& ui = engine::GameObject::Create("UIFightBase")->AddComponent<UIFightBase>();
    BuildPurchasePanel(ui);
    ASSERT_TRUE(ui.PurchasePanel);
    EXPECT_FALSE(ui.PurchasePanel->GameObject().ActiveSelf());
    FightFlyPlaces* places = CurrencyLinks::Current().fight.Get();
    ASSERT_NE(places, nullptr);
    // Compares addresses: diamonds gained in the fight must fly to this very label, not to another
    // that shows the same number. The link is in place while the panel is still hidden.
    EXPECT_EQ(places->txtDiamond(), &ui.PurchasePanel->txtDiamond->Transform());
    ui.PurchasePanel->OnOpen();
    EXPECT_TRUE(ui.PurchasePanel->GameObject().ActiveSelf());
    ui.PurchasePanel->OnClose();
    EXPECT_FALSE(ui.PurchasePanel->GameObject().ActiveSelf());
}

}  // namespace
}  // namespace game
