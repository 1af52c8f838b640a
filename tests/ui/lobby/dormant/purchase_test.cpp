/*
 * Tests the dormant shop window at three levels: the pure countdown, reward and naming rules, the
 * bound page, and the main page's add-diamond handler with no purchase page bound. The page tests
 * set a test clock and step the world, so a countdown tick falls on a chosen frame. Saved values
 * and catalog records go in before the page is opened or redrawn, because drawing is when the
 * cells pick them up. Drawing also hides the timed offers, so a countdown test opens the page
 * first and calls Show on the offer afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/dormant/lobby_catalogs.h"
#include "profile/save/game_data_manager.h"
#include "ui/lobby/dormant/dormant_world.h"
#include "ui/lobby/dormant/purchase/purchase_rules.h"
#include "ui/lobby/dormant/purchase/wnd_new_purchase.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

// Monday 4 January 2027, 10:00 in the test clock's zone (UTC): the first run.
constexpr int64_t kRegistered = 1799056800;
// Offsets are added to kRegistered in seconds. A sale day therefore runs from 10:00 to 10:00, the
// hour of the first run, and not from midnight.
constexpr int64_t kHour = 3600;

// --- Rules ---------------------------------------------------------------------------------------

TEST(PurchaseRules, TheCountdownRunsToTheEndOfTheDayFromTheFirstRun) {
    using purchase_rules::CountdownText;
    using purchase_rules::SecondsLeft;
    // The unit letters are passed in, so the text rule can be checked without a world or a
    // language setting.
    const purchase_rules::Units units{"h", "m", "s"};
    const struct {
        int64_t since;
        int64_t left;
        const char* text;
    } cases[] = {
        {23 * kHour + 1800, 1800, "30m0s"},  // 09:30 the next day
        {22 * kHour, 7200, "2h0m"},          // 08:00 the next day
        {0, 86400, "24h0m"},                 // the first second of a period
        {23 * kHour, 3600, "60m0s"},         // an hour exactly is shown in minutes
        {23 * kHour - 1, 3601, "1h0m"},
        {86399, 1, "0m1s"},
        {3 * 86400 + 5 * kHour + 125, 68275, "18h57m"},
        {-kHour, 3600, "60m0s"},  // a clock before the first run still counts within a day
    };
    for (const auto& c : cases) {
        // The rest of the current 86400-second period is what is left. Three days, 5 hours and 125
        // seconds is 18125 seconds into a period, leaving 68275. A negative offset wraps upwards:
        // one hour before the first run counts as 82800 seconds in, leaving 3600.
        const int64_t left = SecondsLeft(kRegistered + c.since, kRegistered);
        EXPECT_EQ(left, c.left) << c.since;
        // Hours and minutes are used strictly above 3600 seconds, minutes and seconds from there
        // down. So 68275 is 18 hours and 3475 seconds, shown as 57 whole minutes with the odd 55
        // seconds dropped.
        EXPECT_EQ(CountdownText(left, units), c.text) << c.since;
    }
}

TEST(PurchaseRules, GiftRewardsNamesAndFreeAmounts) {
    const auto entries = purchase_rules::ParseRewards("ADS|1;CT|300;;CT2|60;Hero");
    // The empty piece between the two semicolons is skipped, which leaves four entries from five
    // pieces. ASSERT stops the test here because the lines below index into the list.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].kind, "CT");
    EXPECT_EQ(entries[1].value, "300");
    EXPECT_EQ(entries[3].kind, "Hero");
    // A piece without a bar is kept, with the whole piece as its kind and an empty value.
    EXPECT_EQ(entries[3].value, "");
    EXPECT_TRUE(purchase_rules::ParseRewards("").empty());

    // Each language reads its own field: displayName for Chinese, description for English,
    // chinese2 for Chinese2. An unknown language falls back to displayName.
    RefNewGift gift;
    gift.displayName = "钻石礼包";
    gift.description = "Gem pack";
    gift.chinese2 = "鑽石禮包";
    EXPECT_EQ(purchase_rules::GiftName(gift, "Chinese"), "钻石礼包");
    EXPECT_EQ(purchase_rules::GiftName(gift, "English"), "Gem pack");
    EXPECT_EQ(purchase_rules::GiftName(gift, "Chinese2"), "鑽石禮包");
    EXPECT_EQ(purchase_rules::GiftName(gift, "Klingon"), "钻石礼包");

    // Only a whole positive number earns a plus sign. Zero, negatives, an empty string and a
    // number with trailing letters give an empty text, so the cell shows no bonus.
    for (const auto& [free, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"5", "+5"}, {"0", ""}, {"-3", ""}, {"x", ""}, {"", ""}, {"12a", ""}})
        EXPECT_EQ(purchase_rules::FreeText(free), text) << free;
}

// --- The page ------------------------------------------------------------------------------------

class PurchasePage : public ::testing::Test {
protected:
    // The first-run date and the clock are set before binding. At 23 hours 30 minutes into the
    // period, a countdown starts from 30 minutes. If the view cannot be built, the fatal assertion
    // keeps the test body from running on a null view.
    void SetUp() override {
        Save::SystemRegisterDate.Set(kRegistered);
        SetNow(kRegistered + 23 * kHour + 1800);
        view =
            dormant_test::Bind<WndNewPurchase, WndNewPurchaseMono>("UI/Layouts/Lobby/Dormant/WndNewPurchase");
        ASSERT_NE(view, nullptr);
    }
    void SetNow(int64_t unixSeconds) { dormant_test::Clock(lobby).SetUtcMicros(unixSeconds * 1'000'000); }
    /// Lets `seconds` of wall-clock time pass, a frame at a time.
    void Wait(double seconds) {
        // A quarter second is exact in binary, so the frame count has no rounding: Wait(1) runs
        // four frames and Wait(1.25) five. The clock moves before the world steps, so timers see
        // the new time in that same frame.
        constexpr double kFrameSeconds = 0.25;
        for (int frame = 0; frame * kFrameSeconds < seconds; ++frame) {
            dormant_test::Clock(lobby).Advance(kFrameSeconds);
            lobby.game.World().Step();
        }
    }
    WndNewPurchase& Page() { return WndNewPurchase::Instance(); }
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    static void LoadGifts() {
        // Record 1 feeds the first timed offer and record 999 the one-time offer. The CT and CT2
        // amounts, 300 and 60, are what the timed cell shows in its two diamond texts.
        RefGiftList::Instance().Add(R"([
            {"id": 1, "itemId": "Gift_1", "displayName": "每日礼包", "description": "Daily pack", "chinese2": "每日禮包",
             "rewards": "ADS|1;CT|300;CT2|60;Hero|1001;Arms|20001"},
            {"id": 999, "itemId": "Gift_999", "displayName": "超值", "description": "Great value", "chinese2": "超值"}])");
    }

    // Built with the fixture, so the world exists before SetUp touches saved values or the clock.
    // The view pointer below it is a plain observer and owns nothing.
    LobbyWorld lobby;
    WndNewPurchaseMono* view = nullptr;
};

TEST_F(PurchasePage, WithTheCatalogsEmptyOnlyTheTitleAndTheViewsOwnContentShow) {
    Page().OnOpen();
    EXPECT_EQ(view->txtTitleName->Text(), "Shop");
    WndNewPurchaseItemMono& first = *Page()._item[0]->mono;
    EXPECT_EQ(first.txtItemValue->Text(), "60") << "the cell keeps its own content";
    EXPECT_EQ(first.txtBuyName->Text(), "Buy");
    EXPECT_EQ(Page()._item[0]->_currInfo, nullptr);
    for (auto& gift : Page()._gift) EXPECT_FALSE(gift->baseWnd->ActiveSelf());
    EXPECT_FALSE(Page()._gift_999->baseWnd->ActiveSelf()) << "no record: the one-time offer hides";

    // No button changes a saved value.
    Save::PlayerCurrencyCT.Set(40);
    // The balance was set to 40 rather than left alone, so a tap that spent or granted diamonds
    // would show up in the check below.
    for (auto& item : Page()._item) Tap(item->baseWnd.TryGet());
    Tap(Page()._gift_999->mono->btnGiftBuy.TryGet());
    Tap(Page()._gift[0]->mono->btnBuy.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 40);
    EXPECT_EQ(Save::SystemGiftBuyTime1.Get(), 0);
    EXPECT_EQ(Save::GameDataGiftHadBuy999.Get(), 0);
    // The window has two ways to close. It is opened again between the taps, since otherwise the
    // second check would pass on a window that was already shut.
    Tap(view->objClose.TryGet());
    EXPECT_FALSE(Page().isOpen);
    Page().OnOpen();
    Tap(view->objCloseBg.TryGet());
    EXPECT_FALSE(Page().isOpen);
}

TEST_F(PurchasePage, ShopCellsAndTheOneTimeOfferShowTheirRecords) {
    RefShopList::Instance().Add(R"([{"itemId": "Shop_1", "displayName": "Gem sack", "free": "5", "count": 60},
                                    {"itemId": "Shop_2", "displayName": "Gem chest", "free": "x"}])");
    LoadGifts();
    Page().OnOpen();
    WndNewPurchaseItemMono& first = *Page()._item[0]->mono;
    EXPECT_EQ(first.txtItemValue->Text(), "Gem sack");
    EXPECT_EQ(first.txtItemValue2->Text(), "+5");
    EXPECT_EQ(first.txtItemPrice->Text(), "");
    EXPECT_NE(Page()._item[0]->_currInfo, nullptr);
    // The second record's free amount is "x", which is not a number, so the bonus text is emptied
    // instead of keeping the layout's content.
    EXPECT_EQ(Page()._item[1]->mono->txtItemValue2->Text(), "");
    EXPECT_EQ(Page()._item[2]->mono->txtItemValue->Text(), "400") << "no record for the third";

    WndNewPurchaseGiftItemMono2& pack = *Page()._gift_999->mono;
    EXPECT_TRUE(pack.GameObject().ActiveSelf());
    EXPECT_EQ(pack.txtGiftTitle_Language->Text(), "Great value");
    // Only the title comes from the record's description. The name and the two tips below match no
    // field of record 999.
    EXPECT_EQ(pack.txtGiftName_Language->Text(), "Diamond value pack");
    EXPECT_EQ(pack.txtGiftTips_1->Text(), "+600%");
    EXPECT_EQ(pack.txtGiftTips_2->Text(), "A daily pack, for today only");
    EXPECT_FALSE(Page()._gift[0]->baseWnd->ActiveSelf()) << "the page hides the timed offers";

    Save::GameDataGiftHadBuy999.Set(1);
    // The bought flag is read when the page draws, so setting it alone does not hide the pack; the
    // redraw does.
    Page().OnData();
    EXPECT_FALSE(pack.GameObject().ActiveSelf()) << "bought once: gone";
}

TEST_F(PurchasePage, AOneTimeRecordOfAnotherIdStaysShownUnfilled) {
    // The item id "Gift_999" is enough for the pack to be found and stay visible, but filling it
    // also depends on the numeric id. With id 7 the title stays blank, although the record has a
    // description.
    RefGiftList::Instance().Add(R"([{"id": 7, "itemId": "Gift_999", "description": "Odd"}])");
    Page().OnOpen();
    WndNewPurchaseGiftItemMono2& pack = *Page()._gift_999->mono;
    EXPECT_TRUE(pack.GameObject().ActiveSelf());
    EXPECT_EQ(pack.txtGiftTitle_Language->Text(), "");
}

TEST_F(PurchasePage, ATimedOfferCountsDownEverySecondUntilItsCountdownHides) {
    LoadGifts();
    Page().OnOpen();
    WndNewPurchaseGiftItem& offer = *Page()._gift[0];
    WndNewPurchaseGiftItemMono& cell = *offer.mono;
    // Opening the page has just hidden this offer, so Show is called directly to display it and
    // start its countdown.
    offer.Show();
    EXPECT_TRUE(cell.GameObject().ActiveSelf());
    EXPECT_EQ(cell.txtGiftName->Text(), "Daily pack");
    EXPECT_EQ(cell.txtAds_Language->Text(), "Free with a video");
    EXPECT_EQ(cell.txtCT_1->Text(), "300");
    EXPECT_EQ(cell.txtCT_2->Text(), "60");
    EXPECT_TRUE(Active(cell.btnBuy));
    EXPECT_TRUE(Active(cell.objTimes));
    EXPECT_EQ(cell.txtTimes_Language->Text(), "Ends in");
    EXPECT_EQ(cell.txtGiftTips_Language->Text(), "A daily pack, for today only");
    EXPECT_EQ(cell.txtTimes->Text(), "30m0s");

    Wait(1);
    EXPECT_EQ(cell.txtTimes->Text(), "29m59s");
    // Closing the page leaves the countdown running.
    Page().OnClose();
    Wait(1);
    EXPECT_EQ(cell.txtTimes->Text(), "29m58s");
    // Hiding the countdown stops it.
    cell.objTimes->SetActive(false);
    // The visibility check decides whether another step is armed, not whether the current one
    // runs. One more tick therefore writes 29m57s, and the text then stays there while the clock
    // goes on for three seconds.
    Wait(1);
    EXPECT_EQ(cell.txtTimes->Text(), "29m57s") << "the step already armed still runs";
    Wait(3);
    EXPECT_EQ(cell.txtTimes->Text(), "29m57s");
}

TEST_F(PurchasePage, ABoughtOfferNeverShowsItsCountdown) {
    LoadGifts();
    // A purchase one minute after the first run lies in the same period as the current time, 23
    // hours 30 minutes in, so it counts as today's purchase.
    Save::SystemGiftBuyTime1.Set(kRegistered + 60);
    Page().OnOpen();
    WndNewPurchaseGiftItem& offer = *Page()._gift[0];
    offer.Show();
    EXPECT_FALSE(offer.baseWnd->ActiveSelf()) << "the page's redraw hides it";
    EXPECT_FALSE(Active(offer.mono->objTimes));
    EXPECT_EQ(offer.mono->txtTimes->Text(), "");
    Wait(2);
    EXPECT_EQ(offer.mono->txtTimes->Text(), "");
}

TEST_F(PurchasePage, TheLastSecondRedrawsThePageOnceTheNextPeriodBegins) {
    LoadGifts();
    // One second before the period ends. The next tick lands exactly on 86400 seconds, where a
    // full new period is left, hence 24h0m and not zero.
    SetNow(kRegistered + 86399);
    Page().OnOpen();
    WndNewPurchaseGiftItem& offer = *Page()._gift[0];
    offer.Show();
    EXPECT_EQ(offer.mono->txtTimes->Text(), "0m1s");
    Wait(1);
    EXPECT_EQ(offer.mono->txtTimes->Text(), "24h0m") << "a new period";
    EXPECT_TRUE(offer.baseWnd->ActiveSelf());
    // The redraw comes after the tick that showed the new period, so the offer is still visible
    // above. Five frames cover a full second and one frame more.
    Wait(1.25);
    EXPECT_FALSE(offer.baseWnd->ActiveSelf()) << "the page was drawn again, hiding the timed offers";
}

TEST_F(PurchasePage, ANewBindingDropsTheCellsAndTheirCountdowns) {
    LoadGifts();
    Page().OnOpen();
    Page()._gift[0]->Show();
    const size_t timers = TimerSystem::Inst().list.size();
    // At least one timer must exist, because the count is unsigned and subtracting one from zero
    // would wrap to a huge value.
    ASSERT_GE(timers, 1u);
    WndNewPurchaseMono* again =
        dormant_test::Bind<WndNewPurchase, WndNewPurchaseMono>("UI/Layouts/Lobby/Dormant/WndNewPurchase");
    ASSERT_NE(again, nullptr);
    // Binding again cancels exactly the one countdown that was running, before any time passes.
    EXPECT_EQ(TimerSystem::Inst().list.size(), timers - 1);
    EXPECT_EQ(&Page()._gift[0]->mono->GameObject(), again->objGift[0].TryGet());
    // Nothing is checked after this wait. It gives a countdown left over from the old cells the
    // frames in which it would run and fail.
    Wait(2);
}

// Uses a world of its own instead of the page fixture, because that fixture's SetUp would bind the
// very view this case needs to be absent.
TEST(PurchasePageUnbound, TheMainPagesAddDiamondHandlerOnlyWarns) {
    LobbyWorld lobby;
    dormant_test::WarningRecorder warnings;
    WndNewMain::Instance().OnClickAddCurrencyCT(nullptr);
    ASSERT_EQ(warnings.lines.size(), 1u);
    // The warning must say "not initialised" and, below, name the window, so that the log tells
    // which page was unbound.
    EXPECT_NE(warnings.lines[0].find("未初始化"), std::string::npos);
    EXPECT_NE(warnings.lines[0].find("WndNewPurchase"), std::string::npos);
}

}  // namespace
}  // namespace game
