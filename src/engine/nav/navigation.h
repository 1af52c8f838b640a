#pragma once
/// A world's navigation: the current level's walkable grid and nav mesh, and the local
/// avoidance that its path followers share.
///
/// Each level load bakes anew from the level's geometry. `Rescan` bakes again from the
/// geometry source (when the loader set one) or from the last geometry given, and keeps the
/// grid's nearest-node distance.
#include "engine/core/delegate.h"
#include "engine/nav/grid_graph.h"
#include "engine/nav/local_avoidance.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"

namespace engine {

class Navigation final : public Service {
public:
    /// Fills the geometry of the level as it stands; false when there is none.
    using GeometrySource = Delegate<bool(NavGeometry&)>;

    /// Bakes the grid (and the mesh unless `settings.buildMesh` is off). False, with both
    /// left empty, when the bake fails; the reason is logged.
    bool Bake(const NavGeometry& geometry, const NavBakeSettings& settings = {});
    /// False when the source fails, or when there is neither a source nor an earlier bake.
    bool Rescan();
    /// Drops grid and mesh, as for a level without navigation.
    void Clear();

    void SetGeometrySource(GeometrySource source) { source_ = std::move(source); }
    const NavBakeSettings& Settings() const { return settings_; }

    GridGraph& Grid() { return grid_; }
    const GridGraph& Grid() const { return grid_; }
    NavMesh& Mesh() { return mesh_; }
    const NavMesh& Mesh() const { return mesh_; }
    LocalAvoidance& Avoidance() { return avoidance_; }

private:
    NavGeometry geometry_;
    NavBakeSettings settings_;
    GeometrySource source_;
    bool hasGeometry_ = false;
    GridGraph grid_;
    NavMesh mesh_;
    LocalAvoidance avoidance_;
};

}  // namespace engine
