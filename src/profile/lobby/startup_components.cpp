/*
 * Binds six component classes to the name strings that scene data uses, all behind one
 * function-local static, so the work happens on the first call.
 */
#include "profile/lobby/startup_components.h"

#include "engine/scene/component_registry.h"
#include "profile/bridge/android2vantry.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/version_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"

namespace game {

void RegisterStartupComponents() {
    // The bool is only a token: C++ runs this initialiser once, even if threads race to the first
    // call.
    static const bool registered = [] {
        engine::RegisterComponent<Android2Vantry>("Android2Vantry");
        engine::RegisterComponent<MyAndroidTools>("MyAndroidTools");
        engine::RegisterComponent<MgrNewMain>("MgrNewMain");
        engine::RegisterComponent<EventReportManager>("EventReportManager");
        engine::RegisterComponent<AdsManager>("AdsManager");
        engine::RegisterComponent<VersionDataManager>("VersionDataManager");
        return true;
    }();
    (void)registered;
}

}  // namespace game
