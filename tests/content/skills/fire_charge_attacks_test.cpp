// The fire beast's slam, lob and charge, cast by the monsters of the shipped table in the
// fight's arena: what each record holds, where the lob's splash comes from, and what the charge's
// haste and burning trail do to a hero in their way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/monster/ref_monster_list.h"
#include "content/skills/expected_record.h"
#include "content/skills/monster_cast_fixture.h"
#include "content/skills/sub_skill_lists.h"
#include "engine/scene/object.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"

namespace game {
namespace {

using engine::Vec3;
using SkillTrigger::ParseSkillTxt;

// Monster rows of the shipped table.
constexpr int kFireBeast = 620;
constexpr int kBlueBeast = 621;

struct FireChargeAttacks : test::MonsterCastFixture {};

TEST_F(FireChargeAttacks, EveryRecordHoldsItsValues) {
    using enum PointerType;
    const ::test::ExpectedRecord rows[] = {
        {.id = "20000074",
         .pointer = SelfArea,
         .speed = 8,
         .distance = 8,
         .projectile = "109058_3",
         .animation = "Skill1",
         .fxScale = 1,
         .hitCount = 999,
         .function = FunctionType::Function,
         .cd = 6,
         .ignoreInitCd = true,
         .startBuffIds = ::test::BuffIds{}},
        {.id = "20000111", .like = "20000074", .projectile = "109058_3_a"},
        {.id = "20000075",
         .pointer = Fly,
         .speed = 20,
         .distance = 30,
         .projectile = "109058_1",
         .animation = "Skill2",
         .fxScale = 1,
         .hitCount = 999,
         .function = FunctionType::Damage,
         .cd = 4,
         .ignoreInitCd = true,
         .startBuffIds = ::test::BuffIds{}},
        {.id = "20000112", .like = "20000075", .projectile = "109058_1_a"},
        {.id = "20000076",
         .pointer = Appoint,
         .speed = 8,
         .distance = 40,
         .projectile = "109058_2_1",
         .animation = "Skill3",
         .fxScale = 1.9f,
         .hitCount = 1,
         .function = FunctionType::Function,
         .cd = 6,
         .ignoreInitCd = false,
         .startBuffIds = ::test::BuffIds{"20000076_32"}},
        {.id = "20000113",
         .like = "20000076",
         .projectile = "109058_2_1_a",
         .startBuffIds = ::test::BuffIds{"20000113_32"}},
    };
    ::test::ExpectRecords(rows, {.fxSound = ""});
    // The charge's one buff on casting is its haste.
    for (const ::test::ExpectedRecord& row : rows) {
        for (const SkillEffectPtr& e : ParseSkillTxt::Instance().GetRuneSkillData(row.id)->StartBuffList()) {
            EXPECT_EQ(e->effectType, SkillEffectType::SpeedUp) << row.id;
            EXPECT_FLOAT_EQ(e->effectValue, 8) << row.id;
            EXPECT_EQ(e->FxName, "109058_2") << row.id;
        }
    }
}

// The lob is named by the skill id alone, stays off the caster's running list and carries its
// splash as the next step; the second edition's splash comes from its own override.
TEST_F(FireChargeAttacks, TheLobCarriesItsSplash) {
    engine::Ref<PlayerCtrl> beast = Caster(kFireBeast, {0, 0, 0});
    ASSERT_TRUE(beast);
    for (const char* id : {"20000075", "20000112"}) {
        SubSkillQueue first = ParseSkillTxt::Instance().GetConfig(id)->GetFirstSkillBase(*beast);
        ASSERT_EQ(first.size(), 1u) << id;
        EXPECT_EQ(first[0]->SubSkillId(), id);
        EXPECT_EQ(first[0]->Triggers().size(), 8u) << id;
        const SubSkillQueue& next = first[0]->SkillPerf()->NextSkills();
        ASSERT_EQ(next.size(), 1u) << id;
        EXPECT_EQ(next[0]->SubSkillId(), std::string(id) + "_2");
        EXPECT_EQ(next[0]->Triggers().size(), 3u) << id;
        ::test::StopAll(next);
        first[0]->FastStop();
    }
}

// The stamp hurts a hero near the beast; the lob lands on the hero's spot and its splash hurts.
TEST_F(FireChargeAttacks, TheStampAndTheLobHurtAHeroWhereTheyLand) {
    const struct {
        const char* id;
        int row;
        Vec3 hero;
    } cases[] = {
        {"20000074", kFireBeast, {0, 0, -2.5f}},
        {"20000111", kBlueBeast, {2, 0, 1}},
        {"20000075", kFireBeast, {0, 0, -10}},
        {"20000112", kBlueBeast, {6, 0, -6}},
    };
    for (const auto& c : cases) {
        ExpectWhole(CastAtHero(c.row, c.id, c.hero), c.id);
    }
}

// The charge runs free with its haste, burns the hero it reaches and ends on that first hit;
// when the run ends every haste of the beast goes with it.
TEST_F(FireChargeAttacks, TheChargeBurnsTheHeroAndLosesItsHaste) {
    const struct {
        const char* id;
        int row;
    } cases[] = {{"20000076", kFireBeast}, {"20000113", kBlueBeast}};
    for (const auto& [id, row] : cases) {
        engine::Ref<PlayerCtrl> beast = Caster(row, {0, 0, 0});
        PlayerCtrl& hero = arena.SpawnHero({0, 0, -10});
        ASSERT_TRUE(beast);
        arena.Step(0.2f);
        const int health = hero.health;
        Cast(*beast, id, hero);
        arena.Step(0.1f);
        EXPECT_FALSE(beast->WaitForMove) << id;
        EXPECT_TRUE(beast->buffManager().HaveBuff(SkillEffectType::SpeedUp)) << id;
        bool ended = false;
        for (int i = 0; i < 80 && !ended; ++i) {
            arena.Step(0.1f);
            ended = !beast->isAttack;
        }
        EXPECT_TRUE(ended) << id;
        const Vec3 at = beast->SelfTrans().Position();
        EXPECT_LT(hero.health, health) << id;
        EXPECT_GT(std::hypot(at.x, at.z), 5.0f) << id << ": the beast did not run";
        arena.Step(0.5f);
        EXPECT_FALSE(beast->buffManager().HaveBuff(SkillEffectType::SpeedUp)) << id;
        engine::Destroy(beast->GameObject());
        engine::Destroy(hero.GameObject());
        arena.Step(0.1f);
    }
}

}  // namespace
}  // namespace game
