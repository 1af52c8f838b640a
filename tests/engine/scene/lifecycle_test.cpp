// The order of component callbacks, activation, and deferred destruction.
#include <stdexcept>

#include "engine/core/ref.h"
#include "scene_fixture.h"
#include "support/log_guard.h"

namespace {

using engine::GameObject;
using test::Journal;
using test::QuietRecorder;
using test::Recorder;

// The tests read the callbacks as text. A Recorder writes "name.callback" to the Journal for each
// one, and a QuietRecorder leaves out the fixed, normal and late updates. Take returns what was
// written and empties the journal, so each expectation covers the time since the last Take or
// Clear.
class LifecycleTest : public test::SceneTest {};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    auto a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    EXPECT_EQ(Journal::Get().Take(), "a.awake a.enable");
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "a.start a.update a.late") << "no fixed update before start";
}

TEST_F(LifecycleTest, StepCallsFixedUpdateThenStartUpdateLate) {
    auto a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    // The first step uses up the start, so the second one shows the order of an ordinary step.
    world.Step();
    Journal::Get().Clear();
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "a.fixed a.update a.late");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationInsideSetActive) {
    auto a = GameObject::Create("a");
    a->SetActive(false);
    a->AddComponent<QuietRecorder>();
    // A step while the object is inactive must write nothing, not even the awake.
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "");
    a->SetActive(true);
    EXPECT_EQ(Journal::Get().Take(), "a.awake a.enable");
    a->SetActive(false);
    a->SetActive(true);
    EXPECT_EQ(Journal::Get().Take(), "a.disable a.enable") << "awake runs once";
    // Start was not called inside SetActive: it waits for the next step, even though awake and
    // enable have long run.
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "a.start");
}

TEST_F(LifecycleTest, ChildWakesWithItsParentAndActiveInHierarchyFollowsParents) {
    auto parent = GameObject::Create("p");
    parent->SetActive(false);
    auto child = GameObject::Create("c", &parent->Transform());
    child->AddComponent<QuietRecorder>();
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(Journal::Get().Take(), "c.awake c.enable");

    // This writes the one "c.disable" expected below. Switching the parent off and on afterwards
    // adds nothing, because the child was already inactive through its own flag.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->ActiveInHierarchy()) << "its own flag still holds it back";
    EXPECT_EQ(Journal::Get().Take(), "c.disable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesAndStartsWhenEnabled) {
    auto a = GameObject::Create("a");
    auto& r = a->AddComponent<Recorder>();
    r.SetEnabled(false);
    // Drops the awake, enable and disable written so far. The journal is then read once, after
    // both steps, so it also shows that the step spent disabled wrote nothing.
    Journal::Get().Clear();
    world.Step();
    EXPECT_EQ(r.updates, 0);
    EXPECT_FALSE(r.IsActiveAndEnabled());
    r.SetEnabled(true);
    EXPECT_TRUE(r.IsActiveAndEnabled());
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "a.enable a.start a.update a.late");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheStepButHandlesReadNullAtOnce) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    engine::Ref<Recorder> ra = &a->AddComponent<Recorder>();
    // Held: b's memory goes at the end of the step, and the test reads it after.
    engine::Held<Recorder> rb = engine::Hold(b->AddComponent<Recorder>());
    // Gets both objects started, so that the next step is an ordinary one. It also accounts for
    // the single update of b counted at the end.
    world.Step();
    Journal::Get().Clear();

    // a destroys b from its update; b's update comes later in the same list and must not run.
    ra->onUpdate = [&](Recorder&) {
        engine::Destroy(*b);
        EXPECT_FALSE(b) << "the handle reads null at once";
    };
    world.Step();
    // b still gets its fixed update, which comes before a's update. After that it has neither
    // update nor late update, and its disable and destroy follow once the late updates are done.
    EXPECT_EQ(Journal::Get().Take(), "a.fixed b.fixed a.update a.late b.disable b.destroy");
    EXPECT_EQ(rb->updates, 1);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAStepStartInTheNext) {
    auto a = GameObject::Create("a");
    auto& ra = a->AddComponent<Recorder>();
    world.Step();
    Journal::Get().Clear();
    ra.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        GameObject::Create("n")->AddComponent<Recorder>();
    };
    world.Step();
    // n wakes in the middle of a's update, because AddComponent wakes it at once, but it gets no
    // start, update or late update in this step.
    EXPECT_EQ(Journal::Get().Take(), "a.fixed a.update n.awake n.enable a.late");
    world.Step();
    // Starts come after the fixed updates and before the first update, so n starts ahead of a's
    // update. It has no fixed update yet, as it had not started when those ran.
    EXPECT_EQ(Journal::Get().Take(), "a.fixed n.start a.update n.update a.late n.late");
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    auto parent = GameObject::Create("p");
    auto child = GameObject::Create("c", &parent->Transform());
    parent->AddComponent<QuietRecorder>();
    child->AddComponent<QuietRecorder>();
    engine::Ref<engine::Transform> childTransform = &child->Transform();
    Journal::Get().Clear();
    engine::Destroy(*parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(childTransform);
    world.Step();
    // The whole tree is disabled first, parent before child, and destroyed after that in the same
    // order. When p's destroy callback runs, its child is already disabled.
    EXPECT_EQ(Journal::Get().Take(), "p.disable c.disable p.destroy c.destroy")
        << "no start: destroyed before it";
}

// Awake runs inside AddComponent, so a hook set afterwards would come too late: a subclass.
class SelfDestroyer : public Recorder {
protected:
    // The base call comes first so that "awake" is in the journal before the object is marked for
    // destruction.
    void Awake() override {
        Recorder::Awake();
        engine::Destroy(GameObject());
    }
};

TEST_F(LifecycleTest, DuplicateThatDestroysItselfInAwakeStillSeesEnableAndDisable) {
    auto a = GameObject::Create("dup");
    // Held keeps the component's memory, so its update count can still be read after the step that
    // destroys it.
    engine::Held<SelfDestroyer> r = engine::Hold(a->AddComponent<SelfDestroyer>());
    // Enable still follows the awake that destroyed the object, so the disable at the end of the
    // step has its counterpart.
    EXPECT_EQ(Journal::Get().Take(), "dup.awake dup.enable");
    EXPECT_FALSE(a);
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "dup.disable dup.destroy") << "no start or update";
    EXPECT_EQ(r->updates, 0);
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksWithinTheCall) {
    auto a = GameObject::Create("a");
    a->AddComponent<QuietRecorder>();
    Journal::Get().Clear();
    // Takes no step: both callbacks have run when the call returns, and the object can no longer
    // be found by name.
    engine::DestroyImmediate(*a);
    EXPECT_EQ(Journal::Get().Take(), "a.disable a.destroy");
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    world.Step();
}

TEST_F(LifecycleTest, DestroyImmediateOfItselfAndOthersDuringUpdateIsSafe) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    auto& ra = a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    world.Step();
    Journal::Get().Clear();
    // The lambda goes on using self after destroying its object, which works because the memory is
    // not freed within the call.
    ra.onUpdate = [&](Recorder& self) {
        engine::DestroyImmediate(*b);
        engine::DestroyImmediate(self.GameObject());
        EXPECT_FALSE(self.IsAlive()) << "its memory stays until the end of the step";
    };
    world.Step();
    // Here disable and destroy come as a pair for each object, in the order of the calls and
    // inside a's update. b's update was still to come and is dropped, and neither object gets a
    // late update.
    EXPECT_EQ(Journal::Get().Take(), "a.fixed b.fixed a.update b.disable b.destroy a.disable a.destroy");
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    auto a = GameObject::Create("a");
    engine::Destroy(*a, 0.5f);
    // At 60 steps a second, 29 steps are 0.483 s, just short of the delay. The 100 steps at scale
    // 0 add nothing, and the one after them makes 30 steps, or 0.5 s.
    world.Run(29);
    EXPECT_TRUE(a);
    world.SetTimeScale(0);
    world.Run(100);
    EXPECT_TRUE(a) << "no scaled time passes at scale 0";
    world.SetTimeScale(1);
    world.Run(1);
    EXPECT_FALSE(a) << "30 steps are half a second";
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto a = GameObject::Create("a");
    auto& r = a->AddComponent<QuietRecorder>();
    engine::Ref<QuietRecorder> ref = &r;
    Journal::Get().Clear();
    engine::Destroy(r);
    // The reference and GetComponent give null before the step, while the callbacks wait for its
    // end. There is no start in the journal, since the component was destroyed before its first
    // step.
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<QuietRecorder>(), nullptr);
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "a.disable a.destroy");
    EXPECT_EQ(a->Components().size(), 1u) << "only the transform is left";
}

TEST_F(LifecycleTest, HeldComponentKeepsItsFieldsReadableAfterDestruction) {
    struct Fighter : engine::Component {
        int Attack = 0;
    };
    auto a = GameObject::Create("monster");
    auto& fighter = a->AddComponent<Fighter>();
    fighter.Attack = 42;
    engine::Held<Fighter> held = engine::Hold(fighter);
    EXPECT_TRUE(held);
    engine::Destroy(*a);
    // The first step carries out the destruction. The second shows that the held memory outlasts
    // the step that freed the rest.
    world.Step();
    world.Step();
    // A Held tests false and Live() gives null once the component is destroyed, yet the arrow
    // still reaches its fields. Test it before treating the component as part of the world.
    EXPECT_FALSE(held);
    EXPECT_EQ(held.Live(), nullptr);
    EXPECT_EQ(held->Attack, 42);
}

TEST_F(LifecycleTest, ExceptionLeavingACallbackIsLoggedWithThePathAndTheStepGoesOn) {
    auto parent = GameObject::Create("Canvas");
    auto child = GameObject::Create("Panel", &parent->Transform());
    auto& thrower = child->AddComponent<Recorder>();
    // Created after the thrower, so its update comes later in the same step and would be lost if
    // the exception ended the step.
    auto other = GameObject::Create("other");
    auto& after = other->AddComponent<Recorder>();
    thrower.onUpdate = [](Recorder&) { throw std::runtime_error("bad parameter"); };
    // The log names the object by its path from the root, parent first, which tells apart objects
    // of the same name.
    test::ExpectError expected("Canvas/Panel");
    world.Step();
    EXPECT_EQ(expected.Count(), 1);
    EXPECT_EQ(after.updates, 1);
}

TEST_F(LifecycleTest, DisableAndReenableWithinOneStep) {
    auto a = GameObject::Create("a");
    auto& r = a->AddComponent<Recorder>();
    world.Step();
    // Both calls come between two steps, so the component is enabled again when the next one
    // begins. The fixed update in the result shows that it still counts as started.
    r.SetEnabled(false);
    r.SetEnabled(true);
    // Drops the disable and enable written by the two calls, along with the first step's
    // callbacks.
    Journal::Get().Clear();
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "a.fixed a.update a.late") << "it is not started twice";
}

}  // namespace
