// The Golem's attacks, registered as the game registers them and cast by the Golem of the
// shipped table at a hero standing in them: what each record holds, what each cast hurts,
// and the golden hands that it sheds once.
#include "content/skills/monster_attack_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/object.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/records/rune_skill_data.h"
#include "fight/skill/registry/parse_skill_txt.h"

namespace game {
namespace {

using SkillTrigger::ParseSkillTxt;

constexpr int kGolem = 402;
constexpr int kGildedGolem = 403;
constexpr int kGoldenHand = 404;

using GolemAttacks = test::MonsterAttackFixture;

int Hands(const test::Arena& arena) {
    int hands = 0;
    for (const PlayerPrivateDataPtr& p : arena.Room().GetEnemiesByTeamID(1))
        if (p->MonsterId == kGoldenHand) ++hands;
    return hands;
}

TEST_F(GolemAttacks, EveryAttackRegistersItsRecord) {
    const struct {
        const char* id;
        PointerType pointer;
        float speed;
        float distance;
        const char* projectile;
        float delay;
        const char* animation;
        float fxScale;
        const char* position;
        FunctionType functionType;
        float cd;
        bool buffColumns;
    } cases[] = {
        {"20000031", PointerType::SelfArea, 8, 3, "Golem_skill2", 1, "Skill1", 2.55f, "0|0|0",
         FunctionType::Function, 6, true},
        {"20000105", PointerType::SelfArea, 8, 3, "Golem_skill2_a", 1, "Skill1", 2.55f, "0|0|0",
         FunctionType::Function, 6, true},
        {"20000032", PointerType::SelfArea, 2, 6, "Golem_skill1", 0, "Skill2_Cast", 2.5f, "0|0|0",
         FunctionType::Damage, 6, false},
        {"20000106", PointerType::SelfArea, 2, 6, "Golem_skill1_a", 0, "Skill2_Cast", 2.5f, "0|0|0",
         FunctionType::Damage, 6, false},
        {"20000033", PointerType::Fly, 15, 999, "Golem_GoldenHand", 4, "GetHit", 1.7f, "0|0|0",
         FunctionType::Damage, 1000000000, false},
        {"20000107", PointerType::Fly, 15, 999, "Golem_GoldenHand2", 4, "GetHit", 1.7f, "0|0|0",
         FunctionType::Damage, 1000000000, false},
        {"20000034", PointerType::SelfArea, 2, 6, "Golem_skill4", 0, "Skill3_Cast", 1, "0|0|1.5",
         FunctionType::Damage, 6, false},
        {"20000108", PointerType::SelfArea, 2, 6, "Golem_skill4_a", 0, "Skill3_Cast", 1, "0|0|1",
         FunctionType::Damage, 6, false},
    };
    const ParseSkillTxt& registry = ParseSkillTxt::Instance();
    for (const auto& c : cases) {
        const RuneSkillDataPtr record = registry.GetRuneSkillData(c.id);
        ASSERT_TRUE(record) << c.id;
        EXPECT_EQ(registry.GetConfig(c.id)->Id(), c.id);
        EXPECT_EQ(record->pointerDt()->Type(), c.pointer) << c.id;
        EXPECT_FLOAT_EQ(record->Speed, c.speed) << c.id;
        EXPECT_FLOAT_EQ(record->Distance, c.distance) << c.id;
        const RuneFxData& fx = record->runeFxData();
        EXPECT_EQ(fx.projectile, c.projectile) << c.id;
        EXPECT_FLOAT_EQ(fx.delay, c.delay) << c.id;
        EXPECT_EQ(fx.animation, c.animation) << c.id;
        EXPECT_FLOAT_EQ(record->FxScale, c.fxScale) << c.id;
        EXPECT_EQ(fx.position, c.position) << c.id;
        EXPECT_EQ(fx.HitCount, 999) << c.id;
        EXPECT_EQ(record->functionType(), c.functionType) << c.id;
        EXPECT_FLOAT_EQ(record->CD, c.cd) << c.id;
        EXPECT_TRUE(record->IgnoreInitCd) << c.id;
        EXPECT_EQ(record->buffRuneData() != nullptr, c.buffColumns) << c.id;
        EXPECT_TRUE(record->StartBuffList().empty()) << c.id;
    }
}

// Each attack, cast by a Golem of the table at a hero standing where it lands, hurts the hero
// and lets the Golem go again; a hero out of its reach is left alone.
TEST_F(GolemAttacks, EachAttackHurtsAHeroInItsReachAndEnds) {
    const struct {
        const char* id;
        int row;
        engine::Vec3 inReach;
        engine::Vec3 outOfReach;
    } cases[] = {
        {"20000031", kGolem, {0, 0, 2.5f}, {0, 0, 5}}, {"20000105", kGildedGolem, {1.5f, 0, 1.5f}, {0, 0, 5}},
        {"20000032", kGolem, {0, 0, 4}, {0, 0, 6}},    {"20000106", kGildedGolem, {1, 0, 2}, {0, 0, 7}},
        {"20000034", kGolem, {0, 0, 7}, {0, 0, 10}},   {"20000108", kGildedGolem, {-3, 0, 6}, {0, 0, 11}},
    };
    for (const auto& c : cases) {
        for (bool reached : {true, false}) {
            PlayerCtrl& hero = arena.SpawnHero(reached ? c.inReach : c.outOfReach);
            engine::Ref<PlayerCtrl> golem = Caster(c.row);
            const int health = hero.Health();
            ASSERT_TRUE(Cast(*golem, c.id, hero)) << c.id;
            arena.Step(0.1f);
            EXPECT_TRUE(golem->isAttack) << c.id;
            bool ended = false;
            for (int i = 0; i < 60 && !ended; ++i) {
                arena.Step(0.1f);
                ended = !golem->isAttack;
            }
            EXPECT_TRUE(ended) << c.id;
            EXPECT_FALSE(golem->WaitForMove) << c.id;
            EXPECT_EQ(hero.Health() < health, reached) << c.id << (reached ? " in reach" : " out of reach");
            Remove(*golem, hero);
        }
    }
}

TEST_F(GolemAttacks, TheGoldenHandsComeOutOnceFromTheGolemsRow) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 8});
    for (const auto& [id, row] : {std::pair{"20000033", kGolem}, std::pair{"20000107", kGildedGolem}}) {
        engine::Ref<PlayerCtrl> golem = Caster(row);
        const int before = Hands(arena);
        ASSERT_TRUE(Cast(*golem, id, hero)) << id;
        arena.Step(3.0f);
        EXPECT_EQ(Hands(arena) - before, 2) << id;
        EXPECT_FALSE(golem->WaitForMove) << id;
        // Once in a life: the cool-down outlasts any fight.
        EXPECT_FALSE(Cast(*golem, id, hero)) << id;
        arena.Step(1.0f);
        EXPECT_EQ(Hands(arena) - before, 2) << id;
        engine::Destroy(golem->GameObject());
        arena.Step(0.1f);
    }
}

// A Golem whose row is gone from the table sheds nothing and still finishes the cast.
TEST_F(GolemAttacks, AGolemWithoutARowSummonsNothing) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 8});
    engine::Ref<PlayerCtrl> golem = Caster(kGolem);
    golem->ppData->MonsterId = 999999;
    ASSERT_TRUE(Cast(*golem, "20000033", hero));
    arena.Step(4.0f);
    EXPECT_EQ(Hands(arena), 0);
    EXPECT_FALSE(golem->isAttack);
}

}  // namespace
}  // namespace game
