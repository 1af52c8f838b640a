/*
 * Checks the daily task record: its first start, its reset on a new calendar day, and the claims.
 * Reading Instance() without a saved record starts the day at the current clock time, so SetUp
 * loads the table and sets the clock first. Broadcast events count after CheckOpen() has been
 * called. The tests then read Data, Count, Recved and Timespan straight from the record.
 */
#include "profile/tasks/daily_task_data.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "profile/links/task_links.h"
#include "support/game_world.h"
#include "task_tables.h"

namespace game {
namespace {

using TaskType = MgrSeasonPass::TaskType;

constexpr int64_t kDay = 86400;
/// 2027-01-16 12:00 UTC.
constexpr int64_t kNoon = 1'800'057'600 + 12 * 3600;

// Gives the window's answer about the bonus from a flag set by the test.
struct BonusWindow : engine::Tracked, DailyTaskWindow {
    bool can = false;
    bool BonusCanRecv() override { return can; }
};

class DailyTaskTest : public testing::Test {
protected:
    void SetUp() override {
        // Data keeps this order, so index 1 is 4001 and index 5 is 4005. Both have type 11, with
        // targets 20 and 50, so one kill event reaches the two of them.
        test::LoadTasks(game, {
                                  {4000, 4, 4, "2", "10"},
                                  {4001, 4, 11, "20", "10"},
                                  {4002, 4, 13, "1", "10"},
                                  {4003, 4, 6, "3", "10"},
                                  {4004, 4, 2, "10", "10"},
                                  {4005, 4, 11, "50", "10"},
                              });
        clock().SetUtcMicros(kNoon * 1'000'000);
    }
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(game.World().Clock()); }
    DailyTaskData& daily() { return DailyTaskData::Instance(); }
    test::GameWorld game;
};

TEST_F(DailyTaskTest, ANeverSavedRecordStartsTheDayAtOnce) {
    ASSERT_EQ(daily().Data.size(), 6u);
    EXPECT_EQ(daily().Data[5].Id, 4005);
    EXPECT_EQ(daily().Timespan, kNoon);
    EXPECT_NE(game.Store().GetString(DailyTaskData::Key()), "");
}

TEST_F(DailyTaskTest, ANewCalendarDayStartsOverAndAnEarlierOneDoesNot) {
    // Calendar days are compared, not elapsed time: two hours across midnight reset the record,
    // eleven hours within a day do not. A saved time later than now leaves it alone.
    const struct {
        const char* name;
        int64_t saved;
        int64_t now;
        bool resets;
    } cases[] = {
        {"yesterday", kNoon - kDay, kNoon, true},
        {"same day", kNoon - 11 * 3600, kNoon, false},
        {"across the year", 1'798'675'200 + 23 * 3600, 1'798'761'600 + 3600,
         true},  // 31 Dec 23:00, 1 Jan 01:00
        {"clock set back", kNoon + kDay, kNoon, false},
    };
    for (const auto& c : cases) {
        DailyTaskData& record = daily();
        // One record serves all the cases, so its fields are set anew for each, to values that
        // differ from those of a reset.
        record.Timespan = c.saved;
        record.Count = 2;
        record.Recved = true;
        record.Data[0].Status = 2;
        EXPECT_EQ(record.IsTimeOut(c.now), c.resets) << c.name;
        EXPECT_EQ(record.Count, c.resets ? 0 : 2) << c.name;
        EXPECT_EQ(record.Recved, !c.resets) << c.name;
        EXPECT_EQ(record.Data[0].Status, c.resets ? 0 : 2) << c.name;
        EXPECT_EQ(record.Timespan, c.resets ? c.now : c.saved) << c.name;
    }
}

TEST_F(DailyTaskTest, EventsCountOnlyOnceTheLobbyHasOpened) {
    MgrSeasonPass::Broadcast(TaskType::Kill, "", 30);
    EXPECT_EQ(daily().Data[1].Num, 0);
    EXPECT_TRUE(daily().CheckOpen());
    // The 30 kills take 4001 past its target of 20 and 4005 to 30 of 50. Unlike an achievement
    // chain, the later task does not wait for the earlier one to be claimed.
    MgrSeasonPass::Broadcast(TaskType::Kill, "", 30);
    EXPECT_EQ(daily().Data[1].Status, 1) << "one event can finish one task";
    EXPECT_EQ(daily().Data[5].Num, 30) << "and advance another";
    EXPECT_TRUE(daily().GetTaskReward(4001));
    EXPECT_FALSE(daily().GetTaskReward(4001));
    // The refused second claim leaves the count at 1.
    EXPECT_EQ(daily().Count, 1);
}

TEST_F(DailyTaskTest, TheBonusIsClaimedOnceADay) {
    // Succeeds with no task claimed beforehand; the repeat on the same day is refused.
    EXPECT_TRUE(daily().GetReward());
    EXPECT_FALSE(daily().GetReward());
}

TEST_F(DailyTaskTest, ClaimableAsksTheWindowOnlyWhenItExists) {
    // Nothing is claimable and no window is connected, so the answer is false. Once one is
    // connected, its answer alone turns the result to true.
    EXPECT_FALSE(daily().CanRecv());
    BonusWindow window;
    window.can = true;
    TaskLinks::Current().dailyTaskWindow.Connect(window);
    EXPECT_TRUE(daily().CanRecv());
}

}  // namespace
}  // namespace game
