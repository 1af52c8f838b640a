/*
 * Checks the task table and the season pass table: what a task derives from its Value and Rewards
 * texts, how texts follow the language, how groups are listed and sorted, and which faults
 * CheckRows reports. Task and Rows build the JSON text, and LoadTasks writes it, runs Init and
 * returns the shared list. A cell that cannot be parsed can fail the load itself, while the finer
 * rules are left to CheckRows, which runs afterwards and fills a TableCheck. Reward rows are
 * loaded before the checks that look them up.
 */
#include "config/task/ref_task_list.h"

#include <gtest/gtest.h>

#include <string>

#include "config/reward/ref_reward_list.h"
#include "config/task/ref_season_pass_list.h"
#include "config/text/system_language.h"
#include "engine/core/format.h"
#include "engine/core/parse.h"
#include "foundation/json/json_utility_plus.h"
#include "support/game_world.h"
#include "support/log_guard.h"

using game::RefSeasonPassList;
using game::RefTaskList;

namespace {

// A task row with the given group, type, value and rewards, and texts over two parts.
std::string Task(int id, int group, int type, const std::string& value, const std::string& rewards,
                 const std::string& desc = "完成{0}次", const std::string& english = "Do it {0} times") {
    // The texts go into the JSON unescaped, so an argument must not hold a quote or a backslash.
    // Value and Rewards are text cells, while Id, Group and Type are bare numbers.
    return "{\"Id\": " + std::to_string(id) +
           R"(, "Name": "任务", "English": "Task", "Traditional": "任務", )" + "\"Desc\": \"" + desc +
           "\", \"DescEnglish\": \"" + english + "\", \"DescTraditional\": \"\", " +
           "\"Group\": " + std::to_string(group) + ", \"Type\": " + std::to_string(type) + ", \"Value\": \"" +
           value + "\", \"Rewards\": \"" + rewards + "\"}";
}

std::string Rows(std::initializer_list<std::string> rows) {
    std::string text = "[";
    // The text is just the bracket, of size 1, before the first row, so only the later rows get a
    // comma in front.
    for (const std::string& row : rows) text += (text.size() > 1 ? ",\n" : "\n") + row;
    return text + "\n]";
}

// The file has to be written first, since Init reads it. A test that expects a failing load must
// set up its ExpectError before this call.
RefTaskList& LoadTasks(test::GameWorld& game, const std::string& text) {
    game.Write("RefData/Task.json", text);
    RefTaskList::Instance().Init();
    return RefTaskList::Instance();
}

}  // namespace

TEST(RefTaskList, DerivesCountConditionAndPointsAtLoad) {
    test::GameWorld game;
    RefTaskList& tasks = LoadTasks(game, Rows({
                                             Task(1, 1, 11, "5", "20"),
                                             Task(2, 1, 7, "3|101", "15"),
                                             Task(3, 2, 11, "10|", "40"),
                                             Task(4, 5, 15, "7|fire", "5001"),
                                             Task(5, 3, 0, "3600|2", "5010|5011"),
                                         }));
    // Value splits at the bar into a count and a condition: 3|101 gives 3 and 101, and 10| gives
    // 10 and an empty condition. LimitChapter is the condition as a number, or 0 where it is empty
    // or a word such as fire. Rewards count as points for groups 1 and 2 here; tasks 4 and 5, in
    // groups 5 and 3, stay at 0 even though 5001 would read as a number.
    const struct {
        int id;
        int num;
        const char* condition;
        int limitChapter;
        int points;
    } cases[] = {
        {1, 5, "", 0, 20},    {2, 3, "101", 101, 15}, {3, 10, "", 0, 40},
        {4, 7, "fire", 0, 0}, {5, 3600, "2", 2, 0},
    };
    for (const auto& c : cases) {
        const game::TaskData* task = tasks.Get(c.id);
        ASSERT_NE(task, nullptr) << c.id;
        EXPECT_EQ(task->Num(), c.num) << c.id;
        EXPECT_EQ(task->Condition(), c.condition) << c.id;
        EXPECT_EQ(task->LimitChapter(), c.limitChapter) << c.id;
        EXPECT_EQ(task->RewardPoints(), c.points) << c.id;
    }
}

TEST(RefTaskList, ABadCountFailsTheLoadAndLeavesLaterRowsUnset) {
    test::GameWorld game;
    test::ExpectError failed("Table Task did not load: rows[1] (Id 2).Value: \"many\" is not a valid int");
    RefTaskList& tasks = LoadTasks(game, Rows({
                                             Task(1, 1, 11, "5", "20"),
                                             Task(2, 1, 11, "many|101", "20"),
                                             Task(3, 1, 11, "9", "30"),
                                         }));
    // A failed load still leaves the list marked as loaded with all three rows in it. Deriving
    // stops at the bad row, so row 1 has its count while row 3 keeps zeros, although its own cells
    // are fine. IsLoaded is therefore no proof that the counts are set.
    EXPECT_TRUE(tasks.IsLoaded());
    ASSERT_EQ(tasks.Rows().size(), 3u);
    EXPECT_EQ(tasks.Get(1)->Num(), 5);
    EXPECT_EQ(tasks.Get(3)->Num(), 0);
    EXPECT_EQ(tasks.Get(3)->RewardPoints(), 0);
}

TEST(RefTaskList, PointsThatAreNoNumberFailTheLoadOnlyInTheSeasonGroups) {
    {
        test::GameWorld game;
        // The same Rewards text is tried in both groups. In group 3 it is a list of rewards, so
        // the load succeeds and the count of 60 is set; in group 2 it has to be one number. The
        // block ends the first world before the second is made.
        RefTaskList& timed = LoadTasks(game, Rows({Task(1, 3, 0, "60|1", "5010|5011")}));
        EXPECT_EQ(timed.Get(1)->RewardPoints(), 0);
        EXPECT_EQ(timed.Get(1)->Num(), 60);
    }
    test::GameWorld game;
    test::ExpectError failed("Table Task did not load: rows[0] (Id 1).Rewards");
    RefTaskList& season = LoadTasks(game, Rows({Task(1, 2, 11, "5", "5010|5011")}));
    EXPECT_EQ(season.Get(1)->RewardPoints(), 0);
}

TEST(RefTaskList, NamesAndDescriptionsFollowTheLanguage) {
    test::GameWorld game;
    RefTaskList& tasks =
        LoadTasks(game, Rows({Task(1, 1, 7, "3|4", "20", "获得{0}件{1}品质", "Get {0} of quality {1}"),
                              Task(2, 1, 11, "5", "20", "{0}{1}", "{1}")}));
    const game::TaskData& task = *tasks.Get(1);
    // The two parts of Value fill the placeholders, so 3|4 puts 3 into {0} and 4 into {1}. Only
    // English switches the text; French gets the Chinese one.
    for (const auto& [language, name, desc] : {std::tuple{"Chinese", "任务", "获得3件4品质"},
                                               {"Chinese2", "任务", "获得3件4品质"},
                                               {"French", "任务", "获得3件4品质"},
                                               {"English", "Task", "Get 3 of quality 4"}}) {
        game::SystemLanguage.Set(language);
        EXPECT_EQ(task.GetName(), name) << language;
        EXPECT_EQ(task.GetDesc(), desc) << language;
    }
    // The Value of this task has no second part, so {1} has nothing to show. Both of its texts use
    // {1}, so the language left by the loop does not matter.
    EXPECT_THROW(tasks.Get(2)->GetDesc(), engine::FormatError);
}

TEST(RefTaskList, ListsAGroupInTableOrder) {
    test::GameWorld game;
    RefTaskList& tasks = LoadTasks(
        game, Rows({Task(7, 1, 11, "5", "1"), Task(3, 5, 11, "5", "5001"), Task(2, 1, 11, "5", "1")}));
    const std::vector<game::TaskData*> season = tasks.GetTasksByGroup(1);
    ASSERT_EQ(season.size(), 2u);
    // Task 7 comes before task 2 because it stands first in the file; the list is not sorted by
    // id. A group without tasks gives an empty list, not an error.
    EXPECT_EQ(season[0]->Id, 7);
    EXPECT_EQ(season[1]->Id, 2);
    EXPECT_TRUE(tasks.GetTasksByGroup(4).empty());
}

TEST(RefTaskList, SortsTheLegacyListBySavedProgress) {
    test::GameWorld game;
    RefTaskList& tasks =
        LoadTasks(game, Rows({Task(10, 1, 1, "3", "1"), Task(11, 1, 4, "3", "1"), Task(12, 1, 1, "3", "1"),
                              Task(13, 1, 1, "3", "1"), Task(20, 5, 11, "4", "5001"),
                              Task(21, 5, 11, "4", "5001"), Task(22, 5, 11, "5", "5001")}));
    // These two counters are the progress of the daily tasks: with a target of 3, the merges are
    // complete and the videos are not.
    game::PlayerDaliySynthesisNum.Set(3);
    game::PlayerDaliyAdsNum.Set(1);
    // Task 13 is left out on purpose, to show what a task without a saved entry gets.
    const game::JsonPtr saved = game::JsonUtilityPlus::ToObject(
        R"({"10":{"TaskStatus":0,"TaskType":1},"11":{"TaskStatus":0,"TaskType":2},"12":{"TaskStatus":1,"TaskType":1},)"
        R"("20":{"TaskStatus":0,"TaskType":0},"21":{"TaskStatus":0,"TaskType":0},"22":{"TaskStatus":0,"TaskType":0}})");
    // The record key matches the Value of a task: tasks 20 and 21 look under 4, while task 22
    // looks under 5 and finds nothing.
    const game::JsonPtr records = game::JsonUtilityPlus::ToObject(R"({"4":{"AllHadCount":4}})");
    // The returned list is ignored, because the call also writes sortNum into the shared rows,
    // where Get finds it. The numbers fall into three bands: a reached target gives 10000 plus the
    // id, so 10010; an open one 2000 minus the id, so 1989; a task of status 1 or without a saved
    // entry 1000 minus the id, so 988 and 987.
    tasks.GetTasksByGroup(1, saved, records);
    EXPECT_EQ(tasks.Get(10)->sortNum, 10010);  // merges done: 3 of 3
    EXPECT_EQ(tasks.Get(11)->sortNum, 1989);   // videos: 1 of 3
    EXPECT_EQ(tasks.Get(12)->sortNum, 988);    // status 1
    EXPECT_EQ(tasks.Get(13)->sortNum, 987);    // never saved
    // Group 5 takes its progress from the records instead of the daily counters, but uses the same
    // bands: 10000 + 20 and 2000 - 22.
    tasks.GetTasksByGroup(5, saved, records);
    EXPECT_EQ(tasks.Get(20)->sortNum, 10020);  // record 4 of 4
    EXPECT_EQ(tasks.Get(22)->sortNum, 1978);   // no record under "5"
}

TEST(RefTaskList, ChecksGroupsTypesConditionsAndTexts) {
    test::GameWorld game;
    // Gold, a passive, and three rows of the timed tasks' own.
    game.Write("RefData/Reward.json", R"([
        {"ID": 5001, "RewardType": 1, "RewardParam": "50"}, {"ID": 5002, "RewardType": 6, "RewardParam": "100048"},
        {"ID": 23001, "RewardType": 1, "RewardParam": "500"}, {"ID": 23002, "RewardType": 8, "RewardParam": "3001_5"},
        {"ID": 23003, "RewardType": 1, "RewardParam": "800"}])");
    // CheckRows looks up each named reward, so the reward table must be there first.
    game::RefRewardList::Instance().Init();
    // Most rows break one rule, and some pass to mark its edge. Task 1 shows a valid quality for
    // type 8, and 100 is the timed task that its neighbours clash with. The daily ids skip 4005
    // and add 4006, which gives both an id outside the group and a missing one. The messages name
    // rows by position from 0, so a row put in the middle shifts all later ones.
    RefTaskList& tasks = LoadTasks(game, Rows({
                                             Task(1, 1, 8, "3|2", "10"),
                                             Task(2, 1, 8, "3", "10"),
                                             Task(3, 2, 11, "3|2", "10"),
                                             Task(4, 2, 5, "3", "10"),
                                             Task(5, 2, 14, "1|100099", "10"),
                                             Task(6, 5, 11, "3", "5001", "{2}"),
                                             Task(7, 5, 11, "3", "5002"),
                                             Task(8, 5, 11, "3", "23003"),
                                             Task(100, 3, 0, "60|1", "23001|23002"),
                                             Task(105, 3, 0, "60|x", "y"),
                                             Task(110, 3, 0, "60|1", "23002"),
                                             Task(120, 3, 0, "60|1", "23004|5001"),
                                             Task(4000, 4, 11, "1", "10"),
                                             Task(4001, 4, 2, "1", "10"),
                                             Task(4002, 4, 2, "1", "10"),
                                             Task(4003, 4, 2, "1", "10"),
                                             Task(4004, 4, 2, "1", "10"),
                                             Task(4006, 4, 2, "1", "ten"),
                                             Task(9, 6, 2, "1", "10"),
                                         }));
    game::TableCheck check("Task");
    // The load has let the odd conditions and the unreadable lists of rewards in group 3 pass; it
    // is this step that parses them and reports what it finds.
    tasks.CheckRows(check);
    // Task 105 lies 5 after task 100 and gets no slot. Task 110 is 10 after 100, which is far
    // enough, and it is not measured against 105, although only 5 apart. Task 110 clashes over
    // reward 23002 alone, as 100 named it first. Faults of the whole table, such as the missing
    // daily task, come after those of the rows.
    const std::vector<std::string> expected = {
        "RefData/Task: rows[1] (Id 2).Value: type 8 needs a quality from 1 to 5 as its condition",
        "RefData/Task: rows[2] (Id 3).Value: type 11 is counted without a condition, so \"2\" never matches",
        "RefData/Task: rows[3] (Id 4).Type: 5 is never counted, so the task never advances",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one message, split to fit the line
        "RefData/Task: rows[4] (Id 5).Value: type 14 needs one of the skills 100013, 100041, 100042, 100049, "
        "100052 as its condition",
        "RefData/Task: rows[5] (Id 6).Desc: format \"{2}\": index 2 but 1 argument(s)",
        // An achievement pays in the lobby, and never a timed task's row.
        "RefData/Task: rows[6] (Id 7).Rewards: names reward 5002, which pays a passive; this reader pays "
        "only "
        "energy, gold, diamonds, first keys, second keys, equipment, a chest, items, hero shards, a relic or "
        "hero experience",
        "RefData/Task: rows[7] (Id 8).Rewards: names reward 23003, a timed task's row, which the task window "
        "rewrites in place",
        "RefData/Task: rows[9] (Id 105).Value: \"x\" is not a valid int",
        "RefData/Task: rows[9] (Id 105).Rewards: \"y\" is not a valid int",
        "RefData/Task: rows[9] (Id 105).Id: lies within 10 of the timed task 100, so it gets no slot",
        // A timed task pays rows of its own, which its window rewrites.
        "RefData/Task: rows[10] (Id 110).Rewards: names reward 23002, which the timed task 100 names "
        "already, "
        "and the window rewrites it for each",
        "RefData/Task: rows[11] (Id 120).Rewards: names no reward 23004",
        "RefData/Task: rows[17] (Id 4006).Group: group 4 holds exactly the daily tasks 4000 to 4005",
        "RefData/Task: rows[17] (Id 4006).Rewards: \"ten\" is not a valid int",
        "RefData/Task: rows[18] (Id 9).Group: 6 is no task list (1 to 5)",
        "RefData/Task: no row for the daily task 4005",
    };
    EXPECT_EQ(check.Faults(), expected);
}

TEST(RefTaskList, ChecksThatTheFirstLoginFindsTwoSpecialTasks) {
    test::GameWorld game;
    RefTaskList& tasks = LoadTasks(game, Rows({Task(1, 2, 11, "3", "10")}));
    game::TableCheck check("Task");
    tasks.CheckRows(check);
    // Only the last fault is compared, because this table also has none of the daily tasks, and
    // those are reported as well. The count of special tasks comes at the end.
    EXPECT_EQ(check.Faults().back(),
              "RefData/Task: holds 1 special tasks (group 2); the first login needs at least 2");
}

TEST(RefSeasonPassList, CountsThePagesAfterTheFirstLevel) {
    // Level 0 stands outside the pages, and the rest fill pages of five, rounded up: 11 rows give
    // 10 / 5 = 2, and 7 rows give 6 / 5, so 2. One row and an empty table both give 0.
    for (const auto& [rows, pages] : {std::pair{11, 2}, {1, 0}, {16, 3}, {0, 0}, {6, 1}, {7, 2}}) {
        test::GameWorld game;
        std::string text = "[";
        for (int id = 0; id < rows; ++id) {
            // The ids run from 0 without a gap, as the levels of the pass must, and only the first
            // row goes without a comma.
            text += (id ? "," : "") + std::string("{\"ID\": ") + std::to_string(id) +
                    ", \"Points\": 100, \"FreeReward\": 5001, \"Reward\": 5002, \"Tip\": \"\"}";
        }
        game.Write("RefData/SeasonPass.json", text + "]");
        RefSeasonPassList::Instance().Init();
        EXPECT_EQ(RefSeasonPassList::Instance().Part, pages) << rows << " rows";
    }
}

TEST(RefSeasonPassList, ChecksGaplessLevelsAndRewards) {
    test::GameWorld game;
    game.Write("RefData/Reward.json", R"([
        {"ID": 5001, "RewardType": 1, "RewardParam": "50"}, {"ID": 5002, "RewardType": 2, "RewardParam": "5"},
        {"ID": 5003, "RewardType": 6, "RewardParam": "100048"}])");
    game::RefRewardList::Instance().Init();
    game.Write("RefData/SeasonPass.json", R"([
        {"ID": 0, "Points": 0, "FreeReward": 5001, "Reward": 5002, "Tip": ""},
        {"ID": 2, "Points": -5, "FreeReward": 0, "Reward": 5003, "Tip": "1"}
    ])");
    RefSeasonPassList& pass = RefSeasonPassList::Instance();
    pass.Init();
    EXPECT_EQ(pass.Get(2)->Tip, "1");
    // Lookup goes by ID, not by position: the second row is found under 2, and nothing is found
    // under 1.
    EXPECT_EQ(pass.Get(1), nullptr);
    game::TableCheck check("SeasonPass");
    pass.CheckRows(check);
    // Each bad cell of the second row gets its own fault. Points of 0 in the first row are
    // accepted, as only values below 0 are refused. The size rule concerns the whole table and
    // comes last: 1, 6 or 11 levels would fit, 2 do not.
    const std::vector<std::string> expected = {
        "RefData/SeasonPass: rows[1] (ID 2).ID: must be 1: the levels run gapless from 0 in file order",
        "RefData/SeasonPass: rows[1] (ID 2).Points: is below 0",
        "RefData/SeasonPass: rows[1] (ID 2).FreeReward: names no reward 0",
        // The pass pays in the lobby, where a passive counts for nothing.
        "RefData/SeasonPass: rows[1] (ID 2).Reward: names reward 5003, which pays a passive; this reader "
        "pays "
        "only energy, gold, diamonds, first keys, second keys, equipment, a chest, items, hero shards, a "
        "relic "
        "or hero experience",
        "RefData/SeasonPass: holds 2 levels; the pages need 5n + 1",
    };
    EXPECT_EQ(check.Faults(), expected);
}
