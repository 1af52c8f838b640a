/*
 * Drives the achievement list with broadcast task events in a game world that is new for each
 * test. Init builds the list from the task table, events then raise Num, and a claim through
 * GetTaskReward moves an entry on. Results are read back from Data and from the text stored under
 * Key(). Status goes from 0 (running) through 1 (claimable) to 2 (claimed).
 */
#include "profile/tasks/mgr_achievement.h"

#include <gtest/gtest.h>

#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/links/task_links.h"
#include "support/game_world.h"
#include "support/log_guard.h"
#include "task_tables.h"

namespace game {
namespace {

using TaskType = MgrSeasonPass::TaskType;

// Answers from a flag that a test can flip, so the window stays connected while it stops counting
// as bound.
struct MainWindow : engine::Tracked, LobbyMainWindow {
    bool bound = true;
    bool IsMainWindowBound() override { return bound; }
};

class AchievementTest : public testing::Test {
protected:
    void SetUp() override {
        // 5001 and 5002 share type 11 and form one chain with targets 10 and 50, while 5003 has
        // type 6 to itself. Row 1001 is in group 1 and stays out of the list, hence the size of 3.
        test::LoadTasks(game, {
                                  {1001, 1, 11, "5", "60"},
                                  {5001, 5, 11, "10", "9"},
                                  {5002, 5, 11, "50", "9"},
                                  {5003, 5, 6, "4", "9"},
                              });
    }
    MgrAchievement& achievements() { return MgrAchievement::Instance(); }
    test::GameWorld game;
};

TEST_F(AchievementTest, TheFirstLoginBuildsTheListOnceAndLaterLoginsKeepIt) {
    achievements().Init();
    ASSERT_EQ(achievements().Data.size(), 3u);
    EXPECT_EQ(GameDataManager::AchievementInit.Get(), 1);
    EXPECT_NE(game.Store().GetString(MgrAchievement::Key()).find("5003"), std::string::npos);

    // Progress of 2 made before the second Init shows that the list was kept as it stood, not
    // rebuilt from zero.
    MgrSeasonPass::Broadcast(TaskType::EquipUpgrade, "", 2);
    test::LoadTasks(
        game,
        {{5001, 5, 11, "10", "9"}, {5002, 5, 11, "50", "9"}, {5003, 5, 6, "4", "9"}, {5004, 5, 3, "1", "9"}});
    achievements().Init();
    EXPECT_EQ(achievements().Data.size(), 3u) << "a new row does not join a built list";
    EXPECT_EQ(achievements().Data[2].Num, 2);
}

TEST_F(AchievementTest, AChainAdvancesOnlyItsLowestUnclaimedEntry) {
    achievements().Init();
    MainWindow window;
    TaskLinks::Current().mainWindow.Connect(window);
    int refreshed = 0;
    Messenger::AddListener(MessengerEvent::RefreshAchievementTaskUI, Callback<>::From([&] { ++refreshed; }));

    // Twelve kills meet a target of 10: the last two add nothing to either entry of the chain, but
    // the refresh event is still sent for them, which gives 12.
    for (int i = 0; i < 12; ++i) MgrSeasonPass::Broadcast(TaskType::Kill, "", 1);
    EXPECT_EQ(achievements().Data[0].Status, 1);
    EXPECT_EQ(achievements().Data[0].Num, 10);
    EXPECT_EQ(achievements().Data[1].Num, 0) << "held back until the first is claimed";
    EXPECT_EQ(refreshed, 12);
    EXPECT_TRUE(achievements().CanRecv());

    // The claim sends a refresh of its own (13) and lets 5002 take the next kills; the event after
    // it makes 14.
    EXPECT_TRUE(achievements().GetTaskReward(5001));
    EXPECT_EQ(refreshed, 13);
    MgrSeasonPass::Broadcast(TaskType::SkillToKill, "100042", 3);
    EXPECT_EQ(achievements().Data[1].Num, 3);

    // A main window that is not bound hears nothing.
    window.bound = false;
    MgrSeasonPass::Broadcast(TaskType::SkillToKill, "100042", 1);
    EXPECT_EQ(achievements().Data[1].Num, 4);
    EXPECT_EQ(refreshed, 14);
}

TEST_F(AchievementTest, OnlyAClaimableEntryCanBeClaimed) {
    achievements().Init();
    EXPECT_FALSE(achievements().GetTaskReward(5001)) << "running";
    for (int i = 0; i < 10; ++i) MgrSeasonPass::Broadcast(TaskType::Kill, "", 1);
    EXPECT_TRUE(achievements().CanGetTaskReward(5001));
    // Taken while 5001 is claimable but not yet claimed, so a different text at the end shows that
    // the claim reached the store.
    const std::string saved = game.Store().GetString(MgrAchievement::Key());
    EXPECT_TRUE(achievements().GetTaskReward(5001));
    EXPECT_FALSE(achievements().GetTaskReward(5001)) << "claimed";
    EXPECT_FALSE(achievements().CanGetTaskReward(5001));
    EXPECT_NE(game.Store().GetString(MgrAchievement::Key()), saved);
}

TEST_F(AchievementTest, TheTopTaskIsTheClaimableOrTheMostAdvancedOne) {
    achievements().Init();
    MgrSeasonPass::Broadcast(TaskType::EquipUpgrade, "", 3);  // 5003 at 3/4
    MgrSeasonPass::Broadcast(TaskType::Kill, "", 5);          // 5001 at 5/10
    // Progress is compared as a share of the target: 3/4 is 0.75 and beats 5/10, although 5001 has
    // the higher count. Five more kills make 5001 claimable, which outranks any share.
    EXPECT_EQ(achievements().GetTopTask()->Id, 5003);
    MgrSeasonPass::Broadcast(TaskType::Kill, "", 5);
    EXPECT_EQ(achievements().GetTopTask()->Id, 5001) << "claimable first";
    // With the whole list claimed there is no candidate left and the result is null, so callers
    // have to check it before use.
    for (MgrSeasonPass::SeasonTask& task : achievements().Data) task.Status = 2;
    EXPECT_EQ(achievements().GetTopTask(), nullptr);
}

TEST_F(AchievementTest, ADamagedRecordIsLoggedAndReadsAsEmpty) {
    // Well-formed JSON with a string where Id needs a number. It has to be stored before the first
    // achievements() call of the test.
    game.Store().SetString(MgrAchievement::Key(), "{\"Data\": [{\"Id\": \"x\"}]}");
    const test::ExpectError expected("MgrAchievement");
    EXPECT_TRUE(achievements().Data.empty());
}

}  // namespace
}  // namespace game
