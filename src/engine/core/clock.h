#pragma once
/// Injectable clocks: wall time with a time zone, and a monotonic clock.
///
/// Nearly every lobby rule reads the calendar, so nothing reads the system clock
/// directly: the world holds one `Clock`, a test or a play script a `ManualClock`.
#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    /// Microseconds since 1970-01-01 00:00 UTC.
    virtual int64_t UtcMicros() const = 0;
    /// Offset of local time from UTC at that instant, in seconds (east positive).
    virtual int32_t UtcOffsetSeconds(int64_t utcMicros) const = 0;
    /// Seconds since an arbitrary start; never decreases.
    virtual double MonotonicSeconds() const = 0;
};

/// The machine's clocks and time zone.
class SystemClock final : public Clock {
public:
    int64_t UtcMicros() const override;
    int32_t UtcOffsetSeconds(int64_t utcMicros) const override;
    double MonotonicSeconds() const override;
};

/// A clock that moves only when told to, in a fixed time zone, or in one whose offset changes
/// once (as at the start or end of summer time): see `SetUtcOffsetFrom`.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t utcMicros = 0, int32_t utcOffsetSeconds = 0)
        : utcMicros_(utcMicros), offset_(utcOffsetSeconds) {}

    int64_t UtcMicros() const override { return utcMicros_; }
    int32_t UtcOffsetSeconds(int64_t utcMicros) const override {
        return utcMicros >= changeMicros_ ? changedOffset_ : offset_;
    }
    double MonotonicSeconds() const override { return monotonic_; }

    void SetUtcMicros(int64_t micros) { utcMicros_ = micros; }
    /// One offset at every instant.
    void SetUtcOffsetSeconds(int32_t offset) {
        offset_ = offset;
        changedOffset_ = offset;
    }
    /// From the instant `utcSeconds` on, the zone is `offset` seconds east of UTC; before it,
    /// the offset set by `SetUtcOffsetSeconds` stays.
    void SetUtcOffsetFrom(int64_t utcSeconds, int32_t offset) {
        changeMicros_ = utcSeconds * 1'000'000;
        changedOffset_ = offset;
    }
    /// Moves both the wall and the monotonic clock forward.
    void Advance(double seconds) {
        utcMicros_ += static_cast<int64_t>(seconds * 1e6);
        monotonic_ += seconds;
    }
    /// Moves the wall clock only, as a user changing the date does.
    void Jump(double seconds) { utcMicros_ += static_cast<int64_t>(seconds * 1e6); }

private:
    int64_t utcMicros_;
    int32_t offset_;
    int64_t changeMicros_ = 0;
    int32_t changedOffset_ = offset_;
    double monotonic_ = 0;
};

}  // namespace engine
