// A step in which nothing is created or destroyed allocates nothing.
//
#include "engine/scene/routine.h"
#include "scene_fixture.h"
#include "support/allocation_counter.h"

namespace {

using engine::GameObject;

class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override {
        angle += 90.0f * engine::World::Current().Time().deltaTime;
        Transform().SetLocalEulerAngles({0, angle, 0});
        if (Transform().ChildCount() > 0)
            Transform().Child(0).SetPosition(Transform().Position() + Transform().Forward());
    }
    void FixedUpdate() override { Transform().Translate({0, 0, 0.01f}); }
    void LateUpdate() override { (void)GetComponent<Spinner>(); }
};

engine::Routine Pulse() {
    for (;;) {
        co_await engine::WaitFrame{};
        co_await engine::WaitSeconds{0.05f};
        co_await engine::WaitEndOfFrame{};
        co_await engine::WaitFixedStep{};
    }
}

struct Hook : engine::Service {
    int calls = 0;
    void Run() { ++calls; }
};

TEST(StepAllocationTest, SteadyStepAllocatesNothing) {
    engine::World world;
    Hook& hook = world.Get<Hook>();
    world.AddToPhase(engine::StepPhase::Tweens, engine::Delegate<void()>::Bind<&Hook::Run>(hook));
    for (int i = 0; i < 300; ++i) {
        auto object = GameObject::Create("spinner");
        GameObject::Create("tip", &object->Transform());
        auto& spinner = object->AddComponent<Spinner>();
        if (i % 3 == 0) spinner.StartRoutine(Pulse());
        if (i % 10 == 0) object->SetActive(false);
    }
    // Warm up: new components join the update list and start.
    world.Run(5);

    // The counter sees what a step would allocate: creating one object mid-way.
    {
        test::AllocationCounter creating;
        GameObject::Create("extra");
        EXPECT_GT(creating.Count(), 0);
    }
    world.Run(1);

    test::AllocationCounter stepping;
    world.Run(120);
    EXPECT_EQ(stepping.Count(), 0);
    EXPECT_EQ(hook.calls, 126);
}

TEST(StepAllocationTest, TogglingAPooledObjectAllocatesNothing) {
    engine::World world;
    auto pooled = GameObject::Create("Effect_Hit");
    pooled->AddComponent<Spinner>();
    world.Run(3);
    // The lists have room once the object has been through the cycle.
    pooled->SetActive(false);
    pooled->SetActive(true);
    world.Run(2);

    test::AllocationCounter toggling;
    for (int i = 0; i < 50; ++i) {
        pooled->SetActive(false);
        world.Step();
        pooled->SetActive(true);
        world.Step();
    }
    EXPECT_EQ(toggling.Count(), 0);
}

}  // namespace
