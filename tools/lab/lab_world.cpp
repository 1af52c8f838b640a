/*
 * Registers the lab's and the game's components, both before the engine prepares the world from
 * the data directory.
 */
#include "lab_world.h"

#include "app/setup/game_setup.h"
#include "engine/setup/engine_setup.h"
#include "screen_layout.h"

namespace lab {

void PrepareLabWorld(engine::World& world, const std::filesystem::path& dataDir) {
    RegisterLabComponents();
    game::RegisterGameComponents();
    engine::PrepareWorld(world, dataDir);
}

}  // namespace lab
