// The shot, lob and channelled attacks, registered as the game registers them and cast by the
// monsters of the shipped table: what each record holds, how the trees are numbered and
// chained, and that each attack reaches a hero standing in it, hurts it and lets its caster go.
#include "content/skills/monster_attack_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/skills/expected_record.h"
#include "content/skills/sub_skill_lists.h"
#include "content/skills/trigger_numbers.h"
#include "engine/scene/object.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/finish/skill_perfs.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/body_motion_triggers.h"
#include "fight/skill/triggers/collider_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/skill/triggers/projectile_triggers.h"
#include "support/log_guard.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;

// Monster rows of the shipped table.
constexpr int kLeaper = 102;        // first edition: 20000067
constexpr int kLeaperSecond = 101;  // second edition: 20000082
constexpr int kLobber = 304;
constexpr int kSprayer = 305;
constexpr int kChanneller = 306;

template <class T>
bool Is(const TriggerPtr& trigger) {
    return dynamic_cast<const T*>(trigger.get()) != nullptr;
}

struct ShotAttacks : test::MonsterAttackFixture {
    SubSkillQueue FirstStep(const std::string& id, PlayerCtrl& caster) {
        return ParseSkillTxt::Instance().GetConfig(id)->GetFirstSkillBase(caster);
    }
};

TEST_F(ShotAttacks, EveryAttackRegistersItsRecordUnderItsId) {
    using enum PointerType;
    const test::ExpectedRecord rows[] = {
        {.id = "20000067",
         .pointer = Fly,
         .speed = 15,
         .distance = 30,
         .projectile = "109026_3_projectile",
         .hit = "",
         .animation = "Skill2",
         .position = "0|0|0",
         .hitCount = 1,
         .cd = 8,
         .buffColumns = true},
        {.id = "20000082", .like = "20000067", .speed = 20},
        {.id = "20000119",
         .pointer = Fly,
         .speed = 20,
         .distance = 30,
         .projectile = "109066",
         .hit = "",
         .animation = "Attack",
         .position = "0.4|0|4",
         .hitCount = 999,
         .cd = 4,
         .buffColumns = true},
        {.id = "20000120",
         .pointer = SelfArea,
         .speed = 2,
         .distance = 99,
         .projectile = "109065",
         .hit = "",
         .animation = "Cast",
         .position = "0|-0.5|3.2",
         .hitCount = 999,
         .cd = 6,
         .buffColumns = false},
        {.id = "20000123",
         .pointer = SelfArea,
         .speed = 20,
         .distance = 20,
         .projectile = "109067",
         .hit = "BlueHit_001",
         .animation = "Cast",
         .position = "0|0|0",
         .hitCount = 999,
         .cd = 5,
         .buffColumns = false},
    };
    test::ExpectRecords(rows, {.cast = "",
                               .fxDataScale = 1,
                               .function = FunctionType::Damage,
                               .damageType = DamageType::AttackPercent,
                               .damage = 1,
                               .ignoreInitCd = true,
                               .hitBuffTypes = test::BuffTypes{}});
}

// The four shots start together, each numbered on from the hit of the one before, and only the
// second lets the caster go on "EndAttack"; every shot ends in its own burst.
TEST_F(ShotAttacks, TheFourShotsAreNumberedOnAndEachBursts) {
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kLeaperSecond, {0, 0, 0});
    ASSERT_TRUE(caster);
    const SubSkillQueue shots = FirstStep("20000082", *caster);
    ASSERT_EQ(shots.size(), 4u);
    const std::vector<std::vector<int>> numbers = {
        {1, 3, 3, 5, 6, 7, 8, 9, 10},
        {10, 12, 12, 14, 15, 16, 17, 18, 19, 20, 21},
        {21, 23, 23, 25, 26, 27, 28, 29, 30},
        {30, 32, 32, 34, 35, 36, 37, 38, 39},
    };
    for (size_t c = 0; c < shots.size(); ++c) {
        const SubSkillBase& shot = *shots[c];
        EXPECT_EQ(shot.SubSkillId(), "20000082" + std::to_string(c));
        EXPECT_EQ(test::TriggerNumbers(shot), numbers[c]) << "shot " << c;
        // After the flight: the release (its end trigger and hold) or straight on to the screen check.
        const bool releases = c == 1;
        EXPECT_TRUE(Is<SkillTrigger::SkillTrigger_Fly>(shot.Triggers()[5])) << "shot " << c;
        EXPECT_EQ(Is<SkillTrigger::SkillTrigger_EndTriggerForAni>(shot.Triggers()[6]), releases)
            << "shot " << c;
        EXPECT_TRUE(Is<SkillTrigger::SkillTrigger_CheckSreen>(shot.Triggers()[releases ? 8 : 6]))
            << "shot " << c;
        EXPECT_TRUE(Is<SkillTrigger::SkillTrigger_Hit>(shot.Triggers().back()));
        ASSERT_NE(dynamic_cast<SkillPerfSpecial_NextSkillEnd*>(shot.SkillPerf()), nullptr);
        const SubSkillQueue& burst = shot.SkillPerf()->NextSkills();
        ASSERT_EQ(burst.size(), 1u);
        EXPECT_EQ(burst[0]->SubSkillId(), "20000082_2");
        EXPECT_EQ(test::TriggerNumbers(*burst[0]), (std::vector<int>{1, 2, 3, 4}));
    }
    // Each cast draws its bursts anew.
    EXPECT_NE(shots[0]->SkillPerf()->NextSkills()[0], shots[1]->SkillPerf()->NextSkills()[0]);
    const SubSkillQueue single = FirstStep("20000067", *caster);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->SubSkillId(), "200000670");
    EXPECT_EQ(test::TriggerNumbers(*single[0]), (std::vector<int>{1, 3, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (const SubSkillQueue* cast : {&shots, &single}) test::StopAll(*cast);
}

TEST_F(ShotAttacks, TheLobBlastsWhereItLandsOffTheRunningList) {
    engine::Ref<PlayerCtrl> caster = arena.SpawnMonster(kLobber, {0, 0, 0});
    ASSERT_TRUE(caster);
    const SubSkillQueue first = FirstStep("20000119", *caster);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->SubSkillId(), "20000119_1");
    EXPECT_EQ(test::TriggerNumbers(*first[0]), (std::vector<int>{1, 3, 3, 5, 6, 7, 8, 9}));
    ASSERT_NE(dynamic_cast<SkillPerfFly_NextSkill*>(first[0]->SkillPerf()), nullptr);
    const SubSkillQueue& blast = first[0]->SkillPerf()->NextSkills();
    ASSERT_EQ(blast.size(), 1u);
    EXPECT_EQ(blast[0]->SubSkillId(), "200001191");
    EXPECT_EQ(test::TriggerNumbers(*blast[0]), (std::vector<int>{1, 2, 3, 4}));
    first[0]->FastStop();
}

// Cast by a monster of its row at a hero standing where the attack lands: the hero is hurt,
// and the caster is let go once the attack is over.
TEST_F(ShotAttacks, EachAttackHurtsAHeroStandingInItAndEnds) {
    const struct {
        const char* id;
        int row;
        float heroDistance;
        float seconds;
    } cases[] = {
        {"20000067", kLeaper, 3.0f, 3.0f},     {"20000082", kLeaperSecond, 3.0f, 3.0f},
        {"20000119", kLobber, 6.0f, 3.0f},     {"20000120", kSprayer, 3.0f, 3.0f},
        {"20000123", kChanneller, 2.0f, 3.5f},
    };
    // The channeller's blue hit spark comes with the shared hit sparks, which may not be here.
    test::AllowError spark("BlueHit_001");
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    for (const auto& c : cases) {
        // Past a boss's entrance, and past the hero's cover after the last case's hit.
        test::ExpectStruck(CastFrom(c.row, c.id, hero, c.heroDistance, 2.5f, c.seconds), c.id);
    }
}

}  // namespace
}  // namespace game
