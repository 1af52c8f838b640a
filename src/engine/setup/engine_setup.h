#pragma once
/// A world made ready for content, as the program and the lab both need it.
#include <filesystem>

#include "engine/scene/world.h"

namespace engine {

/// Registers every engine component type that scenes and templates may name; once per
/// process, however often it is called.
void RegisterEngineComponents();

/// Registers the component types, roots the world's resources at `dataDir` (the default
/// content folder when empty), builds scenes from their files, and lets animators find their
/// controllers by name: a model's motion ("Models/Squire") or a file under `Animators/`.
void PrepareWorld(World& world, const std::filesystem::path& dataDir = {});

}  // namespace engine
