/*
 * Tests the seven-day login bonus and the quest list, first as pure rules and then as windows
 * bound to their layouts. Both windows are singletons: a fixture builds a view, hands it over
 * through OnInit, and the test then drives it with OnOpen, OnData, taps or direct calls. State
 * passes through saved values, so a test writes them before a draw and reads them back after a
 * claim. The bonus compares dates as yyyymmdd numbers, while quest claims live in JSON text keyed
 * by task id.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/task/ref_task_list.h"
#include "config/text/system_language.h"
#include "engine/core/clock.h"
#include "engine/ui/recycling.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "support/log_guard.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/dormant/quest/quest_rules.h"
#include "ui/lobby/dormant/quest/wnd_new_eight_day.h"
#include "ui/lobby/dormant/quest/wnd_new_quest.h"
#include "ui/lobby/lobby_world.h"

namespace game {
namespace {

namespace Save = GameDataManager;
using lobby_test::LobbyWorld;
using lobby_test::Tap;
using quest_rules::DayMark;

// Wednesday 6 January 2027, 10:00 UTC (the test clock's zone).
constexpr int64_t kWednesday = 1799229600;
// Dates in this form compare as plain integers in calendar order within a month and across years,
// which lets the rules tell yesterday, today and a later date apart. It must name the same day as
// kWednesday.
constexpr int kToday = 20270106;
constexpr int kYesterday = 20270105;

// The clock takes microseconds, and the product of about 1.8e15 fits in 64 bits. The cast is to a
// reference, so a world with another kind of clock throws std::bad_cast instead of leaving the
// time unset.
void SetNow(LobbyWorld& lobby, int64_t unixSeconds) {
    dynamic_cast<engine::ManualClock&>(lobby.game.World().Clock()).SetUtcMicros(unixSeconds * 1'000'000);
}

// An empty reference reads as inactive, so a false result does not tell a hidden object from an
// unset one.
bool Active(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

// Counts run in weeks of seven with day 7 in place of a remainder of 0: 8 gives day 1 and 20
// diamonds, 14 gives day 7 and 80. A count of 0 also maps to day 7. Days outside 1 to 7 pay 0.
TEST(QuestRules, AClaimCountNamesItsDayOfTheWeekCycle) {
    const struct {
        int count, day, diamonds;
    } cases[] = {{1, 1, 20}, {5, 5, 60}, {6, 6, 60}, {7, 7, 80}, {8, 1, 20}, {14, 7, 80}, {0, 7, 80}};
    for (const auto& c : cases) {
        EXPECT_EQ(quest_rules::DayOf(c.count), c.day) << c.count;
        EXPECT_EQ(quest_rules::DayDiamonds(quest_rules::DayOf(c.count)), c.diamonds) << c.count;
    }
    EXPECT_EQ(quest_rules::DayDiamonds(0), 0);
    EXPECT_EQ(quest_rules::DayDiamonds(8), 0);
}

// The same count means different things depending on whether today is claimed. With 7 claims and
// today open, a new week begins and day 1 is marked Today; with the seventh made today, all seven
// cells stay Claimed. With 3 claims and today open, days 1 to 3 are Claimed and day 4 is Today,
// but once today is claimed no cell is marked Today.
TEST(QuestRules, DayCellsAreMarkedByTheClaimsAndWhetherTodayIsClaimed) {
    const struct {
        const char* name;
        int loginNum, lastDate;
        // Index 0 holds day 1, hence the day - 1 in the loop.
        DayMark marks[7];
    } cases[] = {
        {"never claimed",
         0,
         0,
         {DayMark::Today, DayMark::None, DayMark::None, DayMark::None, DayMark::None, DayMark::None,
          DayMark::None}},
        {"three days, today open",
         3,
         kYesterday,
         {DayMark::Claimed, DayMark::Claimed, DayMark::Claimed, DayMark::Today, DayMark::None, DayMark::None,
          DayMark::None}},
        {"a full week, the cycle starts again",
         7,
         kYesterday,
         {DayMark::Today, DayMark::None, DayMark::None, DayMark::None, DayMark::None, DayMark::None,
          DayMark::None}},
        {"three days, the third today",
         3,
         kToday,
         {DayMark::Claimed, DayMark::Claimed, DayMark::Claimed, DayMark::None, DayMark::None, DayMark::None,
          DayMark::None}},
        {"the seventh today",
         7,
         kToday,
         {DayMark::Claimed, DayMark::Claimed, DayMark::Claimed, DayMark::Claimed, DayMark::Claimed,
          DayMark::Claimed, DayMark::Claimed}},
        {"a date after today counts as claimed",
         2,
         kToday + 1,
         {DayMark::Claimed, DayMark::Claimed, DayMark::None, DayMark::None, DayMark::None, DayMark::None,
          DayMark::None}},
    };
    for (const auto& c : cases)
        for (int day = 1; day <= 7; ++day)
            EXPECT_EQ(quest_rules::Mark(day, c.loginNum, c.lastDate, kToday), c.marks[day - 1])
                << c.name << ", day " << day;
}

// Anything that is not wholly a number becomes 0. That matters in the list, where a target of 0 is
// already met by a count of 0 and the claim is offered at once.
TEST(QuestRules, ATargetIsTheWholeValueAsANumber) {
    EXPECT_EQ(quest_rules::Target(""), 0);
    EXPECT_EQ(quest_rules::Target("5"), 5);
    EXPECT_EQ(quest_rules::Target("3000"), 3000);
    EXPECT_EQ(quest_rules::Target("1|3"), 0) << "a count with a condition is not a number";
    EXPECT_EQ(quest_rules::Target("five"), 0);
}

/// The seven-day bonus on its layout, bound and opened, on a Wednesday.
class EightDay : public ::testing::Test {
protected:
    // The clock is set before the window is bound, so each draw sees Wednesday as today. The ads
    // component is created here because the double-claim button goes through the ads service.
    void SetUp() override {
        SetNow(lobby, kWednesday);
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        view = BuildView<WndNewEightDayMono>("UI/Layouts/Lobby/Dormant/WndNewEightDay", nullptr);
        ASSERT_NE(view, nullptr);
        WndNewEightDay::Instance().OnInit(view);
    }
    // Reads a cell's state back from its two marker objects, so that it can be compared with the
    // rule's DayMark. The markers exclude each other: both showing is reported as a failure, and
    // neither showing means None. The day counts from 1, the cells from 0.
    DayMark Shown(int day) const {
        const WndNewEightDayItemMono& cell = *view->dayItems[static_cast<size_t>(day - 1)];
        EXPECT_FALSE(Active(cell.objToggleSign) && Active(cell.objItemHadGet)) << "day " << day;
        if (Active(cell.objToggleSign)) return DayMark::Today;
        return Active(cell.objItemHadGet) ? DayMark::Claimed : DayMark::None;
    }

    LobbyWorld lobby;
    AdsManager* ads = nullptr;
    WndNewEightDayMono* view = nullptr;
};

TEST_F(EightDay, TheSeventhClaimPaysDaySevenThenOnlyTheClaimedButtonShows) {
    // Six claims with the last one yesterday leave today open, so the next claim is number 7 and
    // pays day 7, 80 diamonds.
    Save::PlayerLoginNum.Set(6);
    Save::SystemLoginDate.Set(kYesterday);
    Save::PlayerCurrencyCT.Set(0);
    WndNewEightDay::Instance().OnOpen();
    EXPECT_TRUE(Active(view->objGet));
    EXPECT_TRUE(Active(view->objDoubleGet));
    EXPECT_FALSE(Active(view->objGetDisable));
    for (int day = 1; day <= 6; ++day) EXPECT_EQ(Shown(day), DayMark::Claimed) << day;
    EXPECT_EQ(Shown(7), DayMark::Today);
    const WndNewEightDayItemMono& seventh = *view->dayItems[6];
    EXPECT_EQ(seventh.txtItemName->Text(), "Day 7");
    EXPECT_EQ(seventh.txtItemCount->Text(), "80");
    EXPECT_EQ(view->txtTitleName_Language->Text(), "Daily bonus");

    Tap(view->objGet.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 80);
    EXPECT_EQ(Save::PlayerLoginNum.Get(), 7);
    EXPECT_EQ(Save::SystemLoginDate.Get(), kToday) << "the older bonus writes yyyymmdd, not seconds";
    EXPECT_FALSE(Active(view->objGet));
    EXPECT_FALSE(Active(view->objDoubleGet));
    EXPECT_TRUE(Active(view->objGetDisable));
    // The claim redraws the window by itself; no OnData call is needed for day 7 to turn from
    // Today to Claimed.
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(Shown(day), DayMark::Claimed) << day;

    // Nothing checks before paying: a claim that still arrives pays day 1 of the next week.
    WndNewEightDay::Instance().GetLoginReward(false);
    // The count rises from 7 to 8, which is day 1 again, so 20 is added to the 80 already paid.
    // Hiding the buttons is what keeps a second claim from a player away, not a check inside
    // GetLoginReward.
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 100);
    EXPECT_EQ(Save::PlayerLoginNum.Get(), 8);
}

TEST_F(EightDay, AfterAFullWeekTheNextClaimIsDayOneAndADoubledClaimPaysTwice) {
    Save::PlayerCurrencyCT.Set(0);
    Save::PlayerLoginNum.Set(7);
    Save::SystemLoginDate.Set(kYesterday);
    WndNewEightDay::Instance().OnOpen();
    EXPECT_EQ(Shown(1), DayMark::Today);
    // The count goes from 7 to 8 before the day is worked out, so this pays day 1: 20 diamonds.
    WndNewEightDay::Instance().GetLoginReward(false);
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 20);

    Save::PlayerLoginNum.Set(6);
    Save::SystemLoginDate.Set(kYesterday);
    // The claim above dated the bonus today and hid both claim buttons. With the saved date back
    // at yesterday, this redraw shows them again for the tap that follows.
    WndNewEightDay::Instance().OnData();
    // The video button asks for the placement without a video: nothing is paid.
    Tap(view->objDoubleGet.TryGet());
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 20);
    // No callback is left waiting, so a video finishing later could not pay for this tap.
    EXPECT_FALSE(ads->RewardCallback);
    // Its success step, called as a video would.
    WndNewEightDay::Instance().GetLoginReward(true);
    // The count returns to 7, so day 7 pays 80, doubled to 160, on top of the 20 from before. A
    // doubled claim still counts as one login.
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 180);
    EXPECT_EQ(Save::PlayerLoginNum.Get(), 7);
}

TEST_F(EightDay, TheTextsFollowTheSavedLanguageAndCloseHidesTheWindow) {
    // The language is saved before opening because the texts, including those in the day cells,
    // are filled in by the draw.
    SystemLanguage.Set("Chinese");
    Save::SystemLoginDate.Set(kYesterday);
    WndNewEightDay::Instance().OnOpen();
    // Without this stop, the closed state checked at the end could also come from a window that
    // had not opened at all.
    ASSERT_TRUE(WndNewEightDay::Instance().isOpen);
    EXPECT_EQ(view->txtTitleName_Language->Text(), "每日签到");
    EXPECT_EQ(view->txtGet_Language->Text(), "领取");
    EXPECT_EQ(view->txtDoubleGet_Language->Text(), "双倍领取");
    EXPECT_EQ(view->dayItems[6]->txtItemName->Text(), "第7天");
    EXPECT_EQ(view->dayItems[0]->txtItemHadGet_Language->Text(), "已领取");
    Tap(view->objClose.TryGet());
    EXPECT_FALSE(WndNewEightDay::Instance().isOpen);
    EXPECT_FALSE(view->GameObject().ActiveSelf());
}

/// The quest list on its layout, bound and opened.
class QuestList : public ::testing::Test {
protected:
    // Binds a fresh view for each test. The window outlives the test as a singleton, so OnInit is
    // what moves it off the cells of an earlier view.
    void SetUp() override {
        view = BuildView<WndNewQuestMono>("UI/Layouts/Lobby/Dormant/WndNewQuest", nullptr);
        ASSERT_NE(view, nullptr);
        WndNewQuest::Instance().OnInit(view);
    }
    WndNewQuest& Window() { return WndNewQuest::Instance(); }
    // Skips hidden cells, so the result is what a player sees, in list order.
    std::vector<int> DailyIds() {
        std::vector<int> ids;
        for (const auto& item : Window().DailyList)
            if (item->baseWnd->ActiveSelf()) ids.push_back(item->currDataInfo->Id);
        return ids;
    }
    // Looks a cell up by task, since sorting makes its position depend on the saved state. Hidden
    // cells are searched as well. The front cell is returned after a recorded failure only because
    // the function must return a reference, so the list must not be empty.
    WndNewQuestItemMono& DailyCell(int taskId) {
        for (const auto& item : Window().DailyList)
            if (item->currDataInfo->Id == taskId) return *item->mono;
        ADD_FAILURE() << "no cell for " << taskId;
        return *Window().DailyList.front()->mono;
    }

    LobbyWorld lobby;
    WndNewQuestMono* view = nullptr;
};

TEST_F(QuestList, OpensOnTheDailyTabWithEveryTaskOfGroupOneHighestFirst) {
    // Task 1003 is open and counts merges, which have reached its 3; the others have no entry
    // and sort as claimed.
    Save::PlayerDaliyTasks.Set(R"({"1003": {"TaskId": "1003", "TaskStatus": 0, "TaskType": 1}})");
    // Written before OnOpen, because the progress count is compared with the target while the list
    // is sorted and drawn.
    PlayerDaliySynthesisNum.Set(3);
    Window().OnOpen();
    EXPECT_EQ(Window()._currSelectType, "Daily");
    EXPECT_TRUE(Active(view->objScroll_1));
    EXPECT_FALSE(Active(view->objScroll_2));
    EXPECT_TRUE(Active(view->objToggleBg_1));
    EXPECT_FALSE(Active(view->objToggleBg_2));
    EXPECT_TRUE(Active(view->objRedDot_1)) << "an open quest has reached its count";
    EXPECT_EQ(view->txtTitleName_Language->Text(), "Quests");
    // Task 1003 is claimable and moves to the top. The seven tasks without an entry rank equally
    // as claimed and appear in id order.
    EXPECT_EQ(DailyIds(), (std::vector<int>{1003, 1001, 1002, 1004, 1005, 1006, 1007, 1008}));

    const WndNewQuestItemMono& cell = DailyCell(1002);
    // A task without an entry sorts as claimed but is not drawn as such: its count is 0 of 3000,
    // so the gray button shows and not the disabled one.
    EXPECT_EQ(cell.txtQuestCountFill->Text(), "0/3000");
    EXPECT_FLOAT_EQ(cell.imgQuestCountFill->FillAmount(), 0);
    EXPECT_TRUE(Active(cell.btnGray));
    EXPECT_FALSE(Active(cell.btnGet));
    EXPECT_FALSE(Active(cell.btnDisable));
    EXPECT_FALSE(Active(cell.imgGet_Diamond));
    EXPECT_EQ(cell.txtGet_Price->Text(), "0");
    EXPECT_EQ(cell.txtGray_Language->Text(), "Claim");
    EXPECT_FALSE(cell.imgIcon_1->GameObject().ActiveSelf());
}

TEST_F(QuestList, AnEmptyTargetOffersTheClaimAndTheClaimMarksTheRecordOnly) {
    TaskData* empty = RefTaskList::Instance().Get(1001);
    TaskData* five = RefTaskList::Instance().Get(1002);
    ASSERT_TRUE(empty && five);
    // The catalog records are changed in place, before the window opens, so the cells are drawn
    // from the new targets. An empty target reads as 0, which a count of 0 reaches; a target of 5
    // is not reached.
    empty->Value = "";
    five->Value = "5";
    Save::PlayerCurrencyCT.Set(7);
    Window().OnOpen();
    WndNewQuestItemMono& free = DailyCell(1001);
    EXPECT_TRUE(Active(free.btnGet));
    EXPECT_FALSE(Active(free.btnGray));
    EXPECT_EQ(free.txtQuestCountFill->Text(), "0/0");
    EXPECT_EQ(DailyCell(1002).txtQuestCountFill->Text(), "0/5");
    EXPECT_TRUE(Active(DailyCell(1002).btnGray));

    Tap(free.btnGet.TryGet());
    const JsonPtr record = JsonUtilityPlus::ToObject(Save::PlayerDaliyTasks.Get());
    // No entry was saved for 1001 beforehand, so the claim creates one and marks it with status 1.
    // The key and the "TaskId" value are both the text "1001".
    EXPECT_EQ(record->Get("1001")->Get("TaskStatus")->GetInt(), 1);
    EXPECT_EQ(record->Get("1001")->Get("TaskId")->GetString(), "1001");
    EXPECT_EQ(Save::PlayerCurrencyCT.Get(), 7) << "a claim pays nothing";
    EXPECT_EQ(DailyIds().size(), 8u) << "redrawn in the same cells";
    // DailyIds counts visible cells, this the whole list. Equal sizes show that the redraw added
    // no hidden spares.
    EXPECT_EQ(Window().DailyList.size(), 8u);
}

TEST_F(QuestList, TheAchievementTabListsGroupTwoOnTheRecyclingListAndAClaimKeepsItsOwnKey) {
    // 2002's entry names another task id than the key it is stored under: the claim goes back
    // under its own "TaskId".
    Save::PlayerTasks.Set(R"({"2002": {"TaskId": 2003, "TaskStatus": 0}})");
    Window().OnOpen();
    Tap(view->objToggle_2.TryGet());
    EXPECT_EQ(Window()._currSelectType, "Achieve");
    EXPECT_FALSE(Active(view->objScroll_1));
    EXPECT_TRUE(Active(view->objScroll_2));
    EXPECT_TRUE(Active(view->objToggleBg_2));
    ASSERT_EQ(Window()._achieveList.size(), 3u);
    EXPECT_EQ(Window()._achieveList[0]->Id, 2002) << "an open task with no progress record sorts first";
    // The recycling list gets a frame to lay out its cells before a shown cell is asked for; the
    // sorted data above is ready without one.
    lobby.game.World().Step();
    engine::RecyclingGrid& grid = *view->LoopScrollView;
    EXPECT_EQ(grid.Count(), 3);
    engine::GameObject* first = grid.ShownCell(0);
    ASSERT_NE(first, nullptr);
    auto* cell = first->GetComponent<WndNewQuestItemMono>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->txtQuestName->Text(), RefTaskList::Instance().Get(2002)->GetName());
    EXPECT_TRUE(Active(cell->btnGray));

    // The selected tab again does nothing; the claim of 2002 is stored under "2003".
    Tap(view->objToggle_2.TryGet());
    // Claim is called directly because the cell offers just the gray button. It does not test the
    // progress itself, so the entry is marked even though the target is not reached.
    Window().Claim(*RefTaskList::Instance().Get(2002));
    const JsonPtr record = JsonUtilityPlus::ToObject(Save::PlayerTasks.Get());
    EXPECT_EQ(record->Get("2003")->Get("TaskStatus")->GetInt(), 1);
    EXPECT_EQ(record->Get("2002")->Get("TaskStatus")->GetInt(), 1) << "the entry itself was changed first";

    Tap(view->objToggle_1.TryGet());
    EXPECT_TRUE(Active(view->objScroll_1));
    Tap(view->btnClose.TryGet());
    EXPECT_FALSE(Window().isOpen);
}

TEST_F(QuestList, AnOpenEntryOfATaskWithAConditionIsLoggedAndLeavesTheListAsItWas) {
    // A good draw has to come first, so that there are cells for the failed redraw to leave alone.
    // Task 1008 causes no error here because without an entry it sorts as claimed.
    Window().OnOpen();
    ASSERT_EQ(DailyIds().size(), 8u);
    // 1008 counts "1|3", which the legacy progress cannot be compared with.
    Save::PlayerDaliyTasks.Set(R"({"1008": {"TaskId": "1008", "TaskStatus": 0, "TaskType": 2}})");
    // Set up before the redraw, so that it is in place to catch the error the sort logs. One error
    // is expected for the whole redraw.
    test::ExpectError expected("cannot be sorted");
    Window().OnData();
    EXPECT_EQ(expected.Count(), 1);
    EXPECT_EQ(DailyIds().size(), 8u) << "the cells of the last draw stay";
}

TEST_F(QuestList, ANewBindingDropsTheCellsOfTheOldView) {
    Window().OnOpen();
    ASSERT_FALSE(Window().DailyList.empty());
    auto* again = BuildView<WndNewQuestMono>("UI/Layouts/Lobby/Dormant/WndNewQuest", nullptr);
    ASSERT_NE(again, nullptr);
    // Binding alone empties the list; no draw is needed. The next OnOpen then builds eight cells
    // in the new view instead of adding eight to the old ones.
    Window().OnInit(again);
    EXPECT_TRUE(Window().DailyList.empty());
    Window().OnOpen();
    EXPECT_EQ(Window().DailyList.size(), 8u);
}

// Both windows are opened without OnInit. Each stays closed, the quest list builds no cells, and
// the saved login count keeps its 3, so opening an unbound window has no effect on the bonus.
TEST(QuestUnbound, AWindowWithoutAViewOpensNothingAndChangesNothing) {
    LobbyWorld lobby;
    Save::PlayerLoginNum.Set(3);
    WndNewQuest::Instance().OnOpen();
    WndNewEightDay::Instance().OnOpen();
    EXPECT_FALSE(WndNewQuest::Instance().isOpen);
    EXPECT_FALSE(WndNewEightDay::Instance().isOpen);
    EXPECT_TRUE(WndNewQuest::Instance().DailyList.empty());
    EXPECT_EQ(Save::PlayerLoginNum.Get(), 3);
}

}  // namespace
}  // namespace game
