// The chapter, level-up and mission tables.
#include <gtest/gtest.h>

#include "config/event/ref_game_event_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/level/ref_chapter_list.h"
#include "config/level/ref_level_list.h"
#include "config/level/ref_level_up_list.h"
#include "config/level/ref_mission_config_list.h"
#include "config/monster/ref_monster_group_list.h"
#include "config/monster/ref_monster_list.h"
#include "support/game_world.h"

using game::RefChapterList;
using game::RefLevelUpList;
using game::RefMissionConfigList;

namespace {

// Chapter 1 has two levels and chapter 2 has one. The checks below measure other tables against
// these rows: they make a missing row for chapter 2 a fault, and also a mission for level 3 of
// chapter 1.
constexpr const char* kTwoChapters = R"([
    {"Id": 1, "Chapter": 1, "Level": 1}, {"Id": 2, "Chapter": 1, "Level": 2}, {"Id": 3, "Chapter": 2, "Level": 1}
])";

}  // namespace

TEST(RefChapterList, EveryChapterOfTheLevelsNeedsARow) {
    test::GameWorld game;
    game.Write("RefData/Level.json", kTwoChapters);
    // The chapter check looks up the shard item here. 3001 is present but a Material, so the row
    // naming it fails by its kind and not because the item is missing.
    game.Write("RefData/Equip.json", R"([{"Id": 11001, "TypeString": "HeroFragment"},
        {"Id": 3001, "TypeString": "Material"}])");
    game::RefEquipList::Instance().Init();
    game.Write("RefData/Chapter.json", R"([
        {"Id": 1, "ChapterHeroFragment": "11001|10", "ChapterRewardRate": 1.5},
        {"Id": 1, "ChapterHeroFragment": "9001|x"},
        {"Id": 3, "ChapterHeroFragment": "3001|5"},
        {"Id": 4, "ChapterHeroFragment": "11001"},
        {"Id": 5, "ChapterHeroFragment": "11001|0"}
    ])");
    // The levels have to be loaded before the check, which compares the chapters they name with
    // the rows of this table.
    game::RefLevelList::Instance().Init();
    RefChapterList& chapters = RefChapterList::Instance();
    chapters.Init();
    ASSERT_NE(chapters.Get(1), nullptr);
    EXPECT_FLOAT_EQ(chapters.Get(1)->ChapterRewardRate, 1.5f) << "the first row of an id wins";
    EXPECT_EQ(chapters.Get(2), nullptr);

    game::TableCheck check("Chapter");
    chapters.CheckRows(check);
    // Row 1 gives two faults, rows 2, 3 and 4 one each, and the missing chapter 2 comes last,
    // after the faults of single rows. The first row gives none, and rows 3 to 5 are not reported
    // for chapters without levels.
    ASSERT_EQ(check.Faults().size(), 6u) << ::testing::PrintToString(check.Faults());
    EXPECT_EQ(check.Faults()[0],
              "RefData/Chapter: rows[1] (Id 1).Id: repeats an earlier row, which hides it");
    // A row hidden by an earlier one is still checked in full, so its cell "9001|x" is reported
    // besides the repeated id.
    EXPECT_TRUE(check.Faults()[1].starts_with("RefData/Chapter: rows[1] (Id 1).ChapterHeroFragment: "));
    // The card flip pays the shards of the first field, as many as the second.
    EXPECT_EQ(check.Faults()[2],
              "RefData/Chapter: rows[2] (Id 3).ChapterHeroFragment: names no HeroFragment "
              "item 3001, so the card flip closes at once");
    EXPECT_EQ(check.Faults()[3],
              "RefData/Chapter: rows[3] (Id 4).ChapterHeroFragment: must be \"itemId|count\": "
              "the card flip pays that many shards");
    EXPECT_EQ(check.Faults()[4],
              "RefData/Chapter: rows[4] (Id 5).ChapterHeroFragment: pays no shards: the "
              "count must be above 0");
    EXPECT_EQ(check.Faults()[5], "RefData/Chapter: chapter 2 of RefData/Level has no row");
}

TEST(RefLevelUpList, LevelsRunFromOneWithoutGaps) {
    test::GameWorld game;
    game.Write("RefData/LevelUp.json", R"([
        {"Id": 1, "LvlUpExp": 100, "RewardDiamond": 10}, {"Id": 2, "LvlUpExp": 150}, {"Id": 4, "LvlUpExp": 200}
    ])");
    RefLevelUpList& table = RefLevelUpList::Instance();
    table.Init();
    ASSERT_NE(table.Get(1), nullptr);
    EXPECT_EQ(table.Get(1)->RewardDiamond, 10);
    // The lookup goes by id and not by place: the third row has id 4, so 3 finds nothing.
    EXPECT_EQ(table.Get(3), nullptr);
    game::TableCheck check("LevelUp");
    // The check compares each id with the row's place, counted from 1, so the third row should
    // have id 3.
    table.CheckRows(check);
    EXPECT_EQ(check.Faults(),
              std::vector<std::string>{
                  "RefData/LevelUp: rows[2] (Id 4).Id: should be 3: player levels run from 1 without gaps"});
}

TEST(RefMissionConfigList, CountsTheChaptersGoldPayingMissions) {
    test::GameWorld game;
    // The chapter is the id divided by 1000 without the rest: 1999 still belongs to chapter 1 and
    // 2000 already to chapter 2.
    game.Write("RefData/MissionConfig.json", R"([
        {"Id": 1011, "MissonType": 0, "MonsterIds": "1|2"},
        {"Id": 1012, "MissonType": 1},
        {"Id": 1021, "MissonType": 7},
        {"Id": 1022, "MissonType": 8},
        {"Id": 1999, "MissonType": 5},
        {"Id": 2000, "MissonType": 6},
        {"Id": 2011, "MissonType": 0, "MonsterIds": " "},
        {"Id": 2012, "MissonType": 0, "MonsterIds": "3"},
        {"Id": 2013, "MissonType": 2},
        {"Id": 2014, "MissonType": 3},
        {"Id": 2015, "MissonType": 4}
    ])");
    RefMissionConfigList& missions = RefMissionConfigList::Instance();
    missions.Init();
    // Kinds 1, 7 and 8 do not count. Kind 0 counts only when its MonsterIds are not blank, whereas
    // the rows of kinds 2 to 6 count here without any.
    EXPECT_EQ(missions.GetChapterGold(1), 2) << "1011 with groups and 1999 of kind 5";
    EXPECT_EQ(missions.GetChapterGold(2), 5)
        << "2000, 2012, 2013, 2014 and 2015; not the blank groups of 2011";
    EXPECT_EQ(missions.GetChapterGold(3), 0);
    ASSERT_NE(missions.Get(1012), nullptr);
    EXPECT_EQ(missions.Get(1012)->MissonType, 1);
}

TEST(RefMissionConfigList, ChecksReportBrokenRows) {
    test::GameWorld game;
    // The mission check follows references into levels, monster groups, monsters and events. All
    // four tables are loaded first, or rows without fault would be reported for naming things that
    // do not exist.
    game.Write("RefData/Level.json", kTwoChapters);
    game::RefLevelList::Instance().Init();
    // Waves 1 and 2, the boss 101 and the plain monster 5, and event 1.
    game.Write("RefData/MonsterGroup.json", R"([{"ID": 1}, {"ID": 2}])");
    game::RefMonsterGroupList::Instance().Init();
    game.Write("RefData/Monster.json", R"([{"ID": 101, "Type": 1}, {"ID": 5, "Type": 0}])");
    game::RefMonsterList::Instance().Init();
    game.Write("RefData/GameEvent.json", R"([{"ID": 1, "Type": 1}])");
    game::RefGameEventList::Instance().Init();
    game.Write("RefData/MissionConfig.json", R"([
        {"Id": 1011, "MissonType": 0, "MonsterIds": "1|2", "SpawnTime": "0.5|1"},
        {"Id": 1012, "MissonType": 8, "MissionParam": "0|1|6"},
        {"Id": 1021, "MissonType": 4, "MissionParam": "0|1:2"},
        {"Id": 1022, "MissonType": 1, "MissionParam": "1|2|3", "MonsterIds": "a", "SpawnTime": "2"},
        {"Id": 1031, "MissonType": 2, "MissionParam": "30"},
        {"Id": 1010, "MissonType": 6},
        {"Id": 2011, "MissonType": 3, "MissionParam": ""},
        {"Id": 1011, "MissonType": 0},
        {"Id": 1013, "MissonType": 0, "MonsterIds": "1|7"},
        {"Id": 1014, "MissonType": 4, "MissionParam": "5|1:2:3"},
        {"Id": 1015, "MissonType": 4, "MissionParam": "9|1:2:3"},
        {"Id": 1016, "MissonType": 4, "MissionParam": "101|1:2:3"}
    ])");
    RefMissionConfigList& missions = RefMissionConfigList::Instance();
    missions.Init();
    game::TableCheck check("MissionConfig");
    missions.CheckRows(check);
    const std::vector<std::string>& faults = check.Faults();
    // Twelve rows give 13 faults in row order. The first row and the last, which names boss 101,
    // give none; rows 1, 3 and 5 give two each, since one fault does not end the check of a row.
    ASSERT_EQ(faults.size(), 13u) << ::testing::PrintToString(faults);
    // Event 0 draws one at random; 6 has no row.
    EXPECT_EQ(faults[0], "RefData/MissionConfig: rows[1] (Id 1012).MissionParam: names no event 6");
    // 1012 is 1 × 1000 + 1 × 10 + 2, the second mission of level 1, but an event must stand at
    // place 1.
    EXPECT_EQ(faults[1],
              "RefData/MissionConfig: rows[1] (Id 1012).MissonType: an event row must be its level's first, "
              "so one at most");
    EXPECT_TRUE(
        faults[2].starts_with("RefData/MissionConfig: rows[2] (Id 1021).MissionParam: vector \"1:2\""));
    EXPECT_TRUE(faults[3].starts_with("RefData/MissionConfig: rows[3] (Id 1022).MonsterIds: "));
    // The cell holds the single number 2, but the check wants both ends of the range.
    EXPECT_EQ(faults[4], "RefData/MissionConfig: rows[3] (Id 1022).SpawnTime: must be \"min|max\" seconds");
    // 1031 is 1 × 1000 + 3 × 10 + 1, and chapter 1 has only levels 1 and 2.
    EXPECT_EQ(faults[5],
              "RefData/MissionConfig: rows[4] (Id 1031).Id: names level 3 of chapter 1, which has no row");
    // 1010 would be place 10 of level 0, which no level is.
    EXPECT_EQ(
        faults[6],
        "RefData/MissionConfig: rows[5] (Id 1010).Id: must be chapter × 1000 + level × 10 + place (1 to 10)");
    EXPECT_EQ(faults[7],
              "RefData/MissionConfig: rows[5] (Id 1010).MissonType: must be -1, 0, 1, 2, 3, 4 or 8");
    EXPECT_TRUE(faults[8].starts_with("RefData/MissionConfig: rows[6] (Id 2011).MissionParam: "));
    // This second 1011 has kind 0 and no MonsterIds, yet the repeated id is its only fault: an
    // empty group list is allowed.
    EXPECT_EQ(faults[9],
              "RefData/MissionConfig: rows[7] (Id 1011).Id: repeats an earlier row, which hides it");
    // Group 1 exists and passes; the fault names just the entry that has no row.
    EXPECT_EQ(faults[10], "RefData/MissionConfig: rows[8] (Id 1013).MonsterIds: names no monster group 7");
    // A kind 4 parameter is a monster id and a position of three numbers joined by ':'. Monster 5
    // exists but has Type 0, which gives another fault than the unknown monster 9 below.
    EXPECT_EQ(
        faults[11],
        "RefData/MissionConfig: rows[9] (Id 1014).MissionParam: names monster 5, which is no boss (Type 1)");
    EXPECT_EQ(faults[12], "RefData/MissionConfig: rows[10] (Id 1015).MissionParam: names no monster 9");
}
