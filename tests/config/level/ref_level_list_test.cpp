/*
 * Loads level tables from JSON text and checks how they index levels by chapter, draw and list
 * rewards, move a finished player on and report broken rows. The tests get their table through
 * LoadLevels, which writes the file and runs Init. Init also reads the saved progress and may
 * rewrite it, so a test sets its preferences before loading. CheckRows follows references into the
 * reward table and the global params, which therefore have to be in place before it runs.
 */
#include "config/level/ref_level_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/reward/ref_reward_list.h"
#include "support/game_world.h"
#include "support/log_guard.h"

using game::LevelData;
using game::RefLevelList;

namespace {

/// A level row as JSON: the given members, and quiet defaults for the cells that checks parse.
std::string Row(const std::string& members) {
    std::string row = "{" + members;
    for (const char* cell : {"ResName", "RoleStartPos", "CamStartPos", "DropEquip_New", "DropMat_New"}) {
        // A cell that the caller has given, found by its quoted name, gets no default, or the JSON
        // object would hold the same key twice.
        if (members.find('"' + std::string(cell) + '"') != std::string::npos) continue;
        const bool named = std::string(cell) == "ResName";
        const bool pair = std::string(cell).starts_with("Drop");
        // The defaults have the shapes that CheckRows parses: a scene name with an underscore,
        // pairs for the two drop cells and three components for the positions. A check test thus
        // sees only the faults that it puts in itself.
        row += ", \"" + std::string(cell) + "\": \"" + (named ? "Meadow_1" : pair ? "0|0" : "0|0|0") + "\"";
    }
    return row + "}";
}

// Two chapters; row -1 and row 0 stand outside them, and the last row is not the largest id.
const std::string kLevels = "[" + Row(R"("Id": 0, "Chapter": 1)") + "," + Row(R"("Id": 1, "Chapter": 1)") +
                            "," + Row(R"("Id": -1, "Chapter": 1)") + "," + Row(R"("Id": 2, "Chapter": 1)") +
                            "," + Row(R"("Id": 9, "Chapter": 2)") + "," + Row(R"("Id": 3, "Chapter": 2)") +
                            "," + Row(R"("Id": 4, "Chapter": 2)") + "]";
// Chapter 2 begins below the levels of chapter 1.
const std::string kLowerNextChapter =
    "[" + Row(R"("Id": 5, "Chapter": 1)") + "," + Row(R"("Id": 6, "Chapter": 1)") + "," +
    Row(R"("Id": 2, "Chapter": 2)") + "," + Row(R"("Id": 7, "Chapter": 2)") + "]";

RefLevelList& LoadLevels(test::GameWorld& game, const std::string& text = kLevels) {
    game.Write("RefData/Level.json", text);
    RefLevelList::Instance().Init();
    return RefLevelList::Instance();
}

}  // namespace

TEST(RefLevelList, IndexesChaptersByPlaceInFileOrder) {
    test::GameWorld game;
    RefLevelList& levels = LoadLevels(game);
    EXPECT_EQ(levels.GetChapterCount(), 2);
    // Chapter 1 has four rows in the file, but those with ids 0 and -1 take no place, which leaves
    // 2.
    EXPECT_EQ(levels.GetLevelCount(1), 2);
    EXPECT_EQ(levels.GetLevelCount(2), 3);
    EXPECT_EQ(levels.GetLevelCount(3), 0);
    EXPECT_EQ(levels.LastLevel(), 4) << "the last qualifying row, not the largest id";

    ASSERT_NE(levels.Get(0), nullptr) << "rows of id 0 or below are found by id";
    ASSERT_NE(levels.Get(-1), nullptr);
    // Places count from 1, so 0 finds nothing, and neither does a place past the end.
    EXPECT_EQ(levels.Get(1, 0), nullptr);
    ASSERT_NE(levels.Get(1, 1), nullptr);
    EXPECT_EQ(levels.Get(1, 1)->Id, 1);
    EXPECT_EQ(levels.Get(1, 2)->Id, 2);
    EXPECT_EQ(levels.Get(1, 3), nullptr);
    // Places follow the file, where chapter 2 lists 9, 3 and 4, so its third level is id 4. The
    // ids are not sorted.
    EXPECT_EQ(levels.Get(2, levels.GetLevelCount(2))->Id, 4);
    EXPECT_EQ(levels.Get(3, 1), nullptr);
    EXPECT_EQ(levels.Get(1, 1), levels.Get(1)) << "the index holds the table's own rows";
}

TEST(RefLevelList, ChapterIconIsTheSceneNameUpToItsFirstUnderscore) {
    LevelData row;
    row.ResName = "Meadow_12";
    EXPECT_EQ(row.ChapterIconName(), "Meadow");
    row.ResName = "Frost_Cave_3";
    EXPECT_EQ(row.ChapterIconName(), "Frost");
}

TEST(RefLevelList, LoadingMovesAFinishedPlayerOntoNewChapters) {
    struct Case {
        const char* name;
        // Held by reference, so the string must outlive the case; both tables used here are
        // constants of the namespace.
        const std::string& table;
        int gameClear;
        int current;
        int expectedClear;
        int expectedLevel;
    };
    // In kLevels the last level is 4, so a player who finished there stays finished. One who
    // finished level 2, the end of chapter 1, moves to 9, the first row of chapter 2, and the flag
    // clears. In kLowerNextChapter the next chapter begins at id 2; the player at 5 is already
    // beyond it, so only the flag changes and progress does not go back.
    const Case cases[] = {
        {"not finished", kLevels, 0, 1, 0, 1},
        {"finished at the last level", kLevels, 1, 4, 1, 4},
        {"finished before new levels", kLevels, 1, 2, 0, 9},
        {"already past the next chapter's first level", kLowerNextChapter, 1, 5, 0, 5},
        // Without a row, or without a next chapter, there is nowhere to go: the flag clears only.
        {"finished on a level without row", kLevels, 1, -3, 0, -3},
        {"finished in the last chapter", kLevels, 1, 3, 0, 3},
    };
    for (const Case& c : cases) {
        test::GameWorld game;
        // Both keys are set before the load, because loading the table is what applies the move.
        game::PrefKey_GameClear.Set(c.gameClear);
        game::PrefKey_CurrentLevel.Set(c.current);
        LoadLevels(game, c.table);
        EXPECT_EQ(game::PrefKey_GameClear.Get(), c.expectedClear) << c.name;
        EXPECT_EQ(game::PrefKey_CurrentLevel.Get(), c.expectedLevel) << c.name;
    }
}

TEST(RefLevelList, CountsDrawByWeight) {
    test::GameWorld game;
    // A range reads min_max_weight and a count entry count;weight. For level 1 the count 2 has all
    // the weight, and the range 7_7 holds one id, so the result is 7, 7 at each draw.
    RefLevelList& levels = LoadLevels(
        game, "[" + Row(R"("Id": 1, "Chapter": 1, "DropReward": "7_7_1", "DropCount": "2;1|3;0")") + "," +
                  Row(R"("Id": 2, "Chapter": 1, "DropReward": "7_7_1", "DropCount": "4;0|3;0")") + "," +
                  Row(R"("Id": 3, "Chapter": 1, "DropReward": "", "DropCount": "1;1")") + "]");
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(levels.GetReward(1), (std::vector<int>{7, 7})) << "a count of weight 0 is never drawn";
    }
    EXPECT_EQ(levels.GetReward(2).size(), 4u) << "with all weights 0 the first count holds";
    // Level 3 has a count of 1 but no range to draw from, so nothing drops. An unknown level, and
    // a level without boss cells, give an empty list as well.
    EXPECT_TRUE(levels.GetReward(3).empty());
    EXPECT_TRUE(levels.GetReward(99).empty());
    EXPECT_TRUE(levels.GetRewardBoss(1).empty());
}

TEST(RefLevelList, RangesDrawIdsFromMinToMaxIncluded) {
    test::GameWorld game;
    // The doubled ';' leaves an empty entry between two ranges, which is passed over.
    RefLevelList& levels = LoadLevels(
        game,
        "[" + Row(R"("Id": 1, "Chapter": 1, "DropReward": "10_12_1;;50_50_0", "DropCount": "30;1")") + "," +
            Row(R"("Id": 2, "Chapter": 1, "BossDropReward": "9_5_1;5_5_1", "BossDropCount": "40;1")") + "]");
    std::map<int, int> seen;
    for (int id : levels.GetReward(1)) ++seen[id];
    // If the ids are equally likely, 30 draws miss one of the three with a chance of about 3 ×
    // (2/3)³⁰, roughly 1 in 60,000.
    EXPECT_EQ(seen.size(), 3u) << "ids 10, 11 and 12; the range of weight 0 never";
    EXPECT_TRUE(seen.contains(10) && seen.contains(12));

    // A range whose max is below its min holds no id: its draws give nothing, the others 5.
    const std::vector<int> boss = levels.GetRewardBoss(2);
    // Both ranges have weight 1, so about half of the 40 draws fall on 9_5 and add nothing. The
    // result can thus be shorter than the drawn count, and callers must not rely on its size.
    EXPECT_LT(boss.size(), 40u);
    EXPECT_GT(boss.size(), 0u);
    for (int id : boss) EXPECT_EQ(id, 5);
}

TEST(RefLevelList, ChapterRewardListsHoldEachIdOnce) {
    test::GameWorld game;
    RefLevelList& levels = LoadLevels(
        game, "[" + Row(R"("Id": 1, "Chapter": 1, "DropReward": "3_5_1", "BossDropReward": "8_8_2",
                         "ShowReward": "20_21")") +
                  "," + Row(R"("Id": 2, "Chapter": 1, "DropReward": "4_6_1;1_1_1", "ShowReward": "21_22")") +
                  "]");
    // Ids stand in the order in which they first appear, not sorted: level 1 gives 3, 4, 5 and its
    // boss 8, then level 2 adds 6 from 4_6 and 1 from 1_1.
    EXPECT_EQ(levels.GetChapterRewardsAll(1), (std::vector<int>{3, 4, 5, 8, 6, 1}));
    // The same walk without the boss ranges, so 8 is missing.
    EXPECT_EQ(levels.GetChapterRewardsNormal(1), (std::vector<int>{3, 4, 5, 6, 1}));
    // This list comes from ShowReward, whose ranges have no weight: 20_21 and 21_22 share 21,
    // which is listed once.
    EXPECT_EQ(levels.GetChapterRewards(1), (std::vector<int>{20, 21, 22}));
    EXPECT_TRUE(levels.GetChapterRewardsAll(2).empty());
}

TEST(RefLevelList, ChapterNormalRewardComesFromTheLastLevel) {
    test::GameWorld game;
    RefLevelList& levels =
        LoadLevels(game, "[" + Row(R"("Id": 1, "Chapter": 1, "DropReward": "1_1_1")") + "," +
                             Row(R"("Id": 2, "Chapter": 1, "DropReward": "6_6_1")") + "," +
                             Row(R"("Id": 3, "Chapter": 2, "DropReward": "9_8_1")") + "]");
    // Level 2 ends chapter 1, so its range 6_6 decides; the range 1_1 of level 1 plays no part.
    EXPECT_EQ(levels.GetChapterRewardNormalRandom(1), 6);
    // The guard has to exist before the draws that log this error. Both failing draws return 0 and
    // log it once each, hence the count of 2.
    test::ExpectError fault("普通掉落配置出错请检查！");
    EXPECT_EQ(levels.GetChapterRewardNormalRandom(2), 0) << "a range without ids";
    EXPECT_EQ(levels.GetChapterRewardNormalRandom(7), 0) << "a chapter without levels";
    EXPECT_EQ(fault.Count(), 2);
}

TEST(RefLevelList, ChecksReportBrokenRows) {
    test::GameWorld game;
    // No level has id 40, which brings the last of the expected faults. No rewards are written, so
    // the range 1_2 of row 2 points at nothing.
    game.Write("ScriptableObjectData/global.json", R"({"UnlockEndLess": 40})");
    RefLevelList& levels = LoadLevels(
        game,
        "[" + Row(R"("Id": 0, "Chapter": 1, "ResName": "Meadow", "LevelDifficultyIncrease": 0.5,
                     "LevelDifficultyIncreaseDmg": 1)") +
            "," + Row(R"("Id": 1, "Chapter": 1, "Level": 1, "DropReward": "1_2", "DropCount": "1")") + "," +
            Row(R"("Id": 2, "Chapter": 1, "Level": 3, "RoleStartPos": "0|0", "DropReward": "1_2_1", "DropCount": "1;1",
                   "DropEquip_New": "2|1")") +
            "," + Row(R"("Id": 4, "Chapter": 3, "Level": 1, "Exceed": 120)") + "]");
    game::TableCheck check("Level");
    levels.CheckRows(check);
    // The whole list is compared, so order counts: first the faults found row by row, then those
    // of the chapters' structure, then the global params. A malformed range, such as 1_2 without a
    // weight in row 1, is not followed to its rewards, and for row 2 just the first missing reward
    // of the range is named.
    const std::vector<std::string> expected = {
        "RefData/Level: rows[0] (Id 0).ResName: of the tutorial row must contain \"_Guide\"",
        "RefData/Level: rows[0] (Id 0).ResName: has no \"_\" before which the chapter icon is named",
        "RefData/Level: rows[1] (Id 1).DropReward: range \"1_2\" has 2 of its 3 numbers",
        "RefData/Level: rows[1] (Id 1).DropCount: count entry \"1\" has no weight after ';'",
        "RefData/Level: rows[2] (Id 2).RoleStartPos: vector \"0|0\" has 2 of its 3 components",
        "RefData/Level: rows[2] (Id 2).DropEquip_New: rate must be from 0 to 1 per kill",
        "RefData/Level: rows[2] (Id 2).DropReward: range 1_2 names no reward 1",
        "RefData/Level: rows[3] (Id 4).Id: should be 3: the next level is the id + 1",
        "RefData/Level: rows[3] (Id 4).Exceed: is a percentage: at most 100",
        "RefData/Level: chapters must run from 1 without gaps: chapter 3 stands where 2 belongs",
        "RefData/Level: rows[2] (Id 2).Level: should be 2, the row's place in its chapter",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/Level: rows[3] (Id 4).DropReward: is empty on the chapter's last level, which supplies its "
        "drops",
        "RefData/Level: ScriptableObjectData/global: UnlockEndLess 40 names no level",
    };
    EXPECT_EQ(check.Faults(), expected);
}

TEST(RefLevelList, ChecksTheRewardsItsRangesAndListsName) {
    test::GameWorld game;
    // Level 1 exists, so the params add no fault here.
    game.Write("ScriptableObjectData/global.json", R"({"UnlockEndLess": 1})");
    // Gold, energy, a passive, a weapon, a relic and a timed task's row.
    game.Write("RefData/Reward.json", R"([
        {"ID": 5001, "RewardType": 1, "RewardParam": "50"}, {"ID": 5023, "RewardType": 0, "RewardParam": "5"},
        {"ID": 5006, "RewardType": 6, "RewardParam": "100048"}, {"ID": 5041, "RewardType": 5, "RewardParam": "10001"},
        {"ID": 5066, "RewardType": 10, "RewardParam": "1001"}, {"ID": 23001, "RewardType": 1, "RewardParam": "500"}])");
    // The rewards are loaded before the check, which looks up every named id and what it pays.
    game::RefRewardList::Instance().Init();
    RefLevelList& levels = LoadLevels(
        game, "[" + Row(R"("Id": 0, "Chapter": 1, "ResName": "Meadow_Guide", "LevelDifficultyIncrease": 0.5,
                         "LevelDifficultyIncreaseDmg": 1)") +
                  "," + Row(R"("Id": 1, "Chapter": 1, "Level": 1, "DropReward": "5001_5001_1;5041_5041_1",
                         "DropCount": "1;1", "BossDropReward": "5023_5023_1", "BossDropCount": "1;1",
                         "ShowReward": "5001_5002", "PassReward": "5001;5006")") +
                  "," + Row(R"("Id": 2, "Chapter": 1, "Level": 2, "DropReward": "5041_5041_1;5001_5001_1",
                         "DropCount": "1;1", "ShowReward": "5066_5066;5041_5039", "PassReward": "5066;23001")") +
                  "]");
    game::TableCheck check("Level");
    levels.CheckRows(check);
    // Which rewards are allowed depends on who reads the cell. Gold 5001 passes in DropReward of
    // level 1 but not of level 2, the chapter's last. Reward 23001 pays gold too, which PassReward
    // accepts, and is refused only for being a task's row. In ShowReward, 5041_5039 is reported
    // because its max lies below its min.
    const std::vector<std::string> expected = {
        // The result panel pays gold, but neither energy nor a range's missing reward.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/Level: rows[1] (Id 1).BossDropReward: range 5023_5023 names reward 5023, which pays energy; "
        "this reader pays only gold, diamonds, equipment, a passive or a relic",
        "RefData/Level: rows[1] (Id 1).ShowReward: range 5001_5002 names no reward 5002",
        // The chapter-clear window pays in the lobby, where a passive counts for nothing.
        "RefData/Level: rows[1] (Id 1).PassReward: names reward 5006, which pays a passive; this reader pays "
        "only energy, gold, diamonds, first keys, second keys, equipment, a chest, items, hero shards, a "
        "relic "
        "or hero experience",
        // A monster's drop comes from the chapter's last level: an item or a relic.
        "RefData/Level: rows[2] (Id 2).DropReward: range 5001_5001 names reward 5001, which pays gold; this "
        "reader pays only equipment or a relic",
        "RefData/Level: rows[2] (Id 2).ShowReward: range 5041_5039 holds no id",
        "RefData/Level: rows[2] (Id 2).PassReward: names reward 23001, a timed task's row, which the task "
        "window rewrites in place",
    };
    EXPECT_EQ(check.Faults(), expected);
}
