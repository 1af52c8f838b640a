// Cost of one world step over a scene of objects whose components update every step, with
// a child each and a routine on every fourth; and of a churning step that creates and
// destroys objects as spawned effects do.
#include <benchmark/benchmark.h>

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"

namespace {

class Orbiter : public engine::Component {
protected:
    void Update() override {
        angle_ += 180.0f * engine::World::Current().Time().deltaTime;
        Transform().SetLocalEulerAngles({0, angle_, 0});
        engine::Transform& blade = Transform().Child(0);
        blade.SetPosition(Transform().Position() + Transform().Forward() * 2.0f);
    }
    void FixedUpdate() override { Transform().Translate({0, 0, 0.01f}); }

private:
    float angle_ = 0;
};

engine::Routine Blink() {
    for (;;) {
        co_await engine::WaitSeconds{0.1f};
        co_await engine::WaitFrame{};
    }
}

void Populate(int count) {
    for (int i = 0; i < count; ++i) {
        auto object = engine::GameObject::Create("orbiter");
        engine::GameObject::Create("blade", &object->Transform());
        auto& orbiter = object->AddComponent<Orbiter>();
        if (i % 4 == 0) orbiter.StartRoutine(Blink());
    }
}

void SceneStep(benchmark::State& state) {
    engine::World world;
    Populate(static_cast<int>(state.range(0)));
    world.Run(3);
    for (auto _ : state) world.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SceneStep)->Arg(100)->Arg(300)->Arg(1000);

void SceneStepWithChurn(benchmark::State& state) {
    engine::World world;
    Populate(300);
    world.Run(3);
    for (auto _ : state) {
        // Ten short-lived effects a step.
        for (int i = 0; i < 10; ++i) {
            auto effect = engine::GameObject::Create("Effect_Hit");
            engine::GameObject::Create("blade", &effect->Transform());
            effect->AddComponent<Orbiter>();
            engine::Destroy(*effect, 0.05f);
        }
        world.Step();
    }
}
BENCHMARK(SceneStepWithChurn);

}  // namespace
