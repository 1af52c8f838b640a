/*
 * Drives the season pass through events, claims, level rewards and the end of a season, and checks
 * the lobby queue it hands work to. The fixture loads the task and level tables and sets the clock
 * three days into a cycle. Init then starts a new season or takes up the saved one, and events
 * count while isOpen is set. Season dates come from network time, which falls back to the local
 * clock when there are no servers. Window events and the countdown wait in LobbyActions until
 * RunNext is called.
 */
#include "profile/tasks/mgr_season_pass.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "profile/links/task_links.h"
#include "profile/lobby/lobby_actions.h"
#include "profile/save/game_data_manager.h"
#include "profile/tasks/mgr_achievement.h"
#include "services/report/event_report_manager.h"
#include "services/time/network_time.h"
#include "support/game_world.h"
#include "support/log_guard.h"
#include "task_tables.h"

namespace game {
namespace {

using TaskType = MgrSeasonPass::TaskType;
using SeasonTask = MgrSeasonPass::SeasonTask;

constexpr int64_t kDay = 86400;

engine::ManualClock& ClockOf(test::GameWorld& game) {
    return static_cast<engine::ManualClock&>(game.World().Clock());
}

/// Network time as if a server had answered with `unix`.
void AnswerNetworkTime(int64_t unix) {
    // The timestamp is in milliseconds on the NTP scale, so seconds are turned into milliseconds
    // before the offset is added.
    NetworkTime::Instance().UpdateTimestamp(
        static_cast<uint64_t>(unix * 1000 + NetworkTime::kNtpToUnixMillis));
}

// Notes the reward id and multiple of each grant in order, so a test can tell what was granted and
// how often.
struct Granted : engine::Tracked, RewardGranter {
    std::vector<std::pair<int, int>> rewards;
    void AddNewReward(int rewardId, int multiple) override { rewards.emplace_back(rewardId, multiple); }
};

class SeasonPassTest : public testing::Test {
protected:
    void SetUp() override {
        // Group 1 holds the season tasks and group 2 the special ones. The value "1|3" means a
        // target of 1 under the condition "3"; the last column is the points a claim brings.
        test::LoadTasks(game, {
                                  {1001, 1, 11, "5", "60"},
                                  {1002, 1, 8, "1|3", "60"},
                                  {1003, 1, 10, "2", "60"},
                                  {1004, 1, 12, "3000", "200"},
                                  {2001, 2, 16, "3", "40"},
                                  {2002, 2, 17, "3", "40"},
                                  {2003, 2, 2, "3", "40"},
                              });
        // Each figure is the cost of that one level, not a running total: level 1 takes 100 points
        // and level 2 another 150.
        test::LoadLevels(game, {0, 100, 150, 500});
        ClockOf(game).SetUtcMicros((MgrSeasonPass::StartDate + 3 * kDay) * 1'000'000);
        // The lobby scene's report component, which the claims report to.
        reports = engine::GameObject::Create("Reports");
        reports->AddComponent<EventReportManager>();
    }
    // Returns a pointer into the live task list, or null for an unknown id. Look the task up again
    // after anything that rebuilds the list, since a reset replaces the entries.
    SeasonTask* Task(int id) {
        for (SeasonTask& task : pass().Data().Tasks)
            if (task.Id == id) return &task;
        return nullptr;
    }
    MgrSeasonPass& pass() { return MgrSeasonPass::Instance(); }
    std::string Saved() { return game.Store().GetString(GameDataManager::SeasonPass.key); }

    test::GameWorld game;
    engine::Ref<engine::GameObject> reports;
};

TEST_F(SeasonPassTest, ANewSeasonListsTheSeasonTasksAndStartsOnTheFirstSpecialTask) {
    pass().Init();
    ASSERT_EQ(pass().Data().Tasks.size(), 4u);
    EXPECT_EQ(pass().Data().Tasks[0].Id, 1001);
    EXPECT_EQ(pass().Data().SpecialTask.Id, 2001);
    EXPECT_EQ(pass().Data().SpecialIndex, 0);
    EXPECT_EQ(pass().Data().SpecialTask.Data()->Id, 2001);
}

TEST_F(SeasonPassTest, WhileSwitchedOffAnEventChangesAndSavesNothing) {
    pass().Init();
    MgrSeasonPass::Broadcast(TaskType::Kill, "", 5);
    MgrSeasonPass::Broadcast(TaskType::SkillToKill, "100013", 5);
    EXPECT_EQ(Task(1001)->Num, 0);
    // The empty text also shows that Init on a new season saved nothing here.
    EXPECT_EQ(Saved(), "");
}

TEST_F(SeasonPassTest, EventsCountForTheTasksTheyMatch) {
    pass().Init();
    pass().isOpen = true;
    int claimable = -1;
    Messenger::AddListener(MessengerEvent::RefreshSeasonTask,
                           Callback<int>::From([&](int n) { claimable = n; }));

    MgrSeasonPass::Broadcast(TaskType::SkillToKill, "100041", 3);  // any skill counts for a kill task
    EXPECT_EQ(Task(1001)->Num, 3);
    MgrSeasonPass::Broadcast(TaskType::GetWeapon, "", 1);  // no condition: not the "3" task
    MgrSeasonPass::Broadcast(TaskType::GetWeapon, "4", 1);
    EXPECT_EQ(Task(1002)->Num, 0);
    MgrSeasonPass::Broadcast(TaskType::GetWeapon, "3", 1);
    EXPECT_EQ(Task(1002)->Status, 1);
    EXPECT_EQ(claimable, 1);

    MgrSeasonPass::Broadcast(TaskType::Kill, "", 10);
    EXPECT_EQ(Task(1001)->Num, 5) << "stops at the target";
    EXPECT_EQ(Task(1001)->Status, 1);
    MgrSeasonPass::Broadcast(TaskType::Kill, "", 10);
    EXPECT_EQ(Task(1001)->Num, 5);
    EXPECT_EQ(claimable, 2);
    // No save is called in this test, so finding the number in the store shows that events save
    // the progress themselves.
    EXPECT_NE(Saved().find("\"Num\":5"), std::string::npos) << Saved();
}

TEST_F(SeasonPassTest, TheEndDateIsTheEndOfTheFourteenDayCycle) {
    // The end is the next multiple of 14 days after StartDate. Eight hours in, it is day 14; at
    // exactly day 14 the next cycle has begun and it is day 28; one second earlier it is still day
    // 14.
    const struct {
        int64_t now;
        int64_t end;
    } cases[] = {
        {MgrSeasonPass::StartDate + 28800, MgrSeasonPass::StartDate + 14 * kDay},
        {MgrSeasonPass::StartDate + 14 * kDay, MgrSeasonPass::StartDate + 28 * kDay},
        {MgrSeasonPass::StartDate + 14 * kDay - 1, MgrSeasonPass::StartDate + 14 * kDay},
    };
    for (const auto& c : cases) {
        AnswerNetworkTime(c.now);
        pass().CheckEndDate();
        EXPECT_EQ(pass().Data().EndDate, c.end) << c.now;
    }
}

TEST_F(SeasonPassTest, AChestOnTheNextDayContinuesTheRunOncePerDay) {
    pass().Init();
    pass().isOpen = true;
    const int64_t today = MgrSeasonPass::StartDate + 3 * kDay;
    // Yesterday's opening makes today's the next in the run. The first event moves this date to
    // today, so the second one finds the same day and adds nothing.
    pass().Data().LastOpenChest = today - kDay;
    AnswerNetworkTime(today);

    MgrSeasonPass::Broadcast(TaskType::OpenChest_Total, "", 1);
    EXPECT_EQ(Task(1003)->Num, 1);
    EXPECT_EQ(pass().Data().LastOpenChest, today);
    MgrSeasonPass::Broadcast(TaskType::OpenChest_Total, "", 1);
    EXPECT_EQ(Task(1003)->Num, 1) << "a second opening on the same day";
}

TEST_F(SeasonPassTest, TheSeasonPassAndTheAchievementsShareOneContinuousAnswerPerEvent) {
    // Replaces the fixture's table before either Init, since both lists are built from it. Rows
    // 1003 and 5001 have the same type, so one event concerns both models.
    test::LoadTasks(game, {{1003, 1, 10, "2", "60"}, {2001, 2, 16, "3", "40"}, {5001, 5, 10, "2", "9"}});
    pass().Init();
    pass().isOpen = true;
    MgrAchievement::Instance().Init();
    const int64_t today = MgrSeasonPass::StartDate + 3 * kDay;
    // Handling the event moves this date to today. A model that asked afresh after that would see
    // a second opening on the same day and not count it, so both have to work from one answer.
    pass().Data().LastOpenChest = today - kDay;
    AnswerNetworkTime(today);

    MgrSeasonPass::Broadcast(TaskType::OpenChest_Total, "", 1);

    EXPECT_EQ(Task(1003)->Num, 1);
    EXPECT_EQ(MgrAchievement::Instance().Data[0].Num, 1) << "the choice and the try got the same answer";
}

TEST_F(SeasonPassTest, ClaimedPointsRaiseSeveralLevelsAndKeepTheRest) {
    pass().Init();
    pass().isOpen = true;
    std::vector<int> slider;
    Messenger::AddListener(
        MessengerEvent::UpdateSeasonLevelSlider,
        Callback<std::vector<int>>::From([&](std::vector<int> v) { slider = std::move(v); }));
    MgrSeasonPass::Broadcast(TaskType::Kill, "", 5);
    MgrSeasonPass::Broadcast(TaskType::GetMoney_Total, "", 5000);
    // The claims bring 60 and 200 points. Of the 260, level 1 takes 100 and level 2 takes 150; the
    // remaining 10 fall short of the 500 for level 3.
    pass().GetTaskReward(1001);
    pass().GetTaskReward(1004);
    EXPECT_EQ(pass().Data().Lv, 2);
    EXPECT_EQ(pass().Data().Point, 10);
    // From the second claim: points before and after it, then level before and after it.
    EXPECT_EQ(slider, (std::vector<int>{60, 10, 0, 2}));
    EXPECT_EQ(Task(1004)->Status, 2);
    pass().GetTaskReward(1004);
    EXPECT_EQ(pass().Data().Point, 10) << "claimed once";
    EXPECT_NE(Saved().find("\"Lv\":2"), std::string::npos);
}

TEST_F(SeasonPassTest, SpecialTasksRunThroughTheListThenPickAnotherAtRandom) {
    pass().Init();
    EXPECT_EQ(pass().Data().SpecialTask.Id, 2001);
    pass().GetTaskReward(2001);  // moves on even without a claim
    EXPECT_EQ(pass().Data().SpecialTask.Id, 2002);
    pass().GetTaskReward(2002);
    EXPECT_EQ(pass().Data().SpecialTask.Id, 2003);
    // The pick is random, so it is repeated. If it were uniform over all three tasks, 20 rounds
    // without a repeat would happen about once in 3300 runs.
    for (int i = 0; i < 20; ++i) {
        const int before = pass().Data().SpecialTask.Id;
        pass().GetTaskReward(before);
        EXPECT_NE(pass().Data().SpecialTask.Id, before);
        EXPECT_EQ(pass().Data().SpecialTask.Num, 0);
    }
}

TEST_F(SeasonPassTest, ALevelRewardIsSavedAsClaimedAndGrantedOnce) {
    Granted granted;
    TaskLinks::Current().rewards.Connect(granted);
    pass().Init();
    // Set directly, so that level 1 is reached and level 2 is not.
    pass().Data().Lv = 1;

    pass().GetSeasonReward(2, false);
    EXPECT_TRUE(granted.rewards.empty()) << "above the level";
    pass().GetSeasonReward(1, true);
    // The second track pays 200 + level, so level 1 gives reward 201. The claim is noted for that
    // track alone, and the free one stays open.
    EXPECT_EQ(granted.rewards, (std::vector<std::pair<int, int>>{{201, 1}}));
    EXPECT_TRUE(pass().IsRewardRecved(1, true));
    EXPECT_FALSE(pass().IsRewardRecved(1, false));
    EXPECT_NE(Saved().find("\"RewardRcv\":[1]"), std::string::npos) << "saved with the claim: " << Saved();
}

TEST_F(SeasonPassTest, TheFirstEndDateOfAFreshRecordStartsNoCountdown) {
    pass().Init();  // no servers: the local clock answers at once
    EXPECT_EQ(pass().Data().EndDate, MgrSeasonPass::StartDate + 14 * kDay);
    // Filling in a missing end date does not count as a season change, so nothing is queued for
    // the lobby.
    EXPECT_EQ(LobbyActions::Current().Pending(), 0);
}

TEST_F(SeasonPassTest, ALaterLoginStartsTheCountdownThroughTheLobbyQueue) {
    // Stored before the first pass() call so that Init finds it. The end date matches the running
    // cycle, which keeps the level and the single saved task instead of starting over.
    game.Store().SetString(GameDataManager::SeasonPass.key,
                           "{\"Lv\": 3, \"SpecialTask\": {\"Id\": 2002}, \"Tasks\": [{\"Id\": 1001, \"Num\": "
                           "2, \"Status\": 0}], \"EndDate\": " +
                               std::to_string(MgrSeasonPass::StartDate + 14 * kDay) + "}");
    LobbyActions& lobby = LobbyActions::Current();
    pass().Init();
    EXPECT_EQ(pass().Data().Lv, 3);
    // The saved task has no table row with it, just the id, so Init has to look the row up before
    // Data() can be used.
    EXPECT_EQ(Task(1001)->Data()->Id, 1001) << "rows bound again";
    ASSERT_EQ(lobby.Pending(), 1);
    EXPECT_TRUE(Timer::Timers().empty()) << "not before the lobby runs it";
    // The timer is created by the queued action, not by Init.
    EXPECT_TRUE(lobby.RunNext());
    ASSERT_EQ(Timer::Timers().size(), 1u);

    // The season runs out: the countdown resets it and hands its window events to the lobby.
    int infoEvents = 0;
    Messenger::AddListener(MessengerEvent::RefreshSeasonInfo, Callback<>::From([&] { ++infoEvents; }));
    // Day 3 plus 12 is day 15, one past the end at day 14. The reset brings back four tasks in
    // place of the saved one and moves the end to day 28.
    ClockOf(game).Advance(12 * kDay);
    // Called directly, so the test does not depend on the timer firing.
    pass().SeasonCountdown();
    EXPECT_EQ(pass().Data().Lv, 0);
    EXPECT_EQ(pass().Data().Tasks.size(), 4u);
    EXPECT_EQ(pass().Data().EndDate, MgrSeasonPass::StartDate + 28 * kDay);
    EXPECT_EQ(infoEvents, 0);
    EXPECT_TRUE(lobby.RunNext());
    EXPECT_EQ(infoEvents, 1);
}

TEST_F(SeasonPassTest, ADamagedRecordIsLoggedAndANewSeasonStarts) {
    // The text breaks off after the comma and cannot be parsed, so the level 4 in it must not
    // survive.
    game.Store().SetString(GameDataManager::SeasonPass.key, "{\"Lv\": 4,");
    const test::ExpectError expected("SeasonPass");
    pass().Init();
    EXPECT_EQ(pass().Data().Lv, 0);
    EXPECT_EQ(pass().Data().Tasks.size(), 4u);
}

TEST(LobbyActions, RunsOneActionPerCallInOrderAndTakesWorkFromAnyThread) {
    test::GameWorld game;
    LobbyActions& lobby = LobbyActions::Current();
    std::vector<int> ran;
    std::atomic<int> fromThreads{0};
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // The threads just queue the work; the increments happen later, on the thread that
            // calls RunNext.
            for (int i = 0; i < 250; ++i) lobby.Dispatch(Callback<>::From([&] { ++fromThreads; }));
        });
    // Joined before the next Dispatch, so the 1000 counting actions are ahead of the numbered
    // ones.
    for (std::thread& thread : threads) thread.join();
    lobby.Dispatch(Callback<>::From([&] {
        ran.push_back(1);
        // Queued while action 1 runs, by which time 2 is already waiting, so 3 comes last. RunNext
        // therefore has to allow a Dispatch from inside an action.
        lobby.Dispatch(Callback<>::From([&] { ran.push_back(3); }));
    }));
    lobby.Dispatch(Callback<>::From([&] { ran.push_back(2); }));

    // 4 × 250 from the threads plus two from here; the nested action is not queued yet.
    EXPECT_EQ(lobby.Pending(), 1002) << "nothing runs while no lobby drains the queue";
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(lobby.RunNext());
    EXPECT_EQ(fromThreads.load(), 1000);
    EXPECT_TRUE(lobby.RunNext());
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_TRUE(lobby.RunNext());
    EXPECT_TRUE(lobby.RunNext());
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // An empty queue answers false and runs nothing.
    EXPECT_FALSE(lobby.RunNext());
}

}  // namespace
}  // namespace game
