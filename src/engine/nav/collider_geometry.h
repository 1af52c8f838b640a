#pragma once
/// Collects a level's navigation geometry from its colliders, for `Navigation::Bake`.
///
///     world.Get<Navigation>().SetGeometrySource(ColliderGeometrySource(world, {}));
///     world.Get<Navigation>().Rescan();
#include <cstdint>

#include "engine/nav/navigation.h"
#include "engine/physics/physics_types.h"

namespace engine {

class World;

struct ColliderGeometryOptions {
    /// Colliders on these layers make the floor (18, ground).
    uint32_t groundLayers = LayerBit(18);
    /// Colliders on these layers block: air walls, buildings, camera walls and walls.
    uint32_t obstacleLayers = LayerBit(10) | LayerBit(13) | LayerBit(15) | LayerBit(16);
};

/// Fills `geometry` from the enabled, solid (not trigger) colliders of active objects in every
/// loaded scene. The floor is the box around the ground colliders; boxes block as turned boxes,
/// other shapes as their world bounds. Returns false, having logged why, when there is no floor.
bool CollectColliderGeometry(World& world, const ColliderGeometryOptions& options, NavGeometry& geometry);

/// A geometry source for `Navigation::SetGeometrySource` that collects from the colliders.
Navigation::GeometrySource ColliderGeometrySource(World& world, ColliderGeometryOptions options);

}  // namespace engine
