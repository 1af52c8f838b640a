#pragma once
/// The engine set up as the lab needs it: component types registered, resources rooted at the
/// content folder, animators finding their controllers by name.
#include <filesystem>
#include <memory>

#include "engine/scene/world.h"

namespace engine {
class Clock;
}

namespace lab {

/// Registers every engine component type that content may name; once per process.
void RegisterEngineComponents();

/// Roots the world's resources at `dataDir` (the default folder when empty) and lets
/// animators load their controllers from `Animators/`.
void PrepareWorld(engine::World& world, const std::filesystem::path& dataDir);

}  // namespace lab
