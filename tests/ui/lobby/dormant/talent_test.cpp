/*
 * Tests a talent roulette from its arithmetic to the page that plays it. An upgrade pays gold and
 * raises the drawn talent at once; the roulette then runs as a show under an input block, a result
 * popup opens, and closing it lifts the block, while a paid retry takes the talent back and draws
 * again. The page's random source is a replaceable function, which makes the draws predictable.
 * Save values, talent data and the talent table are shared through static accessors, so the
 * fixture sets them before it binds the windows.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "config/role/ref_talent_effect_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/items/talent_data.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/gear/train/wnd_item_talent.h"
#include "ui/lobby/dormant/dormant_world.h"
#include "ui/lobby/dormant/talent/no_drawing_ray_cast.h"
#include "ui/lobby/dormant/talent/talent_rules.h"
#include "ui/lobby/dormant/talent/wnd_talent.h"
#include "ui/shop/chest/wnd_currency_exchange.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using lobby_test::LobbyWorld;
using lobby_test::Tap;

// --- Rules ---------------------------------------------------------------------------------------

TEST(TalentRouletteRules, CapCostAndDraw) {
    // The cap is the next multiple of five strictly above the level: 4 gives 5, but 5 already
    // gives 10, and 23 gives 25.
    const std::pair<int, int> caps[] = {{0, 5}, {4, 5}, {5, 10}, {9, 10}, {10, 15}, {23, 25}};
    for (const auto& [level, cap] : caps) EXPECT_EQ(talent_rules::Cap(level), cap) << level;
    // The price is 500 times the level plus one, so level 0 costs 500 and level 3 costs 4 * 500 =
    // 2000.
    EXPECT_EQ(talent_rules::Cost(0), 500);
    EXPECT_EQ(talent_rules::Cost(3), 2000);
    // Stands in for the random source, whose upper bound is exclusive, so max - 1 is the highest
    // pick. At level 0 the draw ignores it and gives 1; from then on the highest pick gives 15 and
    // the lowest gives 1, so both ends of the talent range can be reached.
    const auto last = [](int, int max) { return max - 1; };
    EXPECT_EQ(talent_rules::Draw(0, 15, last), 1) << "the first upgrade is always talent 1";
    EXPECT_EQ(talent_rules::Draw(3, 15, last), 15);
    EXPECT_EQ(talent_rules::Draw(3, 15, [](int min, int) { return min; }), 1);
}

// A hop picks among the other cells in ascending order, with the current one left out. From cell 2
// the picks 0, 1, 2, 3 reach the cells 0, 1, 3, 4, so no second pick is needed to avoid staying
// put.
TEST(TalentRouletteRules, AHopGoesToEveryOtherCellAndNeverStays) {
    for (int current = 0; current < 5; ++current) {
        std::vector<int> reached;
        reached.reserve(4);
        for (int pick = 0; pick < 4; ++pick)
            reached.push_back(talent_rules::OtherCell(current, 5, [pick](int, int) { return pick; }));
        std::vector<int> others;
        for (int cell = 0; cell < 5; ++cell)
            if (cell != current) others.push_back(cell);
        EXPECT_EQ(reached, others) << "from " << current;
    }
    EXPECT_EQ(talent_rules::OtherCell(0, 1, [](int, int) { return 0; }), 0) << "one cell: nowhere to go";
}

TEST(TalentRouletteRules, TheRouletteTakesAboutFourAndThreeQuarterSeconds) {
    int starts = 0, hops = 0, lands = 0, blinks = 0;
    for (const talent_rules::Step& step : talent_rules::Schedule()) {
        // Each comparison adds 0 or 1, which counts the steps by kind.
        starts += step.kind == talent_rules::StepKind::Start;
        hops += step.kind == talent_rules::StepKind::Hop;
        lands += step.kind == talent_rules::StepKind::Land;
        blinks += step.kind == talent_rules::StepKind::Blink;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(hops, 15 + 5);
    EXPECT_EQ(lands, 1);
    EXPECT_EQ(blinks, 6);
    // 0.3 + 4 × 0.3 + 11 × 0.1 + 0.15 + 0.2 + 0.25 + 0.3 + 0.2 + 0.15 + 6 × 0.15
    EXPECT_NEAR(talent_rules::ScheduleSeconds(), 4.75f, 1e-4f);
}

// --- The page ------------------------------------------------------------------------------------

class TalentPage : public ::testing::Test {
protected:
    void SetUp() override {
        // The table has to be filled before the loop below, which unlocks a talent for each of its
        // rows. An unlocked talent stands at level 1, so a single upgrade shows as level 2.
        RefTalentEffectList::Instance().Init();
        for (const TalentEffectData& row : RefTalentEffectList::Instance().Rows())
            TalentData::Instance().Unlock(row.ID);
        // With a talent total of 3 the next upgrade costs 2000, which the 5000 gold below covers.
        SetLevels(9, 3);
        Save::PlayerCurrencyGD.Set(5000);
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        // The page opens the exchange and the result popup itself, so both need their views before
        // any upgrade is tried.
        exchange = dormant_test::Bind<WndCurrencyExchange, WndCurrencyExchangeMono>(
            "UI/Layouts/Lobby/WndCurrencyExchange");
        result = dormant_test::Bind<WndTalentResult, WndTalentResultMono>(
            "UI/Layouts/Lobby/Dormant/WndTalentResult");
        view = dormant_test::Bind<WndTalent, WndTalentMono>("UI/Layouts/Lobby/Dormant/WndTalent");
        ASSERT_TRUE(exchange && result && view);
        // The last of the choices, always: talent 15 is drawn.
        Page().random = [](int, int max) { return max - 1; };
        Messenger::AddListener<std::string_view>(MessengerEvent::RefreshRedDot_Talent, dotListener);
    }
    void TearDown() override {
        // The callback captures this fixture. Left registered, it would be called on a destroyed
        // object by the next broadcast.
        Messenger::RemoveListener<std::string_view>(MessengerEvent::RefreshRedDot_Talent, dotListener);
    }
    // Writes the player's level as saved JSON and the talent total directly. The levels of the
    // single talents are untouched, so the total need not match their sum.
    static void SetLevels(int player, int talents) {
        Save::PlayerLevelUpData.Set(R"({"Level": )" + std::to_string(player) + R"(, "Exp": 0})");
        TalentData::Instance().Level = talents;
        TalentData::Instance().Save();
    }
    WndTalent& Page() { return WndTalent::Instance(); }
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    // Counts the cells whose mask is active, which is how the roulette marks the lit cell.
    int Selected() {
        int count = 0;
        for (WndItemTalent* cell : Page().wndItems) count += Active(cell->goMask) ? 1 : 0;
        return count;
    }
    // The id must belong to an existing talent, as the looked-up entry is read without a check.
    int Level(int id) { return TalentData::Instance().GetInfo(id)->Level; }

    LobbyWorld lobby;
    AdsManager* ads = nullptr;
    WndCurrencyExchangeMono* exchange = nullptr;
    WndTalentResultMono* result = nullptr;
    WndTalentMono* view = nullptr;
    // Records the red dot values in the order of their broadcasts; the tests look at the last one.
    std::vector<std::string> dots;
    // Kept as a member so that the same callback can be added and later removed. The text is
    // copied into a string because the view it arrives in need not outlive the call.
    Callback<std::string_view> dotListener =
        Callback<std::string_view>::From([this](std::string_view dot) { dots.emplace_back(dot); });
};

TEST_F(TalentPage, OpeningFillsACellPerTalentAndTheStatusUpToTheCap) {
    Page().OnOpen();
    const size_t rows = RefTalentEffectList::Instance().Rows().size();
    ASSERT_EQ(Page().wndItems.size(), rows) << "the layout's one cell, copied for every talent";
    // Cells count from 0 and talent ids from 1, so cell 1 shows talent 2.
    EXPECT_EQ(Page().wndItems[1]->txtName->Text(), RefTalentEffectList::Instance().Get(2)->GetName());
    EXPECT_EQ(Page().wndItems[1]->txtLv->Text(), "Lv.1");
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(view->txtTitle->Text(), "Talents");
    EXPECT_EQ(view->txtUpgrade->Text(), "Upgrade");
    EXPECT_EQ(view->txtStatus->Text(), "Talent level: 3");
    EXPECT_EQ(view->txtCost->Text(), "2000");
    EXPECT_FALSE(Active(view->btnAdUpgrade));
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.back(), "↑") << "5000 gold pays 2000";

    // Player level 9: the cap is 10.
    SetLevels(9, 9);
    Page().RefreshStatus();
    EXPECT_TRUE(Active(view->btnUpgrade));
    EXPECT_EQ(view->txtLockStatus->Text(), "");
    EXPECT_EQ(view->txtCost->Text(), "5000");
    // Reaching the cap is enough to lock: the button gives way to the lock text and the dot is
    // cleared, although the gold has not changed.
    SetLevels(9, 10);
    Page().RefreshStatus();
    EXPECT_FALSE(Active(view->btnUpgrade));
    EXPECT_EQ(view->txtLockStatus->Text(), "Talent cap 10 reached: level up to go on");
    EXPECT_EQ(dots.back(), "");
    // Gold below the price: the cost turns red and the dot goes.
    SetLevels(9, 3);
    Page().RefreshStatus();
    Save::PlayerCurrencyGD.Set(1500);
    // Setting the saved gold does not redraw the page in this test; the message does. The price is
    // back at 2000 here, so 1500 gold falls short.
    Messenger::Broadcast(MessengerEvent::RefreshCurrency);
    EXPECT_EQ(view->txtCost->Color(), CommonFunction::colorRed);
    EXPECT_EQ(dots.back(), "");
}

TEST_F(TalentPage, ShortGoldOffersTheExchangeAndUpgradesOnceItIsPaid) {
    Save::PlayerCurrencyGD.Set(1500);
    Save::PlayerCurrencyCT.Set(30);
    Page().OnOpen();
    Tap(view->btnUpgrade.TryGet());
    ASSERT_TRUE(WndCurrencyExchange::Instance().isOpen);
    // 500 / 24 is 20.8 and is rounded up, since 20 diamonds would bring only 480 gold.
    EXPECT_EQ(WndCurrencyExchange::Instance().cost, 21) << "500 gold short: 21 diamonds at 24 gold";
    EXPECT_EQ(Level(15), 1) << "nothing raised yet";
    // Declining changes nothing.
    Tap(exchange->btnClose.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), 1500);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 30);
    EXPECT_FALSE(Active(Page().blockCanvas));

    Tap(view->btnUpgrade.TryGet());
    // Paying the exchange carries straight on into the upgrade without another tap. The 21
    // diamonds leave 9 of 30 and bring 504 gold, so 1500 + 504 - 2000 leaves 4.
    Tap(exchange->btnExchange.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 9);
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), 1500 + 21 * 24 - 2000);
    EXPECT_EQ(Level(15), 2);
    EXPECT_TRUE(Active(Page().blockCanvas));
}

TEST_F(TalentPage, TheRouletteBlocksInputAndLandsOnTheDrawnTalentAfterItsTime) {
    Page().OnOpen();
    Tap(view->btnUpgrade.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), 3000);
    EXPECT_EQ(Level(15), 2) << "raised before the roulette";
    ASSERT_TRUE(Active(Page().blockCanvas));
    const engine::Canvas* canvas = Page().blockCanvas->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortOrder(), 380);
    ASSERT_NE(Page().blockCanvas->GetComponent<NoDrawingRayCast>(), nullptr);
    lobby.game.World().Step();
    EXPECT_EQ(engine::EventSystem::Current().Raycast({540, 960}), Page().blockCanvas.TryGet())
        << "the block takes every touch";

    // Starts at 1 for the step already taken above. The limit of 600 steps is ten seconds at 60
    // steps a second, so a popup that never opens fails the test instead of hanging it.
    int steps = 1;
    int most = 0;
    while (!WndTalentResult::Instance().isOpen && steps < 600) {
        lobby.game.World().Step();
        ++steps;
        most = std::max(most, Selected());
    }
    ASSERT_TRUE(WndTalentResult::Instance().isOpen);
    // The schedule's 4.75 seconds are 285 steps. The bounds allow about three steps less or six
    // more.
    const float seconds = static_cast<float>(steps) / 60.0f;
    EXPECT_GT(seconds, 4.7f);
    EXPECT_LT(seconds, 4.85f);
    EXPECT_EQ(most, 1) << "one cell lit at a time";
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(WndTalentResult::Instance().id, 15);
    EXPECT_EQ(result->txtClose->Text(), "Continue");
    EXPECT_TRUE(Active(result->btnRetry)) << "above total level 1";
    EXPECT_TRUE(Active(Page().blockCanvas)) << "until the popup is closed";

    Tap(result->btnClose.TryGet());
    EXPECT_FALSE(WndTalentResult::Instance().isOpen);
    EXPECT_FALSE(Active(Page().blockCanvas));
    EXPECT_EQ(Page().wndItems[14]->txtLv->Text(), "Lv.2");
}

TEST_F(TalentPage, TheRetryTakesTheTalentBackAndRollsAgain) {
    Page().OnOpen();
    Page().UpgradeTalent();
    // 300 steps are five seconds, just enough for the 4.75 seconds of the roulette.
    for (int i = 0; i < 300 && !WndTalentResult::Instance().isOpen; ++i) lobby.game.World().Step();
    ASSERT_TRUE(WndTalentResult::Instance().isOpen);
    EXPECT_EQ(Level(15), 2);
    // The video placement is never served: the button alone changes nothing.
    Tap(result->btnRetry.TryGet());
    EXPECT_TRUE(WndTalentResult::Instance().isOpen);
    EXPECT_EQ(Level(15), 2);

    // From here the lowest choice is always taken, so the new draw is talent 1 and cannot be
    // mistaken for the talent 15 that was taken back.
    Page().random = [](int min, int) { return min; };
    // Calls the step that follows a paid retry directly, because the button cannot get there in
    // this test.
    WndTalentResult::Instance().OnRetryPaid();
    EXPECT_FALSE(WndTalentResult::Instance().isOpen);
    EXPECT_EQ(Level(15), 1);
    EXPECT_EQ(TalentData::Instance().Level, 2) << "the demotion lowers the total";
    EXPECT_EQ(Level(1), 2) << "the new draw";
    EXPECT_TRUE(Active(Page().blockCanvas));
    for (int i = 0; i < 300 && !WndTalentResult::Instance().isOpen; ++i) lobby.game.World().Step();
    EXPECT_EQ(WndTalentResult::Instance().id, 1);

    // At total level 1 there is no retry.
    SetLevels(9, 1);
    // Opening the popup again makes it decide on the retry button from the total just saved.
    WndTalentResult::Instance().OnOpen();
    EXPECT_FALSE(Active(result->btnRetry));
}

TEST_F(TalentPage, TheDetailShowsALearnedTalentsValueAndHidesOnTheDock) {
    // Level 0 makes talent 4 a locked one, which shows a fixed text in place of its value.
    TalentData::Instance().GetInfo(4)->Level = 0;
    Page().OnOpen();
    // The argument is a talent id wrapped as an int, not a cell index.
    Page().ItemOnClick(std::any(3));
    ASSERT_TRUE(Active(view->goDetail));
    EXPECT_EQ(view->txtDetail->Text(), RefTalentEffectList::Instance().Get(3)->GetDescriptionByLevel(1));
    Page().ItemOnClick(std::any(4));
    EXPECT_EQ(view->txtDetail->Text(), "Locked for now");
    Tap(view->goDock.TryGet());
    EXPECT_FALSE(Active(view->goDetail));
    // Shows the detail again first; it is already hidden by the dock, and the check below would
    // otherwise pass without the pager doing anything.
    Page().ItemOnClick(std::any(2));
    view->OnMdiSelected(true);
    EXPECT_FALSE(Active(view->goDetail)) << "the pager's selection hides it";
}

TEST_F(TalentPage, ThePagerHookOpensThePageAndTheVideoUpgradeIsRefused) {
    view->OpenAsMdiWnd();
    EXPECT_TRUE(Page().isOpen);
    EXPECT_EQ(view->txtStatus->Text(), "Talent level: 3");
    // The argument true asks for the upgrade by video. Gold and input block show that neither a
    // payment nor a roulette was started.
    Page().UpgradeOnClick(true);
    EXPECT_EQ(Save::PlayerCurrencyGD.Get(), 5000);
    EXPECT_FALSE(Active(Page().blockCanvas));
}

}  // namespace
}  // namespace game
