#include "lab_world.h"

#include "engine/setup/engine_setup.h"
#include "foundation/foundation_components.h"
#include "profile/launch/launch_components.h"
#include "profile/lobby/startup_components.h"
#include "screen_layout.h"
#include "ui/framework/ui_framework_components.h"

namespace lab {

void PrepareLabWorld(engine::World& world, const std::filesystem::path& dataDir) {
    RegisterLabComponents();
    game::RegisterFoundationComponents();
    game::RegisterUiFrameworkComponents();
    game::RegisterLaunchComponents();
    game::RegisterStartupComponents();
    engine::PrepareWorld(world, dataDir);
}

}  // namespace lab
