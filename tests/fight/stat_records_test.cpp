/*
 * Checks the running total that sums buff records: its neutral start, its limits, and how records
 * are listed and removed. AddProperty lists a record and recomputes the sum that Add() returns,
 * while RemoveProperty recomputes only if its flag says so. Records are told apart by pointer, not
 * by content.
 */
#include <gtest/gtest.h>

#include "fight/stats/buffer_addition.h"
#include "support/log_guard.h"

namespace game {
namespace {

// Each call makes a new record, so two calls with the same `fill` give equal records of different
// identity. A plain function pointer means the lambdas cannot capture.
BufferAdditionPtr Record(void (*fill)(BufferAddition&)) {
    auto record = std::make_shared<BufferAddition>();
    fill(*record);
    return record;
}

TEST(BufferTotalAddition, AFreshTotalIsNeutral) {
    const BufferTotalAddition total;
    // Speed is a factor and starts at 1; the sums next to it start at 0.
    EXPECT_EQ(total.Add().PlayerSpeedPer, 1.0f);
    EXPECT_EQ(total.Add().AddAttackFixed, 0);
    EXPECT_EQ(total.Add().SkillDamagePer, 0.0f);
}

TEST(BufferTotalAddition, ClampsSpeedReductionAndCriticalOnly) {
    // Each record is added twice. Speed gives 1 - 0.6 - 0.6 = -0.2 and is raised to 0.1; critical
    // gives 1.3 and is cut to 1; damage keeps its full -1.6.
    const struct {
        const char* name;
        void (*fill)(BufferAddition&);
        float (*read)(const BufferAddition&);
        float expected;
    } cases[] = {
        {"two slows stop at a tenth", [](BufferAddition& r) { r.PlayerSpeedPer = -0.6f; },
         [](const BufferAddition& s) { return s.PlayerSpeedPer; }, 0.1f},
        {"reduction stops at 1.5", [](BufferAddition& r) { r.DamageReductionValue = 0.9f; },
         [](const BufferAddition& s) { return s.DamageReductionValue; }, 1.5f},
        {"critical stops at 1", [](BufferAddition& r) { r.CriticalPer = 0.65f; },
         [](const BufferAddition& s) { return s.CriticalPer; }, 1.0f},
        {"damage is not clamped", [](BufferAddition& r) { r.SkillDamagePer = -0.8f; },
         [](const BufferAddition& s) { return s.SkillDamagePer; }, -1.6f},
        {"life steal is not clamped", [](BufferAddition& r) { r.SuckBlood = 0.75f; },
         [](const BufferAddition& s) { return s.SuckBlood; }, 1.5f},
    };
    // A new total for each case keeps one case's records out of the next.
    for (const auto& c : cases) {
        BufferTotalAddition total;
        total.AddProperty(Record(c.fill));
        total.AddProperty(Record(c.fill));
        EXPECT_FLOAT_EQ(c.read(total.Add()), c.expected) << c.name;
    }
}

TEST(BufferTotalAddition, RecordsCountByIdentity) {
    BufferTotalAddition total;
    auto attack = Record([](BufferAddition& r) { r.AddAttackFixed = 5; });
    total.AddProperty(attack);
    // The same pointer may be listed more than once and counts each time: 5 + 5 = 10. The removal
    // below takes out a single listing and leaves 5.
    total.AddProperty(attack);
    EXPECT_EQ(total.Add().AddAttackFixed, 10);

    // An equal record that is not listed removes nothing.
    total.RemoveProperty(Record([](BufferAddition& r) { r.AddAttackFixed = 5; }), true);
    EXPECT_EQ(total.Add().AddAttackFixed, 10);

    total.RemoveProperty(attack, true);
    EXPECT_EQ(total.Add().AddAttackFixed, 5);
}

TEST(BufferTotalAddition, ARemovalWithoutRecomputationWaitsForTheNextAdd) {
    BufferTotalAddition total;
    auto stack = Record([](BufferAddition& r) { r.DefencePer = 0.1f; });
    total.AddProperty(stack);
    total.RemoveProperty(stack, false);
    EXPECT_FLOAT_EQ(total.Add().DefencePer, 0.1f);
    // Changed while unlisted. The next add must sum the list afresh and give 0.2; a leftover
    // listing would give 0.4, and adding onto the old sum 0.3.
    stack->DefencePer = 0.2f;
    total.AddProperty(stack);
    EXPECT_FLOAT_EQ(total.Add().DefencePer, 0.2f);
}

TEST(BufferTotalAddition, AdditionWithAnAbsentOperandLogsAndChangesNothing) {
    test::ExpectError expected("BufferAddition空引用请检查!");
    auto left = Record([](BufferAddition& r) { r.GoldPer = 0.5f; });
    // With a null right operand the result is the left record itself, not a new one.
    const BufferAdditionPtr& sum = left + BufferAdditionPtr{};
    EXPECT_EQ(sum.get(), left.get());
    EXPECT_FLOAT_EQ(left->GoldPer, 0.5f);
}

}  // namespace
}  // namespace game
