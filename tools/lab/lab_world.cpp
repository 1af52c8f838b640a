#include "lab_world.h"

#include "engine/setup/engine_setup.h"
#include "foundation/decor/decor_components.h"
#include "screen_layout.h"

namespace lab {

void PrepareLabWorld(engine::World& world, const std::filesystem::path& dataDir) {
    RegisterLabComponents();
    game::RegisterDecorComponents();
    engine::PrepareWorld(world, dataDir);
}

}  // namespace lab
