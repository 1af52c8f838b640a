/*
 * Finds paths over a grid of square nodes laid out in X and Z, each with a height and a walkable
 * flag. FindPath moves blocked ends to walkable nodes, runs A* in Search, widens the resulting
 * chain into a corridor of side-by-side cells, and has Smooth and then Shortcut reduce that to few
 * corners. Assign must have sized the arrays first; an empty grid gives no path. The const methods
 * write to the shared scratch_ buffers, so two path searches on one graph must not overlap.
 */
#include "engine/nav/grid_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kSqrt2 = 1.41421356f;
// Inflating the estimate a hair breaks the many ties of open floor towards the goal, so A*
// stops fanning out sideways; paths grow at most this fraction longer.
constexpr float kHeuristicTieBreak = 1.001f;
// Portal ends are pulled this far (in nodes) into the opening, so that a corner of the
// smoothed path lies inside a walkable node instead of on the corner of a blocked one.
constexpr float kPortalInsetNodes = 0.15f;

// Twice the signed area of (a, b, c): positive when c lies to the left of a -> b.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Compares squared lengths, so points less than 1e-6 apart count as one.
bool Same(Vec2 a, Vec2 b) { return (a - b).SqrMagnitude() < 1e-12f; }

// The standard heap keeps its largest element on top; this reversed order puts the lowest estimate
// there instead. Equal estimates go by the lower node index, which keeps results repeatable.
struct OpenGreater {
    bool operator()(const std::pair<float, int>& a, const std::pair<float, int>& b) const {
        return a.first > b.first || (a.first == b.first && a.second > b.second);
    }
};

// Side steps come first and diagonals last: Search takes any k of 4 or more as diagonal.
constexpr int kNeighbourX[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kNeighbourZ[8] = {0, 0, 1, -1, 1, -1, 1, -1};

}  // namespace

// Takes over a new grid, or clears the graph when the array sizes do not match the layout or the
// node size is not positive (NaN included). Stamps and the search counter both restart at 0; as
// Search increments the counter before using it, untouched entries never look current.
void GridGraph::Assign(const Layout& layout, std::vector<float> heights, std::vector<uint8_t> walkable) {
    const size_t count = static_cast<size_t>(std::max(layout.width, 0)) * std::max(layout.depth, 0);
    if (count == 0 || heights.size() != count || walkable.size() != count || !(layout.nodeSize > 0)) {
        Clear();
        return;
    }
    layout_ = layout;
    heights_ = std::move(heights);
    nodes_ = std::move(walkable);
    scratch_.cost.assign(count, 0.0f);
    scratch_.parent.assign(count, -1);
    scratch_.stamp.assign(count, 0);
    scratch_.closed.assign(count, 0);
    scratch_.open.clear();
    scratch_.open.reserve(count * 2);
    scratch_.chain.reserve(count);
    scratch_.corridor.reserve(count * 2);
    scratch_.portals.reserve(count * 2 + 4);
    scratch_.search = 0;
}

void GridGraph::Clear() {
    layout_ = {};
    nodes_.clear();
    heights_.clear();
    scratch_ = {};
}

// The index must be in range, as nothing is checked here. With origin 0 and node size 2, column 3
// has its centre at 7.
Vec3 GridGraph::Centre(int index) const {
    const Cell c = CellOf(index);
    return {layout_.origin.x + (c.x + 0.5f) * layout_.nodeSize, heights_[index],
            layout_.origin.z + (c.z + 0.5f) * layout_.nodeSize};
}

// Needs a non-empty grid, since a width of 0 would make the upper limit -1. Points outside land on
// the nearest border cell, and a non-finite coordinate gives 0.
GridGraph::Cell GridGraph::ClampedCell(Vec3 position) const {
    const float fx = std::floor((position.x - layout_.origin.x) / layout_.nodeSize);
    const float fz = std::floor((position.z - layout_.origin.z) / layout_.nodeSize);
    // Clamp in float first: a far or non-finite point must not overflow the int conversion.
    const float maxX = static_cast<float>(layout_.width - 1);
    const float maxZ = static_cast<float>(layout_.depth - 1);
    const float cx = std::isfinite(fx) ? Clamp(fx, 0.0f, maxX) : 0.0f;
    const float cz = std::isfinite(fz) ? Clamp(fz, 0.0f, maxZ) : 0.0f;
    return {static_cast<int>(cx), static_cast<int>(cz)};
}

GridNode GridGraph::Node(int index) const {
    if (index < 0 || index >= NodeCount()) return {};
    return {Centre(index), nodes_[index] != 0, index};
}

// Gives the node under the point, or the border node when the point is just outside the grid. The
// node may be blocked, so callers must check its walkable flag.
GridNode GridGraph::NearestNode(Vec3 position) const {
    if (IsEmpty()) return {position, false, -1};
    const Cell cell = ClampedCell(position);
    const int index = Index(cell.x, cell.z);
    // Distance from the point to the grid's area: zero inside.
    const float minX = layout_.origin.x, minZ = layout_.origin.z;
    const float maxX = minX + layout_.width * layout_.nodeSize,
                maxZ = minZ + layout_.depth * layout_.nodeSize;
    // For a grid from 0 to 10, x = 13 gives 3, while x = 4 gives max(-4, 0, -6) = 0.
    const float dx = std::max({minX - position.x, 0.0f, position.x - maxX});
    const float dz = std::max({minZ - position.z, 0.0f, position.z - maxZ});
    // Negated so that a NaN distance is turned away as well.
    if (!(dx * dx + dz * dz <= maxNearestDistance_ * maxNearestDistance_)) return {position, false, -1};
    return {Centre(index), nodes_[index] != 0, index};
}

// Scans a square of cells around the point and keeps the walkable centre nearest in X and Z;
// height plays no part. On failure the position comes back unchanged with index -1.
GridNode GridGraph::NearestWalkableNode(Vec3 position, float maxDistance) const {
    if (IsEmpty() || !(maxDistance >= 0)) return {position, false, -1};
    const Cell centre = ClampedCell(position);
    // The cap keeps a huge or infinite distance from overflowing the int. A distance of 5 with
    // node size 2 gives ceil(2.5) + 1 = 4 cells each way.
    const int reach = static_cast<int>(std::ceil(std::min(maxDistance, 1e4f) / layout_.nodeSize)) + 1;
    const int x0 = std::max(centre.x - reach, 0), x1 = std::min(centre.x + reach, layout_.width - 1);
    const int z0 = std::max(centre.z - reach, 0), z1 = std::min(centre.z + reach, layout_.depth - 1);
    int best = -1;
    float bestDistance = maxDistance * maxDistance;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const int index = Index(x, z);
            if (!nodes_[index]) continue;
            const Vec3 c = Centre(index);
            const float d = (c.x - position.x) * (c.x - position.x) + (c.z - position.z) * (c.z - position.z);
            // The second test lets in a centre lying exactly at maxDistance; after that only a
            // strictly nearer one wins.
            if (d < bestDistance || (d == bestDistance && best < 0)) {
                best = index;
                bestDistance = d;
            }
        }
    }
    if (best < 0) return {position, false, -1};
    return {Centre(best), true, best};
}

// A* from start to goal, both valid indices. Returns the goal, or, when it cannot be reached, the
// expanded node with the lowest estimate to it. Parents are left in scratch_ for FindPath to
// follow, and hold only until the next search. An entry counts only if its stamp equals the
// current search number, which saves clearing the arrays each time.
int GridGraph::Search(int start, int goal) const {
    Scratch& s = scratch_;
    if (++s.search == 0) {
        // The stamps wrapped: clear them so that no stale entry looks current.
        std::fill(s.stamp.begin(), s.stamp.end(), 0);
        s.search = 1;
    }
    const uint32_t search = s.search;
    const Cell goalCell = CellOf(goal);
    const float ns = layout_.nodeSize;
    // Length of the shortest eight-way walk on open floor: 3 cells across and 1 along cost 3.414
    // node sizes, before the tie break.
    auto heuristic = [&](int x, int z) {
        const float dx = std::fabs(static_cast<float>(x - goalCell.x));
        const float dz = std::fabs(static_cast<float>(z - goalCell.z));
        return kHeuristicTieBreak * ns * (std::max(dx, dz) + (kSqrt2 - 1.0f) * std::min(dx, dz));
    };
    const Cell startCell = CellOf(start);

    s.open.clear();
    s.cost[start] = 0;
    s.parent[start] = -1;
    s.stamp[start] = search;
    s.closed[start] = 0;
    int best = start;
    float bestHeuristic = heuristic(startCell.x, startCell.z);
    s.open.emplace_back(bestHeuristic, start);

    while (!s.open.empty()) {
        std::pop_heap(s.open.begin(), s.open.end(), OpenGreater{});
        const int node = s.open.back().second;
        s.open.pop_back();
        // A node is pushed again whenever a cheaper way to it turns up, and its older entries stay
        // in the heap. The cheapest one is popped first and closes the node; the rest are dropped
        // here.
        if (s.closed[node]) continue;
        s.closed[node] = 1;
        const Cell c = CellOf(node);
        const float h = heuristic(c.x, c.z);
        if (h < bestHeuristic) {
            best = node;
            bestHeuristic = h;
        }
        // Tested when the goal is popped, not when it is pushed, because a cheaper way could still
        // be found in between.
        if (node == goal) return goal;

        for (int k = 0; k < 8; ++k) {
            const int nx = c.x + kNeighbourX[k], nz = c.z + kNeighbourZ[k];
            // Neighbours past the border are asked about too, so WalkableAt has to refuse them
            // before Index is used.
            if (!WalkableAt(nx, nz)) continue;
            const bool diagonal = k >= 4;
            // No cutting corners: a diagonal step needs both sides open.
            if (diagonal && (!WalkableAt(nx, c.z) || !WalkableAt(c.x, nz))) continue;
            const int next = Index(nx, nz);
            const bool seen = s.stamp[next] == search;
            if (seen && s.closed[next]) continue;
            const float cost = s.cost[node] + (diagonal ? ns * kSqrt2 : ns);
            if (seen && cost >= s.cost[next]) continue;
            // The closed flag may be left from an earlier search, so the first visit resets it.
            if (!seen) s.closed[next] = 0;
            s.stamp[next] = search;
            s.cost[next] = cost;
            s.parent[next] = node;
            s.open.emplace_back(cost + heuristic(nx, nz), next);
            std::push_heap(s.open.begin(), s.open.end(), OpenGreater{});
        }
    }
    return best;
}

// Returns true even when the goal cannot be reached; the path then ends at the centre of the
// closest node reached. Callers that need full arrival must compare the last corner with their
// target. A blocked start changes only the node searched from: `from` itself stays the first
// corner.
bool GridGraph::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    corners.clear();
    if (IsEmpty()) return false;
    GridNode start = NearestNode(from);
    if (!start.walkable) start = NearestWalkableNode(from);
    GridNode goal = NearestNode(to);
    if (!goal.walkable) {
        goal = NearestWalkableNode(to);
        if (goal.IsValid()) to = goal.position;
    }
    if (!start.IsValid() || !goal.IsValid()) return false;

    const int reached = Search(start.index, goal.index);
    if (reached != goal.index) to = Centre(reached);

    // The corridor of cells from start to the reached node, each step to a side neighbour:
    // a diagonal step goes through one of its two open side cells.
    Scratch& s = scratch_;
    s.chain.clear();
    // Runs backwards from the reached node; the start's parent is -1, so the chain ends there.
    for (int node = reached; node >= 0; node = s.parent[node]) {
        s.chain.push_back(node);
        if (node == start.index) break;
    }
    s.corridor.clear();
    for (size_t i = s.chain.size(); i-- > 0;) {
        const int node = s.chain[i];
        if (!s.corridor.empty()) {
            const Cell a = CellOf(s.corridor.back()), b = CellOf(node);
            // A step from (2, 3) to (3, 4) gets (3, 3) in between. Search has already required
            // that cell to be open.
            if (a.x != b.x && a.z != b.z) s.corridor.push_back(Index(b.x, a.z));
        }
        s.corridor.push_back(node);
    }
    Smooth(from, to, corners);
    return true;
}

// Turns each border between corridor cells into a portal and pulls a string through them. The
// corridor must move by side steps only, since each portal is one shared cell edge.
void GridGraph::Smooth(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
    Scratch& s = scratch_;
    const float ns = layout_.nodeSize;
    const float inset = ns * kPortalInsetNodes;
    auto flat = [](Vec3 p) { return Vec2{p.x, p.z}; };

    // Portals as (left, right) pairs, seen by someone walking the corridor.
    s.portals.clear();
    // Both ends are portals of zero width, which forces the string through the exact points.
    s.portals.push_back(flat(from));
    s.portals.push_back(flat(from));
    for (size_t i = 1; i < s.corridor.size(); ++i) {
        const Cell a = CellOf(s.corridor[i - 1]), b = CellOf(s.corridor[i]);
        const float minX = layout_.origin.x + a.x * ns, minZ = layout_.origin.z + a.z * ns;
        Vec2 e1, e2;
        if (b.x != a.x) {
            const float x = b.x > a.x ? minX + ns : minX;
            e1 = {x, minZ + inset};
            e2 = {x, minZ + ns - inset};
        } else {
            const float z = b.z > a.z ? minZ + ns : minZ;
            e1 = {minX + inset, z};
            e2 = {minX + ns - inset, z};
        }
        const Vec2 ca = flat(Centre(s.corridor[i - 1])), cb = flat(Centre(s.corridor[i]));
        // Going from cell (0, 0) to (1, 0) with node size 1 and origin 0, e1 is (1, 0.15) and the
        // cross product is -0.35, so e1 is the right end and e2, (1, 0.85), the left.
        const bool firstIsLeft = Cross(ca, cb, e1) > 0;
        s.portals.push_back(firstIsLeft ? e1 : e2);
        s.portals.push_back(firstIsLeft ? e2 : e1);
    }
    s.portals.push_back(flat(to));
    s.portals.push_back(flat(to));

    // String pulling through the portals: the funnel narrows until one side crosses the
    // other, and the side it crossed becomes a corner.
    const int count = static_cast<int>(s.portals.size() / 2);
    auto left = [&](int i) { return s.portals[2 * i]; };
    auto right = [&](int i) { return s.portals[2 * i + 1]; };
    auto addCorner = [&](Vec2 p) {
        const GridNode node = NearestNode({p.x, from.y, p.y});
        corners.emplace_back(p.x, node.IsValid() ? node.position.y : from.y, p.y);
    };
    corners.push_back(from);
    Vec2 apex = left(0), funnelLeft = left(0), funnelRight = right(0);
    int apexIndex = 0, leftIndex = 0, rightIndex = 0;
    for (int i = 1; i < count; ++i) {
        const Vec2 l = left(i), r = right(i);
        if (Cross(apex, funnelRight, r) >= 0) {
            // A side that still sits on the apex has no direction yet, so any point is accepted
            // for it.
            if (Same(apex, funnelRight) || Cross(apex, funnelLeft, r) < 0) {
                funnelRight = r;
                rightIndex = i;
            } else {
                // The right side has crossed the left, so the string bends at the left point. Both
                // sides collapse onto it and the scan resumes at the portal after it, since later
                // portals were judged from the old apex.
                apex = funnelLeft;
                apexIndex = leftIndex;
                if (!Same(apex, flat(corners.back()))) addCorner(apex);
                funnelLeft = funnelRight = apex;
                leftIndex = rightIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }
        if (Cross(apex, funnelLeft, l) <= 0) {
            if (Same(apex, funnelLeft) || Cross(apex, funnelRight, l) > 0) {
                funnelLeft = l;
                leftIndex = i;
            } else {
                apex = funnelRight;
                apexIndex = rightIndex;
                if (!Same(apex, flat(corners.back()))) addCorner(apex);
                funnelLeft = funnelRight = apex;
                leftIndex = rightIndex = apexIndex;
                i = apexIndex;
                continue;
            }
        }
    }
    // Keeps at least two corners even when both ends coincide. A last corner already at the target
    // is overwritten so that it takes the target's own height.
    if (corners.size() == 1 || !Same(flat(corners.back()), flat(to))) {
        corners.push_back(to);
    } else {
        corners.back() = to;
    }
    Shortcut(corners);
}

void GridGraph::Shortcut(std::vector<Vec3>& corners) const {
    // The funnel gives the shortest way through the cells that A* chose, and A* chooses among
    // many equally long staircases. Skipping to the farthest corner in plain sight straightens
    // what the choice of staircase bent.
    const size_t count = corners.size();
    size_t kept = 0;
    for (size_t i = 0; i + 1 < count;) {
        // The next corner is accepted without a test, so the loop moves on even from a blocked
        // start. If corner 0 sees 2 but not 3, then 0, 2 and 3 remain. Writing in place is fine
        // because `kept` never passes the corner being read.
        size_t j = count - 1;
        while (j > i + 1 && !LineWalkable(corners[i], corners[j])) --j;
        corners[++kept] = corners[j];
        i = j;
    }
    corners.resize(kept + 1);
}

bool GridGraph::LineWalkable(Vec3 from, Vec3 to) const {
    // Walks every cell that the segment touches, in grid units.
    const float ns = layout_.nodeSize;
    const float ax = (from.x - layout_.origin.x) / ns, az = (from.z - layout_.origin.z) / ns;
    const float bx = (to.x - layout_.origin.x) / ns, bz = (to.z - layout_.origin.z) / ns;
    int x = static_cast<int>(std::floor(ax)), z = static_cast<int>(std::floor(az));
    const int endX = static_cast<int>(std::floor(bx)), endZ = static_cast<int>(std::floor(bz));
    const float dx = bx - ax, dz = bz - az;
    const int stepX = dx > 0 ? 1 : -1, stepZ = dz > 0 ? 1 : -1;
    const float inf = std::numeric_limits<float>::infinity();
    const float deltaX = dx != 0 ? std::fabs(1.0f / dx) : inf;
    const float deltaZ = dz != 0 ? std::fabs(1.0f / dz) : inf;
    // Fraction of the segment at which it crosses the next column border. From 0.5 to 3.5, deltaX
    // is 1/3 and the first crossing is at 0.5/3 = 0.167. An axis without movement gets infinity
    // and is never stepped.
    float nextX = dx != 0 ? (dx > 0 ? (x + 1 - ax) : (ax - x)) * deltaX : inf;
    float nextZ = dz != 0 ? (dz > 0 ? (z + 1 - az) : (az - z)) * deltaZ : inf;
    if (!WalkableAt(x, z)) return false;
    // The exact number of side steps to the end cell, which stops the walk even if rounding makes
    // it miss that cell. A corner crossing uses up two of them.
    const int steps = std::abs(endX - x) + std::abs(endZ - z);
    for (int n = 0; n < steps && (x != endX || z != endZ); ++n) {
        if (std::fabs(nextX - nextZ) < 1e-6f) {
            // Through a cell corner: both cells beside it must be open.
            if (!WalkableAt(x + stepX, z) || !WalkableAt(x, z + stepZ)) return false;
            x += stepX;
            z += stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
            ++n;
        } else if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
        } else {
            z += stepZ;
            nextZ += deltaZ;
        }
        if (!WalkableAt(x, z)) return false;
    }
    return true;
}

}  // namespace engine
