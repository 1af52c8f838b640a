/*
 * Checks how a timed task slot is filled from its table row and how the list of slots is stored.
 * PlayerTimeTasks() hands out a cached record that is read from the store on first use; changes
 * are made in place and written together by SavePlayerTimeTasks().
 */
#include "profile/tasks/time_tasks.h"

#include <gtest/gtest.h>

#include "profile/save/key_names.h"
#include "support/game_world.h"
#include "support/log_guard.h"
#include "task_tables.h"

namespace game {
namespace {

TEST(TimeTasks, ASlotTakesItsCountFromTheRowsCondition) {
    test::GameWorld game;
    // The part after the bar is the count: "1200|3" gives 3 for both Max and Number and sets
    // Limit, while "600" leaves them at 0 and false.
    test::LoadTasks(game, {{3001, 3, 0, "600", "1"}, {3011, 3, 0, "1200|3", "1"}});
    const struct {
        int id;
        int max;
        bool limit;
    } cases[] = {{3001, 0, false}, {3011, 3, true}};
    for (const auto& c : cases) {
        const TimeTasks::Info info(*RefTaskList::Instance().Get(c.id));
        EXPECT_EQ(info.Id, c.id);
        EXPECT_EQ(info.Max, c.max);
        EXPECT_EQ(info.Number, c.max);
        EXPECT_EQ(info.Limit, c.limit);
        EXPECT_EQ(info.Time, 0);
        EXPECT_FALSE(info.Cooling);
        EXPECT_FALSE(info.CheckCooling());
    }
}

TEST(TimeTasks, TheCachedRecordIsSavedWholeAndReadBack) {
    test::GameWorld game;
    test::LoadTasks(game, {{3011, 3, 0, "1200|3", "1"}});
    TimeTasks& tasks = GameDataManager::PlayerTimeTasks();
    EXPECT_TRUE(tasks.Data.empty()) << "absent key: an empty list";
    EXPECT_EQ(tasks.Get(3011), nullptr);
    tasks.Add(TimeTasks::Info(*RefTaskList::Instance().Get(3011)));
    // Get points into the cached list, so this edit is what the save writes.
    tasks.Get(3011)->Time = 1'800'000'000;
    GameDataManager::SavePlayerTimeTasks();
    // The whole text is compared, which fixes the field names and their order as the stored
    // format.
    EXPECT_EQ(game.Store().GetString(GameDataManager::PrefKey_TimeTasks),
              R"({"Data":[{"Id":3011,"Time":1800000000,"Number":3,"Cooling":false,"Limit":true,"Max":3}]})");

    // Forces the next access to parse the store; otherwise the check would read the same object in
    // memory.
    game.World().Get<TimeTasksCache>().loaded = false;
    EXPECT_EQ(GameDataManager::PlayerTimeTasks().Get(3011)->Time, 1'800'000'000);
}

TEST(TimeTasks, ADamagedRecordIsLoggedAndReadsAsEmpty) {
    test::GameWorld game;
    game.Store().SetString(GameDataManager::PrefKey_TimeTasks, "{\"Data\": [");
    const test::ExpectError expected("TimerTasks");
    EXPECT_TRUE(GameDataManager::PlayerTimeTasks().Data.empty());
}

}  // namespace
}  // namespace game
