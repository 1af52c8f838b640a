/*
 * Subtracts stored tick counts from the running world's UTC clock and divides the difference down
 * to the unit asked for. The 1970 forms set the epoch in the world's state before they read it;
 * the plain elapsed forms never touch that state.
 */
#include "foundation/core/date_handle.h"

#include "engine/core/calendar.h"
#include "engine/scene/world.h"

namespace game {
namespace {

// Held as a world service, with -1 meaning that the epoch is not set yet.
struct DateHandleState : engine::Service {
    int64_t timeStamp1970 = -1;
};

DateHandleState& State() { return engine::World::Current().Get<DateHandleState>(); }

}  // namespace

int64_t DateHandle::TimeStamp1970() { return State().timeStamp1970; }

void DateHandle::InitTimeStamp1970() {
    DateHandleState& state = State();
    // Writes only while the value is negative, so repeated calls change nothing.
    if (state.timeStamp1970 < 0) state.timeStamp1970 = engine::DateTime::kUnixEpochTicks;
}

int64_t DateHandle::UtcTicks() { return engine::UtcNow(engine::World::Current().Clock()).Ticks(); }

int64_t DateHandle::GetLongTimeStamp1970() {
    InitTimeStamp1970();
    return UtcTicks() - TimeStamp1970();
}

int64_t DateHandle::GetTimeStamp1970Sec(int64_t offsetTicks) {
    InitTimeStamp1970();
    // The offset is in ticks, not seconds, and comes off before the division, so a fraction is
    // dropped only once: 25,000,000 ticks left give 2.
    return (UtcTicks() - offsetTicks - TimeStamp1970()) / kTicksPerSecond;
}

int64_t DateHandle::GetTimeStamp1970Ms(int64_t offsetTicks) {
    InitTimeStamp1970();
    return (UtcTicks() - offsetTicks - TimeStamp1970()) / kTicksPerMillisecond;
}

int64_t DateHandle::GetTimeStamp1970Usec(int64_t offsetTicks) {
    // Sets the epoch like its siblings: read unset, -1 would count from year 1.
    InitTimeStamp1970();
    return (UtcTicks() - offsetTicks - TimeStamp1970()) / kTicksPerMicrosecond;
}

int64_t DateHandle::GetTimeStampSec(int64_t offsetTicks) {
    // With an offset of 0 this counts from year 1, not from 1970.
    return (UtcTicks() - offsetTicks) / kTicksPerSecond;
}
int64_t DateHandle::GetTimeStampMs(int64_t offsetTicks) {
    return (UtcTicks() - offsetTicks) / kTicksPerMillisecond;
}
int64_t DateHandle::GetTimeStampUsec(int64_t offsetTicks) {
    return (UtcTicks() - offsetTicks) / kTicksPerMicrosecond;
}

}  // namespace game
