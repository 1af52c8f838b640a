#include "profile/common/common_time.h"

#include "engine/core/calendar.h"
#include "engine/scene/world.h"
#include "foundation/core/prefs.h"

namespace game::CommonFunction {

int64_t NowUnixSeconds() { return engine::UnixSecondsNow(engine::World::Current().Clock()); }

int NowDateFor_8Int() { return engine::LocalNow(engine::World::Current().Clock()).DateInt(); }

}  // namespace game::CommonFunction

namespace game::CommonFunction {

void DoSomethingWithCDTime(std::string_view timeKey, int cd, const Callback<>& cb) {
    engine::PreferenceStore& store = PlayerPrefs::Store();
    const int64_t now = NowUnixSeconds();
    if (now - store.GetInt(timeKey, 0) <= cd) return;
    store.SetInt(timeKey, static_cast<int32_t>(now));
    if (cb) cb();
}

}  // namespace game::CommonFunction
