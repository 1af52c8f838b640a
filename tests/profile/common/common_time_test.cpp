/*
 * Checks dates, day counts, countdowns, unique ids, throttling and short texts against a clock the
 * tests set by hand. Stamps are built as UTC seconds, and the functions turn them into local dates
 * with the clock's offset, so tests that depend on the zone set it before they ask. The formatting
 * tests at the end mostly need no clock.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "profile/common/common_format.h"
#include "profile/common/common_time.h"
#include "support/game_world.h"

namespace game {
namespace {

using engine::DateTime;
using namespace CommonFunction;

int64_t Utc(int year, int month, int day, int hour, int minute, int second = 0) {
    return DateTime::FromParts(year, month, day, hour, minute, second).UnixSeconds();
}

engine::ManualClock& ClockOf(test::GameWorld& game) {
    return static_cast<engine::ManualClock&>(game.World().Clock());
}

// A zone one hour east of UTC in winter and two hours in summer, from the end of March 2027.
void UseSummerTime(engine::ManualClock& clock) {
    clock.SetUtcOffsetSeconds(3600);
    clock.SetUtcOffsetFrom(Utc(2027, 3, 28, 1, 0), 7200);
}

// The offset belongs to the stamp and not to the present moment: 22:30 UTC becomes 00:30 on the
// next day in July but 23:30 on the same day in January.
TEST(CommonTime, DatesUseTheOffsetInForceAtEachStamp) {
    test::GameWorld game;
    auto& clock = ClockOf(game);
    UseSummerTime(clock);
    EXPECT_EQ(GetDateTime(Utc(2027, 7, 1, 22, 30)), 20270702) << "half past midnight in summer time";
    EXPECT_EQ(GetDateTime(Utc(2027, 1, 1, 22, 30)), 20270101) << "half past eleven in winter time";
    clock.SetUtcMicros(Utc(2027, 7, 1, 22, 30) * 1'000'000);
    EXPECT_EQ(NowDateFor_8Int(), 20270702);
}

TEST(CommonTime, TheFirstStampFallsOnEitherSideOfNewYear) {
    test::GameWorld game;
    auto& clock = ClockOf(game);
    // One hour west of UTC, second 0 is still 23:00 on 31 December 1969, so the year has to change
    // along with the day.
    for (const auto& [offset, date] : {std::pair{0, 19700101}, {3600, 19700101}, {-3600, 19691231}}) {
        clock.SetUtcOffsetSeconds(offset);
        EXPECT_EQ(GetDateTime(0), date) << offset;
    }
}

TEST(CommonTime, DaysBetweenStamps) {
    test::GameWorld game;
    UseSummerTime(ClockOf(game));
    // The order is now, then last, as GetDays takes them. A last stamp that lies ahead gives a
    // negative count: 1 May against 3 May is -2.
    struct Case {
        const char* what;
        int64_t now, last;
        int days;
    };
    const Case cases[] = {
        {"a minute across midnight in summer time", Utc(2027, 7, 1, 22, 0, 30), Utc(2027, 7, 1, 21, 59, 30),
         1},
        {"the same summer day", Utc(2027, 7, 1, 21, 0), Utc(2027, 7, 1, 0, 0), 0},
        {"day 366 to day 1, a minute apart", Utc(2028, 12, 31, 22, 0, 30), Utc(2028, 12, 31, 21, 59, 30), 1},
        {"31 December to 2 January", Utc(2028, 1, 2, 11, 0), Utc(2027, 12, 31, 11, 0), 2},
        {"two and a half days across New Year round to even", Utc(2028, 1, 2, 10, 0),
         Utc(2027, 12, 30, 22, 0), 2},
        {"three and a half days across New Year round to even", Utc(2028, 1, 3, 10, 0),
         Utc(2027, 12, 30, 22, 0), 4},
        {"a last stamp later in the year", Utc(2027, 5, 1, 12, 0), Utc(2027, 5, 3, 12, 0), -2},
    };
    // A minute across midnight counts as a full day, even over New Year, so elapsed time alone
    // does not decide. Longer spans over New Year round halves to the even number: 2.5 days give 2
    // and 3.5 give 4.
    for (const Case& c : cases) EXPECT_EQ(GetDays(c.now, c.last), c.days) << c.what;
}

// A damaged save once held a chest's last opening at the largest 64-bit second, and the
// calendar's exception stopped the lobby's start.
TEST(CommonTime, StampsBeyondTheCalendarReadAsItsEnds) {
    test::GameWorld game;
    UseSummerTime(ClockOf(game));
    const int64_t now = Utc(2027, 1, 4, 10, 0);
    const int64_t latest = std::numeric_limits<int64_t>::max(),
                  earliest = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(GetDateTime(latest), 99991231) << "the last second but a day, an hour east";
    // The number is year × 10000 + month × 100 + day, so 2 January of year 1 reads 10102 without
    // leading zeros.
    EXPECT_EQ(GetDateTime(earliest), 10102);
    EXPECT_GT(GetDays(now, earliest), 0) << "a stamp before the years begin lies long ago";
    EXPECT_LT(GetDays(now, latest), 0) << "a stamp after them lies ahead";
    EXPECT_GT(GetDays(latest, now), 0);
}

TEST(CommonTime, DurationTexts) {
    test::GameWorld game;
    EXPECT_EQ(GetTimeToStr_xx_xx_xx(59), "00:00:59");
    EXPECT_EQ(GetTimeToStr_xx_xx_xx(3600), "01:00:00");
    // Hours do not wrap into days here: 100000 seconds are 27 × 3600 + 46 × 60 + 40.
    // GetShowStrBetweenTwoTime does split off days, and leaves that part out when it is zero.
    EXPECT_EQ(GetStringTime(100000), "27:46:40");
    EXPECT_EQ(GetShowStrBetweenTwoTime(86400 + 3600 + 61), "1天01小时01分钟01秒");
    EXPECT_EQ(GetShowStrBetweenTwoTime(61), "00小时01分钟01秒");
    EXPECT_EQ(GetShowStrBetweenTwoTime(-1), "");
    EXPECT_EQ(GetShowStrBetweenTwoTime2(61), "00:01:01");
    EXPECT_EQ(GetBuffTime(0), "无");
    int left = 0;
    EXPECT_EQ(GetTimeEndTwoTime(-5, left), "0");
    // The text stops at "0", but the out parameter keeps the negative remainder, so a caller can
    // see how long ago the end passed.
    EXPECT_EQ(left, -5);
}

TEST(CommonTime, TheNextDayCountdownEndsEightHoursBeforeMidnight) {
    test::GameWorld game;
    // The running time starts at 0, so the countdown reckons from 1970-01-01 00:00.
    EXPECT_EQ(GetNextDayNewCoungTime2(0), 16 * 3600);
    // The argument picks the form of the text, 1 for colons and 0 for units; the time left is the
    // same 57600 seconds in both.
    EXPECT_EQ(GetNextDayCountTime(1), "16:00:00");
    EXPECT_EQ(GetNextDayCountTime(0), "16小时00分钟00秒");
    EXPECT_EQ(GetNextDayNewCoungTime(90061), "25:01:01");
}

TEST(CommonTime, UniqueIdsOfOneMillisecondDiffer) {
    test::GameWorld game;
    ClockOf(game).SetUtcMicros(int64_t{1'700'000'000'000} * 1000);
    EXPECT_EQ(NewUniqueID(), "1700000000000_1");
    // The clock stands still between the calls, so the number after the underscore is all that
    // tells the ids apart.
    EXPECT_EQ(NewUniqueID(), "1700000000000_2");
}

TEST(CommonTime, TheThrottleRunsFirstAndThenOnlyAfterItsPause) {
    test::GameWorld game;
    auto& clock = ClockOf(game);
    clock.SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
    int runs = 0;
    const auto call = [&] { DoSomethingWithCDTime("Throttle", 300, Callback<>::From([&] { ++runs; })); };
    call();
    EXPECT_EQ(runs, 1);
    // The pause has to be exceeded, not just met: at exactly 300 the call is still dropped, and
    // one more lets it run.
    clock.Jump(300);
    call();
    EXPECT_EQ(runs, 1);
    clock.Jump(1);
    call();
    EXPECT_EQ(runs, 2);
}

// Decimals past the second are cut, not rounded, so 123456 gives 123.45K, and trailing zeros go,
// so 1500 gives 1.5K. Values above the largest text, such as 12345678901, stay at 9.9B.
TEST(CommonFormat, ShortGoldTexts) {
    const std::pair<int64_t, const char*> cases[] = {
        {-5, "-5"},
        {999, "999"},
        {1000, "1K"},
        {1050, "1.05K"},
        {1500, "1.5K"},
        {1234567, "1.23M"},
        {2000, "2K"},
        {999'999'999, "1000M"},
        {1'999'000'000, "1.99B"},
        {12'345'678'901, "9.9B"},
        {9'899'999'999, "9.9B"},
        {123'456, "123.45K"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(GetGoldValueToNewFormat(value), text) << value;
}

TEST(CommonFormat, TextsAndColours) {
    test::GameWorld game;
    EXPECT_EQ(ParseString("a|b||c"), (std::vector<std::string>{"a", "b", "", "c"}));
    const std::string digits = GetRandomString2(12);
    EXPECT_EQ(digits.size(), 12u);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(ColorToHex(engine::Color::Rgba(0x12AB00FF)), "12AB00FF");
    EXPECT_EQ(ColorToHex(HexToColor("12AB00FF")), "12AB00FF");
    // Four digits are not a full colour, and the answer is the clear colour rather than an error.
    EXPECT_EQ(HexToColor("12AB"), engine::Color::Clear());
}

}  // namespace
}  // namespace game
