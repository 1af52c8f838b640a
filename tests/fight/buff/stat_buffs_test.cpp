/*
 * Applies stat and property buffs to one spawned monster and checks what they do to its summed
 * additions, its state counters and the values derived from them, such as attack and maximum
 * health. A test adds a buff, reads the sum through a live reference, then moves the arena's clock
 * or finishes the buff and reads again. Time passes just through the arena's steps, so durations
 * and ticks are exact to the frame. Buffs that report an error on purpose run under a guard that
 * expects the message.
 */
#include <gtest/gtest.h>

#include <optional>

#include "buff_support.h"
#include "fight/buff/property_buffs.h"
#include "fight/buff/stat_buffs.h"
#include "support/log_guard.h"

namespace game {
namespace {

using namespace buff_test;
using T = SkillEffectType;
using S = PlayerState;

// The members build on one another from top to bottom: the log guard has to exist before the arena
// is built, and the references point into the arena, so reordering the declarations breaks the
// set-up.
class StatBuffTest : public ::testing::Test {
protected:
    // The arena's hero passive has no skill record yet.
    test::AllowError unregistered{"100003"};
    test::Arena arena;
    CharacterBaseCtrl& fighter = *arena.SpawnMonster(1, {0, 0, 0});
    BuffManager& buffs = fighter.buffManager();
    // A reference rather than a copy, so a test sees the new totals right after a buff starts,
    // stacks or ends.
    const BufferAddition& sum = fighter.TotalAddition().Add();
};

// The pointer to member lets one loop read a different field for each row. An empty counter means
// that the row names no counter to check while the buff runs.
struct RecordCase {
    T type;
    float BufferAddition::*field;
    std::optional<S> counter;
};

// Every stat and property buff with a fixed record: the field and the counter while it runs,
// and both back when it ends.
const RecordCase kRecords[] = {
    {T::AddAttack, &BufferAddition::AddAttackPer, std::nullopt},
    {T::KillEnemyAddAtk, &BufferAddition::AddAttackPer, std::nullopt},
    {T::AddCriticalDmg, &BufferAddition::CriticalDmgPer, std::nullopt},
    {T::CriticalUp, &BufferAddition::CriticalPer, std::nullopt},
    {T::AddCriticalWhenFreeze, &BufferAddition::AddCriticalWhenFreeze, std::nullopt},
    {T::AddDef, &BufferAddition::DefencePer, std::nullopt},
    {T::AddDmgWhenNoneEle, &BufferAddition::AddDmgWhenNoneEle, std::nullopt},
    {T::AddEle_Fire, &BufferAddition::Ele_FirePer, std::nullopt},
    {T::AddEle_Ice, &BufferAddition::Ele_IcePer, std::nullopt},
    {T::AddEle_Water, &BufferAddition::Ele_WaterPer, std::nullopt},
    {T::AddEle_Thunder, &BufferAddition::Ele_ThunderPer, std::nullopt},
    {T::AddReactionDmg_Fire, &BufferAddition::AddReactionDmg_Fire, std::nullopt},
    {T::AddReactionDmg_Water, &BufferAddition::AddReactionDmg_Water, std::nullopt},
    {T::AddFreezeTime, &BufferAddition::AddFreezeTime, std::nullopt},
    {T::DecreaseDef, &BufferAddition::BeDamageInCreaseValue, std::nullopt},
    {T::BeDamageInCrease, &BufferAddition::BeDamageInCreaseValue, S::BeDamageInCrease},
    {T::DamageReduction, &BufferAddition::DamageReductionValue, S::DamageReduction},
    {T::ExpSpeedUp, &BufferAddition::ExpSpeed, S::ExpSpeedUp},
    {T::SkillDamageUp, &BufferAddition::SkillDamagePer, S::SkillDamageUp},
    {T::SkillDamageUp_Special, &BufferAddition::SkillDamagePer, S::SkillDamageUp},
    {T::SkillDamageAdditionalByHealth, &BufferAddition::DamageByHealth, S::SkillDamageAdditionByHealth},
    {T::SkillDamageAdditionalByDebuff, &BufferAddition::DamageByDebuff, S::SkillDamageAdditionByDebuff},
    {T::SuckBlood, &BufferAddition::SuckBlood, S::SuckBlood},
    {T::MaxHealthUp, &BufferAddition::PlayerHpPer, S::MaxHealthUp},
    {T::SkillCdCoolDown, &BufferAddition::SkillCd, S::SkillCdCoolDown},
    {T::ReflectDamage, &BufferAddition::ReflectDamage, S::ReflectDamage},
    {T::AddAroundSpeed, &BufferAddition::KnifeSpeed_1, std::nullopt},
    {T::MissionCompelteRecoverHp, &BufferAddition::MissionCompeleteRecoverHpPer, std::nullopt},
    {T::SpeedUp, &BufferAddition::PlayerSpeedPer, S::EffectSelfSpeed},
};

TEST_F(StatBuffTest, EveryRecordIsInTheSumWhileItsBuffRuns) {
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const float before = sum.*c.field;
        // The whole set of counters is kept, so a counter that a row does not name must also be
        // back at its old value at the end.
        const auto counters = fighter.playerStateNum().All();
        BuffPtr buff = Add(fighter, "r_" + TypeNumber(c.type), {.type = c.type, .value = 0.25f, .time = 1});
        EXPECT_FLOAT_EQ(sum.*c.field, before + 0.25f);
        if (c.counter) {
            EXPECT_EQ(fighter.playerStateNum()[*c.counter], 1);
        }
        // 1.1 seconds pass the one second duration with room for a frame of delay.
        arena.Step(1.1f);
        EXPECT_TRUE(buff->IsOver());
        EXPECT_FLOAT_EQ(sum.*c.field, before);
        EXPECT_EQ(fighter.playerStateNum().All(), counters);
    }
}

// The count stops at the limit plus one: with a limit of 2 four applications give 1, 2, 3, 3 and a
// sum of 0.3, while a limit of 0 keeps the first application alone at 0.1.
TEST_F(StatBuffTest, StatBuffsTakeOneStackMoreThanTheLimit) {
    struct Case {
        T type;
        float BufferAddition::*field;
        int superpositionMax;
        std::vector<int> counts;
        std::vector<float> values;
    } cases[] = {
        {T::AddAttack, &BufferAddition::AddAttackPer, 2, {1, 2, 3, 3}, {0.1f, 0.2f, 0.3f, 0.3f}},
        {T::SkillDamageUp, &BufferAddition::SkillDamagePer, 2, {1, 2, 3, 3}, {0.1f, 0.2f, 0.3f, 0.3f}},
        {T::AddDef, &BufferAddition::DefencePer, 0, {1, 1, 1}, {0.1f, 0.1f, 0.1f}},
        {T::AddDef, &BufferAddition::DefencePer, 1, {1, 2, 2}, {0.1f, 0.2f, 0.2f}},
        {T::AddAroundSpeed, &BufferAddition::KnifeSpeed_1, 1, {1, 2, 2}, {0.1f, 0.2f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The cases share the fighter and the id "s", and the last buff of a case still has time
        // left. Without this the second AddDef case would start on top of the first one's stack.
        buffs.RemoveAllBuff(true);
        BuffPtr first;
        for (size_t i = 0; i < c.counts.size(); ++i) {
            // The clock must move between applications, or the end time check below would pass
            // without a renewal: after half a second an old end time would be just 1.5 seconds
            // away.
            arena.Step(0.5f);
            BuffPtr made =
                Add(fighter, "s",
                    {.type = c.type, .value = 0.1f, .time = 2, .superpositionMax = c.superpositionMax});
            // The count and end time are read from the first buff, because later applications are
            // expected to stack onto it.
            if (!first) first = made;
            EXPECT_EQ(first->CurSuperpositionCount(), c.counts[i]);
            EXPECT_NEAR(sum.*c.field, c.values[i], 1e-5);
            // Every application renews the end time.
            EXPECT_NEAR(first->EndTime(), Now() + 2.0, 1e-4);
        }
    }
}

// Different ids keep the buffs apart, so the counter reads 2 where stacks of one buff would count
// once. The reductions 1.0 and 0.8 make 1.8, which the sum caps at 1.5.
TEST_F(StatBuffTest, BuffsFromDifferentSkillsAddUpAndTheSumClamps) {
    Add(fighter, "1_62", {.type = T::AddAttack, .value = 0.1f});
    Add(fighter, "2_62", {.type = T::AddAttack, .value = 0.2f});
    EXPECT_NEAR(sum.AddAttackPer, 0.3f, 1e-6);
    Add(fighter, "1_16", {.type = T::DamageReduction, .value = 1.0f});
    Add(fighter, "2_16", {.type = T::DamageReduction, .value = 0.8f});
    EXPECT_FLOAT_EQ(sum.DamageReductionValue, 1.5f);
    EXPECT_EQ(fighter.playerStateNum()[S::DamageReduction], 2);
    // Attack follows the sum: ceil(1.3 x base).
    fighter.ppData->Attack = 10;
    EXPECT_EQ(fighter.Attack(), 13);
}

// The bonus is the value times the lost share of health, taken at a tick: with 30 of 100 left it
// is 0.5 x 0.7 = 0.35. Nothing is added before the first tick, and full health brings it back to
// zero at the next one.
TEST_F(StatBuffTest, BloodRageFollowsTheLostHealthOnItsTicks) {
    fighter.MaxHealth = 100;
    fighter.health = 30;
    BuffPtr rage = Add(
        fighter, "b_102",
        {.type = T::BloodRage_AddAttack, .value = 0.5f, .time = -1, .superpositionMax = 3, .interval = 1});
    EXPECT_FLOAT_EQ(sum.AddAttackPer, 0.0f);
    arena.Step(1.05f);
    EXPECT_NEAR(sum.AddAttackPer, 0.35f, 1e-6);
    fighter.health = 100;
    arena.Step(1.0f);
    EXPECT_NEAR(sum.AddAttackPer, 0.0f, 1e-6);
    {
        // A re-stack has no step to add: it reports the missing record and only counts.
        test::ExpectError expected("BufferAddition");
        Add(fighter, "b_102",
            {.type = T::BloodRage_AddAttack,
             .value = 0.5f,
             .time = -1,
             .superpositionMax = 3,
             .interval = 1});
    }
    EXPECT_EQ(rage->CurSuperpositionCount(), 2);
    rage->Finish();
    // Finishing takes the record out of the list altogether, although the buff had been stacked.
    EXPECT_TRUE(fighter.TotalAddition().List().empty());
}

// A slowdown is configured with a negative value and has its own counter, apart from the one for
// speeding up.
TEST_F(StatBuffTest, SpeedBuffs) {
    const float speed = sum.PlayerSpeedPer;
    BuffPtr slow = Add(fighter, "d_55", {.type = T::SpeedDown, .value = -0.3f, .time = 1});
    EXPECT_EQ(fighter.playerStateNum()[S::EffectSeftDeceleration], 1);
    EXPECT_NEAR(sum.PlayerSpeedPer, speed - 0.3f, 1e-6);
    slow->Finish();
    EXPECT_EQ(fighter.playerStateNum()[S::EffectSeftDeceleration], 0);
    EXPECT_FLOAT_EQ(sum.PlayerSpeedPer, speed);

    const auto counters = fighter.playerStateNum().All();
    // A speed-up of zero must not raise the counter for being faster.
    BuffPtr none = Add(fighter, "u_32", {.type = T::SpeedUp, .value = 0.0f});
    EXPECT_EQ(fighter.playerStateNum().All(), counters);
    none->Finish();

    // Faster: 0.1 at the start, +0.1 per tick until it reaches 0.35.
    BuffPtr faster =
        Add(fighter, "f_91", {.type = T::SpeedFaster, .value = 0.35f, .time = 10, .interval = 0.5f});
    // The limit is tested before a step is added, so 0.3 is still below 0.35 and grows to 0.4,
    // where it stays. The sum is read before the clock moves, which makes the first entry the
    // value at the start.
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.4f, 0.4f};
    for (float e : expected) {
        EXPECT_NEAR(sum.PlayerSpeedPer, speed + e, 1e-5);
        arena.Step(0.5f);
    }
    // The ticks raise the sum but not the counter, which stands for the one running buff.
    EXPECT_EQ(fighter.playerStateNum()[S::EffectSelfSpeed], 1);
}

TEST_F(StatBuffTest, MaximumHealthFollowsItsBuff) {
    // The maximum is worked out once without the buff to get a baseline. The checks below allow a
    // difference of 1 because the maximum is a whole number, but after the end it must match
    // exactly.
    fighter.RPC_SetMaxHealth();
    const int base = fighter.MaxHealth;
    ASSERT_GT(base, 0);
    BuffPtr up = Add(fighter, "m_42", {.type = T::MaxHealthUp, .value = 0.5f, .superpositionMax = 3});
    EXPECT_NEAR(fighter.MaxHealth, base * 1.5, 1.0);
    Add(fighter, "m_42", {.type = T::MaxHealthUp, .value = 0.5f, .superpositionMax = 3});
    EXPECT_NEAR(fighter.MaxHealth, base * 2.0, 1.0);
    up->Finish();
    EXPECT_EQ(fighter.MaxHealth, base);
}

// Five stacks outlast a removal on a living owner untouched. With health at 0 the same call halves
// them in whole numbers, 5 to 2, and the sum follows to 2 x 0.1 = 0.2, while the buff stays
// listed.
TEST_F(StatBuffTest, AnEndlessSpecialSkillDamageBuffHalvesOnlyOnADeadOwner) {
    BuffPtr special;
    {
        // Each re-stack logs its new count.
        test::ExpectError two("2"), three("3"), four("4"), five("5");
        for (int i = 0; i < 5; ++i) {
            BuffPtr made =
                Add(fighter, "x_36",
                    {.type = T::SkillDamageUp_Special, .value = 0.1f, .time = -1, .superpositionMax = 999});
            if (!special) special = made;
        }
    }
    EXPECT_EQ(special->CurSuperpositionCount(), 5);
    buffs.RemoveAllBuff(true);
    EXPECT_EQ(special->CurSuperpositionCount(), 5);
    EXPECT_EQ(buffs.List().size(), 1u);
    fighter.health = 0;
    buffs.RemoveAllBuff(true);
    EXPECT_EQ(special->CurSuperpositionCount(), 2);
    EXPECT_NEAR(sum.SkillDamagePer, 0.2f, 1e-6);
    EXPECT_EQ(buffs.List().size(), 1u);
    // One buff counts once here, however many stacks it holds.
    EXPECT_EQ(fighter.playerStateNum()[S::SkillDamageUp], 1);
}

// The wrong sign is reported but does not stop the buff: it still runs and counts as a slowdown.
// The guard stands before Init, so it covers both the set-up and the adding.
TEST_F(StatBuffTest, APoisonThatSpeedsUpIsReported) {
    test::ExpectError expected("减速应该配的是负值");
    auto poison = std::make_shared<BuffPoison>();
    poison->Init(fighter, "p", Make({.value = 0.2f}));
    buffs.AddBuff(poison);
    EXPECT_EQ(fighter.playerStateNum()[S::EffectSeftDeceleration], 1);
}

}  // namespace
}  // namespace game
