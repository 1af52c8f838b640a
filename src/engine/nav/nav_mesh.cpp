/*
 * Keeps a Detour mesh and its query behind NavMesh and answers nearest-point and corner-path
 * requests from them. Adopt assembles a whole Impl from one baked tile and installs it only at the
 * end, so a failure leaves the mesh empty. CalculatePath snaps both ends to polygons, finds the
 * corridor of polygons between them and pulls it straight into corners. It writes to scratch
 * arrays held in Impl although it is const, so two calls on one mesh must not overlap.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kMaxSearchNodes = 4096;
// A corridor longer than this is cut short; its last polygon is then not the end polygon, and
// CalculatePath reports Partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 256;
// How far off the mesh a path's end may lie and still be snapped onto it.
constexpr float kPathEndExtents[3] = {1.0f, 2.0f, 1.0f};

}  // namespace

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int vertices = 0;
    int polygons = 0;
    // Query scratch, so that planning allocates nothing.
    dtPolyRef polys[kMaxPathPolygons] = {};
    float straight[kMaxCorners * 3] = {};

    // The query points into the mesh, so it is freed first. Both calls accept null, which matters
    // when an allocation in Adopt fails.
    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

// These are defaulted here because unique_ptr needs the complete Impl to delete it, and the header
// only declares it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;

bool NavMesh::HasMesh() const { return impl_ && impl_->vertices > 0; }
int NavMesh::VertexCount() const { return impl_ ? impl_->vertices : 0; }
int NavMesh::PolygonCount() const { return impl_ ? impl_->polygons : 0; }
void NavMesh::Clear() { impl_.reset(); }

// Consumes tileData whether it succeeds or not, so the caller must not free it afterwards. The
// previous mesh is dropped first.
bool NavMesh::Adopt(unsigned char* tileData, int dataSize) {
    Clear();
    auto impl = std::make_unique<Impl>();
    impl->mesh = dtAllocNavMesh();
    impl->query = dtAllocNavMeshQuery();
    if (!impl->mesh || !impl->query) {
        dtFree(tileData);
        log::Error("nav mesh: out of memory");
        return false;
    }
    // The mesh owns the data once it has taken the tile; a rejected tile stays ours.
    if (dtStatusFailed(impl->mesh->init(tileData, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(tileData);
        log::Error("nav mesh: the baked tile was rejected");
        return false;
    }
    // The mesh now frees the tile when impl goes out of scope, so a dtFree here would free it
    // twice.
    if (dtStatusFailed(impl->query->init(impl->mesh, kMaxSearchNodes))) {
        log::Error("nav mesh: the query could not be set up");
        return false;
    }
    const dtNavMesh& mesh = *impl->mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile || !tile->header) continue;
        impl->vertices += tile->header->vertCount;
        impl->polygons += tile->header->polyCount;
    }
    impl_ = std::move(impl);
    return true;
}

bool NavMesh::FindNearestPoint(Vec3 position, float maxDistance, Vec3& nearest) const {
    // Written as a negation so that a NaN distance is rejected along with negative ones.
    if (!HasMesh() || !(maxDistance >= 0)) return false;
    const float centre[3] = {position.x, position.y, position.z};
    // These are half sizes: with maxDistance 2 the box's corners lie about 3.46 away, hence the
    // distance check below.
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float point[3];
    // Finding no polygon is not a failure status; it leaves ref at 0, so both are tested.
    if (dtStatusFailed(impl_->query->findNearestPoly(centre, extents, &impl_->filter, &ref, point)) || !ref) {
        return false;
    }
    const Vec3 found{point[0], point[1], point[2]};
    // The search box is wider than the sphere at its corners.
    if ((found - position).SqrMagnitude() > maxDistance * maxDistance) return false;
    nearest = found;
    return true;
}

bool NavMesh::CalculatePath(Vec3 start, Vec3 end, NavPath& path) const {
    path.Clear();
    if (!HasMesh()) return false;
    Impl& m = *impl_;
    const float startIn[3] = {start.x, start.y, start.z};
    const float endIn[3] = {end.x, end.y, end.z};
    dtPolyRef startRef = 0, endRef = 0;
    float startPoint[3], endPoint[3];
    if (dtStatusFailed(
            m.query->findNearestPoly(startIn, kPathEndExtents, &m.filter, &startRef, startPoint)) ||
        dtStatusFailed(m.query->findNearestPoly(endIn, kPathEndExtents, &m.filter, &endRef, endPoint)) ||
        !startRef || !endRef) {
        return false;
    }
    int polyCount = 0;
    const dtStatus found = m.query->findPath(startRef, endRef, startPoint, endPoint, &m.filter, m.polys,
                                             &polyCount, kMaxPathPolygons);
    if (dtStatusFailed(found) || polyCount == 0) return false;
    // For example, if the wanted end is in polygon 9 but the corridor stops at polygon 7, the path
    // is partial and endPoint must be moved onto polygon 7 before straightening.
    bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || m.polys[polyCount - 1] != endRef;
    if (partial) {
        // End at the point of the last reachable polygon nearest to the wanted end.
        if (dtStatusFailed(m.query->closestPointOnPoly(m.polys[polyCount - 1], endIn, endPoint, nullptr))) {
            return false;
        }
    }
    int cornerCount = 0;
    if (dtStatusFailed(m.query->findStraightPath(startPoint, endPoint, m.polys, polyCount, m.straight,
                                                 nullptr, nullptr, &cornerCount, kMaxCorners)) ||
        cornerCount == 0) {
        return false;
    }
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.emplace_back(m.straight[3 * i], m.straight[3 * i + 1], m.straight[3 * i + 2]);
    }
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

}  // namespace engine
