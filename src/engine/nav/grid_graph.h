#pragma once
/// The walkable grid: square nodes over a level's floor, each walkable or blocked.
///
/// It is the main road of navigation. Straight movers ask it every frame whether the point
/// ahead is walkable, so `NearestNode` is a lookup, not a search. Path followers plan on it
/// with A* and smooth the result with a funnel over the cells they pass.
///
/// The grid lies in the x-z plane; a node's height is the floor's height there. An empty grid
/// (nothing baked yet) answers every query with "not walkable" and finds no path.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct GridNode {
    /// Centre of the node on the floor; the asked point itself when there is no node.
    Vec3 position;
    bool walkable = false;
    /// Row-major node index, or -1 when there is no node near the point.
    int index = -1;

    bool IsValid() const { return index >= 0; }
};

class GridGraph {
public:
    /// The grid's nodes, row-major from the corner at `origin` (x grows along a row, z by rows).
    struct Layout {
        Vec3 origin;
        int width = 0;
        int depth = 0;
        float nodeSize = 1.0f;
    };

    /// Replaces the grid. `heights` and `walkable` hold one entry per node.
    void Assign(const Layout& layout, std::vector<float> heights, std::vector<uint8_t> walkable);
    void Clear();

    bool IsEmpty() const { return nodes_.empty(); }
    const Layout& GetLayout() const { return layout_; }
    int NodeCount() const { return static_cast<int>(nodes_.size()); }

    /// Queries farther than this from every node find none. 5 units unless changed.
    float MaxNearestDistance() const { return maxNearestDistance_; }
    void SetMaxNearestDistance(float units) { maxNearestDistance_ = units; }

    /// The node under the point (the border node for a point just outside), walkable or not.
    /// Constant time.
    GridNode NearestNode(Vec3 position) const;
    /// The nearest walkable node within `maxDistance` on the ground plane, or an invalid node.
    GridNode NearestWalkableNode(Vec3 position, float maxDistance) const;
    GridNode NearestWalkableNode(Vec3 position) const {
        return NearestWalkableNode(position, maxNearestDistance_);
    }
    GridNode Node(int index) const;

    /// Plans from `from` to `to` and writes the smoothed corners, `from` first, into `corners`.
    /// A blocked end point is moved to the nearest walkable node; an end that cannot be reached
    /// gives the path to the reachable node closest to it. False, with `corners` empty, when
    /// either end has no walkable node within `MaxNearestDistance`.
    /// Reuses its own buffers and the capacity of `corners`: no allocation once warmed up.
    bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;

private:
    struct Cell {
        int x = 0;
        int z = 0;
    };

    bool InBounds(int x, int z) const { return x >= 0 && z >= 0 && x < layout_.width && z < layout_.depth; }
    bool WalkableAt(int x, int z) const { return InBounds(x, z) && nodes_[Index(x, z)] != 0; }
    int Index(int x, int z) const { return z * layout_.width + x; }
    Cell CellOf(int index) const { return {index % layout_.width, index / layout_.width}; }
    Vec3 Centre(int index) const;
    /// The cell containing the point, clamped into the grid.
    Cell ClampedCell(Vec3 position) const;
    int Search(int start, int goal) const;
    void Smooth(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const;
    void Shortcut(std::vector<Vec3>& corners) const;
    /// Whether every node that the segment crosses on the ground plane is walkable.
    bool LineWalkable(Vec3 from, Vec3 to) const;

    Layout layout_;
    std::vector<uint8_t> nodes_;
    std::vector<float> heights_;
    float maxNearestDistance_ = 5.0f;

    // Search scratch, kept between searches so that planning allocates nothing. A node's
    // entries are valid only while its stamp equals the current search's.
    struct Scratch {
        std::vector<float> cost;
        std::vector<int> parent;
        std::vector<uint32_t> stamp;
        std::vector<uint8_t> closed;
        std::vector<std::pair<float, int>> open;
        std::vector<int> chain;
        std::vector<int> corridor;
        std::vector<Vec2> portals;
        uint32_t search = 0;
    };
    mutable Scratch scratch_;
};

}  // namespace engine
