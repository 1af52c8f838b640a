/*
 * Checks the calendar arithmetic of DateTime and the functions that read a clock through it. A
 * ManualClock holds a chosen instant in microseconds since 1970 and an offset in seconds, so
 * conversions to local time and back can be compared with dates worked out beforehand. The whole
 * range of dates is also compared with a plain walk over month lengths that does not use the tick
 * arithmetic. The last test uses the machine's own clock and switches the process's time zone
 * through ZoneGuard, which has to put the old zone back for the tests that follow.
 */
#include "engine/core/calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/clock.h"

using namespace engine;

namespace {

// Seconds in an hour, in 64 bits so that products with it do not overflow.
constexpr int64_t kHour = 3600;
// Clocks count microseconds while the instants below are in seconds, so they are multiplied by
// this before they go into a clock.
constexpr int64_t kMicros = 1'000'000;
// 2027-01-04 10:00:00 UTC, a Monday.
constexpr int64_t kMondayTen = 1'799'056'800;
// 2027-01-01 03:00:00 UTC.
constexpr int64_t kNewYearThree = 1'798'772'400;

// A date and time in readable pieces, so that one comparison covers all of them.
struct Parts {
    int year, month, day, hour, minute, second;
};

Parts PartsOf(DateTime t) { return {t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()}; }

bool operator==(const Parts& a, const Parts& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

// Lets GoogleTest print a failed comparison as a date instead of raw bytes. It is found by
// argument lookup, so it has to stay in the namespace of Parts.
std::ostream& operator<<(std::ostream& out, const Parts& p) {
    return out << p.year << '-' << p.month << '-' << p.day << ' ' << p.hour << ':' << p.minute << ':'
               << p.second;
}

// Sets the process's time zone for one test and puts the old one back.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        // The text is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; the same is needed after putting the old value back.
        tzset();
    }
    ~ZoneGuard() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty when TZ was not set at all, which is not the same as set to an empty text; the
    // destructor then removes the variable.
    std::optional<std::string> old_;
};

}  // namespace

TEST(Calendar, LocalTimeFollowsTheClocksOffset) {
    // Offsets are positive to the east. In the last case 03:00 on 1 January less five hours is
    // 22:00 on 31 December, so day, month, year, weekday and day of the year all change.
    const struct {
        const char* name;
        int64_t utc;
        int32_t offset;
        Parts local;
        // Weekdays count from Sunday as 0, and days of the year from 1.
        int dateInt, weekday, dayOfYear;
    } cases[] = {
        {"UTC", kMondayTen, 0, {2027, 1, 4, 10, 0, 0}, 20270104, 1, 4},
        {"east", kMondayTen, 8 * kHour, {2027, 1, 4, 18, 0, 0}, 20270104, 1, 4},
        {"half-hour zone", kMondayTen, 5 * kHour + 1800, {2027, 1, 4, 15, 30, 0}, 20270104, 1, 4},
        {"east, exactly next midnight", kMondayTen, 14 * kHour, {2027, 1, 5, 0, 0, 0}, 20270105, 2, 5},
        {"west", kMondayTen, -5 * kHour, {2027, 1, 4, 5, 0, 0}, 20270104, 1, 4},
        {"west, exactly midnight", kMondayTen, -10 * kHour, {2027, 1, 4, 0, 0, 0}, 20270104, 1, 4},
        {"west, a second before", kMondayTen - 1, -10 * kHour, {2027, 1, 3, 23, 59, 59}, 20270103, 0, 3},
        {"west, back into last year", kNewYearThree, -5 * kHour, {2026, 12, 31, 22, 0, 0}, 20261231, 4, 365},
    };
    for (const auto& c : cases) {
        const ManualClock clock(c.utc * kMicros, c.offset);
        const DateTime local = LocalNow(clock);
        EXPECT_EQ(PartsOf(local), c.local) << c.name;
        EXPECT_EQ(local.DateInt(), c.dateInt) << c.name;
        EXPECT_EQ(local.DayOfWeek(), c.weekday) << c.name;
        EXPECT_EQ(local.DayOfYear(), c.dayOfYear) << c.name;
        EXPECT_EQ(ToLocal(clock, c.utc), local) << c.name;
        // The way back: taking the offset off the local time has to give the instant it came from.
        EXPECT_EQ(LocalToUnixSeconds(clock, local), c.utc) << c.name;
        EXPECT_EQ(UnixSecondsNow(clock), c.utc) << c.name;
        // UtcNow leaves the clock's offset out, whatever it is.
        EXPECT_EQ(PartsOf(UtcNow(clock)), PartsOf(DateTime::FromUnixSeconds(c.utc))) << c.name;
    }
}

TEST(Calendar, TicksAreExactSixtyFourBitCounts) {
    // A tick is 100 nanoseconds, counted from 0001-01-01, so a second has 10,000,000.
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromParts(2027, 1, 4, 10).Ticks(), 639'346'536'000'000'000);
    // The largest tick count is the last tick of year 9999. Millisecond 999 begins 9,999 ticks
    // before it.
    EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::kMaxTicks - 9'999);
    EXPECT_EQ(DateTime().Ticks(), 0);

    // Microseconds of the clock reach the ticks unrounded: past 2^53, where a double
    // could no longer hold them.
    ManualClock clock(kMondayTen * kMicros + 123'457, 0);
    // The 123,457 microseconds become 1,234,570 ticks, the end of this number.
    EXPECT_EQ(UtcNow(clock).Ticks(), 639'346'536'001'234'570);
    // Milliseconds are cut, not rounded: 123.457 gives 123.
    EXPECT_EQ(UtcNow(clock).Millisecond(), 123);
    EXPECT_EQ(UnixMillisNow(clock), kMondayTen * 1000 + 123);
    clock.SetUtcOffsetSeconds(-3 * kHour);
    EXPECT_EQ(LocalNow(clock).Ticks(), 639'346'536'001'234'570 - 3 * kHour * DateTime::kTicksPerSecond);

    // Before 1970 seconds round down, not towards zero.
    const ManualClock before(-1, 0);
    // One microsecond before 1970 belongs to second -1; plain integer division would give 0.
    EXPECT_EQ(UnixSecondsNow(before), -1);
    EXPECT_EQ(PartsOf(DateTime::FromUnixSeconds(-1)), (Parts{1969, 12, 31, 23, 59, 59}));
    // Half a second before 1970 rounds down to -1 as well.
    EXPECT_EQ(DateTime::FromParts(1969, 12, 31, 23, 59, 59, 500).UnixSeconds(), -1);
}

TEST(Calendar, AddingDaysCrossesMonthsAndYears) {
    // 2000 is a leap year because 400 divides it, 1900 is not because only 100 does. From 31
    // January 2027, 28 days lead to 28 February and two more to 2 March.
    const struct {
        int from;
        int days;
        int to;
    } cases[] = {
        {20240228, 1, 20240229},   {20240228, 2, 20240301},  {20230228, 1, 20230301},
        {20000228, 1, 20000229},   {19000228, 1, 19000301},  {20261231, 1, 20270101},
        {20270101, -1, 20261231},  {20240301, -1, 20240229}, {20270104, 365, 20280104},
        {20240101, 366, 20250101}, {20270131, 30, 20270302},
    };
    for (const auto& c : cases) {
        const DateTime moved = DateTime::FromDateInt(c.from).AddDays(c.days);
        EXPECT_EQ(moved.DateInt(), c.to) << c.from << " + " << c.days;
        EXPECT_EQ(moved.Hour(), 0);
    }
    const DateTime evening = DateTime::FromParts(2026, 12, 31, 21, 15, 5);
    EXPECT_EQ(PartsOf(evening.AddDays(1)), (Parts{2027, 1, 1, 21, 15, 5}));
    EXPECT_EQ(PartsOf(evening.AddSeconds(3 * kHour)), (Parts{2027, 1, 1, 0, 15, 5}));
    EXPECT_EQ(evening.Date(), DateTime::FromParts(2026, 12, 31));
    EXPECT_EQ(DateTime::FromParts(2024, 12, 31).DayOfYear(), 366);
    // 31 days of January, 29 of February and one more make 61.
    EXPECT_EQ(DateTime::FromParts(2024, 3, 1).DayOfYear(), 61);
}

TEST(Calendar, EveryDayOfTheCalendarMatchesADayByDayWalk) {
    // Walk from 0001-01-01 to 9999-12-31 one day at a time with the month lengths, and
    // compare date, weekday and day of the year with what the tick arithmetic gives.
    int year = 1, month = 1, day = 1, weekday = 1, dayOfYear = 1;  // 0001-01-01 was a Monday
    // The loop has no condition: it ends at the break on the last date, before the walk steps to a
    // day that DateTime cannot hold.
    for (int64_t days = 0;; ++days) {
        const DateTime t = DateTime::FromTicks(days * DateTime::kTicksPerDay);
        const int expected = year * 10000 + month * 100 + day;
        // ASSERT ends the test at the first wrong day; otherwise one slip could be reported for
        // millions of days.
        ASSERT_EQ(t.DateInt(), expected);
        ASSERT_EQ(t.DayOfWeek(), weekday) << expected;
        ASSERT_EQ(t.DayOfYear(), dayOfYear) << expected;
        ASSERT_EQ(DateTime::FromParts(year, month, day), t) << expected;
        if (expected == 99991231) break;
        weekday = (weekday + 1) % 7;
        ++dayOfYear;
        // The length is that of the month just walked, as month moves on only inside the branch.
        // The day of the year starts again only with a new year.
        if (++day > DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
                dayOfYear = 1;
            }
        }
    }
}

TEST(Calendar, RejectsDatesThatDoNotExist) {
    EXPECT_THROW(DateTime::FromParts(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime::FromParts(2024, 1, 1, 24), std::out_of_range);
    // Years start at 1, so the day before 0001-01-01 does not exist.
    EXPECT_THROW(DateTime::FromParts(0, 12, 31), std::out_of_range);
    EXPECT_THROW(DateTime::FromDateInt(20230229), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(DateTime::kMaxTicks).AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
    // This many days overflows 64 bits when turned into ticks, so a range check made only on the
    // wrapped product could miss it. The smallest count of seconds below is the same case.
    EXPECT_THROW(DateTime().AddDays(std::numeric_limits<int64_t>::max()), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::min()), std::out_of_range);
}

TEST(SystemClock, ReadsTheMachinesClockAndZone) {
    const SystemClock clock;
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t seconds = UnixSecondsNow(clock);
    EXPECT_GE(seconds, before);
    // Leaves two seconds for the time that passes between the two readings.
    EXPECT_LE(seconds, before + 2);

    const double first = clock.MonotonicSeconds();
    // Equal readings are allowed, as the clock may not advance between two calls.
    EXPECT_GE(clock.MonotonicSeconds(), first);

    const int64_t now = clock.UtcMicros();
    {
        // Each guard has its own block, so the old zone is back before the next one is set.
        const ZoneGuard zone("XYZ-5:30");  // POSIX zones name the offset west positive
        EXPECT_EQ(clock.UtcOffsetSeconds(now), 5 * 3600 + 1800);
    }
    {
        const ZoneGuard zone("ABC+3");
        EXPECT_EQ(clock.UtcOffsetSeconds(now), -3 * 3600);
        // 10:00 UTC less three hours.
        EXPECT_EQ(ToLocal(clock, kMondayTen).Hour(), 7);
    }
    {
        // Summer time: the offset belongs to the instant asked about.
        const ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
        EXPECT_EQ(clock.UtcOffsetSeconds(kMondayTen * kMicros), 3600);
        // 180 days after 4 January is 3 July, between the last Sundays of March and October where
        // this zone is an hour further ahead.
        EXPECT_EQ(clock.UtcOffsetSeconds((kMondayTen + 180 * 86400) * kMicros), 7200);
    }
}
