#pragma once
/// The one-time repair of saves made by game versions up to 1.0.8, and the daily shop's
/// one-time notice of the new version. The repair takes relics of type 5, which this version
/// no longer has, out of the worn set and the relic bag, and drops a saved run.
///
/// The component lives in the first scene, created before the lobby controller's first
/// frame. The login's one-time wipe of the whole save (`CleanAllKey`) deletes the repair's
/// flag with everything else; the login then calls `RunOnceAfterWipe`, so that the repair
/// does not run again on the new profile: after the wipe the repair's flag is 1. The daily
/// shop's flag is left absent, so the shop still refreshes once.
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/core/prefs.h"

namespace game {

class VersionDataManager : public engine::Component {
public:
    static constexpr std::string_view Ver_1_0_8_AndBefore = "VersionData_Ver_1_0_8_AndBefore_x11";
    /// The repair's flag: 1 once it has run.
    static constexpr Pref<int> RepairDone{Ver_1_0_8_AndBefore, 0};
    /// 1 once the daily shop has been told of the new version.
    static constexpr Pref<int> MiniShopRefreshDone{"VersionData_Ver_1_0_8_AndBefore_x11_MiniShopRefresh", 0};

    static std::string_view LastestVersion() { return Ver_1_0_8_AndBefore; }

    /// Runs the repair unless its flag says it ran.
    void Awake() override;

    /// Takes relics of type 5 out of the worn set and the bag, and drops a saved run.
    static void DataFixed_Ver_1_0_8();
    /// Drops the saved run and the run state beside it.
    static void ClearProgressData();
    /// True on the first read after installing this version, so the daily shop refreshes once.
    static bool NewVersionMiniShopRefresh();
    /// Marks the repair as done on a store just wiped, where there is nothing to repair.
    static void RunOnceAfterWipe();
};

}  // namespace game
