// Planning and steering run every step for dozens of followers; once their buffers have
// grown they must not allocate.
#include <gtest/gtest.h>

#include "engine/nav/grid_graph.h"
#include "engine/nav/local_avoidance.h"
#include "engine/nav/nav_bake.h"
#include "engine/nav/nav_mesh.h"
#include "nav_fixture.h"
#include "support/allocation_counter.h"

using namespace engine;

namespace {

// The two agents start 0.5 apart and want to walk straight at each other, so avoidance has a real
// conflict to solve in each round.
TEST(NavAllocation, WarmedUpPlanningAndSteeringAllocateNothing) {
    GridGraph grid;
    NavMesh mesh;
    ASSERT_TRUE(BakeNavigation(navtest::Arena(), {}, grid, mesh));
    LocalAvoidance avoidance;
    const auto a = avoidance.Add({-5, 0, -5}, {});
    const auto b = avoidance.Add({-4.5f, 0, -5}, {});
    // Both path buffers live outside the lambda so that their capacity carries over; declared
    // inside it, they would start empty in each round.
    std::vector<Vec3> corners;
    NavPath meshPath;
    auto round = [&] {
        grid.FindPath({-5, 0, -5}, {-5, 0, 5}, corners);
        grid.FindPath({8, 0, 8}, {-8, 0, -8}, corners);
        grid.NearestWalkableNode({0, 0, 0}, 5);
        mesh.CalculatePath({-5, 0, -5}, {-5, 0, 5}, meshPath);
        Vec3 nearest;
        mesh.FindNearestPoint({0, 0, 0}, 5, nearest);
        const Vec3 v = avoidance.Avoid(a, {-5, 0, -5}, {3, 0, 0}, 3);
        avoidance.Commit(a, avoidance.Separate(a, Vec3{-5, 0, -5} + v * 0.016f), v);
        avoidance.Avoid(b, {-4.5f, 0, -5}, {-3, 0, 0}, 3);
    };
    round();  // grows the buffers
    // Created after the warm-up round so that the growth of the buffers is not counted. The later
    // rounds repeat exactly the same queries, so they need no more room than the first did.
    test::AllocationCounter counter;
    for (int i = 0; i < 10; ++i) round();
    EXPECT_EQ(counter.Count(), 0);
}

}  // namespace
