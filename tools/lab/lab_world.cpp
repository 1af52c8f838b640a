#include "lab_world.h"

#include "engine/setup/engine_setup.h"
#include "foundation/foundation_components.h"
#include "screen_layout.h"

namespace lab {

void PrepareLabWorld(engine::World& world, const std::filesystem::path& dataDir) {
    RegisterLabComponents();
    game::RegisterFoundationComponents();
    engine::PrepareWorld(world, dataDir);
}

}  // namespace lab
