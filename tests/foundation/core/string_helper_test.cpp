/*
 * Checks the texts of countdowns, the reading of integer lists and the Chinese numerals. The
 * countdown calls share a last-second value that each later call may overwrite, so the order of
 * checks within a test matters.
 */
#include "foundation/core/string_helper.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/world.h"

namespace {

using game::StringHelper;
using game::TimeSpan;
using std::chrono::hours;
using std::chrono::seconds;

TEST(StringHelper, CountDownOfASpan) {
    engine::World world;
    EXPECT_EQ(StringHelper::GetTimeCountDownString(TimeSpan(hours(53))), "2d 5h");
    // No whole hour is left beside the two days, so the text changes form and the 59 seconds are
    // dropped.
    EXPECT_EQ(StringHelper::GetTimeCountDownString(TimeSpan(hours(48) + seconds(59))), "2 day");
    EXPECT_EQ(StringHelper::GetTimeCountDownString(TimeSpan(seconds(3725))), "01:02:05");
    EXPECT_EQ(StringHelper::GetTimeCountDownString(TimeSpan(seconds(-5))), "00:00:-05");
}

TEST(StringHelper, CountDownsReportANewLowestSecond) {
    engine::World world;
    // -1 stands for no reading yet: the first call stores 3725 without reporting a change. 3724.9
    // s is then cut to 3724, which is lower and is reported; the same second again is not.
    int64_t left = -1;
    bool changed = true;
    EXPECT_EQ(StringHelper::GetTimeCountDownString(left, changed, TimeSpan(seconds(3725))), "01:02:05");
    EXPECT_EQ(left, 3725);
    EXPECT_FALSE(changed);
    EXPECT_EQ(
        StringHelper::GetTimeCountDownString(left, changed, TimeSpan(std::chrono::milliseconds(3724900))),
        "01:02:04");
    EXPECT_TRUE(changed);
    EXPECT_EQ(StringHelper::LastSecond(), 3724);
    StringHelper::GetTimeCountDownString(left, changed, TimeSpan(seconds(3724)));
    EXPECT_FALSE(changed);

    const auto start = engine::DateTime::FromParts(2027, 1, 4, 10, 0, 0);
    // The second moment lies three seconds before the first, so the time is over: the text and the
    // stored value stop at zero.
    EXPECT_EQ(StringHelper::GetTimeCountDownString(start, start.AddSeconds(-3), left, changed), "00:00:00");
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(changed);

    EXPECT_EQ(StringHelper::GetTimeCountDownString(3725, true), "01:02:05");
    // Without hours the rest is shown, not 62 minutes: 3725 s is 1 h, 2 min and 5 s.
    EXPECT_EQ(StringHelper::GetTimeCountDownString(3725, false), "02:05");
    EXPECT_EQ(StringHelper::GetTimeCountDownString(-1, false), "00:00");
    // The text stops at zero, but the last second keeps the negative value.
    EXPECT_EQ(StringHelper::LastSecond(), -1);
}

// Both separators work and empty pieces are skipped, with zeros filling up to the size. One
// unreadable piece, or more numbers than the size, turns the whole result into zeros.
TEST(StringHelper, IntegerListsFromText) {
    const struct {
        const char* text;
        int size;
        std::vector<int> values;
    } cases[] = {
        {"1|2,,3", 4, {1, 2, 3, 0}},
        {"1,x", 3, {0, 0, 0}},
        {"1,2,3", 2, {0, 0}},
        {"-4|", 1, {-4}},
        {"", 2, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringHelper::TransStringToIntArray(c.text, c.size), c.values) << c.text;
}

// Ten to nineteen drop the leading one, as in 十五, but 110 keeps it after the hundred. A zero is
// spoken only for an empty tens place, as in 105. Outside 1 to 999 the text is empty.
TEST(StringHelper, ChineseNumerals) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {0, ""},
        {-3, ""},
        {7, "七"},
        {10, "十"},
        {15, "十五"},
        {20, "二十"},
        {99, "九十九"},
        {100, "一百"},
        {300, "三百"},
        {105, "一百零五"},
        {110, "一百一十"},
        {123, "一百二十三"},
        {999, "九百九十九"},
        {1000, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StringHelper::GetChineseNumber(c.number), c.text) << c.number;
    EXPECT_EQ(StringHelper::GetChineseSingleNumber(10), "");
}

}  // namespace
