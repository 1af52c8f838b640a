// Routines: when each wait resumes, and how routines end with their component.
#include <stdexcept>

#include "engine/scene/scene.h"
#include "scene_fixture.h"
#include "support/log_guard.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::RoutineState;
using engine::World;
using test::Journal;

class Host : public engine::Component {};

int64_t Frame() { return World::Current().Time().frameCount; }

void Note(const std::string& what) { Journal::Get().Add(what + "@" + std::to_string(Frame())); }

class RoutineTest : public test::SceneTest {
protected:
    Host& host = GameObject::Create("host")->AddComponent<Host>();
};

Routine Steps() {
    Note("a");
    co_await engine::WaitFrame{};
    Note("b");
    co_await engine::WaitFrame{};
    Note("c");
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerStep) {
    Ref<RoutineState> handle = host.StartRoutine(Steps());
    EXPECT_EQ(Journal::Get().Take(), "a@0");
    EXPECT_TRUE(handle);
    world.Step();
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "b@1 c@2");
    EXPECT_FALSE(handle) << "a finished routine's handle reads null";
}

Routine WaitsOf(int kind) {
    Note("start");
    switch (kind) {
        case 0:
            co_await engine::WaitSeconds{0.5f};
            break;
        case 1:
            co_await engine::WaitRealSeconds{0.5f};
            break;
        case 2:
            co_await engine::WaitFixedStep{};
            break;
        default:
            co_await engine::WaitEndOfFrame{};
            break;
    }
    Note("done");
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroRealOnesDoNot) {
    world.SetTimeScale(0);
    host.StartRoutine(WaitsOf(0));
    host.StartRoutine(WaitsOf(1));
    host.StartRoutine(WaitsOf(2));
    Journal::Get().Clear();
    world.Run(40);
    EXPECT_EQ(Journal::Get().Take(), "done@30") << "only the real-time wait ended";
    world.SetTimeScale(1);
    world.Run(30);
    EXPECT_EQ(Journal::Get().Take(), "done@41 done@70") << "the fixed step first, then half a second";
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameStepAfterLateUpdate) {
    struct Starter : engine::Component {
        void Update() override {
            if (Frame() == 2) StartRoutine(WaitsOf(3));
        }
        void LateUpdate() override {
            if (Frame() == 2) Note("late");
        }
    };
    GameObject::Create("s")->AddComponent<Starter>();
    world.Run(3);
    EXPECT_EQ(Journal::Get().Take(), "start@2 late@2 done@2");
}

TEST_F(RoutineTest, WaitUntilAndWaitForAnOperation) {
    bool open = false;
    auto operation = std::make_unique<engine::AsyncOperation>();
    Ref<engine::AsyncOperation> ref(operation.get());
    auto routine = [](bool& flag, Ref<engine::AsyncOperation> op) -> Routine {
        co_await engine::WaitUntil{[&flag] { return flag; }};
        Note("open");
        co_await engine::WaitFor{op};
        Note("loaded");
        co_await engine::WaitFor{op};
        Note("again");
    };
    host.StartRoutine(routine(open, ref));
    world.Run(3);
    open = true;  // NOLINT(clang-analyzer-deadcode.DeadStores): the routine reads it
    world.Run(2);
    EXPECT_EQ(Journal::Get().Take(), "open@4");
    operation->Finish();
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "loaded@6 again@6") << "a finished operation needs no wait";
}

Routine Inner(int& depth) {
    ++depth;
    Note("inner");
    co_await engine::WaitFrame{};
    Note("inner done");
    --depth;
}

Routine Outer(int& depth) {
    Note("outer");
    co_await Inner(depth);
    Note("outer done");
}

TEST_F(RoutineTest, NestedRoutineRunsWithinTheOuterOne) {
    int depth = 0;
    Ref<RoutineState> handle = host.StartRoutine(Outer(depth));
    EXPECT_EQ(Journal::Get().Take(), "outer@0 inner@0");
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "inner done@1 outer done@1");
    EXPECT_FALSE(handle);

    host.StartRoutine(Outer(depth));
    host.StopAllRoutines();
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "outer@1 inner@1") << "stopping the outer stops the inner";
}

Routine Forever() {
    for (;;) {
        Note("tick");
        co_await engine::WaitFrame{};
    }
}

TEST_F(RoutineTest, StopOneOrAllAndEachComponentOwnsItsOwn) {
    auto& other = host.GameObject().AddComponent<Host>();
    Ref<RoutineState> mine = host.StartRoutine(Forever());
    host.StartRoutine(Forever());
    Ref<RoutineState> theirs = other.StartRoutine(Forever());
    Journal::Get().Clear();

    other.StopRoutine(mine);
    EXPECT_TRUE(mine) << "a component stops only its own routines";
    host.StopRoutine(mine);
    EXPECT_FALSE(mine);
    host.StopAllRoutines();
    EXPECT_TRUE(theirs);
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "tick@1");
}

TEST_F(RoutineTest, RoutinesEndForGoodOnDisableDeactivateOrDestroy) {
    const struct {
        const char* name;
        void (*end)(Host&);
    } cases[] = {
        {"disabled", [](Host& h) { h.SetEnabled(false); }},
        {"deactivated", [](Host& h) { h.GameObject().SetActive(false); }},
        {"destroyed", [](Host& h) { engine::Destroy(h.GameObject()); }},
    };
    for (const auto& c : cases) {
        auto& h = GameObject::Create(c.name)->AddComponent<Host>();
        Ref<RoutineState> handle = h.StartRoutine(Forever());
        c.end(h);
        EXPECT_FALSE(handle) << c.name;
        if (h.IsAlive()) {
            h.SetEnabled(true);
            h.GameObject().SetActive(true);
        }
        Journal::Get().Clear();
        world.Run(2);
        EXPECT_EQ(Journal::Get().Take(), "") << c.name << ": not resumed by coming back";
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndDoesNothing) {
    host.GameObject().SetActive(false);
    test::ExpectError expected("cannot start a routine on host");
    Ref<RoutineState> handle = host.StartRoutine(Steps());
    EXPECT_FALSE(handle);
    EXPECT_EQ(Journal::Get().Take(), "");
}

TEST_F(RoutineTest, RoutineThatStopsItselfInItsFirstStepIsSafe) {
    struct Countdown : engine::Component {
        Ref<RoutineState> routine;
        Routine Run() {
            Note("first");
            StopRoutine(routine);  // still null: not yet returned
            StopAllRoutines();
            Note("goes on to its wait");
            co_await engine::WaitFrame{};
            Note("never");
        }
    };
    auto& countdown = host.GameObject().AddComponent<Countdown>();
    countdown.routine = countdown.StartRoutine(countdown.Run());
    EXPECT_FALSE(countdown.routine);
    world.Run(2);
    EXPECT_EQ(Journal::Get().Take(), "first@0 goes on to its wait@0");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLoggedWithThePath) {
    auto routine = []() -> Routine {
        co_await engine::WaitFrame{};
        throw std::runtime_error("bad wave");
    };
    Ref<RoutineState> handle = host.StartRoutine(routine());
    test::ExpectError expected("host threw: bad wave");
    world.Run(2);
    EXPECT_FALSE(handle);
}

}  // namespace

namespace {

// Adds a component to its object when it goes: a routine's local that tidies up on its end.
struct AddsOnEnd {
    GameObject* object;
    ~AddsOnEnd() { object->AddComponent<Host>(); }
};

Routine HoldsATidier(GameObject* object) {
    AddsOnEnd tidier{object};  // NOLINT(clang-analyzer-deadcode.DeadStores): held for its end
    for (;;) co_await engine::WaitFrame{};
}

TEST_F(RoutineTest, RoutineEndedByDestroyMayChangeItsObjectAsItUnwinds) {
    // Routines end while their object is marked destroyed; their locals' destructors may add
    // components and children to the very lists being walked.
    GameObject& object = host.GameObject();
    object.AddComponent<Host>();  // walked after the one whose routines end
    for (int i = 0; i < 3; ++i) host.StartRoutine(HoldsATidier(&object));
    Ref<GameObject> handle(&object);
    engine::Destroy(object);
    EXPECT_FALSE(handle);
    world.Step();
    EXPECT_EQ(GameObject::Find("host"), nullptr);
}

}  // namespace
