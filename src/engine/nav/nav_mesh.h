#pragma once
/// A level's navigation mesh: the walkable floor as convex polygons, for nearest-point and
/// corner-path queries.
///
/// Levels may ship without one, so every query answers "none" (false) on an empty mesh and
/// callers keep a branch for that. Mesh and queries live on the game thread.
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct NavGeometry;
struct NavBakeSettings;
class GridGraph;

enum class NavPathStatus {
    /// No path: no mesh, or an end point not on or near the mesh.
    Invalid,
    /// Reaches the end point.
    Complete,
    /// The end cannot be reached; the path ends at the reachable point nearest to it.
    Partial,
};

/// Corners of a path along the mesh, start first and end last. Reusing one path keeps its
/// capacity, so planning allocates nothing once warmed up.
struct NavPath {
    std::vector<Vec3> corners;
    NavPathStatus status = NavPathStatus::Invalid;

    void Clear() {
        corners.clear();
        status = NavPathStatus::Invalid;
    }
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;

    /// True when the mesh has at least one vertex.
    bool HasMesh() const;
    int VertexCount() const;
    int PolygonCount() const;
    void Clear();

    /// The point of the mesh nearest to `position` within `maxDistance` (3D), or false.
    bool FindNearestPoint(Vec3 position, float maxDistance, Vec3& nearest) const;
    /// The corner path from `start` to `end`, funnel-smoothed along the polygons crossed.
    /// Both ends must lie on the mesh or within a unit of it sideways (two up or down).
    /// Returns false (and an `Invalid`, empty path) when there is no path at all.
    bool CalculatePath(Vec3 start, Vec3 end, NavPath& path) const;

private:
    friend bool BakeNavigation(const NavGeometry&, const NavBakeSettings&, GridGraph&, NavMesh&);
    struct Impl;
    /// Takes over tile data made by the bake (freed with the mesh).
    bool Adopt(unsigned char* tileData, int dataSize);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
