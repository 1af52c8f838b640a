// Contact steps and queries of the physics world at the size of a busy fight: 60 fighter
// capsules (with a few walls) and 100 trigger volumes moving each step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"

namespace {

// Stays live and ignores contacts, so the timings hold the world's own work and no handler's.
struct Owner final : engine::BodyOwner {
    bool IsLive() const override { return true; }
    void SyncPose(engine::PhysicsBody&) override {}
    void DeliverContact(engine::ContactKind, engine::PhysicsBody&, engine::PhysicsBody&) override {}
};

struct Arena {
    engine::PhysicsWorld world;
    std::vector<Owner> owners;
    std::vector<engine::PhysicsBody*> volumes;
    int frame = 0;

    // One owner per body, four of them for walls: 60 and 100 make 164. Sized once, because bodies
    // are given addresses into the vector, which growth would invalidate.
    Arena(int capsules, int boxes) : owners(static_cast<size_t>(capsules + boxes + 4)) {
        size_t next = 0;
        for (int i = 0; i < 4; ++i) {
            auto& wall = world.CreateBody(engine::Shape::Box({}, {1, 4, 40}), {&owners[next++]});
            // Walls 0 and 1 stand at x -20 and 20, walls 2 and 3 at z -20 and 20, turned so their
            // long side runs along x.
            const float side = i % 2 ? 20.0f : -20.0f;
            wall.SetPose({i < 2 ? engine::Vec3{side, 2, 0} : engine::Vec3{0, 2, side},
                          engine::Quat::Euler(0, i < 2 ? 0.0f : 90.0f, 0), engine::Vec3::One()});
            wall.SetLayer(16);
        }
        for (int i = 0; i < capsules; ++i) {
            auto& capsule = world.CreateBody(engine::Shape::Capsule({0, 1, 0}, 0.5f, 2), {&owners[next++]});
            // Ten to a row: capsule 25 is in row 2, column 5, at x 1.5 and z -4.
            const int row = i / 10;
            capsule.SetPose({{static_cast<float>(i % 10) * 3.5f - 16, 0, static_cast<float>(row) * 5 - 14},
                             {},
                             {1, 1, 1}});
            capsule.SetTrigger(true);
            capsule.SetLayer(12);
        }
        for (int i = 0; i < boxes; ++i) {
            auto& box = world.CreateBody(engine::Shape::Box({}, {0.6f, 1, 2}), {&owners[next++]});
            box.SetTrigger(true);
            volumes.push_back(&box);
        }
        // Capsules share layer 12, so they make no pairs with each other, however close they
        // stand.
        world.IgnoreLayerCollision(12, 12);
    }

    // Blades circling at 24 units a second, each on its own orbit.
    void MoveVolumes() {
        ++frame;
        for (size_t i = 0; i < volumes.size(); ++i) {
            const float radius = 2.0f + static_cast<float>(i % 9) * 2.0f;
            // Distance over radius gives radians: 24 / 60 is 0.4 units a frame, so 0.2 at radius
            // 2. Adding i spreads the starting points.
            const float angle = static_cast<float>(frame) * (24.0f / 60.0f) / radius + static_cast<float>(i);
            volumes[i]->SetPose({{radius * std::sin(angle), 1, radius * std::cos(angle)},
                                 engine::Quat::Euler(0, angle * engine::kRad2Deg, 0),
                                 engine::Vec3::One()});
        }
    }
};

void BM_ContactStep(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The comma puts both calls in the loop body, so each of the 120 untimed steps moves and
    // tests.
    for (int i = 0; i < 120; ++i) arena.MoveVolumes(), arena.world.StepContacts();
    size_t contacts = 0;
    for (auto _ : state) {
        arena.MoveVolumes();
        arena.world.StepContacts();
        contacts += arena.world.Contacts().size();
    }
    // kAvgIterations divides the sum by the iterations: 10, 12 and 14 contacts in three report 12.
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ContactStep)->Args({60, 100})->Args({240, 280})->Unit(benchmark::kMicrosecond);

// A settled world: nothing moves, so only pairs are re-tested.
void BM_ContactStepIdle(benchmark::State& state) {
    Arena arena(60, 100);
    arena.MoveVolumes();
    // The first step after the move meets the new poses, so it stays outside the timing.
    arena.world.StepContacts();
    for (auto _ : state) arena.world.StepContacts();
}
BENCHMARK(BM_ContactStepIdle)->Unit(benchmark::kMicrosecond);

// One ray per blade per frame against the walls.
void BM_Raycast(benchmark::State& state) {
    Arena arena(60, 100);
    arena.MoveVolumes();
    engine::RaycastHit hit;
    float angle = 0;
    for (auto _ : state) {
        angle += 0.37f;
        // The mask admits layer 16 alone, so the ray passes through capsules.
        benchmark::DoNotOptimize(arena.world.Raycast({0, 1, 0}, {std::sin(angle), 0, std::cos(angle)}, hit, 3,
                                                     engine::LayerBit(16)));
    }
}
BENCHMARK(BM_Raycast);

// The spawn search: everything within 18 units, overlapping at the start.
void BM_SphereCastAllSpawnSearch(benchmark::State& state) {
    Arena arena(60, 100);
    arena.MoveVolumes();
    for (auto _ : state) {
        // The 18 equals the widest blade orbit, at the same height, so every box overlaps the
        // sphere.
        benchmark::DoNotOptimize(arena.world.SphereCastAll({0, 1, 0}, 18, {0, 1, 0}, 0.5f));
    }
}
BENCHMARK(BM_SphereCastAllSpawnSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
