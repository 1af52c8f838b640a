/*
 * Checks how a curve turns its keys into values: between keys, at and beyond its ends, and with
 * smooth, flat or infinite tangents. Each test builds its own curve and compares Evaluate with
 * numbers that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/anim/curve.h"

using namespace engine;

// The ease values follow 3t² - 2t³, a cubic with zero slope at both ends: at 0.1 that is 0.03 -
// 0.002 = 0.028, and at 0.9 it is 2.43 - 1.458 = 0.972.
TEST(AnimationCurve, EvaluatesSegmentsAndEnds) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const struct {
        const char* name;
        const AnimationCurve& curve;
        float t;
        float expected;
    } cases[] = {
        {"line start", line, 0, 0},
        {"line middle", line, 1, 5},
        {"line quarter", line, 0.5f, 2.5f},
        {"line clamps before", line, -3, 0},
        {"line clamps after", line, 9, 10},
        {"ease middle is symmetric", ease, 0.5f, 0.5f},
        {"ease starts slowly", ease, 0.1f, 0.028f},
        {"ease ends slowly", ease, 0.9f, 0.972f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4f) << c.name;
}

TEST(AnimationCurve, NoKeysIsZeroAndOneKeyIsConstant) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    AnimationCurve one;
    one.AddKey(1, 7);
    EXPECT_EQ(one.Evaluate(-5), 7.0f);
    EXPECT_EQ(one.Evaluate(5), 7.0f);
}

TEST(AnimationCurve, SmoothTangentsPassThroughAndFlatTangentsRest) {
    // A rising ramp with a middle key: smoothed, the slope there follows its neighbours, so the
    // curve keeps rising through it; flattened, it comes to rest at the key.
    AnimationCurve curve;
    curve.AddKey(0, 0);
    const int middle = curve.AddKey(1, 1);
    curve.AddKey(2, 2);
    EXPECT_EQ(curve.Keys()[middle].inTangent, 0.0f) << "added last, it was an end key";
    // The smoothed slope comes from the neighbouring keys: (2 - 0) / (2 - 0) = 1.
    curve.SetSmoothTangents(middle);
    EXPECT_FLOAT_EQ(curve.Keys()[middle].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[middle].outTangent, 1.0f);
    // The samples lie 0.1 apart around the key, so a slope of 1 rises by about 0.1, while a flat
    // key barely moves over the same span.
    const float smoothedStep = curve.Evaluate(1.05f) - curve.Evaluate(0.95f);
    curve.SetFlatTangents(middle);
    const float flatStep = curve.Evaluate(1.05f) - curve.Evaluate(0.95f);
    EXPECT_NEAR(smoothedStep, 0.1f, 0.01f);
    EXPECT_LT(flatStep, 0.02f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1.0f) << "both pass through the key";
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve curve;
    curve.AddKey(2, 20);
    curve.AddKey(0, 0);
    // AddKey returns the index after sorting, not the count: time 1 lands between 0 and 2, so the
    // index is 1.
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    ASSERT_EQ(curve.KeyCount(), 3);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[2].time, 2.0f);
}

TEST(AnimationCurve, LoopWrapRepeatsTheKeyedRange) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.SetPreWrap(CurveWrap::Loop);
    curve.SetPostWrap(CurveWrap::Loop);
    EXPECT_NEAR(curve.Evaluate(2.25f), 0.25f, 1e-5f);
    // Before the first key the loop counts back from the end of the range, so -0.25 reads the
    // curve at 0.75 and not at 0.25.
    EXPECT_NEAR(curve.Evaluate(-0.25f), 0.75f, 1e-5f);
}

TEST(AnimationCurve, InfiniteTangentHoldsAStep) {
    // Each key is time, value, in tangent, out tangent. The infinite tangents on the segment stop
    // any blending, so the left value 3 holds until the time of the next key is reached.
    AnimationCurve curve({{0, 3, 0, INFINITY}, {1, 8, INFINITY, 0}});
    EXPECT_EQ(curve.Evaluate(0.99f), 3.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 8.0f);
}
