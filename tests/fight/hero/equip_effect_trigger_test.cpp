/*
 * Checks how an equipment effect row becomes a trigger and when that trigger fires. The value text
 * is split by effect type into interval, probability, value, duration and limit. IsFired then
 * applies these on successive checks, so its answer depends on how often it was called before.
 * Check goes one step further: for a matching ring it changes the caller's damage rate or appends
 * a skill effect to the caller's list.
 */
#include <gtest/gtest.h>

#include "fight/hero/equip_effect_trigger.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

EquipEffectTrigger Make(EquipEffectType type, std::string value, EquipType equipType = EquipType::Weapon) {
    EquipEffectData row;
    row.Id = 7;
    row.Type = type;
    row.Value = std::move(value);
    return EquipEffectTrigger(row, equipType);
}

TEST(EquipEffectTrigger, ReadsItsValuesByType) {
    // The same position means different things by type: three parts are interval, probability and
    // value for ProbDamageMultipler, but interval, value and limit for KillAndLiftAttackPercent,
    // whose probability stays 100. HpPercent leaves all the fields at 0 although its text is 10.
    const struct {
        EquipEffectType type;
        const char* value;
        int interval, probability;
        float value_, duration;
        int limit;
    } cases[] = {
        {EquipEffectType::ProbDamageMultipler, "3|50|1.5", 3, 50, 1.5f, 0, 0},
        {EquipEffectType::KillAndLiftAttackPercent, "1|5|20", 1, 100, 5, 0, 20},
        {EquipEffectType::Dot, "30|2.5", 1, 100, 30, 2.5f, 0},
        {EquipEffectType::ProbStun, "25|1", 1, 25, 0, 1, 0},
        {EquipEffectType::Chain, "", 1, 100, 0, 0, 0},
        {EquipEffectType::HpPercent, "10", 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const EquipEffectTrigger trigger = Make(c.type, c.value);
        EXPECT_EQ(trigger.Interval, c.interval);
        EXPECT_EQ(trigger.Probability, c.probability);
        EXPECT_FLOAT_EQ(trigger.Value, c.value_);
        EXPECT_FLOAT_EQ(trigger.Duration, c.duration);
        EXPECT_EQ(trigger.ValueLimit, c.limit);
    }
}

TEST(EquipEffectTrigger, AMalformedRowIsLoggedAndNeverFires) {
    test::GameWorld game;
    test::ExpectError expected("配置无效:");
    // This type needs three parts and gets two. A single false could also come from the interval
    // of 3 or a missed roll, so ten checks are made.
    EquipEffectTrigger trigger = Make(EquipEffectType::ProbDamageMultipler, "3|50");
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(trigger.IsFired());
}

TEST(EquipEffectTrigger, FiresOnEveryIntervalthCheck) {
    test::GameWorld game;
    // Probability 100 takes chance out of it, so the interval of 3 alone decides.
    EquipEffectTrigger trigger = Make(EquipEffectType::ProbDamageMultipler, "3|100|1.5");
    std::vector<int> fired;
    for (int i = 1; i <= 9; ++i)
        if (trigger.IsFired()) fired.push_back(i);
    EXPECT_EQ(fired, (std::vector<int>{3, 6, 9}));
}

TEST(EquipEffectTrigger, AKillBonusStopsAtItsLimit) {
    test::GameWorld game;
    EquipEffectTrigger trigger = Make(EquipEffectType::KillAndLiftHpPercent, "1|5|20");
    int fired = 0;
    // Each firing uses 5 of the limit of 20, so 20 / 5 = 4 of the ten checks fire.
    for (int i = 0; i < 10; ++i) fired += trigger.IsFired() ? 1 : 0;
    EXPECT_EQ(fired, 4);
    EXPECT_TRUE(trigger.IsEffectiveOnDeath());
}

TEST(EquipEffectTrigger, ARingBoundPoisonIgnoresOtherRingsWithoutCounting) {
    test::GameWorld game;
    EquipEffectTrigger poison = Make(EquipEffectType::Dot, "30|2", EquipType::SubWeapon);
    float rate = 1;
    SkillEffectList effects;
    poison.Check(EquipType::Weapon, rate, effects, "hero");
    poison.Check(EquipType::None, rate, effects, "hero");
    EXPECT_TRUE(effects.empty());
    // The ring is compared before the check is counted; otherwise hits from other rings would move
    // the poison's interval along.
    EXPECT_EQ(poison.CheckCount, 0);
    poison.Check(EquipType::SubWeapon, rate, effects, "hero");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->effectType, SkillEffectType::Dot);
    EXPECT_EQ(effects[0]->buffTarget, SkillEffect::BuffTargetType::Beattacker);
    // The 30 in the row is a percentage and arrives as 0.3, while the duration 2 is passed on
    // unchanged.
    EXPECT_FLOAT_EQ(effects[0]->effectValue, 0.3f);
    EXPECT_FLOAT_EQ(effects[0]->effectTime, 2);
    EXPECT_EQ(effects[0]->FxName, "109005");
    EXPECT_EQ(effects[0]->shoterID, "hero");
}

TEST(EquipEffectTrigger, MultipliersAddUpAndTheVampireHealsTheHero) {
    test::GameWorld game;
    EquipEffectTrigger multiplier = Make(EquipEffectType::ProbDamageMultipler, "1|100|1.5");
    EquipEffectTrigger vampire = Make(EquipEffectType::ProbDamageVampire, "-1|100|10");
    float rate = 1;
    SkillEffectList effects;
    // A damage multiplier is tested on every hit, weapon skill or not.
    multiplier.Check(EquipType::None, rate, effects, "hero");
    multiplier.Check(EquipType::None, rate, effects, "hero");
    vampire.Check(EquipType::None, rate, effects, "hero");
    // Each firing adds 1.5 - 1 = 0.5, so the rate goes 1, 1.5, 2; multiplying would give 2.25. The
    // vampire leaves the rate alone and only appends its healing effect.
    EXPECT_FLOAT_EQ(rate, 2.0f);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->effectType, SkillEffectType::RecoverHP);
    EXPECT_EQ(effects[0]->damageType, DamageType::SelfMaxHpPercent);
    EXPECT_FLOAT_EQ(effects[0]->effectValue, 0.1f);
    EXPECT_EQ(effects[0]->buffTarget, SkillEffect::BuffTargetType::Atker);
}

}  // namespace
}  // namespace game
