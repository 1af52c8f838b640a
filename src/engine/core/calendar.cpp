/*
 * Converts between tick counts and calendar dates, and between a clock's instants and local time.
 * Whole days go through DaysFromCivil and CivilFromDays, which count from 1970, so
 * kDaysFromYear1ToUnixEpoch shifts them to and from the days since year 1 that ticks hold. The Add
 * methods and the conversions from Unix or clock time pass through CheckedProduct and then
 * CheckedTicks, so a result off either end of the calendar throws instead of wrapping.
 */
#include "engine/core/calendar.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "engine/core/clock.h"

namespace engine {

namespace {

constexpr int64_t kTicksPerMicrosecond = 10;
constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kDaysFromYear1ToUnixEpoch = 719'162;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back; years
// are counted from March so that the leap day falls at the end.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 gives the days before that month: May is 2, and
    // 308 / 5 = 61, the 31 of March plus the 30 of April.
    const int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719'468;
    // Division truncates toward zero, so a negative day is first moved down by 146'096 to land in
    // the era below.
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year. The last term
    // matters on the era's final day, 146'096: 146'096 - 100 + 4 - 1 = 145'999, which stays in
    // year 399.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so they get the one back that
    // DaysFromCivil took off.
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2)), month, day};
}

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // Truncation rounded up if the signs differ and there is a remainder: -1 / 1000 gives 0,
    // corrected here to -1.
    if (a % b != 0 && (a < 0) != (b < 0)) --q;
    return q;
}

[[noreturn]] void ThrowRange(const char* what) { throw std::out_of_range(what); }

// a + b, or std::out_of_range when that leaves the calendar (or overflows).
int64_t CheckedTicks(int64_t a, int64_t b) {
    int64_t sum = 0;
    // The overflow test comes first, as the sum is meaningless once it has wrapped. Both 0 and
    // kMaxTicks are valid.
    if (__builtin_add_overflow(a, b, &sum) || sum < 0 || sum > DateTime::kMaxTicks) {
        ThrowRange("date and time beyond the years 1 to 9999");
    }
    return sum;
}

int64_t CheckedProduct(int64_t a, int64_t b) {
    int64_t product = 0;
    // Catches 64-bit overflow only; the calendar's range is left to CheckedTicks. No valid step is
    // refused: days overflow past about 10.6 million, and the calendar has 3'652'059.
    if (__builtin_mul_overflow(a, b, &product)) ThrowRange("date and time beyond the years 1 to 9999");
    return product;
}

DateTime UtcFromMicros(int64_t micros) {
    return DateTime::FromTicks(
        CheckedTicks(DateTime::kUnixEpochTicks, CheckedProduct(micros, kTicksPerMicrosecond)));
}

Civil CivilOf(int64_t ticks) {
    // Ticks are never negative, so plain division already rounds down to the day.
    return CivilFromDays(ticks / DateTime::kTicksPerDay - kDaysFromYear1ToUnixEpoch);
}

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup, which a month outside 1 to 12 would read out of bounds.
    if (month < 1 || month > 12) ThrowRange("month outside 1 to 12");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromTicks(int64_t ticks) { return DateTime(CheckedTicks(ticks, 0)); }

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    // The month is tested before DaysInMonth is called, so a bad month gets the full message
    // below, not the shorter one thrown there.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range(
            fmt::format("no such date and time: {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", year, month, day,
                        hour, minute, second, millisecond));
    }
    const int64_t days = DaysFromCivil(year, month, day) + kDaysFromYear1ToUnixEpoch;
    const int64_t seconds = (hour * 60 + minute) * 60 + second;
    // Needs no CheckedTicks: the tests above keep the sum within the calendar.
    return DateTime(days * kTicksPerDay + seconds * kTicksPerSecond + millisecond * kTicksPerMillisecond);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return DateTime(CheckedTicks(kUnixEpochTicks, CheckedProduct(seconds, kTicksPerSecond)));
}

DateTime DateTime::FromDateInt(int yyyymmdd) {
    // 20270104 splits into 2027, 1 and 4. Zero and negative numbers give a year below 1, which
    // FromParts rejects.
    return FromParts(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}

// Before 1970 the difference is negative, and half a second before the epoch must give -1, not 0.
int64_t DateTime::UnixSeconds() const { return FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond); }

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return static_cast<int>(TimeOfDayTicks() / (3600 * kTicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDayTicks() / (60 * kTicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(ticks_);
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

int DateTime::DateInt() const {
    const Civil c = CivilOf(ticks_);
    return c.year * 10000 + c.month * 100 + c.day;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - TimeOfDayTicks()); }

DateTime DateTime::AddDays(int64_t days) const { return AddTicks(CheckedProduct(days, kTicksPerDay)); }

DateTime DateTime::AddSeconds(int64_t seconds) const {
    return AddTicks(CheckedProduct(seconds, kTicksPerSecond));
}

DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(CheckedTicks(ticks_, ticks)); }

int64_t UnixSecondsNow(const Clock& clock) { return FloorDiv(clock.UtcMicros(), kMicrosPerSecond); }

int64_t UnixMillisNow(const Clock& clock) { return FloorDiv(clock.UtcMicros(), 1000); }

DateTime UtcNow(const Clock& clock) { return UtcFromMicros(clock.UtcMicros()); }

DateTime LocalNow(const Clock& clock) {
    // One reading of the clock for both the instant and its offset.
    const int64_t micros = clock.UtcMicros();
    return UtcFromMicros(micros).AddSeconds(clock.UtcOffsetSeconds(micros));
}

DateTime ToLocal(const Clock& clock, int64_t unixSeconds) {
    // The clock is asked about the UTC instant itself, before any shift, so the offset is the one
    // in force then.
    const int32_t offset = clock.UtcOffsetSeconds(CheckedProduct(unixSeconds, kMicrosPerSecond));
    return DateTime::FromUnixSeconds(unixSeconds).AddSeconds(offset);
}

int64_t LocalToUnixSeconds(const Clock& clock, DateTime local) {
    // The offset depends on the instant, which is what we look for: take the offset at
    // a first guess, then once more at the instant that gives. That settles every zone
    // except inside a change of offset, where local time repeats or skips.
    const int64_t asUtc = local.UnixSeconds();
    // Say the offset goes from 3600 to 7200 at second 1'000'000 and local time reads as 1'002'000.
    // The first guess uses 7200 and gives 994'800; the offset there is 3600, so the second pass
    // gives 998'400, which is right.
    int64_t guess = asUtc - clock.UtcOffsetSeconds(asUtc * kMicrosPerSecond);
    guess = asUtc - clock.UtcOffsetSeconds(guess * kMicrosPerSecond);
    return guess;
}

}  // namespace engine
