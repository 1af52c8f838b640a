#include "engine/core/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
}  // namespace

TEST(Rounding, WholeNumbersRoundHalfToEven) {
    const struct {
        float value;
        int expected;
    } cases[] = {
        {0.5f, 0},   {1.5f, 2},     {2.5f, 2},     {3.5f, 4},          {-0.5f, 0},  {-1.5f, -2},
        {-2.5f, -2}, {2.49999f, 2}, {2.50001f, 3}, {1e9f, 1000000000}, {-7.0f, -7}, {0.0f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(RoundToInt(static_cast<double>(c.value)), c.expected) << c.value;
        EXPECT_EQ(Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
    // A resolve of 5 gives 2 and one of 7 gives 4 (halves of odd totals).
    EXPECT_EQ(RoundToInt(5 / 2.0), 2);
    EXPECT_EQ(RoundToInt(7 / 2.0), 4);
    EXPECT_EQ(RoundToInt64(4503599627370497.0), 4503599627370497);
}

TEST(Rounding, ToDecimalsInDoublePrecision) {
    const struct {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {0.125, 2, 0.12},  // an exact tie goes to even
        {0.375, 2, 0.38},  // likewise, upwards
        {1.005, 2, 1.0},   // stored below the tie, and x100 stays below it
        {2.675, 2, 2.68},  // stored below the tie, but x100 rounds to exactly 267.5
        {-1.25, 1, -1.2},     {3.5, 0, 4.0},
        {1.23456, 4, 1.2346}, {1e300, 2, 1e300},  // too large to have decimals
    };
    for (const auto& c : cases) EXPECT_EQ(Round(c.value, c.decimals), c.expected) << c.value;
    EXPECT_TRUE(std::isnan(Round(NAN, 2)));
}

TEST(Rounding, ConversionsSaturateAndNanIsZero) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        int actual;
        int expected;
    } cases[] = {
        {"truncates towards zero", ToInt(-2.9f), -2},
        {"truncates positive", ToInt(2.9), 2},
        {"above range", ToInt(3e9f), kIntMax},
        {"below range", ToInt(-3e9f), kIntMin},
        {"infinity", ToInt(inf), kIntMax},
        {"minus infinity", ToInt(-inf), kIntMin},
        {"NaN", ToInt(NAN), 0},
        {"NaN rounded", RoundToInt(NAN), 0},
        {"NaN ceiled", CeilToInt(NAN), 0},
        {"largest float below 2^31", ToInt(2147483520.0f), 2147483520},
        {"2^31 as float", ToInt(2147483648.0f), kIntMax},
        {"exact int limit", RoundToInt(2147483647.0), kIntMax},
        {"just past int limit", RoundToInt(2147483647.5), kIntMax},  // the tie goes to even 2^31
        {"smallest int", RoundToInt(-2147483648.0), kIntMin},
        {"below smallest", FloorToInt(-2147483648.5), kIntMin},
        {"floor of a negative", FloorToInt(-0.5f), -1},
        {"ceil of a negative", CeilToInt(-0.5f), 0},
        {"ceil of huge", CeilToInt(1e30f), kIntMax},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(ToInt64(1e19), kInt64Max);
    EXPECT_EQ(ToInt64(-1e19), kInt64Min);
    EXPECT_EQ(ToInt64(-9223372036854775808.0), kInt64Min);
    EXPECT_EQ(RoundToInt64(NAN), 0);
}

TEST(Rounding, FloatProductsStayFloat) {
    // Held in variables so that the compiler cannot fold the products differently.
    volatile float scale = 1.2f;
    volatile float hundred = 100.0f;
    EXPECT_EQ(CeilToInt(scale * hundred), 121);
    // The same product taken in double is 120: the rule depends on staying in float.
    EXPECT_EQ(CeilToInt(1.2 * 100.0), 120);
    volatile float tenth = 0.1f;
    EXPECT_EQ(FloorToInt(tenth * 30.0f), 3);
    EXPECT_EQ(FloorToInt(0.1 * 30.0), 3);
}
