// The steps of a level: budgets, spawn timing, the shares a kill pays, and each combat kind's
// end condition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "config/level/ref_level_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/level_fixture.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/mode/missions/clear_missions.h"
#include "fight/mode/missions/clock_missions.h"
#include "fight/mode/missions/gold_mission.h"
#include "fight/mode/missions/reach_pos_mission.h"
#include "fight/records/skill_effect.h"
#include "foundation/pool/game_pool.h"

namespace game {
namespace {

// Ids for the monster and group rows that the tests add themselves. kBig is the same monster as
// kStill in health but is added with a size of 1.3, which is what lengthens its spawn interval.
constexpr int kStill = 990;
constexpr int kBig = 991;
constexpr int kGroup = 9001;
constexpr int kBigGroup = 9002;

float Now() { return static_cast<float>(engine::World::Current().Time().time); }

// Makes `step` the running step of the arena's level and starts it.
void StartStep(test::LevelFixture& level, SubMission& step) { level.Start(step); }

TEST(SubMission, ABudgetTurnsIntoMonstersUntilItIsSpentNeverBelowZero) {
    test::LevelFixture level;
    test::LevelFixture::AddMonster(kStill, 30);
    test::LevelFixture::AddGroup(kGroup, kStill, 4);
    auto& step = level.AddStep<SubMission_ClearAllMonster>();
    step.Init(std::to_string(kGroup), 0, "0.5|0.5");
    EXPECT_EQ(step.TotalHp, 120);
    // Init has set the budget to 4 * 30 = 120; lowering it before the start makes the last charge
    // larger than what is left. It runs 100, 70, 40, 10 and then 0 instead of -20, and the fourth
    // monster still comes.
    step.TotalHp = 100;
    StartStep(level, step);

    // With a fixed interval of 0.5 s the four monsters are out after about 1.5 s. The rest of the
    // 5 s shows that a spent budget brings no fifth one, while the step runs on because the four
    // are alive.
    level.World().Step(5.0f);
    EXPECT_EQ(level.Enemies().size(), 4u) << "30 + 30 + 30 + 30 spends 100";
    EXPECT_EQ(step.TotalHp, 0);
    EXPECT_EQ(step.State(), MissionState::Start);
}

TEST(SubMission, TheFirstMonsterComesAtOnceAndTheNextWithinTheIntervalLongerForBigOnes) {
    struct Case {
        int monster;
        float shortest, longest;
    };
    // Both cases use the same "2|4" setting. For the big monster the interval doubles to 4 to 8 s,
    // so the longest possible run is five gaps of 8 s, or 40 s, within the 60 s allowed below.
    for (const Case& c : {Case{kStill, 2, 4}, Case{kBig, 4, 8}}) {
        test::LevelFixture level;
        test::LevelFixture::AddMonster(kStill, 30);
        test::LevelFixture::AddMonster(kBig, 30, 1.3f);
        test::LevelFixture::AddGroup(c.monster == kBig ? kBigGroup : kGroup, c.monster, 6);
        auto& step = level.AddStep<SubMission_ClearAllMonster>();
        step.Init(std::to_string(c.monster == kBig ? kBigGroup : kGroup), 0, "2|4");
        StartStep(level, step);

        std::vector<float> times;
        size_t seen = 0;
        level.StepUntil(
            [&] {
                // A spawn shows as a growth in the number of enemies, and its time is noted before
                // the budget is tested. This way the sixth monster, whose charge brings the budget
                // to 0, is still recorded. Nothing is killed, so the count can't shrink.
                const size_t now = level.Enemies().size();
                if (now > seen) times.push_back(Now());
                seen = now;
                return step.TotalHp <= 0;
            },
            60.0f);
        ASSERT_EQ(times.size(), 6u) << c.monster;
        for (size_t i = 1; i < times.size(); ++i) {
            // The 0.02 s of slack allows for spawns being noticed only at a step of the world,
            // slightly off the exact interval.
            EXPECT_GE(times[i] - times[i - 1], c.shortest - 0.02f) << c.monster << " gap " << i;
            EXPECT_LE(times[i] - times[i - 1], c.longest + 0.02f) << c.monster << " gap " << i;
        }
    }
}

TEST(SubMission, AKillPaysItsShareOfTheBudgetInGoldAndExperience) {
    struct Case {
        int maxGold;
        float exp;
        int gold;
        float share;
    };
    // Monsters of 30 in a budget of 120.
    const Case cases[] = {
        {0, 0.6f, 1, 0.15f},  // at least 1 gold
        {100, 0.6f, 25, 0.15f},
        {10, 0.2f, 3, 0.05f},  // 2.5 rounds up
    };
    for (const Case& c : cases) {
        test::LevelFixture level;
        test::LevelFixture::AddMonster(kStill, 30);
        test::LevelFixture::AddGroup(kGroup, kStill, 4);
        auto& step = level.AddStep<SubMission_ClearAllMonster>();
        step.MaxGold = c.maxGold;
        step.ExpPercent = c.exp;
        step.Init(std::to_string(kGroup), 0, "1|1");
        StartStep(level, step);
        // The first monster comes at once and the next only after 1 s, so 0.1 s leaves exactly one
        // enemy to examine and 120 - 30 = 90 in the budget.
        level.World().Step(0.1f);
        const std::vector<CharacterBaseCtrl*> enemies = level.Enemies();
        ASSERT_EQ(enemies.size(), 1u);
        EXPECT_EQ(enemies[0]->ppData->PlayerScore, c.gold) << c.maxGold;
        EXPECT_FLOAT_EQ(enemies[0]->ppData->ExpPercent, c.share) << c.maxGold;
        EXPECT_GT(enemies[0]->MaxHealth, 30) << "the registry scales the health, the budget is charged 30";
        EXPECT_EQ(step.TotalHp, 90);
    }
}

TEST(SubMission, ASecondEndChangesNothing) {
    test::LevelFixture level;
    auto& step = level.AddStep<SubMission_Clock>();
    step.Init(1, "", 0, "", false);
    StartStep(level, step);
    step.SubMissionEnd();
    // The index is read after the first end, so that its ordinary advance is left out and only the
    // effect of the second call is compared.
    const int index = level.Mission().SubMissionIndex();
    step.SubMissionEnd();
    EXPECT_EQ(level.Mission().SubMissionIndex(), index) << "the manager moved on once";
}

TEST(SubMission, ClearAllEndsOnlyOnceTheBudgetIsSpentAndTheLastMonsterIsGone) {
    test::LevelFixture level;
    test::LevelFixture::AddMonster(kStill, 30);
    test::LevelFixture::AddGroup(kGroup, kStill, 2);
    auto& step = level.AddStep<SubMission_ClearAllMonster>();
    step.Init(std::to_string(kGroup), 0, "0.2|0.2");
    StartStep(level, step);
    level.World().Step(0.1f);
    // This empties the level while half of the budget of 60 is still unspent. A step that looked
    // only at the enemies would end here.
    level.KillAll();
    level.World().Step(1.5f);
    EXPECT_EQ(step.State(), MissionState::Start) << "the second monster of the budget is still to come";

    // Waiting for the budget to reach 0 separates the two conditions: from here on, only the
    // living monster holds the step open.
    level.StepUntil([&] { return step.TotalHp <= 0; }, 5.0f);
    level.World().Step(0.1f);
    ASSERT_EQ(level.Enemies().size(), 1u);
    level.KillAll();
    EXPECT_EQ(step.State(), MissionState::Start) << "the dying monster still counts at its death";
    // No kill ends this step directly; a test that runs about once a second does. The limit of
    // 1.05 s is one full period plus a little for the frame in which it falls.
    const float waited = level.StepUntil([&] { return step.State() == MissionState::End; }, 3.0f);
    EXPECT_EQ(step.State(), MissionState::End);
    EXPECT_LE(waited, 1.05f) << "the periodic test ends it within a second";
}

TEST(SubMission, ClearToARemainderGrowsWithTheLevelIdAndEndsAtThatRemainder) {
    test::LevelFixture level;
    LevelData row = level.Mission().LevelDt();
    // The row is a copy, so the new id takes effect only through SetLevel, and that has to come
    // before Init, which works out the remainder. Level 21 is 20 ids above the first: 1000 * (1 +
    // 20 * 0.05) = 2000.
    row.Id = 21;
    level.Mission().SetLevel(row);
    auto& step = level.AddStep<SubMission_ClearFixedMonster>();
    step.Init(1000, "", 0, "");
    EXPECT_EQ(step.EndTotalHp, 2000) << "5 % more per level id";

    test::LevelFixture::AddMonster(kStill, 30);
    test::LevelFixture::AddGroup(kGroup, kStill, 3);
    auto& remainder = level.AddStep<SubMission_ClearFixedMonster>();
    remainder.Init(0, std::to_string(kGroup), 0, "0.1|0.1");
    // Init was given a remainder of 0, so the value is set afterwards. It lies between the health
    // of one scaled monster, 45, and of two, 90, so that the second kill, and not the first,
    // crosses it.
    remainder.EndTotalHp = 60;  // about one scaled monster of 45
    StartStep(level, remainder);
    level.StepUntil([&] { return remainder.TotalHp <= 0; }, 5.0f);
    level.World().Step(0.1f);
    std::vector<CharacterBaseCtrl*> enemies = level.Enemies();
    ASSERT_EQ(enemies.size(), 3u);
    // The budget is already spent here, so what remains is just the health of the living: 90 after
    // this kill and 45 after the next. The state is read without stepping the world, which shows
    // that the kill itself ends the step.
    enemies[0]->OnDamage(999999, level.Hero().OwnerID(), {}, 0, nullptr, 0.0f);
    EXPECT_EQ(remainder.State(), MissionState::Start) << "two monsters of 45 are above 60";
    enemies[1]->OnDamage(999999, level.Hero().OwnerID(), {}, 0, nullptr, 0.0f);
    EXPECT_EQ(remainder.State(), MissionState::End) << "one monster of 45 is within the remainder";
}

TEST(SubMission, ARemainderStepWithoutAKillEndsWhenItsBudgetIsSpent) {
    test::LevelFixture level;
    test::LevelFixture::AddMonster(kStill, 30);
    test::LevelFixture::AddGroup(kGroup, kStill, 2);
    auto& step = level.AddStep<SubMission_ClearFixedMonster>();
    step.Init(0, std::to_string(kGroup), 0, "0.1|0.1");
    StartStep(level, step);
    // Nothing is damaged here, so no kill can trigger the end. The step has to notice by itself
    // that the budget has run out, even with a remainder of 0 and both monsters at full health.
    level.StepUntil([&] { return step.State() == MissionState::End; }, 3.0f);
    EXPECT_EQ(step.State(), MissionState::End);
    EXPECT_EQ(level.Enemies().size(), 2u) << "its monsters are left for the closing step";
}

TEST(SubMission, AClockOfNoTimeLastsItsLongestIntervalPerMonsterAndRunsOnWhileTheModeIsPaused) {
    test::LevelFixture level;
    test::LevelFixture::AddMonster(kStill, 30);
    test::LevelFixture::AddGroup(kGroup, kStill, 6);
    auto& step = level.AddStep<SubMission_Clock>();
    step.Init(0, std::to_string(kGroup), 0, "1|3", false);
    // A time of 0 asks for a computed one: six monsters at the longest interval of 3 s give 18 s.
    EXPECT_FLOAT_EQ(step.TotalTime, 18.0f);

    // Shortened after Init so that the test is quick. Before the pause 0.5 s pass and 1.6 s during
    // it, together 2.1 s; the clock can reach 2 s only if the paused time counts.
    step.TotalTime = 2;
    StartStep(level, step);
    level.World().Step(0.5f);
    // The revive panel pauses the mode but not the game time.
    level.Mode().SetModeState(ModeState::MissionPause);
    level.World().Step(1.6f);
    EXPECT_EQ(step.State(), MissionState::End) << "the clock ran on under the pause";
    EXPECT_FALSE(level.Enemies().empty()) << "its monsters stay in the level";
}

TEST(SubMission, AScrollReachesATarget30UnitsAwayInAbout10SecondsOfPlay) {
    test::LevelFixture level;
    auto& step = level.AddStep<SubMission_ReachPos>();
    step.Init({30, 0, 0}, "", 0, "");
    StartStep(level, step);
    level.World().Step(3.0f);
    level.Mode().SetModeState(ModeState::MissionPause);
    // The position is read after the pause has been set, so any movement in the next 2 s would
    // show. Unlike the clock step, this one has to stand still.
    const float held = level.Mission().StartPoint->Position().x;
    level.World().Step(2.0f);
    EXPECT_FLOAT_EQ(level.Mission().StartPoint->Position().x, held) << "pausing stops the scroll";
    level.Mode().SetModeState(ModeState::MissionStart);
    const float more = level.StepUntil([&] { return step.State() == MissionState::End; }, 20.0f);
    // Only time in play is added up: the 3 s before the pause and what StepUntil waited after it.
    // The 2 s of the pause are left out, as they moved nothing.
    EXPECT_NEAR(3.0f + more, 9.8f, 0.1f);
}

TEST(SubMission, AGoldRushSpawnsItsPatternFromTheLastLineAndEndsAfterItsLastRow) {
    test::LevelFixture level;
    test::LevelFixture::AddMonster(kStill, 30);
    test::LevelFixture::AddGroup(kGroup, kStill, 10);
    auto& step = level.AddStep<SubMission_GoldMission>();
    // The order of these points gives the pattern its columns: the first cell of a line spawns at
    // z = -4, the second at 0 and the third at 4.
    for (float z : {-4.0f, 0.0f, 4.0f}) {
        engine::Ref<engine::GameObject> point = engine::GameObject::Create("Cell", &step.Transform());
        point->Transform().SetPosition({6, 0, z});
        step.SpawnPoints.emplace_back(&point->Transform());
    }
    // A 1 spawns a monster and a 0 leaves the cell empty; the blank line between the rows is
    // skipped. That makes 1 + 3 = 4 monsters, although the group offers 10.
    step.MonsterSpawnConfig = "0,1,0\n\n1,1,1";
    step.IsGoldMission = true;
    step.SetBasicConfig(std::to_string(kGroup), 0, "1|1");
    StartStep(level, step);
    EXPECT_EQ(step.MonsterCount(), 4);
    EXPECT_TRUE(level.Hero().buffManager().HaveBuff(SkillEffectType::Invincible));

    level.World().Step(0.05f);
    std::vector<CharacterBaseCtrl*> first = level.Enemies();
    ASSERT_EQ(first.size(), 3u) << "the last line comes first";
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(first[i]->Transform().Position().z, -4.0f + 4.0f * i, 0.01f);
    EXPECT_EQ(step.State(), MissionState::Start);
    // The rows are 1 s apart, so 0.05 + 1.1 s takes in the second row and nothing beyond it. The
    // step ends with its four monsters still alive.
    level.World().Step(1.1f);
    std::vector<CharacterBaseCtrl*> all = level.Enemies();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_NEAR(all[3]->Transform().Position().z, 0.0f, 0.01f) << "the middle cell of the first line";
    EXPECT_EQ(step.State(), MissionState::End) << "it ends right after its last row";
    // The experience is shared out over the four monsters of the pattern, not over the ten of the
    // group.
    EXPECT_FLOAT_EQ(all[0]->ppData->ExpPercent, step.ExpPercent / 4);
}

// A boss with a minion: the step ends with the last enemy, and the rewards fly from where the
// boss died even when the boss is long gone by then.
TEST(SubMission, ABossStepEndsWithItsLastEnemyAndRewardsFlyFromWhereTheBossDied) {
    test::LevelFixture level;
    level.ShowHud();
    // The row is copied, so the changes below leave the boss with id 101 as it is for other tests.
    // The copy must be in the list before the step looks up 992.
    MonsterData boss = *RefMonsterList::Instance().Get(101);
    boss.ID = 992;
    boss.Skills = "0";
    boss.AIIds = "";
    RefMonsterList::Instance().Rows().Add(boss);
    // The level's boss reward: one off-hand weapon, whose icon flies when the step ends.
    LevelData& row = test::LevelFixture::AddLevel(951, test::LevelFixture::kLevelNumber);
    row.BossDropReward = "5041_5041_100";
    row.BossDropCount = "1;100";
    level.Mission().SetLevel(row);
    auto& step = level.AddStep<SubMission_Boss>();
    step.Init(992, {6, 0, 0}, "", 0, "");
    StartStep(level, step);
    level.World().Step(0.5f);
    EXPECT_FALSE(step.HaveSpawnBoss()) << "the warning comes first";
    // By now 1.7 s have passed since the start, so the warning is over and the boss stands in the
    // level.
    level.World().Step(1.2f);
    ASSERT_TRUE(step.HaveSpawnBoss());
    ASSERT_TRUE(step.Boss);
    // The boss was placed at x = 6, and 6 - 10 = -4.
    EXPECT_NEAR(level.Hero().Transform().Position().x, -4.0f, 0.1f) << "the hero waits 10 units towards -x";
    // One gold for every 2000 health begun, and at least 1: a boss with 4001 health pays 3, one
    // with 500 pays 1. Dividing by 2000.0 keeps the fraction that ceil needs.
    EXPECT_EQ(step.AddGold(), std::max(1, static_cast<int>(std::ceil(step.Boss->MaxHealth / 2000.0))));
    EXPECT_TRUE(step.Boss->buffManager().HaveBuff(SkillEffectType::Invincible))
        << "invincible during its show";

    // The minion is spawned by the test, outside the step's own spawning, and still has to be
    // defeated before the step ends.
    engine::Ref<PlayerCtrl> minion = level.World().SpawnMonster(67, {2, 0, 5});
    // The boss is invincible during its show, so the killing blow has to wait until that has run
    // out, with 0.1 s to spare.
    level.World().Step(step.BossAnimTime() + 0.1f);
    const engine::Vec3 diedAt{3, 0, -2};
    // The boss is moved away from its spawn point at (6, 0, 0), so that icons starting there could
    // be told from icons starting where it died. The short step that follows lets the new position
    // take hold before the blow.
    step.Boss->Transform().SetPosition(diedAt);
    level.World().Step(0.05f);
    step.Boss->OnDamage(999999999, level.Hero().OwnerID(), {}, 0, nullptr, 0.0f);
    EXPECT_EQ(step.State(), MissionState::Start) << "the minion is still standing";
    level.World().Step(5.0f);
    // The body may or may not have been removed after 5 s. Destroying what is left makes sure that
    // the step has to rely on a position it stored, not on the living object.
    if (step.Boss) engine::Destroy(step.Boss->GameObject());
    level.World().Step(0.1f);
    EXPECT_FALSE(step.Boss) << "the boss has gone";

    // The minion is the last enemy, and its death ends the step within this very call; the icons
    // are therefore looked up before they have moved.
    minion->OnDamage(999999, level.Hero().OwnerID(), {}, 0, nullptr, 0.0f);
    EXPECT_EQ(step.State(), MissionState::End);
    int icons = 0;
    for (const engine::Ref<engine::GameObject>& out : level.World().Pool().RunningFxs()) {
        // Calling rfind with position 0 matches only at the start of the name, so this keeps the
        // objects whose name begins with "Icon_". References whose object is gone are skipped
        // first.
        if (!out || out->Name().rfind("Icon_", 0) != 0) continue;
        ++icons;
        EXPECT_NEAR(out->Transform().Position().x, diedAt.x, 0.01f) << "the icon starts where the boss died";
        EXPECT_NEAR(out->Transform().Position().z, diedAt.z, 0.01f);
    }
    EXPECT_EQ(icons, 1);
    EXPECT_NEAR(step.BossPosition().x, diedAt.x, 0.01f);
    EXPECT_NEAR(step.BossPosition().z, diedAt.z, 0.01f);
}

}  // namespace
}  // namespace game
