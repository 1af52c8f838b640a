// A whole headless step of a busy level: path followers that run with an animator (a looping
// clip with a bone curve and event marks) and a capsule body, among moving trigger volumes.
// Run with 1 and 4 copies of the level side by side, to show how the step scales.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/json_fields.h"
#include "engine/nav/navigation.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"

using namespace engine;

namespace {

// Also the divisor that turns a follower's index into its level in the step below, so each level
// must have exactly this many.
constexpr int kFollowersPerLevel = 60;
constexpr int kVolumesPerLevel = 100;
// Both the side of a level and the distance between the centres of neighbours, so levels touch
// without overlapping.
constexpr float kLevelSize = 60;

// The runner's controller, written as content is.
constexpr const char* kRunnerController = R"({
  "name": "Runner",
  "clips": [{
    "name": "Run", "length": 0.8, "loop": true,
    "curves": [{"bone": "Body", "channel": 1,
                "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.4, "value": 0.2}, {"time": 0.8, "value": 0}]}}],
    "events": [{"time": 0.1, "functionName": "Step", "stringParameter": "left"},
               {"time": 0.5, "functionName": "Step", "stringParameter": "right"}]
  }],
  "states": [{"name": "Run", "clip": "Run"}]
})";

// Parsed once and shared by all runners. Text that does not parse aborts the program, since
// runners without their clip would give a time that means nothing.
std::shared_ptr<const AnimatorController> RunnerController() {
    auto controller = std::make_shared<AnimatorController>();
    if (!ReadJson(kRunnerController, *controller, "runner controller")) std::abort();
    return controller;
}

// Counts footsteps, so that the events have somewhere to go.
class Footsteps final : public Component, public AnimationEventListener {
public:
    void OnAnimationEvent(const AnimationEvent&) override { ++steps; }
    int steps = 0;
};

// A trigger volume that sweeps a circle.
class Sweeper final : public Component {
public:
    Vec3 centre;
    float radius = 3;
    // The angle on the circle, in radians. Volumes start at different angles, so they do not move
    // in unison.
    float phase = 0;

protected:
    void FixedUpdate() override {
        // Two radians a second, so a full circle takes about 3.1 seconds of game time, however
        // fast the steps are run.
        phase += 2.0f * kStepSeconds;
        Transform().SetPosition(centre + Vec3{radius * std::sin(phase), 1, radius * std::cos(phase)});
    }
};

// Levels side by side along x, each with a block of pillars.
NavGeometry Levels(int count) {
    NavGeometry g;
    const float width = kLevelSize * count;
    // A centre and half sizes, with the top at height 0. Level 0 is centred on x = 0, so the slab
    // starts at -30: four levels give a width of 240, a centre of 90 and a span from -30 to 210.
    g.ground = {{width / 2 - kLevelSize / 2, -0.5f, 0}, {width / 2, 0.5f, kLevelSize / 2}};
    for (int level = 0; level < count; ++level) {
        const float x0 = level * kLevelSize;
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                // Five by five pillars, 10 apart, from -20 to 20 around the level's centre on both
                // axes.
                g.obstacles.push_back(
                    {{x0 - 20.0f + i * 10, 1, -20.0f + j * 10}, {1, 2, 1}, Quat::Identity()});
            }
        }
    }
    return g;
}

// What the step needs in order to steer. Followers are stored level after level, in the order of
// `levelCentres`. The pointers are to components of the world's objects, so they must not be used
// after the world is gone.
struct Scene {
    std::vector<PathFollower*> followers;
    std::vector<Vec3> levelCentres;
};

Scene Build(World& world, int levels, const std::shared_ptr<const AnimatorController>& controller) {
    world.Get<Navigation>().Bake(Levels(levels));
    Scene scene;
    for (int level = 0; level < levels; ++level) {
        const Vec3 centre{level * kLevelSize, 0, 0};
        scene.levelCentres.push_back(centre);
        for (int i = 0; i < kFollowersPerLevel; ++i) {
            Ref<GameObject> runner = GameObject::Create("Runner");
            // Spreads the runners over x from -27 to 26.1, with odd ones on one edge of the level
            // and even ones on the opposite edge. Neighbours in a row start 1.8 apart, more than
            // the capsule's width of 1, so none overlap at the start.
            const float t = static_cast<float>(i) / kFollowersPerLevel;
            runner->Transform().SetPosition(centre + Vec3{-27.0f + 54.0f * t, 0, i % 2 ? -27.0f : 27.0f});
            runner->SetLayer(12);
            // The child that the clip's curve names as its bone.
            GameObject::Create("Body", &runner->Transform());
            auto& capsule = runner->AddComponent<CapsuleCollider>();
            capsule.SetCenter({0, 1, 0});
            capsule.SetRadius(0.5f);
            runner->AddComponent<Footsteps>();
            runner->AddComponent<Animator>().SetController(controller);
            auto& follower = runner->AddComponent<PathFollower>();
            follower.maxSpeed = 4;
            follower.endReachedDistance = 1;
            scene.followers.push_back(&follower);
        }
        for (int i = 0; i < kVolumesPerLevel; ++i) {
            Ref<GameObject> volume = GameObject::Create("Volume");
            volume->SetLayer(0);
            auto& box = volume->AddComponent<BoxCollider>();
            box.SetIsTrigger(true);
            box.SetSize({1.5f, 2, 1.5f});
            auto& sweeper = volume->AddComponent<Sweeper>();
            // A grid of ten by ten, 5.5 apart. Volume 37 is in row 3, column 7, so its circle is
            // centred at x 13.5 and z -8.5 from the level's centre. Circles of radius 3 reach into
            // their neighbours' and stay within the level.
            const int row = i / 10;
            sweeper.centre = centre + Vec3{-25.0f + (i % 10) * 5.5f, 0, -25.0f + row * 5.5f};
            sweeper.phase = static_cast<float>(i);
        }
    }
    return scene;
}

void BM_WorldStep(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    World world;
    Scene scene = Build(world, levels, RunnerController());
    int frame = 0;
    // Sends every follower to a point that circles its level's centre at radius 12. The point
    // moves on 0.01 radians, about 0.12 units, before each step, so destinations keep changing
    // while the world is measured.
    auto step = [&] {
        const float angle = static_cast<float>(frame++) * 0.01f;
        for (size_t i = 0; i < scene.followers.size(); ++i) {
            // Followers 0 to 59 belong to level 0, and follower 130 to level 2.
            const Vec3 centre = scene.levelCentres[i / kFollowersPerLevel];
            scene.followers[i]->SetDestination(centre + Vec3{12 * std::sin(angle), 0, 12 * std::cos(angle)});
        }
        world.Step();
    };
    // Let every follower plan and every buffer grow before measuring.
    for (int i = 0; i < 180; ++i) step();
    // Made after the warm-up, so that the allocations of building and settling the level are not
    // counted.
    test::AllocationCounter counter;
    int steps = 0;
    for (auto _ : state) {
        step();
        ++steps;
    }
    // Read before the counters below are filled in, because adding entries to them can allocate
    // too.
    const int64_t allocations = counter.Count();
    state.counters["followers"] = static_cast<double>(scene.followers.size());
    state.counters["volumes"] = kVolumesPerLevel * levels;
    // The lower bound of 1 keeps a run without passes from dividing by zero.
    state.counters["allocations/step"] = static_cast<double>(allocations) / std::max(steps, 1);
}
BENCHMARK(BM_WorldStep)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
