/*
 * Bakes a level's ground box and obstacles into a grid graph and, on request, a Detour nav mesh.
 * The floor and obstacles become a triangle soup, which is voxelised, filled inside the boxes,
 * compacted and eroded by the agent's radius. Grid and mesh both read that one eroded heightfield,
 * so they agree on where an agent's centre may stand. The steps share their state through Recast's
 * structures and must run in this order, since each reads what the one before wrote. Both outputs
 * are cleared first, and a failed bake leaves both empty.
 */
#include "engine/nav/nav_bake.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/grid_graph.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh.h"

namespace engine {

namespace {

// A level larger than this many voxels a side is a mistake in its data, not a level.
constexpr int kMaxVoxelsPerSide = 4096;
// Detour's own limit for a polygon; `dtCreateNavMeshData` refuses a larger value.
constexpr int kMaxVertsPerPolygon = 6;
// Mesh islands smaller than this many voxels are dropped; smaller regions merge into neighbours.
constexpr int kMinRegionVoxels = 8 * 8;
// Region sizes count voxels, so the ground they cover depends on the cell size: at 0.5 units a
// voxel, the minimum of 64 voxels is 16 square units and the merge size of 400 is 100.
constexpr int kMergeRegionVoxels = 20 * 20;
// In voxels: how far a simplified outline may stray from the raw voxel border.
constexpr float kContourMaxError = 1.3f;
// In world units, unlike the error above; `BuildMesh` converts it to voxels.
constexpr float kContourMaxEdgeUnits = 12.0f;
// This and the next value are multiples of the cell size and the cell height; Recast takes the
// products in world units.
constexpr float kDetailSampleVoxels = 6.0f;
constexpr float kDetailMaxErrorVoxels = 1.0f;
// Head room above the floor that the bake looks at, beyond the agent's height.
constexpr float kBakeMarginUnits = 1.0f;
// Detour's default filter passes a polygon only if it shares a flag bit with the query, so a
// polygon with flags 0 is never entered.
constexpr unsigned short kWalkableFlag = 1;

// Recast's reports go to the engine's log.
class BakeContext final : public rcContext {
public:
    BakeContext() : rcContext(true) {}

protected:
    // Warnings and progress messages are dropped. The text is bounded by `length` rather than by a
    // terminator.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) log::Error("nav bake: {}", std::string_view(message, length));
    }
};

// Recast's objects come from its own allocator and must go back through the matching free
// function, not `delete`. Held in `unique_ptr` with these deleters, they are released on every
// early return.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Unindexed triangles: nine floats in `vertices` for each entry in `areas`. `Add` keeps the two in
// step, which is why `Count` can rely on `areas` alone.
struct Soup {
    std::vector<float> vertices;  // three per corner, three corners per triangle
    std::vector<unsigned char> areas;

    void Add(Vec3 a, Vec3 b, Vec3 c, unsigned char area) {
        for (Vec3 p : {a, b, c}) vertices.insert(vertices.end(), {p.x, p.y, p.z});
        areas.push_back(area);
    }
    int Count() const { return static_cast<int>(areas.size()); }
};

// Bits 0, 1 and 2 of a corner's number select the positive x, y and z side, so corner 5 is (+x,
// -y, +z). Each face lists its corners in order round the edge, so the triangles 0-1-2 and 0-2-3
// of that list cover it without a gap. Box surfaces are never walkable, not even their tops.
void AddBox(Soup& soup, const NavBox& box) {
    Vec3 corner[8];
    for (int i = 0; i < 8; ++i) {
        const Vec3 local{(i & 1) ? box.halfExtents.x : -box.halfExtents.x,
                         (i & 2) ? box.halfExtents.y : -box.halfExtents.y,
                         (i & 4) ? box.halfExtents.z : -box.halfExtents.z};
        corner[i] = box.center + box.rotation * local;
    }
    // Two triangles per face; rasterising does not care about winding.
    constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : kFaces) {
        soup.Add(corner[f[0]], corner[f[1]], corner[f[2]], RC_NULL_AREA);
        soup.Add(corner[f[0]], corner[f[2]], corner[f[3]], RC_NULL_AREA);
    }
}

// Rasterising keeps surfaces only, so a box's faces alone leave the floor inside a wide
// box open. Fill each column that the box covers from its bottom to its top.
bool FillBox(BakeContext& ctx, rcHeightfield& hf, const NavBox& box) {
    // The columns are tested in the box's own frame, where the box is axis-aligned; `up` is the
    // world's vertical seen from there.
    const Quat toLocal = box.rotation.Normalized().Inverse();
    const Vec3 up = toLocal * Vec3::Up();
    Vec3 low = box.center, high = box.center;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner =
            box.center + box.rotation * Vec3{(i & 1) ? box.halfExtents.x : -box.halfExtents.x,
                                             (i & 2) ? box.halfExtents.y : -box.halfExtents.y,
                                             (i & 4) ? box.halfExtents.z : -box.halfExtents.z};
        low = Min(low, corner);
        high = Max(high, corner);
    }
    // Only columns under the box's world bounds are visited. For a box wholly outside the field
    // the clamped range is empty and the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((low.x - hf.bmin[0]) / hf.cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((high.x - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((low.z - hf.bmin[2]) / hf.cs)));
    // `hf.height` is the number of cells along z, not a vertical size.
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((high.z - hf.bmin[2]) / hf.cs)));
    const float top = (hf.bmax[1] - hf.bmin[1]) / hf.ch;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // Where the vertical line through the column's centre enters and leaves the box.
            const Vec3 centre{hf.bmin[0] + (x + 0.5f) * hf.cs, 0, hf.bmin[2] + (z + 0.5f) * hf.cs};
            // The line starts at world height 0 and runs along a unit vertical, so the distances
            // `enter` and `leave` are world heights themselves.
            const Vec3 origin = toLocal * (centre - box.center);
            float enter = -1e30f, leave = 1e30f;
            for (int k = 0; k < 3; ++k) {
                const float h = box.halfExtents[k];
                // The line runs parallel to this pair of faces: it is either between them all the
                // way, which limits nothing, or misses the box. For an upright box this makes x
                // and z a plain footprint test.
                if (std::fabs(up[k]) < 1e-6f) {
                    if (std::fabs(origin[k]) > h) enter = 1e30f;
                    continue;
                }
                // For an upright box centred at height 1 with half height 1, `origin.y` is -1,
                // giving a = 0 and b = 2: the box's bottom and top.
                float a = (-h - origin[k]) / up[k], b = (h - origin[k]) / up[k];
                // A box tipped over has a negative `up[k]`, which reverses the two crossings.
                if (a > b) std::swap(a, b);
                enter = std::max(enter, a);
                leave = std::min(leave, b);
            }
            if (enter > leave) continue;
            // Rounded outwards, so a partly covered voxel counts as solid. With a base at -1 and
            // voxels 0.2 high, a box from 0.1 to 0.5 gives 5.5 and 7.5, hence the span 5 to 8.
            const float smin = std::floor((enter - hf.bmin[1]) / hf.ch);
            const float smax = std::ceil((leave - hf.bmin[1]) / hf.ch);
            if (smax < 0 || smin > top) continue;
            const int lo = static_cast<int>(Clamp(smin, 0.0f, top));
            // A flat box may round to the same voxel at both ends; it still gets a span one voxel
            // high.
            const int hi = std::max(lo + 1, static_cast<int>(Clamp(smax, 0.0f, top)));
            if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(lo), static_cast<unsigned short>(hi),
                           RC_NULL_AREA, 0)) {
                return false;
            }
        }
    }
    return true;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool CheckInput(const NavGeometry& geometry, const NavBakeSettings& s) {
    // Written as negated comparisons so that a NaN fails too. Radius and climb may be 0.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.nodeSize > 0) || !(s.agentRadius >= 0) ||
        !(s.agentHeight > 0) || !(s.agentClimb >= 0)) {
        log::Error("nav bake: settings must be positive (cell {}, height {}, node {}, agent {}x{})",
                   s.cellSize, s.cellHeight, s.nodeSize, s.agentRadius, s.agentHeight);
        return false;
    }
    const Vec3 size = geometry.ground.Size();
    // Only the ground's top face is used, so a ground box without thickness is accepted.
    if (!Finite(geometry.ground.center) || !Finite(size) || !(size.x > 0) || !(size.z > 0)) {
        log::Error("nav bake: the ground has no area");
        return false;
    }
    // Checked before any voxel memory is requested. At a cell size of 0.25, a side of 1000 units
    // is 4000 voxels and passes; 1100 units is 4400 and fails.
    if (size.x / s.cellSize > kMaxVoxelsPerSide || size.z / s.cellSize > kMaxVoxelsPerSide ||
        s.agentRadius / s.cellSize >= 254 || s.agentHeight / s.cellHeight >= 254) {
        log::Error("nav bake: ground {}x{} is too large for cell size {}", size.x, size.z, s.cellSize);
        return false;
    }
    return true;
}

// Samples the eroded heightfield once per node, at the node's centre. A node with no matching span
// there keeps the defaults: floor height and blocked.
void BuildGrid(const NavGeometry& geometry, const NavBakeSettings& s, const rcCompactHeightfield& chf,
               GridGraph& grid) {
    const Vec3 groundMin = geometry.ground.Min(), groundMax = geometry.ground.Max();
    const float floorY = groundMax.y;
    GridGraph::Layout layout;
    layout.origin = {groundMin.x, floorY, groundMin.z};
    layout.nodeSize = s.nodeSize;
    // The small tolerance absorbs float error: a ratio of 20.00001 gives 20 nodes, while 20.5
    // gives 21, the last one partial.
    layout.width = std::max(1, static_cast<int>(std::ceil((groundMax.x - groundMin.x) / s.nodeSize - 1e-4f)));
    layout.depth = std::max(1, static_cast<int>(std::ceil((groundMax.z - groundMin.z) / s.nodeSize - 1e-4f)));

    std::vector<float> heights(static_cast<size_t>(layout.width) * layout.depth, floorY);
    std::vector<uint8_t> walkable(heights.size(), 0);
    for (int z = 0; z < layout.depth; ++z) {
        for (int x = 0; x < layout.width; ++x) {
            const float px = layout.origin.x + (x + 0.5f) * s.nodeSize;
            const float pz = layout.origin.z + (z + 0.5f) * s.nodeSize;
            if (px > groundMax.x || pz > groundMax.z) continue;  // a partial node past the edge
            const int cx = static_cast<int>((px - chf.bmin[0]) / chf.cs);
            const int cz = static_cast<int>((pz - chf.bmin[2]) / chf.cs);
            // Recast rounds the field's size to whole cells, so a strip at the far edge may lie
            // outside it. Ground 10.1 wide with cells of 0.25 has 40 cells, and a centre at 10.05
            // would fall in cell 40.
            if (cx < 0 || cz < 0 || cx >= chf.width || cz >= chf.height) continue;
            const rcCompactCell& cell = chf.cells[cx + cz * chf.width];
            const size_t node = static_cast<size_t>(z) * layout.width + x;
            for (unsigned i = cell.index, end = cell.index + cell.count; i < end; ++i) {
                // Erosion keeps the span but sets its area to null, so the span's presence alone
                // does not mean walkable.
                if (chf.areas[i] == RC_NULL_AREA) continue;
                // A compact span describes open space; its `y` is the voxel height of the surface
                // below it.
                const float top = chf.bmin[1] + chf.spans[i].y * chf.ch;
                // Only the floor's own level counts: a walkable top of something else is not floor.
                if (std::fabs(top - floorY) > s.agentClimb + chf.ch) continue;
                heights[node] = top;
                walkable[node] = 1;
                break;
            }
        }
    }
    grid.Assign(layout, std::move(heights), std::move(walkable));
}

// True with `data` still null means that no polygon was left; the caller treats that as success.
// Otherwise `data` is a block allocated by Detour, which the caller hands to the mesh.
bool BuildMesh(BakeContext& ctx, const NavBakeSettings& s, rcCompactHeightfield& chf, int walkableHeight,
               int walkableClimb, int walkableRadius, unsigned char*& data, int& dataSize) {
    // Region building floods outwards using these distances, so they must be computed first.
    if (!rcBuildDistanceField(&ctx, chf)) return false;
    if (!rcBuildRegions(&ctx, chf, 0, kMinRegionVoxels, kMergeRegionVoxels)) return false;

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!contours || !polys || !detail) return false;
    // At a cell size of 0.25 this is 48 voxels. A cell size above 12 gives 0, which turns off the
    // splitting of long edges.
    const int maxEdge = static_cast<int>(kContourMaxEdgeUnits / s.cellSize);
    if (!rcBuildContours(&ctx, chf, kContourMaxError, maxEdge, *contours)) return false;
    if (!rcBuildPolyMesh(&ctx, *contours, kMaxVertsPerPolygon, *polys)) return false;
    if (polys->npolys == 0) return true;  // nothing walkable: a level without a mesh
    if (!rcBuildPolyMeshDetail(&ctx, *polys, chf, kDetailSampleVoxels * s.cellSize,
                               kDetailMaxErrorVoxels * s.cellHeight, *detail)) {
        return false;
    }
    // Recast leaves the flags for its user to fill in; left at 0, they would hide the whole mesh
    // from queries.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params = {};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // The rounded voxel counts are turned back into units, so the mesh carries the sizes the bake
    // really used: an agent 1.9 high with voxels of 0.25 takes 8 voxels and is recorded as 2.0.
    params.walkableHeight = walkableHeight * s.cellHeight;
    params.walkableRadius = walkableRadius * s.cellSize;
    params.walkableClimb = walkableClimb * s.cellHeight;
    // Polygon vertices are voxel offsets from this corner; Detour needs it with `cs` and `ch` to
    // restore world positions.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = s.cellSize;
    params.ch = s.cellHeight;
    // Lets Detour find polygons in an area through a tree instead of testing each one.
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        log::Error("nav bake: the mesh data could not be built ({} polygons)", polys->npolys);
        return false;
    }
    return true;
}

}  // namespace

// Returns true also when nothing is walkable or when `buildMesh` is off; the mesh is then empty
// while the grid is filled.
bool BakeNavigation(const NavGeometry& geometry, const NavBakeSettings& settings, GridGraph& grid,
                    NavMesh& mesh) {
    grid.Clear();
    mesh.Clear();
    if (!CheckInput(geometry, settings)) return false;
    const NavBakeSettings& s = settings;
    BakeContext ctx;

    const Vec3 groundMin = geometry.ground.Min(), groundMax = geometry.ground.Max();
    const float floorY = groundMax.y;
    Soup soup;
    // These two triangles, the ground's top face, are the only walkable input; everything added
    // after them is an obstacle.
    soup.Add({groundMin.x, floorY, groundMin.z}, {groundMin.x, floorY, groundMax.z},
             {groundMax.x, floorY, groundMax.z}, RC_WALKABLE_AREA);
    soup.Add({groundMin.x, floorY, groundMin.z}, {groundMax.x, floorY, groundMax.z},
             {groundMax.x, floorY, groundMin.z}, RC_WALKABLE_AREA);
    for (const NavBox& box : geometry.obstacles) AddBox(soup, box);
    // One or two points left over after the last full triangle are ignored.
    for (size_t i = 0; i + 2 < geometry.obstacleTriangles.size(); i += 3) {
        soup.Add(geometry.obstacleTriangles[i], geometry.obstacleTriangles[i + 1],
                 geometry.obstacleTriangles[i + 2], RC_NULL_AREA);
    }

    // The floor lies on a whole number of voxels above the bake's base, so that its spans
    // have its exact height.
    const float below = std::ceil(kBakeMarginUnits / s.cellHeight) * s.cellHeight;
    // With voxels 0.3 high, `below` is 4 voxels, or 1.2 units.
    const float bmin[3] = {groundMin.x, floorY - below, groundMin.z};
    const float bmax[3] = {groundMax.x, floorY + s.agentHeight + kBakeMarginUnits, groundMax.z};
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, s.cellSize, &width, &height);

    // Rounding goes against the agent: height and radius up, climb down. With voxels of 0.25, a
    // height of 1.8 takes 8 voxels and a climb of 0.4 only 1.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    // Once `ok` turns false the later steps are skipped, so a failure at any stage ends in the
    // single report below.
    bool ok = solid && chf &&
              rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, s.cellSize, s.cellHeight);
    // A merge threshold of 0: an obstacle top just above the floor stays an obstacle.
    ok = ok && rcRasterizeTriangles(&ctx, soup.vertices.data(), soup.areas.data(), soup.Count(), *solid, 0);
    for (const NavBox& box : geometry.obstacles) ok = ok && FillBox(ctx, *solid, box);
    // Takes the walkable mark from floor with too little room above it. It has to follow every
    // obstacle, and come before compaction, which keeps walkable spans only.
    if (ok) rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);
    ok = ok && rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf);
    // Later steps read only the compact field, so the larger one is freed early.
    solid.reset();
    // Pulls the walkable area back from obstacles and outer edges by the agent's radius, so that
    // planning can treat the agent as a point.
    ok = ok && (walkableRadius == 0 || rcErodeWalkableArea(&ctx, walkableRadius, *chf));
    if (!ok) {
        log::Error("nav bake: voxelising the level failed");
        return false;
    }
    BuildGrid(geometry, s, *chf, grid);

    if (!s.buildMesh) return true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    const bool built = BuildMesh(ctx, s, *chf, walkableHeight, walkableClimb, walkableRadius, data, dataSize);
    // No data from a successful build: nothing is walkable, a level without a mesh.
    if (!built || (data && !mesh.Adopt(data, dataSize))) {
        log::Error("nav bake: building the nav mesh failed");
        // The grid is already filled here; it is cleared so that a false result leaves neither
        // output half usable.
        grid.Clear();
        mesh.Clear();
        return false;
    }
    return true;
}

}  // namespace engine
