#pragma once
/// Integer time stamps from the running game's UTC clock, counted in ticks of 100 ns from
/// 0001-01-01 00:00.
///
/// The elapsed forms give the time since a moment whose ticks were stored earlier:
///
///     const int64_t start = DateHandle::UtcTicks();
///     ...
///     int64_t ms = DateHandle::GetTimeStampMs(start);   // milliseconds since then
///
/// Every division drops the fraction toward zero, so a clock set back gives negative values
/// (-0.5 ms reads 0).
#include <cstdint>

namespace game {

class DateHandle {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerMicrosecond = 10;

    /// The ticks of 1970-01-01 00:00 once the class has been used; -1 before.
    static int64_t TimeStamp1970();
    static void InitTimeStamp1970();

    /// The UTC clock now, in ticks.
    static int64_t UtcTicks();

    /// Ticks since 1970.
    static int64_t GetLongTimeStamp1970();
    /// Time since 1970, less `offsetTicks`.
    static int64_t GetTimeStamp1970Sec(int64_t offsetTicks);
    static int64_t GetTimeStamp1970Ms(int64_t offsetTicks);
    static int64_t GetTimeStamp1970Usec(int64_t offsetTicks);

    /// Time elapsed since the moment whose ticks are `offsetTicks`.
    static int64_t GetTimeStampSec(int64_t offsetTicks);
    static int64_t GetTimeStampMs(int64_t offsetTicks);
    static int64_t GetTimeStampUsec(int64_t offsetTicks);

    static int64_t Ticks2Second(int64_t ticks) { return ticks / kTicksPerSecond; }
    static int64_t Ticks2Ms(int64_t ticks) { return ticks / kTicksPerMillisecond; }
    static int64_t Ticks2Usec(int64_t ticks) { return ticks / kTicksPerMicrosecond; }
};

}  // namespace game
