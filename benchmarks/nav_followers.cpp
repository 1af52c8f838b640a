// Navigation costs: the bake after a level load, one plan across a level, and a step of a
// level's worth of path followers chasing a moving target round obstacles.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/nav/grid_graph.h"
#include "engine/nav/nav_bake.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/navigation.h"
#include "engine/nav/path_follower.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"

using namespace engine;

namespace {

// A 60 x 60 arena with 36 pillars in a 6 x 6 block and six walls.
NavGeometry Level() {
    NavGeometry g;
    g.ground = {{0, -0.5f, 0}, {30, 0.5f, 30}};
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            g.obstacles.push_back({{-20.0f + i * 8, 1, -20.0f + j * 8}, {1, 2, 1}, Quat::Identity()});
        }
    }
    for (int k = 0; k < 6; ++k) {
        g.obstacles.push_back(
            {{-24.0f + k * 9.6f, 1, k % 2 ? 14.0f : -14.0f}, {3, 2, 0.5f}, Quat::Euler(0, 30, 0)});
    }
    return g;
}

void BM_BakeLevel(benchmark::State& state) {
    const NavGeometry level = Level();
    GridGraph grid;
    NavMesh mesh;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BakeNavigation(level, {}, grid, mesh));
    }
    state.counters["nodes"] = grid.NodeCount();
    state.counters["polygons"] = mesh.PolygonCount();
}
BENCHMARK(BM_BakeLevel)->Unit(benchmark::kMillisecond);

void BM_GridPathAcrossLevel(benchmark::State& state) {
    GridGraph grid;
    NavMesh mesh;
    BakeNavigation(Level(), {}, grid, mesh);
    std::vector<Vec3> corners;
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid.FindPath({-27, 0, -27}, {27, 0, 27}, corners));
    }
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_GridPathAcrossLevel)->Unit(benchmark::kMicrosecond);

void BM_FollowersStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    world.Get<Navigation>().Bake(Level());
    std::vector<PathFollower*> followers;
    for (int i = 0; i < count; ++i) {
        Ref<GameObject> object = GameObject::Create("Follower");
        // Along the arena's edges, facing a target that circles the middle.
        const float t = static_cast<float>(i) / count;
        object->Transform().SetPosition({-27.0f + 54.0f * t, 0, i % 2 ? -27.0f : 27.0f});
        PathFollower& follower = object->AddComponent<PathFollower>();
        follower.maxSpeed = 4;
        follower.endReachedDistance = 1;
        followers.push_back(&follower);
    }
    int frame = 0;
    auto step = [&] {
        const float angle = frame++ * 0.01f;
        const Vec3 target{12 * std::sin(angle), 1, 12 * std::cos(angle)};
        for (PathFollower* f : followers) f->SetDestination(target);
        world.Step();
    };
    for (int i = 0; i < 120; ++i) step();  // every follower has planned and its buffers have grown
    test::AllocationCounter counter;
    int steps = 0;
    for (auto _ : state) {
        step();
        ++steps;
    }
    state.counters["allocations/step"] = static_cast<double>(counter.Count()) / std::max(steps, 1);
}
BENCHMARK(BM_FollowersStep)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
