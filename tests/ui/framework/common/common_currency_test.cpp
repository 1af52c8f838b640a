/*
 * Checks how gains and costs of gold, diamonds, energy and experience change the saved balances,
 * and how flying effects delay the credit. Most tests share a fixture with a game world, a main
 * page whose fly layer receives the flights, and a recorder of opened windows. The page stays
 * unconnected until ConnectLobby is called, so a test decides whether flights have anywhere to go.
 * A test starts a gain, steps the world by hand and reads balances, events and remaining flights
 * around the landing. Later tests cover gold kept in unit buckets and the texts that print it.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <span>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "engine/setup/engine_setup.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_setup.h"
#include "foundation/events/messenger_event.h"
#include "foundation/events/mgr_broad_cast.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"
#include "support/log_guard.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/fly_fixture.h"
#include "ui/framework/fly/ui_fly.h"

namespace game {
namespace {

using namespace CommonFunction;
using namespace fly_fixture;
namespace GDM = GameDataManager;

constexpr const char* kTexts = R"([
    {"ItemId": 1010, "Name": "钻石不足", "English": "Not enough to pay"},
    {"ItemId": 2100, "Name": "体力不足", "English": "Too little energy"},
    {"ItemId": 2260, "Name": "经验不足", "English": "Too little experience"}
])";

// Steps of 1/60 s that a currency flight takes, delay included, and one more.
constexpr int kFlightSteps = 67;

// The world is declared first, so it is built before the page and the windows and destroyed after
// them. SetUp leaves the lobby links unconnected; a gain is then credited at once instead of
// flying.
class CurrencyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        WriteFlights(game);
        view_fixture::WriteTexts(game, kTexts);
        // Lies past the tutorial steps in which a run is free; at level 4 the energy costs checked
        // below would not be charged.
        GDM::HandGuideLevel.Set(10);
    }
    void ConnectLobby() {
        CurrencyLinks::Current().mainPage.Connect(page);
        ProfileLinks::Current().windows.Connect(windows);
    }
    // The cast relies on the test world running on a ManualClock; with another clock type it would
    // be undefined behaviour.
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(game.World().Clock()); }

    test::GameWorld game;
    MainPage page;
    Windows windows;
};

TEST_F(CurrencyTest, AGoldGainFliesToTheBalanceAndIsCreditedWhenItLands) {
    ConnectLobby();
    GDM::PlayerCurrencyGD.Set(50);
    EventCounter refresh(MessengerEvent::RefreshCurrency);
    page.fly->Transform().SetLocalPosition({120, -300, 0});  // a window moved the layer to its button
    // Stays empty until the callback runs, so a callback that never fires fails the check instead
    // of passing on a default balance.
    std::optional<int64_t> seenByCallback;
    ProcessingPlayerGold(100, true, Callback<>::From([&] { seenByCallback = GDM::PlayerCurrencyGD.Get(); }));
    EXPECT_EQ(seenByCallback, 50) << "the callback runs when the flight starts";
    ASSERT_EQ(page.Flights().size(), 1u);
    EXPECT_EQ(page.Flights()[0]->Name(), "Gold_fly");
    // 60 steps are one second, 7 short of the full 67, so the credit and the event must both still
    // be missing.
    game.World().Run(60);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 50);
    EXPECT_EQ(refresh.count, 0);
    game.World().Run(kFlightSteps - 60);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 150);
    EXPECT_EQ(refresh.count, 1);
    EXPECT_TRUE(page.Flights().empty());
    EXPECT_EQ(page.fly->Transform().LocalPosition(), engine::Vec3(0, 0, 0)) << "the fly layer goes home";
}

TEST_F(CurrencyTest, APendingFlightIsCreditedExactlyOnceHoweverItEnds) {
    ConnectLobby();
    struct Case {
        const char* how;
        int stepsBefore;
        bool destroyLayer;
    } cases[] = {
        {"landed", kFlightSteps, false},
        {"scene left mid-flight", 20, true},
        {"landed, then the scene left", kFlightSteps, true},
    };
    for (const Case& c : cases) {
        GDM::PlayerCurrencyGD.Set(0);
        GDM::PlayerCurrencyCT.Set(0);
        GDM::Energy.Set(0);
        // The second case destroys the layer, so the third needs a new one under the same root.
        // The first case leaves it standing.
        if (!page.fly) page.fly = Node("objParentFly", {540, 960, 0}, &page.root->Transform());
        ProcessingPlayerGold(100, true);
        ProcessingPlayerCT(7, true);
        ProcessingPlayerEnergy(5, true);
        game.World().Run(c.stepsBefore);
        if (c.destroyLayer) engine::Destroy(*page.fly);
        // Two more full flight lengths give any leftover flight time to pay again. For the flight
        // cut off at step 20 the gold must read 100, neither 0 nor 200.
        game.World().Run(kFlightSteps * 2);
        EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 100) << c.how;
        EXPECT_EQ(GDM::PlayerCurrencyCT.Get(), 7) << c.how;
        EXPECT_EQ(GDM::Energy.Get(), 5) << c.how;
    }
}

TEST_F(CurrencyTest, AFlightPendingWhenTheProgramEndsIsCreditedOnce) {
    GDM::PlayerCurrencyGD.Set(10);
    {
        // A second world lives only inside this block but uses the fixture's data and store, so
        // the balance outlives it and can be read after the block closes.
        engine::World program({.clock = nullptr, .seed = 2});
        program.Get<engine::Resources>().SetRoot(game.Data());
        program.Get<engine::Resources>().SetBuiltRoot({});
        PlayerPrefs::Attach(game.Store());
        // Declared after the program, so the lobby is destroyed first when the block ends, with
        // the flight 30 of its 67 steps along.
        MainPage lobby;
        CurrencyLinks::Current().mainPage.Connect(lobby);
        ProcessingPlayerGold(100, true);
        program.Run(30);
        EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 10);
    }
    // Only the teardown can have paid this: 10 from before plus the 100 still in flight.
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 110);
}

TEST_F(CurrencyTest, CurrencyFlightsPlayWhileTheGameIsPausedAndIconFlightsDoNot) {
    ConnectLobby();
    InventoryCache::Current().lobby.Connect(CurrencyLinks::Current());
    int iconLanded = 0;
    // At scale 0 the world still steps while scaled time stands still, so a flight that lands now
    // must run on unscaled time.
    game.World().SetTimeScale(0);
    ProcessingPlayerGold(30, true);
    PlayFx_ItemFlyToBottom("Icon_EXP", "equip", Callback<>::From([&] { ++iconLanded; }));
    game.World().Run(kFlightSteps);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 30);
    EXPECT_EQ(iconLanded, 0);
    game.World().SetTimeScale(1);
    game.World().Run(kFlightSteps);
    EXPECT_EQ(iconLanded, 1);
}

TEST_F(CurrencyTest, GainsGoToTheFightsPurchasePanelDuringARunAndAtOnceWithNowhereToFly) {
    std::vector<int> diamondsAtNotice;
    // Stores the diamond balance at the moment of each notice, which checks the order of notice
    // and credit and also counts the notices.
    MgrBroadCast::ReginBroadCast(BroadCastType::UIRefreshCommonCurrency2,
                                 BroadCastItem::DelegateMethod::From([&](std::span<const std::any>) {
                                     diamondsAtNotice.push_back(GDM::PlayerCurrencyCT.Get());
                                 }));
    // Nothing connected: credited before the callback runs.
    std::optional<int> seen;
    ProcessingPlayerCT(4, true, Callback<>::From([&] { seen = GDM::PlayerCurrencyCT.Get(); }));
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(diamondsAtNotice, std::vector<int>{0}) << "the lobby notice comes before the diamonds";

    ConnectLobby();
    PurchasePanel panel;
    CurrencyLinks::Current().fight.Connect(panel);
    ProcessingPlayerGold(10, true);
    ProcessingPlayerCT(2, true);
    ProcessingPlayerEnergy(3, true);
    EXPECT_EQ(panel.fly->Transform().Children().size(), 2u) << "gold and diamonds";
    EXPECT_EQ(page.Flights().size(), 1u) << "energy always flies in the lobby";
    game.World().Run(kFlightSteps);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 10);
    EXPECT_EQ(GDM::PlayerCurrencyCT.Get(), 6);
    // Energy is not set in this test, so the result is its starting 40 plus the 3 that flew.
    EXPECT_EQ(GDM::Energy.Get(), 43) << "no cap on adding";
    EXPECT_EQ(diamondsAtNotice, std::vector<int>{0}) << "no lobby notice in a fight";
}

TEST_F(CurrencyTest, ShortBalancesAreRefusedWithAToastAndNoCallback) {
    ConnectLobby();
    ShownToast toast;
    int paid = 0;
    const Callback<> pay = Callback<>::From([&] { ++paid; });
    GDM::PlayerCurrencyGD.Set(5);
    GDM::PlayerCurrencyCT.Set(5);
    GDM::Energy.Set(4);
    GDM::PlayerCurrencyEXP.Set(5);
    struct Case {
        void (*spend)(int, const Callback<>&);
        const char* toast;
    } cases[] = {
        {[](int v, const Callback<>& ac) { ProcessingPlayerGold(v, false, ac); }, "Not enough to pay"},
        {[](int v, const Callback<>& ac) { ProcessingPlayerCT(v, false, ac); }, "Not enough to pay"},
        {[](int v, const Callback<>& ac) { ProcessingPlayerEnergy(v, false, ac); }, "Too little energy"},
        {[](int v, const Callback<>& ac) { ProcessingPlayerEXP(v, false, ac); }, "Too little experience"},
    };
    for (const Case& c : cases) {
        // Gold and diamonds expect the same text, so a toast left open by the first case would let
        // the second pass without showing one.
        WndNewHint::Instance().OnClose();
        c.spend(6, pay);
        EXPECT_EQ(toast.Text(), c.toast);
    }
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(windows.opened, std::vector<std::string>{"energy"});
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 5);
    EXPECT_EQ(GDM::Energy.Get(), 4);
    // Spending exactly what is held is allowed: 5 of 5 leaves 0 and runs the callback.
    ProcessingPlayerGold(5, false, pay);
    ProcessingPlayerEXP(5, false, pay);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(GDM::PlayerCurrencyGD.Get(), 0);
    EXPECT_EQ(GDM::PlayerCurrencyEXP.Get(), 0);
    EXPECT_TRUE(CanBuyByGD(int64_t{0}));
    EXPECT_FALSE(CanBuyByGD(int64_t{1}));
}

TEST_F(CurrencyTest, SpendingEnergyStartsTheRegenerationCountOnlyWhenFallingBelowTheCap) {
    // The clock takes microseconds while the counter keeps seconds. The int64_t widens the product
    // before it is formed, because 1.8e15 does not fit in an int.
    clock().SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
    GDM::Energy.Set(40);
    EventCounter refresh(MessengerEvent::RefreshCurrency);
    ProcessingPlayerEnergy(5, false);
    EXPECT_EQ(GDM::Energy.Get(), 35);
    EXPECT_EQ(GDM::EnergyCounter.Get(), 1'800'000'000);
    clock().Advance(100.0);
    // Energy is already below the 40 it fell from, so this spend finds the count running;
    // restarting it would throw away the time already waited.
    ProcessingPlayerEnergy(5, false);
    EXPECT_EQ(GDM::Energy.Get(), 30);
    EXPECT_EQ(GDM::EnergyCounter.Get(), 1'800'000'000) << "a running count is left alone";
    EXPECT_EQ(refresh.count, 2);

    // During the first tutorial steps a run costs nothing, even with no energy at all.
    GDM::HandGuideLevel.Set(4);
    GDM::Energy.Set(0);
    int paid = 0;
    ProcessingPlayerEnergy(5, false, Callback<>::From([&] { ++paid; }));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(GDM::Energy.Get(), 0);
}

TEST_F(CurrencyTest, ExperienceIsAddedAtOnceAndItsIconFliesToTheEquipmentTab) {
    ConnectLobby();
    EventCounter exp(MessengerEvent::RefreshEXPWhenUpdate);
    std::optional<int> seen;
    ProcessingPlayerEXP(25, true, Callback<>::From([&] { seen = GDM::PlayerCurrencyEXP.Get(); }), true);
    EXPECT_EQ(seen, 25);
    EXPECT_EQ(exp.count, 1);
    ASSERT_EQ(page.Flights().size(), 1u);
    EXPECT_EQ(page.Flights()[0]->Name(), "Item_fly");
    // The Ref reads as empty once its object is destroyed, where the raw pointer from Flights
    // would dangle.
    engine::Ref<engine::GameObject> flight(page.Flights()[0]);
    game.World().Run(kFlightSteps - 2);
    ASSERT_TRUE(flight);
    EXPECT_NEAR(flight->Transform().Position().y, page.equipTab->Transform().Position().y, 40.0f);
    game.World().Run(2);
    EXPECT_FALSE(flight) << "gone on landing";
    page.bound = false;
    ProcessingPlayerEXP(5, true, {}, true);
    EXPECT_EQ(GDM::PlayerCurrencyEXP.Get(), 30);
    EXPECT_EQ(exp.count, 1) << "no event while the main window is not bound";
}

TEST_F(CurrencyTest, AnIconFlightThatCannotPlayIsSkippedWithoutItsCallback) {
    ConnectLobby();
    int landed = 0;
    const Callback<> count = Callback<>::From([&] { ++landed; });
    PlayFx_ItemFlyToBottom("Icon_EXP", "bag", count);        // no such tab
    PlayFx_ItemFlyToBottom("Icon_Missing", "equip", count);  // no such icon
    page.bound = false;
    PlayFx_ItemFlyToBottom("Icon_EXP", "equip", count);
    page.bound = true;
    EXPECT_TRUE(page.Flights().empty());
    // A template without an image still flies, hidden.
    game.Write("Effect/UI/Item_fly.json", R"({"name": "Item_fly"})");
    PlayFx_ItemFlyToBottom("Icon_EXP", "equip", count);
    ASSERT_EQ(page.Flights().size(), 1u);
    EXPECT_FALSE(page.Flights()[0]->ActiveSelf());
    game.World().Run(kFlightSteps);
    // Four flights were requested and one landed: the three skipped ones never call back, while
    // the hidden one does.
    EXPECT_EQ(landed, 1);
}

using Buckets = std::vector<std::pair<const char*, int>>;

// Replaces the whole record, so a bucket not listed is gone. A text longer than the opening brace
// already has an entry and needs a comma; two entries give {"A":5,"K":1}.
void SetBuckets(const Buckets& buckets) {
    std::string text = "{";
    for (const auto& [unit, value] : buckets)
        text += (text.size() > 1 ? "," : "") + std::string("\"") + unit + "\":" + std::to_string(value);
    GDM::PlayerGDData.Set(text + "}");
}

int Bucket(const char* unit) {
    const JsonPtr saved = JsonUtilityPlus::ToObject(GDM::PlayerGDData.Get());
    return saved->Get(unit)->GetInt();
}

TEST_F(CurrencyTest, UnitBucketGoldCarriesAndBorrowsOneStepPerBucket) {
    EventCounter refresh(MessengerEvent::RefreshCurrency);
    ProcessingPlayerGD("1.5k", true);
    EXPECT_EQ(Bucket("K"), 1);
    EXPECT_EQ(Bucket("A"), 500);
    EXPECT_EQ(refresh.count, 1);
    ProcessingPlayerGD("700", true);  // A: 1200 carries one K
    EXPECT_EQ(Bucket("K"), 2);
    EXPECT_EQ(Bucket("A"), 200);
    ProcessingPlayerGD("0.3k", false);  // A: 200 - 300 borrows one K
    EXPECT_EQ(Bucket("K"), 1);
    // 200 - 300 is -100; the borrowed K adds 1000 and leaves 900.
    EXPECT_EQ(Bucket("A"), 900);
    ProcessingPlayerGD("2.25aa", true);
    EXPECT_EQ(Bucket("AA"), 2);
    // T is the bucket right below AA, so the 0.25 becomes 250 there.
    EXPECT_EQ(Bucket("T"), 250);
    ProcessingPlayerGD("3zz", true);  // an unknown unit adds nothing
    EXPECT_EQ(Bucket("A"), 900);
    ProcessingPlayerGD("gold", true);  // no digit: nothing at all
    // The five texts with a number each raised the event, the one with the unknown unit included.
    EXPECT_EQ(refresh.count, 5);

    SetBuckets({{"AG", 999}, {"AF", 999}});
    ProcessingPlayerGD("1ag", true);
    EXPECT_EQ(Bucket("AG"), 999) << "the top bucket is capped";
    SetBuckets({{"A", 5}});
    ProcessingPlayerGD("1ag", false);
    // A cost far above the holding empties the record to zeros; no bucket goes negative.
    for (const char* unit : {"A", "K", "AF", "AG"}) EXPECT_EQ(Bucket(unit), 0) << unit;
}

TEST_F(CurrencyTest, UnitTextsReadAndPrintAsExactDecimals) {
    // 999 doubled is 1998, which moves up a unit to 1.998k and prints with two decimals as 2.00k.
    // 12.345k rounds half to even, giving 12.34k. Decimals in the price are kept, so 1.5k doubled
    // prints 3.0k, and an empty price counts as 0.
    const struct {
        const char* price;
        int multiple;
        const char* text;
    } prices[] = {
        {"1.5k", 2, "3.0k"},      {"999", 2, "2.00k"}, {"1200", 1, "1.2k"}, {"", 3, "0"},
        {"12.345k", 1, "12.34k"}, {"500", 3, "1.5k"},  {"40", 2, "80"},     {"999.9ag", 2, "2.00ag"},
    };
    for (const auto& p : prices)
        EXPECT_EQ(GoldParams(p.price, p.multiple), p.text) << p.price << " x" << p.multiple;

    int a = 0;
    int b = 0;
    // The pair is digits and decimal places, so {12345, 4} means 1.2345, split into whole units
    // and thousandths.
    ProcessingPlayerGD2({12345, 4}, a, b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 234) << "1.2345: 234.5 thousandths round to even";
    // This is -2.5 and comes back as 2 and 500: the sign is dropped.
    ProcessingPlayerGD2({-25, 1}, a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 500);

    SetBuckets({{"A", 500}, {"K", 12}, {"M", 3}});
    EXPECT_EQ(GetTheGDByEnum("k").ToString(), "3012.5");
    // The M bucket adds a flat 999000 although it holds 3, so the sum is 500 + 12000 + 999000.
    EXPECT_EQ(GetTheGDByEnum("").ToString(), "1011500") << "M is two units above A";
    EXPECT_EQ(GetTheGDByEnum("x").ToString(), "0");
    SetBuckets({{"A", 5}, {"K", 1}, {"T", 1}});
    EXPECT_EQ(GetTheGDByEnum("k").ToString(), "999001.00")
        << "a far bucket adds 999000; 0.005 rounds to even";
    // The T bucket lies above K, so 999k is affordable with only 1 K stored; AG lies above every
    // bucket held here.
    EXPECT_TRUE(CanBuyByGD(std::string_view("999k")));
    EXPECT_FALSE(CanBuyByGD(std::string_view("2ag")));

    EXPECT_TRUE(AToBCanLarger("5k", 1, "3", 1)) << "a lower unit is smaller";
    EXPECT_FALSE(AToBCanLarger("5k", 1, "6k", 1));
    // 8k at level 2 counts as 4k, which is below 5k. In the last check 1k at level 2 is 0.5k, so
    // 600 is compared with 500.
    EXPECT_TRUE(AToBCanLarger("5k", 1, "8k", 2)) << "halved per level";
    EXPECT_TRUE(AToBCanLarger("600", 1, "1k", 2)) << "0.5k reads as 500 of the unit below";
}

TEST_F(CurrencyTest, OldGoldFliesOnTheMainPageAndIsAddedOnLanding) {
    ConnectLobby();
    GoldFlyEffect("2.5k");
    // The record is still unwritten here, since the old gold is stored on landing and not when the
    // flight starts.
    EXPECT_EQ(GDM::PlayerGDData.Get(), "");
    game.World().Run(kFlightSteps);
    EXPECT_EQ(Bucket("K"), 2);
    EXPECT_EQ(Bucket("A"), 500);
}

TEST(CurrencyFlight, ADamagedBucketRecordIsLoggedAndStartsAfresh) {
    test::GameWorld game;
    GDM::PlayerGDData.Set("{not json");
    // Has to exist before the damaged record is first read, because the error is logged during
    // that read.
    test::ExpectError logged("GameDataPlayerGDData");
    ProcessingPlayerGD("3", true);
    EXPECT_EQ(Bucket("A"), 3);
    EXPECT_GE(logged.Count(), 1);
}

TEST(CurrencyFlight, TheShippedFlightsLoadAndTheIconFlightHoldsItsImageFirst) {
    engine::RegisterEngineComponents();
    test::GameWorld game;
    game.UseShippedContent();
    for (const char* name : {"Gold_fly", "Diamond_fly", "Energy_fly", "Item_fly"})
        EXPECT_NE(engine::Resources::Current().Load<engine::Template>(std::string("Effect/UI/") + name),
                  nullptr)
            << name;
    engine::Ref<engine::GameObject> item =
        engine::Resources::Current().Load<engine::Template>("Effect/UI/Item_fly")->Instantiate();
    std::vector<engine::UiImage*> images;
    // The icon goes into the first image found, so an image placed ahead of it in the template
    // would receive the icon instead.
    item->GetComponentsInChildren(images, true);
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images.front()->GameObject().Name(), "icon");
    EXPECT_TRUE(images.front()->SpritePath().empty()) << "the code puts the icon there";
}

}  // namespace
}  // namespace game
