// A step in which nothing is created or destroyed allocates nothing.
//
// This file replaces the global operator new for the whole test binary, but it only counts
// while a test has armed it, so the other tests are unaffected.
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/scene/routine.h"
#include "scene_fixture.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// The compiler cannot see that the new above is malloc, and warns once delete is inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
    g_allocations = 0;
    g_counting = true;
    GameObject::Create("extra");
    g_counting = false;
    EXPECT_GT(g_allocations.load(), 0);
    world.Run(1);

    g_allocations = 0;
    g_counting = true;
    world.Run(120);
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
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

    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 50; ++i) {
        pooled->SetActive(false);
        world.Step();
        pooled->SetActive(true);
        world.Step();
    }
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
