#pragma once
/// What a level's navigation is baked from: its floor, its obstacles and the agent's size.
///
/// Baking knows nothing of colliders. Whoever loads a level collects its floor and its walls
/// into a `NavGeometry`; the bake turns that into a walkable grid and, when asked, a nav mesh.
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A solid box, possibly turned. Nothing on or under it is walkable.
struct NavBox {
    Vec3 center;
    Vec3 halfExtents;
    Quat rotation;
};

struct NavGeometry {
    /// The floor is the top face of this box: x and z give its area, the top its height.
    Bounds ground;
    /// Walls, pillars and other blockers, solid throughout.
    std::vector<NavBox> obstacles;
    /// Triangles (three points each) from meshes that are not boxes. They block where their
    /// surface is and are never walkable; the floor inside a closed mesh stays open when the
    /// mesh leaves an agent's height above it.
    std::vector<Vec3> obstacleTriangles;
};

struct NavBakeSettings {
    /// How far an agent's centre keeps from walls and from the floor's edge, in units.
    float agentRadius = 0.5f;
    /// Clearance an agent needs under a ceiling.
    float agentHeight = 2.0f;
    /// The largest step that still counts as the floor's height.
    float agentClimb = 0.4f;
    /// Resolution of the voxel bake (x and z); smaller is finer and slower.
    float cellSize = 0.2f;
    /// Resolution of the bake in height.
    float cellHeight = 0.1f;
    /// Spacing of the walkable grid's nodes.
    float nodeSize = 0.5f;
    /// Levels may ship without a nav mesh; the grid is always built.
    bool buildMesh = true;
};

}  // namespace engine
