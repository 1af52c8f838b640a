/*
 * Tests how a monster group becomes a list of spawn regions, either by its ID or by a random draw
 * among the groups that fit a level and a family. The groups are set up so that the first monster
 * tells which normal group was drawn: 7 for group 1, 8 for group 2 and 9 for group 3. The last
 * test loads a small monster table as well, since the row check looks up the monsters that a group
 * names.
 */
#include "config/monster/ref_monster_group_list.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/monster/ref_monster_list.h"
#include "support/game_world.h"

using game::MonsterGroupType;
using game::RefMonsterGroupList;
using game::RegionId;

namespace {

// Groups 1-3 are normal (1 any element, 2 fire only, 3 chapters 1-3), 10001 tower defence.
constexpr const char* kGroups = R"([
    {"ID": 1, "Element": -1, "UnlockMin": 4, "UnlockMax": 7, "Group1": 7, "Group1Count": 3,
     "Group2": 8, "Group2Count": 0, "Group3": 9, "Group3Count": 2},
    {"ID": 2, "Element": 1, "UnlockMin": 4, "UnlockMax": 7, "Group1": 8, "Group1Count": 1},
    {"ID": 3, "Element": -1, "UnlockMin": 1, "UnlockMax": 3, "Group1": 9, "Group1Count": 4},
    {"ID": 10001, "Element": -1, "UnlockMin": 1, "UnlockMax": 9, "Group5": 7, "Group5Count": 5}
])";

// Sets the two values that the groups are matched against and leaves the other fields at their
// defaults.
game::LevelData Level(int chapter, int element) {
    game::LevelData level;
    level.Chapter = chapter;
    level.Element = element;
    return level;
}

// Loads into the shared instance and returns it. The file must be written before Init, which reads
// it.
RefMonsterGroupList& LoadGroups(test::GameWorld& game, const char* text = kGroups) {
    game.Write("RefData/MonsterGroup.json", text);
    RefMonsterGroupList::Instance().Init();
    return RefMonsterGroupList::Instance();
}

// Collects which groups can be drawn for a level, each seen through its first monster.
std::set<int> FirstMonsters(RefMonsterGroupList& groups, const game::LevelData& level,
                            MonsterGroupType type) {
    std::set<int> seen;
    // Reading front needs a list that is not empty, which holds because each group in kGroups has
    // a slot with a count. If two groups fit with even chances, 40 draws miss one of them about
    // once in 550 billion runs.
    for (int i = 0; i < 40; ++i) seen.insert(groups.GetRegionByChapter(level, type).front().MonsterId);
    return seen;
}

}  // namespace

TEST(RefMonsterGroupList, ARegionListHasOneRegionPerCountedSlot) {
    test::GameWorld game;
    RefMonsterGroupList& groups = LoadGroups(game);
    const std::vector<RegionId> regions = groups.GetRegion(1);
    // Three slots are filled in, but the one for monster 8 has a count of 0 and gives no region.
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].MonsterId, 7);
    EXPECT_EQ(regions[0].LimitCount, 3);
    EXPECT_EQ(regions[0].SpawnsTick, 1);
    EXPECT_EQ(regions[1].MonsterId, 9);
    EXPECT_EQ(regions[1].LimitCount, 2);
    // This group uses only its fifth slot, so empty slots in front of it are passed over.
    EXPECT_EQ(groups.GetRegion(10001).front().MonsterId, 7);
    // An unknown ID gives an empty list, whereas a chapter draw that nothing fits throws.
    EXPECT_TRUE(groups.GetRegion(99).empty());
}

TEST(RefMonsterGroupList, ChapterDrawsFitTheChapterTheElementAndTheFamily) {
    test::GameWorld game;
    RefMonsterGroupList& groups = LoadGroups(game);
    // Chapter 9 draws from the groups of chapter 7; element -1 fits every level.
    EXPECT_EQ(FirstMonsters(groups, Level(9, 1), MonsterGroupType::Normal), (std::set<int>{7, 8}));
    // Groups 1 and 2 both cover chapter 5, but group 2 asks for element 1 and the level has 3.
    EXPECT_EQ(FirstMonsters(groups, Level(5, 3), MonsterGroupType::Normal), (std::set<int>{7}));
    EXPECT_EQ(FirstMonsters(groups, Level(2, 3), MonsterGroupType::Normal), (std::set<int>{9}));
    // The level is the same as in the line before; the family alone moves the draw from group 3 to
    // group 10001.
    EXPECT_EQ(FirstMonsters(groups, Level(2, 3), MonsterGroupType::TD), (std::set<int>{7}));
    // The family is ID / 10000, and no row here has the 2 of TD_Follow.
    EXPECT_THROW(groups.GetRegionByChapter(Level(5, 1), MonsterGroupType::TD_Follow), std::out_of_range);
}

TEST(RefMonsterGroupList, ChecksItsRows) {
    test::GameWorld game;
    // Monster 8 is left out on purpose, so that a slot naming it is a fault.
    game.Write("RefData/Monster.json", R"([{"ID": 7}, {"ID": 9}])");
    game::RefMonsterList::Instance().Init();
    LoadGroups(game, R"([
        {"ID": 1, "Element": -1, "UnlockMin": 1, "UnlockMax": 7, "Group1": 7, "Group1Count": 3, "Group2": 9, "Group2Count": 1},
        {"ID": 30001, "Element": 6, "UnlockMin": 5, "UnlockMax": 4, "Group1": 7, "Group1Count": 1,
         "Group2": 8, "Group2Count": 2, "Group3": 7, "Group3Count": 1},
        {"ID": 2, "Element": 0, "UnlockMin": 1, "UnlockMax": 1, "Group1": 7, "Group1Count": 0},
        {"ID": 1, "Element": 0, "UnlockMin": 1, "UnlockMax": 1, "Group1": 7, "Group1Count": 1}
    ])");
    game::TableCheck check("MonsterGroup");
    RefMonsterGroupList::Instance().CheckRows(check);
    // ID 30001 gives family 3, one above the last. The row with ID 2 has just a slot with a count
    // of 0, and the repeated ID 1 is otherwise in order.
    const std::vector<std::string> expected = {
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/MonsterGroup: rows[1] (ID 30001).ID: is of no family: ID / 10000 must be 0 (normal), 1 (TD) "
        "or 2 "
        "(TD_Follow)",
        "RefData/MonsterGroup: rows[1] (ID 30001).Element: must be -1 (any) or an element from 0 to 4",
        "RefData/MonsterGroup: rows[1] (ID 30001).UnlockMax: is below UnlockMin, so the group fits no "
        "chapter",
        "RefData/MonsterGroup: rows[1] (ID 30001).Group2: names no monster 8",
        "RefData/MonsterGroup: rows[1] (ID 30001).Group3: lists monster 7 a second time",
        "RefData/MonsterGroup: rows[2] (ID 2).Group1Count: no slot has a count above 0, so the wave is empty",
        "RefData/MonsterGroup: rows[3] (ID 1).ID: repeats an earlier row, which hides it",
    };
    EXPECT_EQ(check.Faults(), expected);
}
