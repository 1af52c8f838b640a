/*
 * Bakes small arenas into a grid and a navigation mesh, then checks node lookup, path planning and
 * rebaking. Most tests share one walled arena; the others supply a split arena, a grid filled by
 * hand, turned obstacles or bad ground. The expected distances follow from the node size and the
 * agent radius, so changing either default moves the numbers in many checks.
 */
#include "engine/nav/grid_graph.h"

#include <gtest/gtest.h>

#include "engine/nav/nav_bake.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/navigation.h"
#include "nav_fixture.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// Bakes the arena afresh for each test, so a test may change the grid's settings without affecting
// another. If the bake fails, the fatal assert in SetUp keeps the test body from running.
class BakedArena : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BakeNavigation(navtest::Arena(), settings, grid, mesh)); }

    NavBakeSettings settings;  // agent radius 0.5, nodes 0.5 apart
    GridGraph grid;
    NavMesh mesh;
};

TEST_F(BakedArena, CoversTheFloorWithNodes) {
    // The floor is 20 units a side, and 20 / 0.5 = 40 nodes.
    EXPECT_EQ(grid.GetLayout().width, 40);
    EXPECT_EQ(grid.GetLayout().depth, 40);
    // The query's height of 7 plays no part in the choice of node. From the floor's edge at -10, x
    // = -4.9 falls in cell 10 (5.1 / 0.5 = 10.2), whose centre is -10 + 10.5 * 0.5 = -4.75.
    const GridNode node = grid.NearestNode({-4.9f, 7, -4.9f});
    ASSERT_TRUE(node.IsValid());
    // The node centre, on the floor.
    EXPECT_NEAR(node.position.x, -4.75f, 1e-4f);
    EXPECT_NEAR(node.position.z, -4.75f, 1e-4f);
    EXPECT_NEAR(node.position.y, 0.0f, 0.11f);
}

// Valid means that a node was found near enough; walkable means that an agent can stand there. A
// blocked node is still valid. The wall's face is at z = 0.5, so the agent radius blocks up to
// 1.0: 0.8 fails and 1.3 passes.
TEST_F(BakedArena, NearestNodeTellsWalkableFromBlocked) {
    const struct {
        const char* name;
        Vec3 point;
        bool valid;
        bool walkable;
    } cases[] = {
        {"open floor", {-5, 0, -5}, true, true},
        {"inside the wall", {0, 0, 0}, true, false},
        {"in the middle of a wide pillar", {5, 0, 6}, true, false},
        {"closer to the wall than the agent radius", {0, 0, 0.8f}, true, false},
        {"an agent radius clear of the wall", {0, 0, 1.3f}, true, true},
        {"in the gap past the wall's end", {8, 0, 0}, true, true},
        {"at the floor's edge", {9.9f, 0, 5}, true, false},
        {"just off the floor: the border node", {12, 0, 5}, true, false},
        {"farther off than the nearest-node distance", {16, 0, 5}, false, false},
    };
    for (const auto& c : cases) {
        const GridNode node = grid.NearestNode(c.point);
        EXPECT_EQ(node.IsValid(), c.valid) << c.name;
        EXPECT_EQ(node.walkable, c.walkable) << c.name;
    }
}

// The query lies midway between node columns at x = -0.25 and 0.25 and between the two sides of
// the wall, so several nodes are equally near. That is why z is compared without its sign and x
// with a tolerance of 0.5.
TEST_F(BakedArena, NearestWalkableNodeLooksWithinItsRadius) {
    const GridNode fromWall = grid.NearestWalkableNode({0, 0, 0}, 5);
    ASSERT_TRUE(fromWall.walkable);
    EXPECT_TRUE(grid.NearestNode(fromWall.position).walkable);
    // Half the wall (0.5) plus the agent radius (0.5), to the next node centre.
    EXPECT_NEAR(std::fabs(fromWall.position.z), 1.25f, 1e-4f);
    EXPECT_NEAR(fromWall.position.x, 0.25f, 0.5f);

    // The nearest walkable node is 1.25 away in z alone, beyond a radius of 0.5. A negative radius
    // finds nothing.
    EXPECT_FALSE(grid.NearestWalkableNode({0, 0, 0}, 0.5f).IsValid());
    EXPECT_FALSE(grid.NearestWalkableNode({0, 0, 0}, -1).IsValid());
    // The radius defaults to the nearest-node distance.
    grid.SetMaxNearestDistance(0.5f);
    EXPECT_FALSE(grid.NearestWalkableNode({0, 0, 0}).IsValid());
}

TEST_F(BakedArena, PathGoesRoundTheWallInFewCorners) {
    std::vector<Vec3> corners;
    const Vec3 from{-5, 0, -5}, to{-5, 0, 5};
    ASSERT_TRUE(grid.FindPath(from, to, corners));
    ASSERT_GE(corners.size(), 3u);
    EXPECT_EQ(corners.front(), from);
    EXPECT_EQ(corners.back(), to);
    const Vec3 wallMin{-10, 0, -0.5f}, wallMax{navtest::kWallEndX, 0, 0.5f};
    for (size_t i = 1; i < corners.size(); ++i) {
        EXPECT_FALSE(navtest::SegmentHitsBox(corners[i - 1], corners[i], wallMin, wallMax))
            << "segment " << i;
    }
    // Smoothed, not a staircase (29 units): the walkable nodes start at x = 7 and |z| = 1, so
    // the shortest way through them is 2 x 12.65 + 2 units with a corner at each side of the gap.
    EXPECT_LE(corners.size(), 5u);
    // One leg is 12 across and 4 along, sqrt(160) = 12.65, so the whole way is about 27.3. The
    // upper limit catches a path that is not pulled tight, the lower one a path that cuts through
    // blocked nodes.
    EXPECT_LT(navtest::FlatLength(corners), 28.0f);
    EXPECT_GT(navtest::FlatLength(corners), 27.0f);
}

TEST_F(BakedArena, StraightLineWhenNothingIsInTheWay) {
    std::vector<Vec3> corners;
    ASSERT_TRUE(grid.FindPath({-8, 0, -8}, {4, 0, -3}, corners));
    ASSERT_EQ(corners.size(), 2u);
    // The path ends at the exact point asked for, not at the centre of its node.
    EXPECT_EQ(corners[1], Vec3(4, 0, -3));
}

// The end lies inside the wall, so the path stops at a node centre near z = -1.25, about 1.1 from
// the point asked for and on the start's side.
TEST_F(BakedArena, BlockedEndMovesToTheNearestWalkableNode) {
    std::vector<Vec3> corners;
    ASSERT_TRUE(grid.FindPath({-5, 0, -5}, {-5, 0, -0.2f}, corners));
    EXPECT_TRUE(grid.NearestNode(corners.back()).walkable);
    EXPECT_LT(corners.back().z, 0);  // the near side of the wall
    EXPECT_LT(Distance(corners.back(), {-5, 0, -0.2f}), 1.5f);
}

TEST_F(BakedArena, ReusedPathKeepsItsCapacity) {
    std::vector<Vec3> corners;
    ASSERT_TRUE(grid.FindPath({-5, 0, -5}, {-5, 0, 5}, corners));
    const Vec3* storage = corners.data();
    ASSERT_TRUE(grid.FindPath({-6, 0, -5}, {-4, 0, 5}, corners));
    // The same address means that the second search reused the vector's storage. Its ends are
    // close to the first ones, so it should need no more corners.
    EXPECT_EQ(corners.data(), storage);
}

// FindPath returns true even though the end is cut off, so a caller that must arrive has to
// compare the last corner with its target. The path stops by the dividing wall, level with the end
// in x.
TEST(GridGraph, UnreachableEndGivesThePathToTheClosestReachableNode) {
    GridGraph grid;
    NavMesh mesh;
    ASSERT_TRUE(BakeNavigation(navtest::SplitArena(), {}, grid, mesh));
    std::vector<Vec3> corners;
    ASSERT_TRUE(grid.FindPath({-5, 0, -5}, {-5, 0, 5}, corners));
    EXPECT_LT(corners.back().z, -0.9f);
    EXPECT_GT(corners.back().z, -1.6f);
    EXPECT_NEAR(corners.back().x, -5, 0.5f);
}

// On an empty grid the lookup hands back the query point in an invalid node. The path vector
// starts with a stale corner to show that a failed search clears it.
TEST(GridGraph, EmptyGridFindsNothing) {
    GridGraph grid;
    const GridNode node = grid.NearestNode({1, 2, 3});
    EXPECT_FALSE(node.IsValid());
    EXPECT_FALSE(node.walkable);
    EXPECT_EQ(node.position, Vec3(1, 2, 3));
    EXPECT_FALSE(grid.NearestWalkableNode({1, 2, 3}, 5).IsValid());
    std::vector<Vec3> corners{{1, 1, 1}};
    EXPECT_FALSE(grid.FindPath({0, 0, 0}, {1, 0, 1}, corners));
    EXPECT_TRUE(corners.empty());
}

TEST(GridGraph, HandMadeGridPlansDiagonallyWithoutCuttingCorners) {
    // 3 x 3 nodes of size 1, the middle one blocked.
    GridGraph grid;
    // The fifth flag, index 4, is the middle node. Node centres lie at 0.5, 1.5 and 2.5, so the
    // straight line between opposite corners would run right through the blocked square.
    grid.Assign({{0, 0, 0}, 3, 3, 1.0f}, std::vector<float>(9, 0.0f), {1, 1, 1, 1, 0, 1, 1, 1, 1});
    std::vector<Vec3> corners;
    ASSERT_TRUE(grid.FindPath({0.5f, 0, 0.5f}, {2.5f, 0, 2.5f}, corners));
    const Vec3 blockMin{1, 0, 1}, blockMax{2, 0, 2};
    for (size_t i = 1; i < corners.size(); ++i) {
        EXPECT_FALSE(navtest::SegmentHitsBox(corners[i - 1], corners[i], blockMin, blockMax)) << i;
    }
    // Far or non-finite points do not overflow the lookup.
    EXPECT_FALSE(grid.NearestNode({1e30f, 0, NAN}).IsValid());
    // With the limit raised to 1e38 a point 1e30 away counts as near and gets a node. Its
    // coordinate does not fit an integer index, so it must be brought into range before
    // conversion.
    grid.SetMaxNearestDistance(1e38f);
    EXPECT_TRUE(grid.NearestNode({1e30f, 0, -1e30f}).IsValid());
}

TEST(NavBake, RejectsGroundWithoutArea) {
    test::ExpectError expected("ground has no area");
    NavGeometry geometry = navtest::Arena();
    geometry.ground.extents.x = 0;
    GridGraph grid;
    NavMesh mesh;
    EXPECT_FALSE(BakeNavigation(geometry, {}, grid, mesh));
    EXPECT_TRUE(grid.IsEmpty());
    EXPECT_FALSE(mesh.HasMesh());
}

// The turned wall's long side runs along +X +Z. Both probes are 2.12 from its centre: along the
// wall that is within its half length of 3, across it that is beyond the half width plus agent
// radius, 0.5 + 0.5. The triangle has no thickness, so the agent radius is what makes nodes beside
// it blocked.
TEST(NavBake, TurnedBoxesAndTrianglesBlock) {
    NavGeometry geometry;
    geometry.ground = {{0, -0.5f, 0}, {10, 0.5f, 10}};
    // A 1 x 6 wall turned 45 degrees about y, centred at (-5, 0, 0).
    geometry.obstacles.push_back({{-5, 1, 0}, {0.5f, 2, 3}, Quat::Euler(0, 45, 0)});
    // A solid triangle standing on the floor at x = 5, z -2..2.
    geometry.obstacleTriangles = {{5, -1, -2}, {5, -1, 2}, {5, 3, 0}};
    GridGraph grid;
    NavMesh mesh;
    ASSERT_TRUE(BakeNavigation(geometry, {}, grid, mesh));
    EXPECT_FALSE(grid.NearestNode({-5 + 1.5f, 0, 1.5f}).walkable);  // along the turned wall
    EXPECT_TRUE(grid.NearestNode({-5 + 1.5f, 0, -1.5f}).walkable);  // across from it
    EXPECT_FALSE(grid.NearestNode({5, 0, 0}).walkable);
    EXPECT_TRUE(grid.NearestNode({5, 0, 4}).walkable);
}

// Bake takes geometry directly and sets no source, while Rescan asks the source for geometry and
// bakes that. The probe at the origin is blocked by the wall before the rescan and free after it.
TEST(Navigation, RescanBakesAgainFromItsSource) {
    Navigation nav;
    EXPECT_FALSE(nav.Rescan());  // nothing to scan yet, and no error for it
    ASSERT_TRUE(nav.Bake(navtest::Arena(), {}));
    nav.Grid().SetMaxNearestDistance(2);
    EXPECT_FALSE(nav.Grid().NearestNode({0, 0, 0}).walkable);

    // The wall is gone from the level now.
    nav.SetGeometrySource(Navigation::GeometrySource::From([](NavGeometry& g) {
        g = navtest::Arena();
        g.obstacles.clear();
        return true;
    }));
    ASSERT_TRUE(nav.Rescan());
    EXPECT_TRUE(nav.Grid().NearestNode({0, 0, 0}).walkable);
    // The limit set before the rescan must survive it, so a rebake may replace the nodes but not
    // the grid's lookup setting.
    EXPECT_FLOAT_EQ(nav.Grid().MaxNearestDistance(), 2);
    EXPECT_TRUE(nav.Mesh().HasMesh());
}

}  // namespace
