/*
 * Tests how the regions of a wave turn into spawned monsters, how bosses are drawn, how health is
 * totalled and what the row check reports. A pick lowers the count in the caller's region list,
 * and the shared table remembers a running streak and the last boss family. One call therefore
 * changes what the next returns, and the order of calls within a test matters. Health also depends
 * on the scaling source that is connected at the time.
 */
#include "config/monster/ref_monster_list.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/level/ref_mission_config_list.h"
#include "config/monster/monster_scaling.h"
#include "config/monster/ref_ai_action_list.h"
#include "support/game_world.h"
#include "support/log_guard.h"

using game::MonsterData;
using game::RefMonsterList;
using game::RegionId;

namespace {

// Monster 1 falls back, 2000 comes late; 101-104 are bosses of two families (the boss 104 is
// made of the parts 11 and 12); 13 names itself as its part.
constexpr const char* kMonsters = R"([
    {"ID": 1, "Name": "Zombie", "Type": 0, "Hp": 10, "TopHp": 20, "Model": "Gloop"},
    {"ID": 7, "Name": "Spitter", "Type": 0, "Hp": 30, "TopHp": 40, "Model": "Rattler"},
    {"ID": 8, "Name": "Hopper", "Type": 0, "Hp": 5, "TopHp": 50, "Model": "Squire"},
    {"ID": 2000, "Name": "Late", "Type": 0, "Hp": 7, "TopHp": 7, "Model": "Gloop"},
    {"ID": 101, "Name": "Orc", "Type": 1, "Hp": 100, "TopHp": 100, "Model": "Orc1"},
    {"ID": 102, "Name": "Orc red", "Type": 1, "Hp": 100, "TopHp": 100, "Model": "Orc2"},
    {"ID": 103, "Name": "Mage", "Type": 1, "Hp": 100, "TopHp": 100, "Model": "Mage3"},
    {"ID": 104, "Name": "Golem", "Type": 1, "Hp": 100, "TopHp": 100, "Model": "Mage5", "Extend": "11|12"},
    {"ID": 11, "Name": "Left hand", "Type": 5, "Hp": 10, "TopHp": 10, "Model": "Gloop"},
    {"ID": 12, "Name": "Right hand", "Type": 0, "Hp": 20, "TopHp": 20, "Model": "Gloop"},
    {"ID": 13, "Name": "Loop", "Type": 0, "Hp": 20, "TopHp": 20, "Model": "Gloop", "Extend": "13"}
])";

// Loads the rows into the shared instance and returns it; a test that needs other monsters passes
// its own text.
RefMonsterList& LoadMonsters(test::GameWorld& game, const char* text = kMonsters) {
    game.Write("RefData/Monster.json", text);
    RefMonsterList::Instance().Init();
    return RefMonsterList::Instance();
}

// Shows what a pick has charged, since picks change the regions of the list they are given.
std::vector<int> Counts(const std::vector<RegionId>& regions) {
    std::vector<int> counts;
    counts.reserve(regions.size());
    for (const RegionId& region : regions) counts.push_back(region.LimitCount);
    return counts;
}

// Reports the values a test puts into its public fields, so the scaling can be changed between two
// calls without connecting again.
class FixedScaling : public game::MonsterScalingSource {
public:
    std::optional<game::ScalingLevel> level;
    game::DifficultySettings settings;
    std::optional<game::ScalingLevel> CurrentLevel() const override { return level; }
    game::DifficultySettings Difficulty() const override { return settings; }
};

}  // namespace

TEST(RefMonsterList, GetByGroupTakesTheLateMonsterOnlyWhenNothingEarlierIsLeft) {
    test::GameWorld game;
    RefMonsterList& monsters = LoadMonsters(game);

    // A region holds the monster, the spawns it has left and the length of its streak, so this is
    // two single spawns of 7 and one of 2000.
    std::vector<RegionId> regions = {{7, 2, 1}, {2000, 1, 1}};
    std::vector<int> spawned;
    spawned.reserve(4);
    // Monster 7 goes from 2 to 0, then 2000 from 1 to 0. The fourth pick finds nothing left and
    // gives monster 1 without charging a region.
    for (int i = 0; i < 4; ++i) spawned.push_back(monsters.GetByGroup(regions)->ID);
    EXPECT_EQ(spawned, (std::vector<int>{7, 7, 2000, 1}));
    EXPECT_EQ(Counts(regions), (std::vector<int>{0, 0}));

    // Listed first, the late monster is a candidate beside the others.
    std::set<int> seen;
    for (int round = 0; round < 20; ++round) {
        // Built anew in each round, because a pick uses up its counts.
        std::vector<RegionId> first = {{2000, 1, 1}, {7, 2, 1}};
        seen.insert(monsters.GetByGroup(first)->ID);
    }
    EXPECT_EQ(seen, (std::set<int>{7, 2000}));
}

TEST(RefMonsterList, SpentRegionsGiveMonsterOneAndKeepTheirCounts) {
    test::GameWorld game;
    RefMonsterList& monsters = LoadMonsters(game);
    std::vector<RegionId> regions = {{7, 0, 1}, {8, 0, 1}};
    EXPECT_EQ(monsters.GetByGroup(regions)->ID, 1);
    EXPECT_EQ(Counts(regions), (std::vector<int>{0, 0}));
    // For the same spent list Get returns null where GetByGroup falls back to monster 1, so a
    // caller of Get has to test the result.
    EXPECT_EQ(monsters.Get(regions), nullptr);

    // A picked monster without a row falls back to monster 1 too.
    std::vector<RegionId> unknown = {{55, 1, 1}};
    EXPECT_EQ(monsters.GetByGroup(unknown)->ID, 1);
}

TEST(RefMonsterList, AMonsterInTwoRegionsChargesTheRegionThatHasSpawnsLeft) {
    test::GameWorld game;
    RefMonsterList& monsters = LoadMonsters(game);

    // The first region of monster 7 is spent; charging it would make it unlimited.
    std::vector<RegionId> regions = {{7, 0, 1}, {7, 2, 1}};
    EXPECT_EQ(monsters.GetByGroup(regions)->ID, 7);
    // A count of -1 means unlimited, so lowering the spent 0 once more would turn that region
    // endless.
    EXPECT_EQ(Counts(regions), (std::vector<int>{0, 1}));
    EXPECT_EQ(monsters.Get(regions)->ID, 7);
    EXPECT_EQ(Counts(regions), (std::vector<int>{0, 0}));
    EXPECT_EQ(monsters.GetByGroup(regions)->ID, 1);
    EXPECT_EQ(Counts(regions), (std::vector<int>{0, 0}));
}

TEST(RefMonsterList, AStreakRepeatsItsMonsterAndCarriesOver) {
    test::GameWorld game;
    RefMonsterList& monsters = LoadMonsters(game);
    // Both regions have a streak of 3 and either may come first, so the test compares the picks
    // with each other and not with a fixed ID.
    std::vector<RegionId> regions = {{7, 10, 3}, {8, 10, 3}};
    const int first = monsters.GetByGroup(regions)->ID;
    EXPECT_EQ(monsters.GetByGroup(regions)->ID, first);
    EXPECT_EQ(monsters.GetByGroup(regions)->ID, first);
    ASSERT_TRUE(monsters.LastRegion());
    // The remembered region counts what is left of the streak, not of the wave: 3 picks of 3 leave
    // 0, while the wave's own count started at 10.
    EXPECT_EQ(monsters.LastRegion()->LimitCount, 0);

    // A streak that is not over goes on in the next wave, whatever that wave lists.
    std::vector<RegionId> streak = {{7, 10, 2}};
    // Uses one of the two spawns of the streak, so one is still owed when the next list comes.
    monsters.GetByGroup(streak);
    std::vector<RegionId> other = {{8, 5, 1}};
    EXPECT_EQ(monsters.GetByGroup(other)->ID, 7);
    // The spawn came from the old streak, so the new wave is not charged for it.
    EXPECT_EQ(Counts(other), (std::vector<int>{5}));
}

TEST(RefMonsterList, UnlimitedRegionsNeverRunOut) {
    test::GameWorld game;
    RefMonsterList& monsters = LoadMonsters(game);
    std::vector<RegionId> regions = {{7, RegionId::kUnlimited, 1}};
    for (int i = 0; i < 30; ++i) EXPECT_EQ(monsters.Get(regions)->ID, 7);
    EXPECT_EQ(Counts(regions), (std::vector<int>{-1}));
    // The total is count times Hp, and an unlimited region enters with its count of -1: -1 × 30.
    EXPECT_EQ(monsters.GetMaxHp(regions), -30);

    std::vector<RegionId> wave = {{7, 2, 1}, {8, 3, 1}, {55, 4, 1}};
    // The sum takes Hp and not TopHp, which gives 60 + 15 = 75. Monster 55 has no row and adds
    // nothing.
    EXPECT_EQ(monsters.GetMaxHp(wave), 2 * 30 + 3 * 5);
    EXPECT_EQ(monsters.GetMaxHp({}), 0);
}

TEST(RefMonsterList, GetByHpTakesOnlyMonstersWhoseRangeHoldsTheHealth) {
    test::GameWorld game;
    RefMonsterList& monsters = LoadMonsters(game);
    std::vector<RegionId> regions = {{7, 5, 1}, {8, 5, 1}};
    // Health 45 lies above the 30 to 40 of monster 7 and within the 5 to 50 of monster 8. Four
    // picks bring the count of 8 from 5 to 1.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(monsters.GetByHp(45, regions)->ID, 8);
    EXPECT_EQ(Counts(regions), (std::vector<int>{5, 1}));
    // No range reaches 60, and unlike GetByGroup this pick has no fallback monster.
    EXPECT_EQ(monsters.GetByHp(60, regions), nullptr);
}

TEST(RefMonsterList, BossPicksAvoidTheLastModelFamily) {
    test::GameWorld game;
    RefMonsterList& monsters = LoadMonsters(game);
    // Starts empty, so the first pick passes whichever family it has.
    std::string family;
    for (int i = 0; i < 30; ++i) {
        const MonsterData& boss = monsters.GetRandomBoss(true);
        EXPECT_EQ(boss.Type, MonsterData::kBossType);
        // The family is the model name without its number: Orc1 and Orc2 are both Orc, Mage3 and
        // Mage5 both Mage.
        const std::string now = RefMonsterList::ModelFamily(boss.Model);
        EXPECT_NE(now, family) << "pick " << i;
        family = now;
        EXPECT_EQ(monsters.LastModel(), now);
    }
    // Takes a monster ID and remembers the family of its model, Orc1 giving Orc.
    monsters.SetExcludeModel(101);
    EXPECT_EQ(monsters.LastModel(), "Orc");
    EXPECT_EQ(RefMonsterList::ModelFamily(monsters.GetRandomBoss(true).Model), "Mage");
    // The pick before has put Mage in place of Orc as the family to avoid, so with two families
    // the picks alternate.
    EXPECT_EQ(RefMonsterList::ModelFamily(monsters.GetRandomBoss(true).Model), "Orc");

    // Without excludeLast every boss may come and the family to avoid stays.
    monsters.SetExcludeModel(101);
    std::set<int> seen;
    // If the four bosses are equally likely, 60 picks miss one of them about once in eight million
    // runs.
    for (int i = 0; i < 60; ++i) seen.insert(monsters.GetRandomBoss(false).ID);
    EXPECT_EQ(seen, (std::set<int>{101, 102, 103, 104}));
    EXPECT_EQ(monsters.LastModel(), "Orc");
}

TEST(RefMonsterList, TheSecondBossPickLeavesOutBossesThatMissionsName) {
    test::GameWorld game;
    RefMonsterList& monsters = LoadMonsters(game);
    // The boss is the number before the first bar, and only the rows of type 4 count here. So 103
    // stays in the draw, the 0 adds nothing, and 101, named twice, is listed once.
    game.Write("RefData/MissionConfig.json", R"([
        {"Id": 1011, "MissonType": 4, "MissionParam": "101|0:0:0"},
        {"Id": 1012, "MissonType": 0, "MissionParam": "103"},
        {"Id": 1013, "MissonType": 4, "MissionParam": "0|1:1:1"},
        {"Id": 1014, "MissonType": 4, "MissionParam": "104"},
        {"Id": 1015, "MissonType": 4, "MissionParam": "101"}
    ])");
    game::RefMissionConfigList::Instance().Init();
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) seen.insert(monsters.GetRandomBoss2(false).ID);
    EXPECT_EQ(seen, (std::set<int>{102, 103}));
    EXPECT_EQ(monsters.ExcludeList(), (std::vector<int>{101, 104}));

    // The list is built once; and with excludeLast the family is avoided as well.
    game::RefMissionConfigList::Instance().InitLogout();
    monsters.SetExcludeModel(102);
    // Missions leave 102 and 103, and avoiding Orc leaves 103. That pick makes Mage the family to
    // avoid, so the next one must be 102.
    EXPECT_EQ(monsters.GetRandomBoss2(true).ID, 103);
    EXPECT_EQ(monsters.GetRandomBoss2(true).ID, 102);
}

TEST(RefMonsterList, NoBossRaisesAnError) {
    test::GameWorld game;
    RefMonsterList& monsters = LoadMonsters(game, R"([{"ID": 1, "Type": 0, "Hp": 1, "TopHp": 1}])");
    // With no boss in the table the draw throws, even though nothing is to be avoided.
    EXPECT_THROW(monsters.GetRandomBoss(false), std::out_of_range);
}

TEST(RefMonsterList, CombinedBossesAndTheirHealth) {
    test::GameWorld game;
    RefMonsterList& monsters = LoadMonsters(game);
    // What makes a boss combined is a list of parts in Extend, which 104 has and 101 lacks.
    EXPECT_TRUE(monsters.isCombineBoss(104));
    EXPECT_FALSE(monsters.isCombineBoss(101));
    EXPECT_THROW(monsters.isCombineBoss(999), std::out_of_range);

    // Outside a fight every body counts its TopHp.
    EXPECT_EQ(monsters.GetSubHpTotal(104), 130);

    FixedScaling scaling;
    game::MonsterScaling::Current().Connect(&scaling);
    scaling.level = game::ScalingLevel{1.5f, 3};
    scaling.settings = {0.25f, 1.5f};
    // Each body: ceil(1.5 × ((1.5 + 0.25 × 2) × TopHp)).
    EXPECT_EQ(monsters.GetSubHpTotal(104), 300 + 30 + 60);

    // Single floats: 1.2f × 100 is a little above 120.
    scaling.level = game::ScalingLevel{1.2f, 1};
    // With 1 as the second number of the level, 0.1 is multiplied by 0 and drops out. What is left
    // is the product just above 120, which rounding up turns into 121.
    scaling.settings = {0.1f, 1.0f};
    EXPECT_EQ(monsters.GetSubHpTotal(101), 121);

    // Monster 13 is its own part, so following Extend would never end; the total throws instead.
    EXPECT_THROW(monsters.GetSubHpTotal(13), std::out_of_range);
    // The source is a local of this test, so it is disconnected before it goes out of scope. The
    // checks above are EXPECTs, which let the test run on to this line when they fail.
    game::MonsterScaling::Current().Connect(nullptr);
}

TEST(RefMonsterList, CloneCopiesTheNamedFieldsOnly) {
    MonsterData row;
    row.ID = 5;
    row.Name = "Bee";
    row.Attack = 40;
    row.Shield = 3;
    row.Model = "Peeper";
    row.AIIds = "1|2";
    row.DeadFx = "Puff";
    // Fields that are not copied hold their defaults, so Attack, Shield and DeadFx must be read
    // from the row itself and not from a clone.
    const MonsterData copy = row.Clone();
    EXPECT_EQ(copy.ID, 5);
    EXPECT_EQ(copy.Name, "Bee");
    EXPECT_EQ(copy.Model, "Peeper");
    EXPECT_EQ(copy.AIIds, "1|2");
    EXPECT_EQ(copy.Attack, 0);
    EXPECT_EQ(copy.Shield, 0);
    EXPECT_EQ(copy.DeadFx, "");
}

TEST(RefMonsterList, ChecksItsRows) {
    test::GameWorld game;
    // An empty object is enough here, as the check is content once the model file is there.
    game.Write("Models/Gloop.json", "{}");
    game.Write("Models/Orc.json", "{}");
    // AI actions have to be loaded before CheckRows, which looks up each id in AIIds: 1 is found
    // and 9 is not.
    game.Write("RefData/AIAction.json", R"([{"Id": 1}])");
    game::RefAIActionList::Instance().Init();
    // The first row is in order and shows what passes, such as Skills of 0 and two scales.
    // Monsters 2 and 3 name each other as parts, a loop over two rows.
    LoadMonsters(game, R"([
        {"ID": 1, "Type": 0, "Hp": 10, "TopHp": 20, "Model": "Gloop", "Radius": 1, "Scale": "1|1.2",
         "Skills": "0", "AIIds": "1", "BuffOffset": "0|1|0"},
        {"ID": 2, "Type": 1, "Hp": 10, "TopHp": 5, "Model": "Orc", "Radius": 1, "Scale": "",
         "Skills": "2000005x", "AIIds": "1|9", "BuffOffset": "0|1", "Extend": "3"},
        {"ID": 3, "Type": 9, "Hp": 0, "TopHp": 0, "Model": "Slimee", "Radius": 0, "Scale": "1",
         "BuffOffset": "0|0|0", "Extend": "2|77"},
        {"ID": 1, "Type": 0, "Hp": 1, "TopHp": 1, "Model": "Gloop", "Radius": 1, "Scale": "1", "BuffOffset": "0|0|0"}
    ])");
    game::TableCheck check("Monster");
    RefMonsterList::Instance().CheckRows(check);
    // Faults of single rows come first, then the one about the whole table, and the part lists in
    // a second pass over the rows. The only boss is monster 2, which makes one family where two
    // are needed.
    const std::vector<std::string> expected = {
        "RefData/Monster: rows[1] (ID 2).TopHp: is below Hp",
        "RefData/Monster: rows[1] (ID 2).Scale: is empty: a spawn picks one of its scales",
        "RefData/Monster: rows[1] (ID 2).Skills: \"2000005x\" is not a valid int",
        "RefData/Monster: rows[1] (ID 2).BuffOffset: vector \"0|1\" has 2 of its 3 components",
        "RefData/Monster: rows[1] (ID 2).AIIds: names no AI action 9",
        "RefData/Monster: rows[2] (ID 3).Type: is no character kind (-2 to 5; 1 boss, 5 boss part)",
        "RefData/Monster: rows[2] (ID 3).Hp: must be above 0: wave budgets count it and shields divide by it",
        "RefData/Monster: rows[2] (ID 3).Radius: must be above 0",
        "RefData/Monster: rows[2] (ID 3).Model: no model \"Models/Slimee\"",
        "RefData/Monster: rows[3] (ID 1).ID: repeats an earlier row, which hides it",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/Monster: needs bosses (Type 1) of at least two model families, so a boss pick can avoid the "
        "last one",
        "RefData/Monster: rows[1] (ID 2).Extend: leads back to this monster through its parts",
        "RefData/Monster: rows[2] (ID 3).Extend: names no monster 77",
        "RefData/Monster: rows[2] (ID 3).Extend: leads back to this monster through its parts",
    };
    EXPECT_EQ(check.Faults(), expected);
}
