#pragma once
/// A world made ready for content as the lab needs it: the engine's preparation, and the lab's
/// own components that its sample scenes name.
#include <filesystem>

#include "engine/scene/world.h"

namespace lab {

void PrepareLabWorld(engine::World& world, const std::filesystem::path& dataDir);

}  // namespace lab
