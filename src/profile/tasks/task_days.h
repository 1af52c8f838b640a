#pragma once
/// Calendar days between two device-clock instants, for the records that start over each day.
#include <cstdint>

#include "engine/core/calendar.h"
#include "engine/scene/world.h"
#include "services/time/network_time.h"

namespace game {

/// Calendar days from the local date of `fromUnix` to that of `toUnix` in the device's zone:
/// within one year the difference of the days of the year, across a year boundary the rounded
/// whole number of days, at least 1.
inline int DeviceDaysBetween(int64_t toUnix, int64_t fromUnix) {
    const engine::Clock& clock = engine::World::Current().Clock();
    return CalendarDaysBetween(engine::ToLocal(clock, fromUnix), engine::ToLocal(clock, toUnix));
}

}  // namespace game
