/*
 * Drives a PhysicsWorld through single contact steps and compares what the body owners were told
 * with what the shapes' geometry calls for. Each test places bodies with Add, changes a pose,
 * shape, layer, trigger flag or owner, then calls Step, which returns the events of that one step
 * in delivery order. A pair moves through Enter, Stay and Exit according to what the previous step
 * reported, so the number and order of the Step calls are part of each test. Body creation order
 * matters as well, because it decides the order of the events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "physics_fixture.h"
#include "support/log_guard.h"

namespace {

using engine::ContactKind;
using engine::Vec3;
using test::Recorded;
constexpr auto Enter = ContactKind::Enter;
constexpr auto Stay = ContactKind::Stay;
constexpr auto Exit = ContactKind::Exit;

class Contacts : public test::PhysicsFixture {};

// The fighter's side is at x = 0.5. The unit box reaches half a unit either way, so at x = 0.8 its
// near face is at 0.3 and overlaps, while at x = 3 it is at 2.5 and does not. The hero is told
// first because it was created first.
TEST_F(Contacts, EnterThenStayEveryStepThenExitToBothSides) {
    Add("hero", test::Fighter(), {0, 0, 0});
    auto& volume = Add("blade", test::UnitBox(), {5, 1, 0}, true);
    EXPECT_TRUE(Step().empty());

    MoveTo(volume, {0.8f, 1, 0});
    EXPECT_EQ(Step(), (std::vector<Recorded>{{Enter, "hero", "blade"}, {Enter, "blade", "hero"}}));
    // Nothing moves, and the pair is still reported.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Step(), (std::vector<Recorded>{{Stay, "hero", "blade"}, {Stay, "blade", "hero"}})) << i;
    }
    MoveTo(volume, {3, 1, 0});
    EXPECT_EQ(Step(), (std::vector<Recorded>{{Exit, "hero", "blade"}, {Exit, "blade", "hero"}}));
    // The exit is told once; after it the world has nothing left to report about the pair.
    EXPECT_TRUE(Step().empty());
}

// The wall and the hero overlap from the start but are both solid, so the first step must be
// silent. The balls a and b are 0.5 apart with radii that add up to 1, so they touch.
TEST_F(Contacts, OnlyPairsWithATriggerReport) {
    Add("wall", test::UnitBox(), {0, 0, 0});
    Add("hero", test::Fighter(), {0, -0.5f, 0});
    EXPECT_TRUE(Step().empty());
    auto& a = Add("a", test::Ball(), {3, 0, 0}, true);
    Add("b", test::Ball(), {3.5f, 0, 0}, true);
    EXPECT_EQ(Step(), (std::vector<Recorded>{{Enter, "a", "b"}, {Enter, "b", "a"}}));
    // A trigger against static walls reports too.
    MoveTo(a, {0.9f, 0, 0});
    // At x = 0.9 the ball a reaches back to 0.4, inside the wall's face at 0.5, and it meets the
    // hero too. It is now 2.6 from b, which ends that pair. The step holds several pairs, so the
    // test looks for single events instead of comparing the whole list.
    const auto events = Step();
    EXPECT_NE(std::find(events.begin(), events.end(), Recorded{Enter, "a", "wall"}), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), Recorded{Exit, "b", "a"}), events.end());
}

TEST_F(Contacts, APairThatCouldNotReportEntersWhenItCanWithoutAMove) {
    // The pair is first made to overlap while it cannot report (no trigger, or nobody hears),
    // so that it is not among the broad phase's pairs; then it can, with nothing moving.
    const struct {
        const char* name;
        bool trigger;
        bool wants;
        // Captureless lambdas convert to this plain function pointer, which lets the table stay a
        // constant array. The change is applied to one body of the pair only, since one trigger or
        // one listening owner is enough.
        void (*makeReportable)(engine::PhysicsBody& a, test::NamedOwner& owner);
    } cases[] = {
        {"one side starts to hear", true, false,
         [](engine::PhysicsBody&, test::NamedOwner& owner) { owner.wants = true; }},
        {"one side turns trigger", false, true,
         [](engine::PhysicsBody& a, test::NamedOwner&) { a.SetTrigger(true); }},
    };
    for (const auto& c : cases) {
        auto& a = Add(std::string("a ") + c.name, test::Ball(), {0, 0, 0}, c.trigger);
        auto& b = Add(std::string("b ") + c.name, test::Ball(), {20, 0, 0}, c.trigger);
        OwnerOf(a).wants = OwnerOf(b).wants = c.wants;
        // The bodies are 20 apart here. Several silent steps let the world settle before the move,
        // so that the later Enter cannot come from the pair having just been created.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Step().empty()) << c.name;
        MoveTo(b, {0.5f, 0, 0});
        // The balls now overlap, 0.5 apart with a reach of 1, yet the step must stay silent. This
        // leaves a pair that touches but has never been reported.
        EXPECT_TRUE(Step().empty()) << c.name;
        c.makeReportable(a, OwnerOf(a));
        // Nothing has moved since the last step, so the Enter can come only from the changed flag.
        // Both sides are told, even in the case where only the first owner wants contacts.
        EXPECT_EQ(Step(), (std::vector<Recorded>{{Enter, OwnerOf(a).name, OwnerOf(b).name},
                                                 {Enter, OwnerOf(b).name, OwnerOf(a).name}}))
            << c.name;
        EXPECT_EQ(Step(), (std::vector<Recorded>{{Stay, OwnerOf(a).name, OwnerOf(b).name},
                                                 {Stay, OwnerOf(b).name, OwnerOf(a).name}}))
            << c.name;
        // Both balls go before the next case, which puts its own pair at the same places and would
        // otherwise meet these.
        world.DestroyBody(a);
        world.DestroyBody(b);
    }
}

// A crowd of balls that move, teleport, turn trigger or solid and start or stop hearing, step
// after step, told exactly what the geometry and the rules give: every pair with a trigger and
// a side that hears, whose balls touch, in the order of the bodies' creation.
TEST_F(Contacts, ACrowdThatMovesAndChangesHearsWhatItsGeometryGives) {
    constexpr int kBodies = 40;
    constexpr int kSteps = 60;
    constexpr float kField = 6.0f;
    // The fixed seed makes a failing step come back on the next run with the same standard
    // library.
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-kField, kField), nudge(-0.4f, 0.4f), size(0.3f, 0.8f);
    std::uniform_int_distribution<int> pick(0, kBodies - 1), chance(0, 9);
    struct Ball {
        engine::PhysicsBody* body;
        // A copy of the body's position. It must change together with the body, or the model and
        // the world drift apart.
        Vec3 at;
        float radius;
    };
    std::vector<Ball> balls;
    for (int i = 0; i < kBodies; ++i) {
        const float x = place(random);
        const float z = place(random);
        const float radius = size(random);
        // chance gives 0 to 9, so about seven balls in ten start as triggers and, below, about
        // three in ten owners want contacts. That leaves both reportable and silent pairs in the
        // crowd.
        const bool trigger = chance(random) < 7;
        balls.push_back(
            {&Add("ball" + std::to_string(i), test::Ball(radius), {x, 0, z}, trigger), {x, 0, z}, radius});
        OwnerOf(*balls.back().body).wants = chance(random) < 3;
    }
    // The pairs the rules report now, as indices in creation order.
    auto touching = [&] {
        // The loops run with i below j, so the pairs come out sorted and free of duplicates. The
        // merge further down depends on that order.
        std::vector<std::pair<int, int>> pairs;
        for (int i = 0; i < kBodies; ++i) {
            for (int j = i + 1; j < kBodies; ++j) {
                const Ball &a = balls[size_t(i)], &b = balls[size_t(j)];
                const bool trigger = a.body->IsTrigger() || b.body->IsTrigger();
                const bool heard = OwnerOf(*a.body).wants || OwnerOf(*b.body).wants;
                const float reach = a.radius + b.radius;
                // Squared lengths avoid a root: radii 0.3 and 0.5 give a reach of 0.8, compared as
                // 0.64. A pair that still touches but loses its trigger or its last listener drops
                // out here, and so is expected to exit.
                if (trigger && heard && (a.at - b.at).SqrMagnitude() <= reach * reach)
                    pairs.push_back({i, j});
            }
        }
        return pairs;
    };
    std::vector<std::pair<int, int>> before;
    for (int step = 0; step < kSteps; ++step) {
        // The same ball may be drawn more than once in a step; only its state after the last
        // change counts. Of ten draws, on average six nudge, one teleports, one flips the trigger
        // flag and two flip hearing.
        for (int change = 0; change < 12; ++change) {
            Ball& ball = balls[size_t(pick(random))];
            const int what = chance(random);
            if (what < 6) {
                const float dx = nudge(random);
                const float dz = nudge(random);
                ball.at = ball.at + Vec3{dx, 0, dz};
            } else if (what < 7) {
                const float x = place(random);
                const float z = place(random);
                ball.at = {x, 0, z};
            } else if (what < 8) {
                ball.body->SetTrigger(!ball.body->IsTrigger());
            } else {
                OwnerOf(*ball.body).wants = !OwnerOf(*ball.body).wants;
            }
            // This runs for flag changes too, where it writes the same pose again. Setting an
            // unchanged pose must not disturb the pair's state.
            MoveTo(*ball.body, ball.at);
        }
        const std::vector<std::pair<int, int>> now = touching();
        std::vector<Recorded> expected;
        auto both = [&](ContactKind kind, std::pair<int, int> p) {
            const std::string a = OwnerOf(*balls[size_t(p.first)].body).name;
            const std::string b = OwnerOf(*balls[size_t(p.second)].body).name;
            // The body created earlier is told first, then the other one, which matches the order
            // in which the world delivers.
            expected.push_back({kind, a, b});
            expected.push_back({kind, b, a});
        };
        // Merges two sorted lists. With before = (0,1), (2,5) and now = (0,1), (1,3), the result
        // is Stay for (0,1), Enter for (1,3) and Exit for (2,5), so the three kinds are
        // interleaved by pair and not grouped by kind.
        size_t i = 0, j = 0;
        while (i < before.size() || j < now.size()) {
            // The end of each list is tested before its element is read, so the merge stays in
            // range when one list runs out first or is empty.
            if (j == now.size() || (i < before.size() && before[i] < now[j])) {
                both(Exit, before[i++]);
            } else if (i == before.size() || now[j] < before[i]) {
                both(Enter, now[j++]);
            } else {
                both(Stay, now[j++]);
                ++i;
            }
        }
        // A fatal check ends the test at the first step that differs, since the steps after it
        // build on the same history.
        ASSERT_EQ(Step(), expected) << "step " << step;
        before = now;
    }
}

TEST_F(Contacts, SwitchingOnInsideGivesEnterAndSwitchingOffGivesNothing) {
    Add("hero", test::Fighter(), {0, 0, 0});
    auto& volume = Add("fire", test::UnitBox(), {0, 1, 0}, true);
    // Switched off before the first step, so the world never gets to report the overlap that is
    // already there.
    volume.SetEnabled(false);
    EXPECT_TRUE(Step().empty());

    volume.SetEnabled(true);
    EXPECT_EQ(Step().front(), (Recorded{Enter, "hero", "fire"}));
    EXPECT_EQ(Step().front(), (Recorded{Stay, "hero", "fire"}));

    volume.SetEnabled(false);
    EXPECT_TRUE(Step().empty()) << "no exit for a volume switched off";
    // Off and on again between two steps (a pooled effect taken again) is a fresh enter.
    volume.SetEnabled(true);
    EXPECT_EQ(Step().front(), (Recorded{Enter, "hero", "fire"}));
    // The pair was reported in the step just before, so if switching off did not make the world
    // forget it, this would read Stay.
    volume.SetEnabled(false);
    volume.SetEnabled(true);
    EXPECT_EQ(Step().front(), (Recorded{Enter, "hero", "fire"}));
}

TEST_F(Contacts, CreatedOrTeleportedIntoAnOverlapGivesEnter) {
    Add("hero", test::Fighter(), {0, 0, 0});
    // This step runs before the ball exists, so the hero is already known to the world when the
    // new body appears inside it.
    Step();
    Add("spawned", test::Ball(), {0, 1, 0}, true);
    EXPECT_EQ(Step().front(), (Recorded{Enter, "hero", "spawned"}));

    auto& far = Add("bolt", test::Ball(0.2f), {100, 1, 0}, true);
    Step();
    // The bolt's centre ends about 0.58 from the capsule's centre, less than the radii 0.2 + 0.5.
    // It goes there in one pose change from 100 away. It also touches the spawned ball, so the
    // wanted event is searched for.
    MoveTo(far, {0, 1.5f, 0.3f});
    const auto events = Step();
    EXPECT_NE(std::find(events.begin(), events.end(), Recorded{Enter, "bolt", "hero"}), events.end());
}

TEST_F(Contacts, DestroyedBodyReportsNothingAndGetsNoExit) {
    Add("hero", test::Fighter(), {0, 0, 0});
    auto& volume = Add("fire", test::UnitBox(), {0, 1, 0}, true);
    Step();
    world.DestroyBody(volume);
    EXPECT_TRUE(Step().empty());
    // Counted after a step, because a destroyed body is freed by the step that follows and not by
    // DestroyBody itself.
    EXPECT_EQ(world.BodyCount(), 1);
}

// Here the body stays in the world and only its owner stops being live. The pair was entered in
// the step before, and no Exit may be told for it either.
TEST_F(Contacts, EndedOwnerIsSkippedBeforeItsBodyGoes) {
    Add("hero", test::Fighter(), {0, 0, 0});
    auto& volume = Add("fire", test::UnitBox(), {0, 1, 0}, true);
    Step();
    // Destroyed during the step: the collider reads dead at once, its body goes later.
    OwnerOf(volume).live = false;
    EXPECT_TRUE(Step().empty());
}

TEST_F(Contacts, HandlersThatDisableOrDestroyMidDispatchSkipTheRest) {
    auto& hero = Add("hero", test::Fighter(), {0, 0, 0});
    auto& first = Add("first", test::UnitBox(), {0, 1, 0}, true);
    auto& second = Add("second", test::UnitBox(), {0, 1.2f, 0}, true);
    auto& third = Add("third", test::UnitBox(), {0, 0.8f, 0}, true);
    (void)first;
    // The hero's first contact kills one volume and switches another off.
    bool acted = false;
    // The handler runs inside StepContacts, straight after the hero's event is logged. It stays
    // installed for the second Step below, so the acted flag is what keeps it from destroying the
    // same body twice.
    OwnerOf(hero).onContact = [&](ContactKind, engine::PhysicsBody&) {
        if (acted) return;
        acted = true;
        world.DestroyBody(second);
        third.SetEnabled(false);
    };
    const auto events = Step();
    for (const Recorded& r : events) {
        // The dropped volumes may appear neither as the one told nor as the one told about. They
        // also overlap each other and the first volume, so more pairs than the hero's have to be
        // skipped.
        EXPECT_NE(r.self, "second");
        EXPECT_NE(r.other, "second");
        EXPECT_NE(r.self, "third");
        EXPECT_NE(r.other, "third");
    }
    EXPECT_EQ(events.front(), (Recorded{Enter, "hero", "first"}));
    // The world frees the dead body only at the next step; nothing dangles meanwhile.
    Step();
    // Hero, first and third remain: a body that is switched off still counts, a destroyed one does
    // not.
    EXPECT_EQ(world.BodyCount(), 3);
}

TEST_F(Contacts, HandlerMayCreateBodiesWhichEnterNextStep) {
    auto& hero = Add("hero", test::Fighter(), {0, 0, 0});
    Add("fire", test::UnitBox(), {0, 1, 0}, true);
    int spawned = 0;
    OwnerOf(hero).onContact = [&](ContactKind kind, engine::PhysicsBody&) {
        // The count goes up only on Enter, and before the name is built, so the first child is
        // child1. Each child enters the hero in turn and spawns another, and the limit of 8 ends
        // that chain.
        if (kind == Enter && spawned++ < 8)
            Add("child" + std::to_string(spawned), test::Ball(), {0, 1, 0}, true);
    };
    Step();
    // The fire is the hero's one contact in this step. If a new body joined the running step,
    // child1 would enter as well and the count would go beyond 1.
    EXPECT_EQ(spawned, 1);
    const auto events = Step();
    EXPECT_NE(std::find(events.begin(), events.end(), Recorded{Enter, "hero", "child1"}), events.end());
}

TEST_F(Contacts, IgnoredLayerPairsReportNothingAndToggleAtRunTime) {
    Add("monster", test::Fighter(), {0, 0, 0}, true, 12);
    auto& other = Add("other", test::Fighter(), {0.5f, 0, 0}, true, 12);
    // Both fighters are triggers on layer 12 and stand 0.5 apart, so without this rule they would
    // report at once.
    world.IgnoreLayerCollision(12, 12);
    EXPECT_TRUE(world.GetIgnoreLayerCollision(12, 12));
    EXPECT_TRUE(Step().empty());

    world.IgnoreLayerCollision(12, 12, false);
    EXPECT_EQ(Step().front(), (Recorded{Enter, "monster", "other"}));
    world.IgnoreLayerCollision(12, 12, true);
    // Ignoring the layers ends a known pair with an Exit although the bodies still overlap. This
    // differs from switching a body off, which ends it silently.
    EXPECT_EQ(Step().front(), (Recorded{Exit, "monster", "other"}));

    // A layer change at run time counts as well: 12 and 20 are not ignored.
    other.SetLayer(20);
    EXPECT_EQ(Step().front(), (Recorded{Enter, "monster", "other"}));
}

TEST_F(Contacts, VolumesFollowUnevenAndZeroScale) {
    // Unscaled, the box covers x from 2.5 to 3.5 and misses the hero. Scaled by 8 it covers -1 to
    // 7.
    Add("hero", test::Fighter(), {0, 0, 0});
    // A unit box 3 units away, stretched 8 times along x to reach the hero.
    auto& line = Add("line", test::UnitBox(), {3, 1, 0}, true);
    EXPECT_TRUE(Step().empty());
    line.SetPose({{3, 1, 0}, engine::Quat::Identity(), {8, 1, 1}});
    EXPECT_EQ(Step().front(), (Recorded{Enter, "hero", "line"}));
    // A zero axis leaves a thin sheet that still crosses the hero.
    line.SetPose({{3, 1, 0}, engine::Quat::Identity(), {8, 0, 1}});
    EXPECT_EQ(Step().front(), (Recorded{Stay, "hero", "line"}));
    line.SetPose({{3, 1, 0}, engine::Quat::Identity(), {0, 0, 0}});
    // With all three axes at zero the box shrinks to the point (3, 1, 0), which lies 2.5 outside
    // the fighter's side.
    EXPECT_EQ(Step().front(), (Recorded{Exit, "hero", "line"}));
}

TEST_F(Contacts, BoxResizedEveryStepTracksItsSize) {
    Add("hero", test::Fighter(), {0, 0, 0});
    auto& trail = Add("trail", engine::Shape::Box({2, 1, 0}, {0.5f, 1, 1}), {0, 0, 0}, true);
    std::vector<ContactKind> seen;
    for (int frame = 0; frame < 10; ++frame) {
        // The trail grows towards the hero: centre and size rewritten each frame.
        const float length = 0.5f + 0.4f * static_cast<float>(frame);
        // The far end stays at x = 2 while the near end moves to 2 - length. In frame 3 the length
        // is 1.7, the centre 1.15 and the near end 0.3; in frame 2 the near end is still at 0.7.
        trail.SetShape(engine::Shape::Box({2 - length * 0.5f, 1, 0}, {length, 1, 1}));
        const auto events = Step();
        // Silent frames add nothing, so the size of seen is the number of frames with a contact.
        if (!events.empty()) seen.push_back(events.front().kind);
    }
    // The near end, at 2 - length, reaches the capsule's surface (x = 0.5) from frame 3 on.
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.front(), Enter);
    // A new shape must not make the world forget the pair, or the last frame would read Enter
    // again.
    EXPECT_EQ(seen.back(), Stay);
}

TEST_F(Contacts, RotatedAndMeshVolumes) {
    Add("hero", test::Fighter(), {0, 0, 0});
    // A thin plank 1.5 away reaches the hero only when turned by 90 degrees about y.
    auto& plank = Add("plank", engine::Shape::Box({}, {0.2f, 1, 4}), {1.5f, 1, 0}, true);
    EXPECT_TRUE(Step().empty());
    // Unturned, the plank covers x from 1.4 to 1.6. Turned, its length of 4 lies along x and
    // covers -0.5 to 3.5.
    plank.SetPose({{1.5f, 1, 0}, engine::Quat::Euler(0, 90, 0), Vec3::One()});
    EXPECT_EQ(Step().front(), (Recorded{Enter, "hero", "plank"}));

    auto ground = std::make_shared<engine::CollisionMesh>();
    ground->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    ground->indices = {0, 1, 2, 0, 2, 3};
    Add("ground", engine::Shape::Mesh(ground), {0, -3, 0});
    // The ball's lowest point is at y = -2.5, half a unit above the ground at -3. Lowered to -2.6,
    // it reaches down to -3.1. The plank and the hero still report in these steps, so the checks
    // look only for the ground.
    auto& drop = Add("drop", test::Ball(), {4, -2, 4}, true);
    const auto before = Step();
    EXPECT_TRUE(
        std::none_of(before.begin(), before.end(), [](const Recorded& r) { return r.other == "ground"; }));
    MoveTo(drop, {4, -2.6f, 4});
    const auto events = Step();
    EXPECT_NE(std::find(events.begin(), events.end(), Recorded{Enter, "drop", "ground"}), events.end());
}

TEST_F(Contacts, BadMeshAndLayerAreReported) {
    test::ExpectError badMesh("mesh collider");
    auto broken = std::make_shared<engine::CollisionMesh>();
    broken->vertices = {{0, 0, 0}};
    // Indices 1 and 2 have no vertex behind them, as the mesh holds a single one.
    broken->indices = {0, 1, 2};
    Add("broken", engine::Shape::Mesh(broken), {0, 0, 0});
    test::ExpectError badLayer("outside 0..31");
    auto& body = Add("body", test::Ball(), {0, 0, 0});
    body.SetLayer(32);
    // The refused layer leaves the earlier value in place, here the 0 that Add had set.
    EXPECT_EQ(body.Layer(), 0);
    EXPECT_EQ(badMesh.Count(), 1);
}

}  // namespace
