#pragma once
/// Calendar dates and times of day, and the local calendar of a `Clock`.
///
/// A `DateTime` is a count of 100-nanosecond ticks since 0001-01-01 00:00 on the
/// proleptic Gregorian calendar, years 1 to 9999. It carries no zone: `UtcNow` and
/// `LocalNow` say which one it is in. Local time comes from the clock's offset, so a test
/// picks the zone by giving its `ManualClock` an offset.
///
///     const DateTime today = LocalNow(clock);
///     if (today.DateInt() > lastDay) Refill();          // yyyymmdd, e.g. 20270104
///     int weekday = today.DayOfWeek();                  // Sunday 0 ... Saturday 6
#include <compare>
#include <cstdint>

namespace engine {

class Clock;

class DateTime {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    /// Ticks of 1970-01-01 00:00, where Unix seconds start.
    static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;
    /// Ticks of 9999-12-31 23:59:59.9999999, the last moment there is.
    static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    /// 0001-01-01 00:00.
    constexpr DateTime() = default;

    /// Throws std::out_of_range outside 0..kMaxTicks.
    static DateTime FromTicks(int64_t ticks);
    /// Throws std::out_of_range for a date or time of day that does not exist.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    /// The date and time `seconds` after 1970-01-01 00:00 (no zone applied).
    static DateTime FromUnixSeconds(int64_t seconds);
    /// A date given as yyyymmdd, at midnight; throws std::out_of_range for no such day.
    static DateTime FromDateInt(int yyyymmdd);

    int64_t Ticks() const { return ticks_; }
    /// Whole seconds since 1970-01-01 00:00, rounded down (no zone applied).
    int64_t UnixSeconds() const;

    int Year() const;
    /// 1 to 12.
    int Month() const;
    /// 1 to 31.
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    /// Sunday 0, Monday 1, ... Saturday 6.
    int DayOfWeek() const;
    /// 1 to 366.
    int DayOfYear() const;
    /// year * 10000 + month * 100 + day.
    int DateInt() const;
    /// The same day at midnight.
    DateTime Date() const;
    /// Time since midnight, in ticks.
    int64_t TimeOfDayTicks() const { return ticks_ % kTicksPerDay; }

    /// Later or earlier by whole days, across month and year ends; throws
    /// std::out_of_range past the ends of the calendar.
    DateTime AddDays(int64_t days) const;
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddTicks(int64_t ticks) const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

/// Days in a month of a year, by the Gregorian leap rule.
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);

/// Unix seconds now, rounded down.
int64_t UnixSecondsNow(const Clock& clock);
/// Milliseconds since 1970-01-01 00:00 UTC now, rounded down.
int64_t UnixMillisNow(const Clock& clock);
/// The UTC date and time now, to the clock's microsecond.
DateTime UtcNow(const Clock& clock);
/// The local date and time now, in the clock's zone.
DateTime LocalNow(const Clock& clock);
/// The local date and time at the instant `unixSeconds`.
DateTime ToLocal(const Clock& clock, int64_t unixSeconds);
/// The instant, in Unix seconds rounded down, at which local time shows `local`.
int64_t LocalToUnixSeconds(const Clock& clock, DateTime local);

}  // namespace engine
