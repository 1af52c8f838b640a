/*
 * Checks the spending side of the shop: the daily offers, the exchange of diamonds for gold, and
 * the energy window. Tests set the balances in the save, tap the real cells and dialog buttons,
 * then read the balances, the inventory and the cell's state back. A purchase runs from a cell
 * through the confirmation dialog and, when gold falls short, on through the exchange window,
 * which finishes the purchase itself. The offers live in the shared DailyShopData record, so a
 * test that changes them has to call RefreshData before the cells follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chest_world.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/daily_shop_data.h"
#include "ui/framework/common/common_currency.h"
#include "ui/shop/chest/wnd_add_energy.h"
#include "ui/shop/chest/wnd_currency_exchange.h"
#include "ui/shop/chest/wnd_item_daily_shop.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using chest_test::ChestWorld;
using lobby_test::Tap;

// Monday 4 January 2027, 10:00 UTC.
constexpr int64_t kMonday = 1798970400;

// Counts top-level keys, one for each relic record, and gives 0 when ToObject returns null.
size_t OwnedRelics() {
    const JsonPtr saved = JsonUtilityPlus::ToObject(Save::PlayerRelicBagData.Get());
    return saved ? saved->GetKeys().size() : 0;
}

size_t OwnedEquips() {
    const JsonPtr saved = JsonUtilityPlus::ToObject(Save::PlayerEquipData.Get());
    return saved ? saved->GetKeys().size() : 0;
}

// Leaves the kind flags at their defaults, which stands for equipment; for a relic, fragments or
// material the caller sets the flag, and UseGold if it is paid in gold.
DailyShopData::Info Offer(int uid, int id, float discount, int num = 1) {
    DailyShopData::Info offer;
    offer.Uid = uid;
    offer.Id = id;
    offer.Num = num;
    offer.Discount = discount;
    return offer;
}

/// The daily shop section on its shipped layout with a set of offers laid down: a relic of
/// quality 3, four hero fragments of price 5 and a weapon of price 80.
class DailyShop : public ::testing::Test {
protected:
    // The record is filled before SetData, which lays the cells out from it. Its Timespan equals
    // the world's clock, so the offers belong to the current day and are not replaced by a fresh
    // draw.
    void SetUp() override {
        world.SetNow(kMonday);
        section = BuildView<WndItemDailyShop>("UI/Layouts/Lobby/Shop/WndItemDailyShop", nullptr);
        ASSERT_NE(section, nullptr);
        world.lobby.game.World().Step();
        DailyShopData& record = DailyShopData::Instance();
        DailyShopData::Info relic = Offer(0, 1301, 0.85f);
        relic.IsRelic = true;
        DailyShopData::Info shards = Offer(1, 11001, 0.95f, 4);
        shards.IsHeroFragment = true;
        record.Data = {relic, shards, Offer(2, 10033, 0.8f)};
        record.Count = DailyShopData::RefreshCount;
        record.Timespan = kMonday;
        // Saved as well, so that a record loaded again later starts from these offers.
        record.Save();
        section->SetData();
        ASSERT_GE(section->goods.size(), 3u);
    }
    WndItemDailyGoods& Cell(size_t i) { return *section->goods[i]; }
    bool Asking() const { return WndNewConfirmation3::Instance().isOpen; }

    ChestWorld world;
    WndItemDailyShop* section = nullptr;
};

TEST_F(DailyShop, PricesCountsAndTexts) {
    const struct {
        const char* cost;
        // The fragments cost 5 x 4 x 0.95 = 19 and the weapon 80 x 0.8 = 64. A single item shows
        // an empty count instead of x1.
        const char* num;
    } shown[] = {{"230", ""}, {"19", "x4"}, {"64", ""}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Cell(i).txtCost->Text(), shown[i].cost) << "offer " << i;
        EXPECT_EQ(Cell(i).txtNum->Text(), shown[i].num) << "offer " << i;
        EXPECT_FALSE(Cell(i).UseGold);
        EXPECT_TRUE(Cell(i).goBuy->ActiveSelf());
        EXPECT_FALSE(Cell(i).goPurchased->ActiveSelf());
        EXPECT_FALSE(Cell(i).txtName->Text().empty());
    }
    EXPECT_EQ(section->txtTitle->Text(), "Daily deals");
    EXPECT_EQ(section->txtRefresh->Text(), "New deals 3/3");
    // The clock stands at 10:00 UTC with midnight 14 hours away.
    EXPECT_EQ(section->txtCountdown->Text(), "New deals in 14h 0m");

    // The fragments' question names the count inside the colour.
    Tap(&Cell(1).GameObject());
    ASSERT_TRUE(Asking());
    const std::string asked = world.dialog->txtMessage->Text();
    EXPECT_NE(asked.find("x4</color>"), std::string::npos) << asked;
    // rfind with position 0 can match at the very start only, so this is a test for the prefix.
    EXPECT_EQ(asked.rfind("Buy <color=#", 0), 0u) << asked;
}

TEST_F(DailyShop, MoreOffersThanCellsGetCopiesOfTheFirstCell) {
    // The offer goes straight into the record; the fourth cell does not exist until RefreshData
    // runs.
    DailyShopData::Instance().Data.push_back(Offer(3, 10034, 0.9f));
    section->RefreshData();
    ASSERT_EQ(section->goods.size(), 4u);
    WndItemDailyGoods& copy = Cell(3);
    EXPECT_EQ(copy.txtCost->Text(), "72");
    EXPECT_EQ(Cell(0).txtCost->Text(), "230") << "the copy writes into its own parts";
    // A copied cell has to point to its own children. If its references still led to the first
    // cell's label, the 72 would have overwritten the 230 there.
    EXPECT_NE(copy.txtCost.TryGet(), Cell(0).txtCost.TryGet());
    Save::PlayerCurrencyCT.Set(100);
    Tap(&copy.GameObject());
    Tap(world.dialog->btnYes.TryGet());
    // 100 - 72: the tap on the copy bought the fourth offer, not the first one it was copied from.
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 28);
    EXPECT_TRUE(copy.goPurchased->ActiveSelf());
    EXPECT_FALSE(Cell(0).goPurchased->ActiveSelf());
}

TEST_F(DailyShop, TheCountdownRunsToLocalMidnight) {
    // Only the offset changes; the instants are passed to Countdown directly, so the world's time
    // does not have to move.
    world.Clock().SetUtcOffsetSeconds(8 * 3600);
    const int64_t sixteen = kMonday + 6 * 3600;
    section->Countdown(sixteen - 30);
    EXPECT_EQ(section->txtCountdown->Text(), "New deals in 30s");
    section->Countdown(sixteen + 30);
    // 23 hours, 59 minutes and 30 seconds remain, and the seconds are dropped once there are
    // minutes to show.
    EXPECT_EQ(section->txtCountdown->Text(), "New deals in 23h 59m");
}

TEST_F(DailyShop, ABuyPaysOnceAndTheCellStaysBought) {
    Save::PlayerCurrencyCT.Set(300);
    Tap(&Cell(0).GameObject());
    ASSERT_TRUE(Asking());
    Tap(world.dialog->btnYes.TryGet());
    // 300 - 230, the price shown on the cell.
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 70);
    EXPECT_EQ(OwnedRelics(), 1u);
    EXPECT_TRUE(Cell(0).goPurchased->ActiveSelf());
    EXPECT_FALSE(Cell(0).goBuy->ActiveSelf());
    // A second tap asks nothing.
    Tap(&Cell(0).GameObject());
    EXPECT_FALSE(Asking());
    // The purchase is in the save: a new section on the saved record shows it bought.
    DailyShopData::SetInstance(nullptr);
    auto* again = BuildView<WndItemDailyShop>("UI/Layouts/Lobby/Shop/WndItemDailyShop", nullptr);
    ASSERT_NE(again, nullptr);
    again->SetData();
    ASSERT_FALSE(again->goods.empty());
    EXPECT_TRUE(again->goods[0]->goPurchased->ActiveSelf());
    EXPECT_EQ(again->goods[0]->Data.Id, 1301);

    // Bought equipment gets its own record; too few diamonds buy nothing.
    Save::PlayerCurrencyCT.Set(63);
    Tap(&Cell(2).GameObject());
    Tap(world.dialog->btnYes.TryGet());
    EXPECT_EQ(world.Toast(), "Not enough to pay");
    EXPECT_EQ(OwnedEquips(), 0u);
    EXPECT_TRUE(Cell(2).goBuy->ActiveSelf());
    Save::PlayerCurrencyCT.Set(64);
    Tap(&Cell(2).GameObject());
    Tap(world.dialog->btnYes.TryGet());
    // A balance of exactly the price is enough and leaves 0.
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 0);
    EXPECT_EQ(OwnedEquips(), 1u);
}

TEST_F(DailyShop, YesBuysNothingWhenTheOffersChangedWhileItAsked) {
    // Far more than the 64 asked for, so a lack of diamonds cannot be why nothing is bought.
    Save::PlayerCurrencyCT.Set(1000);
    Tap(&Cell(2).GameObject());
    ASSERT_TRUE(Asking());
    // The day turns while the question is up.
    DailyShopData::Instance().Refresh();
    section->RefreshData();
    Tap(world.dialog->btnYes.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 1000);
    EXPECT_EQ(OwnedEquips(), 0u);
    EXPECT_EQ(OwnedRelics(), 0u);
    for (const DailyShopData::Info& offer : DailyShopData::Instance().Data) EXPECT_FALSE(offer.Purchased);
}

TEST_F(DailyShop, AGoldOfferThatGoldCannotPayGoesThroughTheExchange) {
    // ChestWorld binds the toast and the dialog only, so the exchange window needs its own view
    // before the purchase can reach it.
    auto* exchange =
        world.Bind<WndCurrencyExchange, WndCurrencyExchangeMono>("UI/Layouts/Lobby/WndCurrencyExchange");
    ASSERT_NE(exchange, nullptr);
    DailyShopData::Info whetstones = Offer(2, 3001, 0.9f, 20);
    whetstones.IsMaterial = true;
    whetstones.UseGold = true;
    DailyShopData::Instance().Data[2] = whetstones;
    section->RefreshData();
    ASSERT_TRUE(Cell(2).UseGold);
    ASSERT_EQ(Cell(2).txtCost->Text(), "900");
    Save::PlayerCurrencyGD.Set(100);
    Save::PlayerCurrencyCT.Set(50);
    Tap(&Cell(2).GameObject());
    Tap(world.dialog->btnYes.TryGet());
    ASSERT_TRUE(WndCurrencyExchange::Instance().isOpen);
    EXPECT_EQ(exchange->txtCost->Text(), "34");  // ⌈800 / 24⌉
    Tap(exchange->btnExchange.TryGet());
    EXPECT_FALSE(WndCurrencyExchange::Instance().isOpen);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 16);
    // 100 + 816 - 900 leaves 16 gold. Rounding up to 34 diamonds buys 16 gold more than the
    // missing 800, and that surplus stays with the player.
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), 100 + 34 * 24 - 900);
    EXPECT_EQ(CommonFunction::GetPlayerItemCount("3001"), 20);
    // No second tap was made: the exchange carried the waiting purchase through.
    EXPECT_TRUE(Cell(2).goPurchased->ActiveSelf());
}

TEST_F(DailyShop, TheVideoRefreshDrawsANewSetUpToThreeTimesADay) {
    Tap(section->btnRefresh.TryGet());
    ASSERT_TRUE(world.PayVideo());
    // Count holds the refreshes still left, so it goes down as they are used.
    EXPECT_EQ(DailyShopData::Instance().Count, 2);
    EXPECT_EQ(section->txtRefresh->Text(), "New deals 2/3");
    EXPECT_EQ(DailyShopData::Instance().Data.size(), 3u);

    // Set directly to reach the spent state without paying for the other two refreshes.
    DailyShopData::Instance().Count = 0;
    Tap(section->btnRefresh.TryGet());
    EXPECT_FALSE(world.PayVideo()) << "no video is asked for";
    EXPECT_EQ(world.Toast(), "No more new deals today");
    // The next calendar day refills the count.
    EXPECT_TRUE(DailyShopData::Instance().IsTimeOut(kMonday + 86'400));
    EXPECT_EQ(DailyShopData::Instance().Count, 3);
}

TEST(CurrencyExchange, ItSellsTheGoldOnlyForDiamondsThereAndRunsTheRestOnce) {
    ChestWorld world;
    auto* view =
        world.Bind<WndCurrencyExchange, WndCurrencyExchangeMono>("UI/Layouts/Lobby/WndCurrencyExchange");
    ASSERT_NE(view, nullptr);
    WndCurrencyExchange& exchange = WndCurrencyExchange::Instance();
    int ran = 0;
    Save::PlayerCurrencyCT.Set(4);
    Save::PlayerCurrencyGD.Set(10);
    // Five diamonds are asked for and four are there, so the price turns red. The refused press
    // leaves the window open and the callback waiting.
    exchange.Show(5, Callback<>::From([&ran] { ++ran; }));
    EXPECT_EQ(view->txtCost->Text(), "5");
    EXPECT_EQ(view->txtCost->Color(), CommonFunction::colorRed);
    EXPECT_EQ(view->txtTitle->Text(), "Not enough gold");
    Tap(view->btnExchange.TryGet());
    EXPECT_EQ(world.Toast(), "Not enough to pay");
    EXPECT_TRUE(exchange.isOpen);
    EXPECT_EQ(ran, 0);

    Save::PlayerCurrencyCT.Set(5);
    exchange.Show(5, Callback<>::From([&ran] { ++ran; }));
    EXPECT_EQ(view->txtCost->Color(), engine::Color::White());
    Tap(view->btnExchange.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 0);
    // 10 + 5 x 24.
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), 130);
    EXPECT_FALSE(exchange.isOpen);
    // Show was called twice while the window was open, yet the count is 1, so the second callback
    // replaced the first instead of joining it.
    EXPECT_EQ(ran, 1);

    // Closing runs nothing.
    Save::PlayerCurrencyCT.Set(5);
    exchange.Show(5, Callback<>::From([&ran] { ++ran; }));
    Tap(view->btnClose.TryGet());
    EXPECT_FALSE(exchange.isOpen);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 5);
}

TEST(AddEnergy, AVideoPaysOnceAndASpentAllowanceTakesNoPress) {
    ChestWorld world;
    world.SetNow(kMonday);
    auto* view = world.Bind<WndAddEnergy, WndAddEnergyMono>("UI/Layouts/Lobby/WndAddEnergy");
    ASSERT_NE(view, nullptr);
    WndAddEnergy& window = WndAddEnergy::Instance();
    window.OnOpen();
    EXPECT_EQ(view->txtVideoGet->Text(), "X5");
    EXPECT_EQ(view->txtDiamondGet->Text(), "X20");
    EXPECT_EQ(view->txtDiamondCast->Text(), "100");
    // Two presses before the video pays: one video, one payment.
    window.OnClickVideo(nullptr);
    window.OnClickVideo(nullptr);
    ASSERT_TRUE(world.PayVideo());
    // The first payment took the callback with it, and no second request was left behind by the
    // other press.
    EXPECT_FALSE(world.PayVideo());
    // Together with the X5 above, 45 means a starting energy of 40 and a single payment; two would
    // have given 50.
    EXPECT_EQ(Save::Energy.Get(), 45);
    EXPECT_EQ(Save::Energy_AdCount.Get(), 2);
    // The moment of the payment is stored, and the refill on a later day is measured from it.
    EXPECT_EQ(Save::EnergyAdCounter.Get(), kMonday);

    Save::Energy_AdCount.Set(0);
    // Still the same day as the stored payment, so this refresh must leave the spent allowance at
    // 0.
    window.RefreshUI();
    EXPECT_FALSE(view->goVideoCount->ActiveSelf());
    window.OnClickVideo(nullptr);
    EXPECT_FALSE(world.PayVideo()) << "a spent allowance asks for no video";
    // The next day refills both.
    world.SetNow(kMonday + 86'400);
    // Refreshing the window is what applies the refill; moving the clock alone changes neither
    // count.
    window.RefreshUI();
    EXPECT_EQ(view->txtVideoCount->Text(), "3");
    EXPECT_EQ(view->txtDiamondCount->Text(), "3");
    EXPECT_TRUE(view->goVideoCount->ActiveSelf());
}

}  // namespace
}  // namespace game
