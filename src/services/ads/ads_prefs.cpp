/*
 * Reads the saved registration time as local ticks, and when it is absent or unreadable stores the
 * current time in its place, so later reads give the same value.
 */
#include "services/ads/ads_prefs.h"

#include <charconv>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game::AdsPrefs {

namespace {

// Ticks from 1 January of year 1 to 1 January 1970.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000LL;
constexpr int64_t kTicksPerMicro = 10;

}  // namespace

// Adds the zone offset before scaling to ticks of 100 nanoseconds: 0 microseconds at an offset of
// 3600 seconds gives the epoch constant plus 36,000,000,000.
int64_t LocalTicksOf(int64_t utcMicros, int32_t utcOffsetSeconds) {
    return kTicksAtUnixEpoch + (utcMicros + int64_t{utcOffsetSeconds} * 1000000) * kTicksPerMicro;
}

int64_t ReadRegDayTicks() {
    if (RegDay.Has()) {
        const std::string text = RegDay.Get();
        int64_t ticks = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
        // The whole text must be a number; trailing characters or an overflow count as unreadable.
        if (error == std::errc{} && end == text.data() + text.size() && !text.empty()) return ticks;
        engine::log::Error("saved key \"{}\" does not read as a tick count: \"{}\"; counting from now",
                           RegDay.key, text);
    }
    const engine::Clock& clock = engine::World::Current().Clock();
    const int64_t now = clock.UtcMicros();
    const int64_t ticks = LocalTicksOf(now, clock.UtcOffsetSeconds(now));
    RegDay.Set(std::to_string(ticks));
    return ticks;
}

}  // namespace game::AdsPrefs
