/*
 * Registers three component types under fixed names; the once flag lets the first call do the
 * work, while later or concurrent calls register nothing again.
 */
#include "profile/launch/launch_components.h"

#include <mutex>

#include "engine/scene/component_registry.h"
#include "profile/launch/launch_manager.h"
#include "profile/launch/loading_canvas.h"
#include "profile/room/drelm_network.h"

namespace game {

void RegisterLaunchComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::RegisterComponent<LaunchManager>("LaunchManager");
        engine::RegisterComponent<LoadingCanvas>("LoadingCanvas");
        engine::RegisterComponent<Drelm::Net::Drelm_Net>("Drelm_Net");
    });
}

}  // namespace game
