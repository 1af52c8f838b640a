/*
 * Checks the older offer windows and the arithmetic behind them: the pure rules first, then the
 * windows without a view, then each one bound to its layout. The bound tests set the saved
 * balances, open a window, tap its buttons, and read the saved values and labels back. Tapping a
 * video button leaves no reward callback behind, so the tests call the step that follows a paid
 * video directly. Saved values carry over from one part of a test to the next, so the expected
 * sums build on each other.
 */
#include <gtest/gtest.h>

#include <any>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "dormant_world.h"
#include "foundation/events/mgr_broad_cast.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/view_fixture.h"
#include "ui/lobby/dormant/common/wnd_new_common.h"
#include "ui/lobby/dormant/offers/hero_offers.h"
#include "ui/lobby/dormant/offers/offer_rules.h"
#include "ui/lobby/dormant/offers/shop_offers.h"
#include "ui/lobby/dormant/wait/wait_panels.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using dormant_test::DormantWorld;
using dormant_test::WarningRecorder;
using view_fixture::Tap;

/// The gold of the unit-text account (units and thousands), where the older gold flies land.
int UnitGold() {
    // The text is copied into a local because the match results point into it and must not outlive
    // it.
    const std::string saved = Save::PlayerGDData.Get();
    auto bucket = [&saved](const char* unit) {
        std::smatch m;
        // Finds a unit in quotes, a colon and a whole number, with a minus sign allowed. A unit
        // that is absent counts as 0.
        const std::regex pattern(std::string("\"") + unit + "\"\\s*:\\s*(-?\\d+)");
        return std::regex_search(saved, m, pattern) ? std::stoi(m[1]) : 0;
    };
    // With K at 1 and A at 200 this gives 1 * 1000 + 200 = 1200. Larger units are left out, so the
    // tests keep to small sums.
    return bucket("K") * 1000 + bucket("A");
}

/// Counts the sends of one broadcast kind (the first receiver of a kind keeps it).
struct BroadcastCounter {
    // The receiver keeps a pointer to this object, so the counter must stay where it is while its
    // kind is being sent. Create it before binding a window that may register the same kind, or it
    // will count nothing.
    explicit BroadcastCounter(BroadCastType type) {
        MgrBroadCast::ReginBroadCast(
            type, BroadCastItem::DelegateMethod::From([this](std::span<const std::any>) { ++count; }));
    }
    int count = 0;
};

TEST(OfferRules, TheBuffGrowsBy150SecondsUpToAnHourAndReadsAsMinutesAndSeconds) {
    // The sum is held between 0 and 3600: 3449 + 150 = 3599 fits, 3500 + 150 = 3650 is cut to
    // 3600, and -400 + 150 = -250 becomes 0.
    const struct {
        int before, after;
    } buys[] = {{0, 150}, {150, 300}, {3449, 3599}, {3500, 3600}, {3600, 3600}, {-400, 0}};
    for (const auto& c : buys) EXPECT_EQ(offer_rules::BuyBuffTime(c.before), c.after) << c.before;
    // Minutes aren't carried into hours, so 3600 reads "60:00". The fill is the share of an hour,
    // and 150 seconds gives about 0.042.
    const struct {
        int time;
        const char* text;
        float fill;
    } shows[] = {
        {3600, "60:00", 1.0f}, {150, "02:30", 150 / 3600.0f}, {0, "00:00", 0}, {59, "00:59", 59 / 3600.0f}};
    for (const auto& c : shows) {
        EXPECT_EQ(offer_rules::BuffTimeText(c.time), c.text) << c.time;
        EXPECT_FLOAT_EQ(offer_rules::BuffFill(c.time), c.fill) << c.time;
    }
}

TEST(OfferRules, TheUpgradeOffersThreeLevelsWithinTheUnlockedModelsAndTheTable) {
    // The arguments are the present level, the highest unlocked model and the number of rows; the
    // result is the smallest of level + 3, unlocked and rows. Here that is min(8, 6, 10) = 6.
    EXPECT_EQ(offer_rules::UpgradeLevel(5, 6, 10), 6) << "the highest unlocked model";
    EXPECT_EQ(offer_rules::UpgradeLevel(5, 20, 7), 7) << "the table's last row";
    EXPECT_EQ(offer_rules::UpgradeLevel(2, 20, 10), 5) << "three levels up";
}

// --- Unbound, as in the shipped game ---------------------------------------------------------------

TEST_F(DormantWorld, EveryOlderWindowOpenedWithoutAViewOnlyWarns) {
    Save::PlayerCurrencyCT.Set(50);
    Save::PlayerRecordsCount.Set(0);
    WarningRecorder warnings;
    WndNewSpeedUp::Instance().OnOpen();
    WndNewTicket::Instance().OnOpen();
    WndNewUnLock::Instance().OnSetData(2);
    // The callback fails the test if it ever runs, which also covers the OnClose call further
    // down.
    WndNewUpgrade::Instance().OnData(1, Callback<int>::From([](int) { ADD_FAILURE() << "no close"; }));
    WndNewLastHero::Instance().OnData(1, {}, {});
    WndNewOffline::Instance().OnOpen();
    // The second call to this window adds no warning: ten calls in this block give nine lines, one
    // for each window name.
    WndNewOffline::Instance().OnData(600);
    WndNewWait2::Instance().OnOpen();
    WndNewWait3::Instance().OnOpen();
    WndNewWait4::Instance().OnOpen();
    for (const char* name : {"WndNewSpeedUp", "WndNewTicket", "WndNewUnLock", "WndNewUpgrade",
                             "WndNewLastHero", "WndNewOffline", "WndNewWait2", "WndNewWait3", "WndNewWait4"})
        EXPECT_EQ(warnings.Count(std::string("未初始化") + name), 1) << name;
    EXPECT_EQ(warnings.lines.size(), 9u) << "nothing else is logged";

    // Closing an unbound window does nothing: the unlock's close keeps the current model.
    Save::PlayerMaxModelId.Set(4);
    WndNewUnLock::Instance().OnClose();
    WndNewUpgrade::Instance().OnClose();
    WndNewWait3::Instance().OnClose();
    EXPECT_EQ(Save::PlayerCurrModelId.Get(), 1);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 50);
    EXPECT_EQ(Save::BattleLevel.Get(), 0);
    EXPECT_EQ(warnings.lines.size(), 9u);
}

TEST_F(DormantWorld, TheMainPagesOlderHandlersOpenUnboundOffersOrSpendABattleRecord) {
    BroadcastCounter records(BroadCastType::UIRefreshBattleRecords);
    WarningRecorder warnings;
    WndNewMain& main = WndNewMain::Instance();
    main.OnClickSpeed(nullptr);
    EXPECT_EQ(warnings.Count("未初始化WndNewSpeedUp"), 1);

    // The count of records picks the path: at zero the ticket offer is opened and nothing is sent,
    // while above zero one record is spent and one refresh goes out.
    Save::PlayerRecordsCount.Set(0);
    main.OnClickBattle2(nullptr);
    EXPECT_EQ(warnings.Count("未初始化WndNewTicket"), 1) << "no records left: the ticket offer";
    EXPECT_EQ(records.count, 0);

    Save::PlayerRecordsCount.Set(2);
    main.OnClickBattle2(nullptr);
    EXPECT_EQ(Save::PlayerRecordsCount.Get(), 1);
    EXPECT_EQ(records.count, 1);
    // The recorder keeps adding up over the whole test, so a count still at 1 means that the
    // second click opened no offer.
    EXPECT_EQ(warnings.Count("未初始化WndNewTicket"), 1);
}

// --- Bound to their layouts --------------------------------------------------------------------

TEST_F(DormantWorld, TheSpeedUpSellsBuffTimeUpToAnHourForDiamonds) {
    WndNewSpeedUp& window = WndNewSpeedUp::Instance();
    auto* view = Bind<WndNewSpeedUpMono>("WndNewSpeedUp", window);
    ASSERT_NE(view, nullptr);
    // Ten diamonds at 3 each pay for three purchases, 10 to 7 to 4 to 1, and leave too few for a
    // fourth.
    Save::PlayerCurrencyCT.Set(10);
    window.OnOpen();
    EXPECT_TRUE(Shown(&view->GameObject()));
    EXPECT_EQ(view->title->Text(), "Speed-up");
    EXPECT_EQ(view->textContent->Text(), "Each purchase adds 2:30 of speed-up, up to one hour.");
    EXPECT_EQ(view->textDescription->Text(), "Make your battles faster");
    EXPECT_EQ(view->txtAds_Language->Text(), "Go");
    EXPECT_EQ(view->txtDiamond->Text(), "3");
    EXPECT_EQ(view->textTime->Text(), "00:00");

    Tap(view->castButton.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 7);
    EXPECT_EQ(WndNewSpeedUp::BuffTime(), 150);
    EXPECT_EQ(view->textTime->Text(), "02:30");
    EXPECT_FLOAT_EQ(view->sliderImage->FillAmount(), 150 / 3600.0f);

    // Sets the time close to the limit, so that the next purchase has to be cut short.
    WndNewSpeedUp::SetBuffTime(3500);
    Tap(view->castButton.TryGet());
    EXPECT_EQ(WndNewSpeedUp::BuffTime(), 3600) << "not 3650";
    Tap(view->castButton.TryGet());
    EXPECT_EQ(WndNewSpeedUp::BuffTime(), 3600);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 1) << "the diamonds are taken at the cap too";
    EXPECT_EQ(view->textTime->Text(), "60:00");
    EXPECT_FLOAT_EQ(view->sliderImage->FillAmount(), 1.0f);

    // Short of diamonds: the toast, and no time.
    WndNewSpeedUp::SetBuffTime(0);
    Tap(view->castButton.TryGet());
    EXPECT_EQ(Toast(), "Not enough to pay");
    EXPECT_EQ(WndNewSpeedUp::BuffTime(), 0);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 1);

    // The video names no placement: refused, nothing granted. Its success step buys.
    Tap(view->videoButton.TryGet());
    EXPECT_FALSE(ads->RewardCallback);
    EXPECT_EQ(WndNewSpeedUp::BuffTime(), 0);
    // Adds the same 150 seconds as a purchase, but without going through the cast button.
    window.BuyBuff();
    EXPECT_EQ(WndNewSpeedUp::BuffTime(), 150);

    Tap(view->closeButton.TryGet());
    EXPECT_FALSE(window.isOpen);
    EXPECT_FALSE(Shown(&view->GameObject()));
}

TEST_F(DormantWorld, TheTicketOfferGrantsABattleRecordOnlyThroughItsVideo) {
    // Registered before the window is bound, so the counter is the one that holds this kind.
    BroadcastCounter records(BroadCastType::UIRefreshBattleRecords);
    WndNewTicket& window = WndNewTicket::Instance();
    auto* view = Bind<WndNewTicketMono>("WndNewTicket", window);
    ASSERT_NE(view, nullptr);
    Save::PlayerCurrencyCT.Set(30);
    window.OnOpen();
    EXPECT_EQ(view->txtTitleName_Language->Text(), "Battle tickets");
    EXPECT_EQ(view->txtTitleDesc_Langugae->Text(),
              "You are out of battle tickets. Watch a video for one more.");
    EXPECT_EQ(view->txtAds_Language->Text(), "Watch");
    EXPECT_EQ(view->txtDiamond->Text(), "10");

    // A layout button reacts to taps through its ClickEventListener, so the missing component
    // proves that no handler was attached.
    EXPECT_FALSE(view->btnDiamond->GetComponent<ClickEventListener>()) << "the diamond button does nothing";
    Tap(view->btnAds.TryGet());
    EXPECT_FALSE(ads->RewardCallback) << "the placement is refused";
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 30);
    EXPECT_EQ(Save::PlayerRecordsCount.Get(), 0);
    EXPECT_TRUE(window.isOpen);

    // The paid step adds one record, sends one refresh and closes the window, so callers need no
    // separate close.
    window.OnVideoPaid();
    EXPECT_EQ(Save::PlayerRecordsCount.Get(), 1);
    EXPECT_EQ(records.count, 1);
    EXPECT_FALSE(window.isOpen);

    // The paid step has already closed the window, so it is opened again to try the close button.
    window.OnOpen();
    Tap(view->objClose.TryGet());
    EXPECT_FALSE(window.isOpen);
}

TEST_F(DormantWorld, TheUnlockShowsTheModelRowAndItsCloseMakesTheTopModelCurrent) {
    // Comes before the main page and the unlock window are bound, so that the counter gets this
    // kind first.
    BroadcastCounter heroes(BroadCastType::UIRefreshCommonHero);
    WndNewMainMono* main = BindMainPage();
    ASSERT_NE(main, nullptr);
    WndNewUnLock& window = WndNewUnLock::Instance();
    auto* view = Bind<WndNewUnLockMono>("WndNewUnLock", window);
    ASSERT_NE(view, nullptr);
    // A value other than 0 is needed here to show that OnSetData resets the battle level.
    Save::BattleLevel.Set(3);
    // The top model is 2 and stays so. Row 3 is shown later, but the close still makes 2 current,
    // because it goes by this value and not by the row on screen.
    Save::PlayerMaxModelId.Set(2);

    window.OnSetData(2);
    EXPECT_EQ(Save::BattleLevel.Get(), 0);
    EXPECT_FALSE(main->goModelRoot->ActiveSelf()) << "the main page's model steps aside";
    EXPECT_EQ(view->txtTitleName->Text(), "New hero unlocked");
    EXPECT_EQ(view->txtOK_Language->Text(), "Claim");
    EXPECT_EQ(view->txtItemName->Text(), "Ember Ranger");
    EXPECT_EQ(view->txtItemDesc->Text(), "The ranger in the lobby.");
    EXPECT_EQ(view->txtItemParam_1->Text(), "6%");
    EXPECT_EQ(view->txtItemParam_2->Text(), "6%");
    EXPECT_EQ(view->txtItemParam_3->Text(), "2%");
    EXPECT_EQ(view->txtAdsReward->Text(), "50");
    engine::GameObject* shown = window.model.TryGet();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Transform().Parent(), &view->objParent->Transform());
    EXPECT_EQ(shown->Layer(), 5);
    EXPECT_FLOAT_EQ(shown->Transform().LocalScale().x, 350);
    EXPECT_FLOAT_EQ(shown->Transform().LocalPosition().y, 100);

    // Another row replaces the copy.
    window.OnSetData(3);
    // From here the old pointer serves just for comparison, as its object has been replaced and
    // must not be used.
    EXPECT_NE(window.model.TryGet(), shown);
    lobby.game.World().Step();
    EXPECT_EQ(view->objParent->Transform().ChildCount(), 1);

    Tap(view->objAds.TryGet());
    EXPECT_FALSE(ads->RewardCallback);
    // The balance is noted first, so the check measures the reward alone and doesn't depend on
    // what the account held.
    const int diamonds = Save::PlayerCurrencyCT.Get();
    window.OnVideoPaid();
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), diamonds + 50) << "row 3 pays its diamonds";
    EXPECT_FALSE(window.isOpen);
    EXPECT_EQ(Save::PlayerCurrModelId.Get(), 2);
    EXPECT_EQ(heroes.count, 1);
    EXPECT_TRUE(main->goModelRoot->ActiveSelf());

    // A model id without a row: the texts stay, and the video pays nothing.
    window.OnSetData(99);
    EXPECT_EQ(view->txtItemName->Text(), "Ivy Warden");
    EXPECT_EQ(window.currDataInfo, nullptr);
    const int before = Save::PlayerCurrencyCT.Get();
    window.OnVideoPaid();
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), before);
    // Without a row the paid step neither pays nor closes, so the player still has to leave by the
    // OK button, which sends the second hero refresh.
    EXPECT_TRUE(window.isOpen);
    Tap(view->objOK.TryGet());
    EXPECT_FALSE(window.isOpen);
    EXPECT_EQ(heroes.count, 2);
}

TEST_F(DormantWorld, TheUpgradeHandsTheChosenLevelToItsCallerOnEveryClose) {
    WndNewUpgrade& window = WndNewUpgrade::Instance();
    auto* view = Bind<WndNewUpgradeMono>("WndNewUpgrade", window);
    ASSERT_NE(view, nullptr);
    std::vector<int> chosen;
    const auto record = Callback<int>::From([&chosen](int level) { chosen.push_back(level); });
    // Five unlocked models limit the offer: from level 1 it is min(1 + 3, 5) = 4, and from level 3
    // it is min(6, 5) = 5.
    Save::PlayerMaxModelId.Set(5);
    // Four diamonds cover one upgrade at 3 and leave 1, which makes the later attempt fall short.
    Save::PlayerCurrencyCT.Set(4);

    window.OnData(1, record);
    EXPECT_EQ(view->txtTitleName_Language->Text(), "Upgrade hero");
    EXPECT_EQ(view->txtTitleDesc_Language->Text(), "Raise your hero by up to three levels.");
    EXPECT_EQ(view->txtDiamon->Text(), "3");
    EXPECT_EQ(view->txtHeroName_1->Text(), "Blade Squire");
    EXPECT_EQ(view->txtHeroLvl_1->Text(), "lv.1");
    EXPECT_EQ(view->txtHeroLvl_2->Text(), "lv.4");
    EXPECT_EQ(view->txtHeroName_2->Text(), RefModelList::Instance().Get(4)->GetName());
    Tap(view->objClose.TryGet());
    EXPECT_EQ(chosen, std::vector<int>{1}) << "closing keeps the level";

    // Each round calls OnData again, because the close before it has ended the offer and reported
    // a level.
    window.OnData(3, record);
    EXPECT_EQ(view->txtHeroLvl_2->Text(), "lv.5") << "within the five model rows";
    Tap(view->btnDiamond.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 1);
    EXPECT_EQ(chosen, (std::vector<int>{1, 5}));

    // Short of diamonds: the toast, the window stays and nothing is chosen.
    window.OnData(1, record);
    Tap(view->btnDiamond.TryGet());
    EXPECT_EQ(Toast(), "Not enough to pay");
    EXPECT_TRUE(window.isOpen);
    EXPECT_EQ(chosen.size(), 2u);

    Tap(view->btnAds.TryGet());
    EXPECT_FALSE(ads->RewardCallback);
    // The paid video reports the offered level 4, just as a purchase would, and leaves the caller
    // to apply it.
    window.OnVideoPaid();
    EXPECT_EQ(chosen, (std::vector<int>{1, 5, 4}));
}

TEST_F(DormantWorld, TheLastHeroRunsOneActionForOKAndTheOtherForCloseOrCancel) {
    WndNewLastHero& window = WndNewLastHero::Instance();
    auto* view = Bind<WndNewLastHeroMono>("WndNewLastHero", window);
    ASSERT_NE(view, nullptr);
    std::vector<std::string> ran;
    // Both actions write into one list, so the final comparison checks their order as well as how
    // often each one ran.
    const auto ok = Callback<>::From([&ran] { ran.emplace_back("ok"); });
    const auto other = Callback<>::From([&ran] { ran.emplace_back("other"); });

    window.OnData(2, ok, other);
    EXPECT_EQ(view->txtHeroName->Text(), "Ember Ranger");
    EXPECT_EQ(view->txtHeroLvl->Text(), "Lv.2");
    EXPECT_TRUE(view->imgHeroIcon->Enabled());
    Tap(view->btnOK.TryGet());
    // The hero and both actions are handed over again before each tap, so every button is tried on
    // a freshly opened window.
    window.OnData(2, ok, other);
    Tap(view->btnCancel.TryGet());
    window.OnData(2, ok, other);
    Tap(view->objClose.TryGet());
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "other", "other"}));

    // A plain open forgets the actions.
    window.OnOpen();
    Tap(view->btnOK.TryGet());
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_FALSE(window.isOpen);
}

TEST_F(DormantWorld, TheOfflineGoldFliesOnCloseAndTwiceOverAfterAVideo) {
    WndNewOffline& window = WndNewOffline::Instance();
    auto* view = Bind<WndNewOfflineMono>("WndNewOffline", window);
    ASSERT_NE(view, nullptr);
    Save::PlayerCurrencyCT.Set(20);
    // Set before the open on purpose, to show that OnOpen throws away whatever was there. A caller
    // therefore has to fill in the gold after opening.
    window._offlineGold = "1200";
    window.OnOpen();
    EXPECT_EQ(window._offlineGold, "0") << "each open starts from nothing";
    window._offlineGold = "1200";
    // The label shows the stored gold and not a sum worked out from the 7200 seconds passed in.
    window.OnData(7200);
    EXPECT_EQ(view->txtTitleName->Text(), "Total earned");
    EXPECT_EQ(view->txtTitleDesc->Text(), "Gold earned while you were away");
    EXPECT_EQ(view->txtDiamond_Language->Text(), "Claim");
    EXPECT_EQ(view->txtAds_Language->Text(), "Claim x2");
    EXPECT_EQ(view->txtGoldNum->Text(), "1200");

    Tap(view->objDiamond.TryGet());
    EXPECT_FALSE(window.isOpen);
    // Read right after the tap with no world step between, so the gold is in the account before
    // the close returns.
    EXPECT_EQ(UnitGold(), 1200);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 20) << "no diamonds are taken";

    window.OnOpen();
    window._offlineGold = "1200";
    Tap(view->objAds.TryGet());
    EXPECT_FALSE(ads->RewardCallback);
    EXPECT_TRUE(window.isOpen);
    window.OnVideoPaid();
    EXPECT_FALSE(window.isOpen);
    // The video doubles the gold: 1200 from the first close plus 2 * 1200 makes 3600.
    EXPECT_EQ(UnitGold(), 3600);

    // Opening sets the gold back to "0", so this close pays nothing and the earlier sum can't be
    // claimed twice.
    window.OnOpen();
    Tap(view->objClose.TryGet());
    EXPECT_FALSE(window.isOpen);
    EXPECT_EQ(UnitGold(), 3600) << "the reopened window holds no gold";
}

}  // namespace
}  // namespace game
