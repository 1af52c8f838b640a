#pragma once
/// Turns a level's geometry into its walkable grid and, when asked, its nav mesh.
///
/// Both come from one voxel bake: the floor is rasterised with its obstacles, spans without
/// head room are dropped, and the walkable area is shrunk by the agent's radius. The grid
/// samples that area at its node centres; the mesh is built from its outline.
namespace engine {

struct NavGeometry;
struct NavBakeSettings;
class GridGraph;
class NavMesh;

/// Replaces `grid` and `mesh`. On failure (bad settings or geometry, logged with the reason)
/// both are left empty and the result is false. Without `settings.buildMesh` the mesh is
/// left empty.
bool BakeNavigation(const NavGeometry& geometry, const NavBakeSettings& settings, GridGraph& grid,
                    NavMesh& mesh);

}  // namespace engine
