/*
 * Reads wall time, zone offset and elapsed time from the system, each call on its own with no
 * state shared between the methods.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemClock::UtcMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemClock::UtcOffsetSeconds(int64_t utcMicros) const {
    // Floor to whole seconds, also before 1970.
    int64_t seconds = utcMicros / 1'000'000;
    if (utcMicros % 1'000'000 < 0) --seconds;
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    // An instant that cannot be converted counts as UTC.
    if (!localtime_r(&time, &local)) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

double SystemClock::MonotonicSeconds() const {
    using namespace std::chrono;
    // Set once, on the first call from any SystemClock, so readings start near zero and all
    // instances share one origin.
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

}  // namespace engine
