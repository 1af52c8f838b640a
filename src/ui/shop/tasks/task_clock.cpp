/*
 * Reads the common Unix clock, then lets the lobby, when an instance exists, overwrite that value
 * through a callback.
 */
#include "ui/shop/tasks/task_clock.h"

#include "foundation/events/callback.h"
#include "profile/common/common_time.h"
#include "profile/lobby/mgr_new_main.h"

namespace game::task_clock {

int64_t Now() {
    int64_t now = CommonFunction::NowUnixSeconds();
    if (MgrNewMain* lobby = MgrNewMain::instance())
        lobby->OnGetNetWebTimeStamp(Callback<int64_t>::From([&now](int64_t time) { now = time; }), false);
    return now;
}

}  // namespace game::task_clock
