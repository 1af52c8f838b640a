/*
 * Checks DateHandle's conversions from ticks to seconds, milliseconds and microseconds, both
 * between two moments and since 1970. A tick is 100 ns, so 10,000,000 make a second. A manual
 * clock holds time still, which lets the tests expect exact values.
 */
#include "foundation/core/date_handle.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace {

using game::DateHandle;

constexpr int64_t kUnixSeconds = 1'800'000'000;

struct Dates : testing::Test {
    // The manual clock counts microseconds. It stands before the world, whose initializer takes
    // it.
    std::shared_ptr<engine::ManualClock> clock =
        std::make_shared<engine::ManualClock>(kUnixSeconds * 1'000'000);
    engine::World world{{.clock = clock, .seed = 1}};
};

TEST_F(Dates, ElapsedTimeSinceAStoredMoment) {
    const int64_t now = DateHandle::UtcTicks();
    EXPECT_EQ(DateHandle::GetTimeStampMs(now), 0);
    // 15,000,000 ticks are 1.5 s: 1500 ms, but 1 whole second.
    EXPECT_EQ(DateHandle::GetTimeStampMs(now - 15'000'000), 1500);
    EXPECT_EQ(DateHandle::GetTimeStampSec(now - 15'000'000), 1);
    EXPECT_EQ(DateHandle::GetTimeStampUsec(now - 15'000'000), 1'500'000);
    // A clock set back gives negative values, rounded toward zero.
    EXPECT_EQ(DateHandle::GetTimeStampMs(now + 5'000), 0);
    EXPECT_EQ(DateHandle::GetTimeStampMs(now + 25'000), -2);
}

TEST_F(Dates, TimeSince1970) {
    // -1 means the 1970 base has not been worked out; the next call fills it in, so this check
    // must come first.
    EXPECT_EQ(DateHandle::TimeStamp1970(), -1);
    EXPECT_EQ(DateHandle::GetTimeStamp1970Sec(0), kUnixSeconds);
    EXPECT_EQ(DateHandle::TimeStamp1970(), 621'355'968'000'000'000);
    EXPECT_EQ(DateHandle::GetTimeStamp1970Ms(10'000'000), kUnixSeconds * 1000 - 1000);
    EXPECT_EQ(DateHandle::GetLongTimeStamp1970(), kUnixSeconds * 10'000'000);
    EXPECT_EQ(DateHandle::Ticks2Ms(-19'999), -1);
}

TEST(DateHandle, MicrosecondsSince1970CountFrom1970AlsoAsFirstUse) {
    engine::World world{
        {.clock = std::make_shared<engine::ManualClock>(kUnixSeconds * 1'000'000), .seed = 1}};
    EXPECT_EQ(DateHandle::GetTimeStamp1970Usec(0), kUnixSeconds * 1'000'000);
}

}  // namespace
