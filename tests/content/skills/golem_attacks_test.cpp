// The Golem's attacks, registered as the game registers them and cast by the Golem of the
// shipped table at a hero standing in them: what each record holds, what each cast hurts,
// and the golden hands that it sheds once.
#include "content/skills/monster_attack_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/skills/expected_record.h"
#include "engine/scene/object.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/registry/parse_skill_txt.h"

namespace game {
namespace {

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
    using enum PointerType;
    const test::ExpectedRecord rows[] = {
        {.id = "20000031",
         .pointer = SelfArea,
         .speed = 8,
         .distance = 3,
         .projectile = "Golem_skill2",
         .animation = "Skill1",
         .position = "0|0|0",
         .delay = 1,
         .fxScale = 2.55f,
         .function = FunctionType::Function,
         .cd = 6,
         .buffColumns = true},
        {.id = "20000105", .like = "20000031", .projectile = "Golem_skill2_a"},
        {.id = "20000032",
         .pointer = SelfArea,
         .speed = 2,
         .distance = 6,
         .projectile = "Golem_skill1",
         .animation = "Skill2_Cast",
         .position = "0|0|0",
         .delay = 0,
         .fxScale = 2.5f,
         .function = FunctionType::Damage,
         .cd = 6,
         .buffColumns = false},
        {.id = "20000106", .like = "20000032", .projectile = "Golem_skill1_a"},
        {.id = "20000033",
         .pointer = Fly,
         .speed = 15,
         .distance = 999,
         .projectile = "Golem_GoldenHand",
         .animation = "GetHit",
         .position = "0|0|0",
         .delay = 4,
         .fxScale = 1.7f,
         .function = FunctionType::Damage,
         .cd = 1000000000,
         .buffColumns = false},
        {.id = "20000107", .like = "20000033", .projectile = "Golem_GoldenHand2"},
        {.id = "20000034",
         .pointer = SelfArea,
         .speed = 2,
         .distance = 6,
         .projectile = "Golem_skill4",
         .animation = "Skill3_Cast",
         .position = "0|0|1.5",
         .delay = 0,
         .fxScale = 1,
         .function = FunctionType::Damage,
         .cd = 6,
         .buffColumns = false},
        {.id = "20000108", .like = "20000034", .projectile = "Golem_skill4_a", .position = "0|0|1"},
    };
    test::ExpectRecords(rows, {.hitCount = 999, .ignoreInitCd = true, .startBuffIds = test::BuffIds{}});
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
            const test::BlowSeen seen = CastAtHero(c.row, c.id, reached ? c.inReach : c.outOfReach, 6.0f);
            ASSERT_TRUE(seen.cast) << c.id;
            EXPECT_TRUE(seen.attacking) << c.id;
            EXPECT_TRUE(seen.ended) << c.id;
            EXPECT_TRUE(seen.released) << c.id;
            EXPECT_EQ(seen.hurt, reached) << c.id << (reached ? " in reach" : " out of reach");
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
