/*
 * Bakes the small arenas of the fixture and queries the resulting NavMesh for nearest points and
 * paths. The expected numbers follow from the wall's position plus the agent radius. Failing
 * queries are checked as closely as successful ones, including what they leave in their output
 * arguments.
 */
#include "engine/nav/nav_mesh.h"

#include <gtest/gtest.h>

#include "engine/nav/grid_graph.h"
#include "engine/nav/nav_bake.h"
#include "nav_fixture.h"

using namespace engine;

namespace {

TEST(NavMesh, BakedArenaHasAMesh) {
    GridGraph grid;
    NavMesh mesh;
    ASSERT_TRUE(BakeNavigation(navtest::Arena(), {}, grid, mesh));
    EXPECT_TRUE(mesh.HasMesh());
    EXPECT_GT(mesh.VertexCount(), 0);
    EXPECT_GT(mesh.PolygonCount(), 0);

    Vec3 nearest;
    ASSERT_TRUE(mesh.FindNearestPoint({0, 0, 0.2f}, 5, nearest));  // inside the wall
    EXPECT_NEAR(nearest.z, 1.0f, 0.25f);                           // the wall's side, an agent radius off
    EXPECT_NEAR(nearest.y, 0.0f, 0.2f);
    // The nearest walkable point is about 0.8 away (from z 0.2 to z 1.0), so a search range of 0.5
    // must find nothing.
    EXPECT_FALSE(mesh.FindNearestPoint({0, 0, 0.2f}, 0.5f, nearest));

    NavPath path;
    ASSERT_TRUE(mesh.CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // Both ends lie at x -5 on opposite sides of the wall, so a valid path needs at least one bend
    // between them.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -5, 1e-3f);
    EXPECT_NEAR(path.corners.back().z, 5, 1e-3f);
    const Vec3 wallMin{-10, 0, -0.5f}, wallMax{navtest::kWallEndX, 0, 0.5f};
    for (size_t i = 1; i < path.corners.size(); ++i) {
        EXPECT_FALSE(navtest::SegmentHitsBox(path.corners[i - 1], path.corners[i], wallMin, wallMax)) << i;
    }
    // A single bend at (6.5, 0) would give two legs of about 12.5, some 25 in all. The limit
    // leaves room for rounding the wall's end but not for a long detour.
    EXPECT_LT(navtest::FlatLength(path.corners), 28.0f);
}

TEST(NavMesh, UnreachableEndGivesAPartialPath) {
    GridGraph grid;
    NavMesh mesh;
    ASSERT_TRUE(BakeNavigation(navtest::SplitArena(), {}, grid, mesh));
    NavPath path;
    // A partial path still returns true, so callers have to read the status to learn that the goal
    // was not reached.
    ASSERT_TRUE(mesh.CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    EXPECT_LT(path.corners.back().z, -0.9f);
}

TEST(NavMesh, EveryQueryFailsWithoutAMesh) {
    NavBakeSettings settings;
    settings.buildMesh = false;
    GridGraph grid;
    NavMesh baked;
    ASSERT_TRUE(BakeNavigation(navtest::Arena(), settings, grid, baked));
    EXPECT_FALSE(grid.IsEmpty());  // the grid is there all the same

    NavMesh never;
    // Covers both ways to have no mesh: a bake that skipped it and an object that was never baked.
    for (const NavMesh* mesh : {&baked, &never}) {
        EXPECT_FALSE(mesh->HasMesh());
        EXPECT_EQ(mesh->VertexCount(), 0);
        // The two outputs behave differently on failure: the point keeps its old value, while the
        // path is emptied and marked Invalid. Both are filled beforehand to make that visible.
        Vec3 nearest{7, 7, 7};
        EXPECT_FALSE(mesh->FindNearestPoint({0, 0, 0}, 100, nearest));
        EXPECT_EQ(nearest, Vec3(7, 7, 7));
        NavPath path;
        path.corners.emplace_back(1, 1, 1);
        EXPECT_FALSE(mesh->CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
        EXPECT_TRUE(path.corners.empty());
        EXPECT_EQ(path.status, NavPathStatus::Invalid);
    }
}

TEST(NavMesh, PathEndsFarOffTheMeshFail) {
    GridGraph grid;
    NavMesh mesh;
    ASSERT_TRUE(BakeNavigation(navtest::Arena(), {}, grid, mesh));
    NavPath path;
    // The floor ends at 10, so this goal is 30 units outside on both axes. That is a failure, not
    // a partial path.
    EXPECT_FALSE(mesh.CalculatePath({-5, 0, -5}, {40, 0, 40}, path));
    EXPECT_EQ(path.status, NavPathStatus::Invalid);
    // A start a little below the floor is still on it.
    EXPECT_TRUE(mesh.CalculatePath({-5, -0.85f, -5}, {-4, 0, -5}, path));
}

}  // namespace
