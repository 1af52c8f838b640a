/*
 * Checks the damage formulas on two monsters with hand-set figures, the layer lookup, and the hit
 * counters that decide whether a projectile carries on. The formulas are tried with and without an
 * attacker.
 */
#include <gtest/gtest.h>

#include <array>

#include "buff_support.h"
#include "fight/fighter/fight_tools.h"
#include "support/log_guard.h"

namespace game {
namespace {

TEST(FightTools, DamageFormulas) {
    // The arena's hero passive has no skill record yet.
    test::AllowError unregistered{"100003"};
    test::Arena arena;
    CharacterBaseCtrl& self = *arena.SpawnMonster(1, {0, 0, 0});
    CharacterBaseCtrl& target = *arena.SpawnMonster(1, {2, 0, 0});
    self.ppData->Attack = 7;
    self.MaxHealth = 200;
    self.health = 50;
    target.ppData->Defense = 30;
    target.MaxHealth = 1000;
    target.health = 250;
    // Both fighters' additions are cleared so that the formulas work on the plain figures set
    // above.
    self.TotalAddition().Reset();
    target.TotalAddition().Reset();
    // Fixed damage loses the defence of 30 but keeps at least 1 unless the value is 0: 50 gives
    // 20, 10 gives 1. Lost health counts in percent points: (200 - 50) / 200 is 75, times 0.01
    // gives 0.75. Attack percent ignores defence here: 7 x 1.5 = 10.5, while 0.07 is raised to 1.
    struct Case {
        DamageType type;
        float value;
        float expected;
    } cases[] = {
        {DamageType::Fixed, 10, 1},
        {DamageType::Fixed, 0, 0},
        {DamageType::Fixed, 50, 20},
        {DamageType::SelfHpPercent, 0.1f, 5},
        {DamageType::TargetHpPercent, 0.1f, 25},
        {DamageType::SelfLostHp, 5, 0},
        {DamageType::TargetLostHp, 5, 0},
        {DamageType::AdditionalDamage, 5, 0},
        {DamageType::SelfLostHpPercent, 0.01f, 0.75f},
        {DamageType::TargetLostHpPercent, 0.01f, 0.75f},
        {DamageType::SelfMaxHpPercent, 0.5f, 100},
        {DamageType::TargetMaxHpPercent, 0.5f, 500},
        {DamageType::AttackPercent, 1.5f, 10.5f},
        {DamageType::AttackPercent, 0.01f, 1},
        {DamageType::AttackPercent, 0, 0},
        {static_cast<DamageType>(11), 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_NEAR(FightTools::GetDamage(c.type, &self, &target, c.value), c.expected, 1e-5);
    }
    // Without an attacker (it left the registry), formulas that read it give 0.
    EXPECT_EQ(FightTools::GetDamage(DamageType::AttackPercent, nullptr, &target, 2), 0.0f);
    EXPECT_EQ(FightTools::GetDamage(DamageType::SelfMaxHpPercent, nullptr, &target, 2), 0.0f);
    // This formula reads only the target, so it still gives 1000 x 0.5.
    EXPECT_EQ(FightTools::GetDamage(DamageType::TargetMaxHpPercent, nullptr, &target, 0.5f), 500.0f);
}

TEST(FightTools, ContainsLayer) {
    const std::array<int, 3> layers{12, 19, 20};
    EXPECT_TRUE(FightTools::ContainsLayer(12, layers));
    EXPECT_FALSE(FightTools::ContainsLayer(16, layers));
    EXPECT_FALSE(FightTools::ContainsLayer(12, {}));
}

TEST(HitParam, CountsDownHits) {
    // The hit that uses up the count already answers false, so a count of 3 gives two passes.
    // Further calls stay at 0 and do not reach -1, which means unlimited and is not counted down.
    HitParamCross three(nullptr, 3);
    EXPECT_TRUE(three.GetHitResult());
    EXPECT_TRUE(three.GetHitResult());
    EXPECT_FALSE(three.GetHitResult());
    EXPECT_FALSE(three.GetHitResult());
    EXPECT_EQ(three.Count(), 0);
    HitParamReflect unlimited(nullptr, -1);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(unlimited.GetHitResult());
    EXPECT_EQ(unlimited.Count(), -1);
}

}  // namespace
}  // namespace game
