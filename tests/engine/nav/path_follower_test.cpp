/*
 * Runs PathFollower components in a real World whose Navigation was baked from the fixture's
 * arena. A test spawns a follower, sets a destination, usually plans at once with SearchPath, then
 * steps the world and looks at the transform. Arrival, stopping, disabling, re-planning, mutual
 * avoidance and an overridden final move are covered this way. Step counts are written for 60
 * steps to a second.
 */
#include "engine/nav/path_follower.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/nav/navigation.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "nav_fixture.h"

using namespace engine;

namespace {

constexpr float kSpeed = 5.0f;

class FollowerTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a world whose
    // bake failed.
    void SetUp() override { ASSERT_TRUE(world.Get<Navigation>().Bake(navtest::Arena())); }

    // The Ref ends with this function. Callers get a plain reference, which is valid only while
    // the object is owned elsewhere.
    PathFollower& Spawn(Vec3 at, const char* name = "Follower") {
        Ref<GameObject> object = GameObject::Create(name);
        object->Transform().SetPosition(at);
        PathFollower& follower = object->AddComponent<PathFollower>();
        follower.maxSpeed = kSpeed;
        return follower;
    }

    // The delegate holds its own share of the counter, so the count stays valid whichever of the
    // test and the follower ends first.
    static std::shared_ptr<int> CountArrivals(PathFollower& follower) {
        auto count = std::make_shared<int>(0);
        follower.targetReached.Add(Delegate<void()>::From([count] { ++*count; }));
        return count;
    }

    World world;
};

// No lower x bound is needed because the wall starts at the floor's edge. The comparisons are
// strict, so standing exactly on a face is not inside.
bool InsideWall(Vec3 p) { return p.x < navtest::kWallEndX && p.z > -0.5f && p.z < 0.5f; }

TEST_F(FollowerTest, WalksRoundTheWallAndArrivesOnce) {
    PathFollower& follower = Spawn({-5, 0.3f, -5});
    const auto arrivals = CountArrivals(follower);
    // The destination's height of 1 differs from the follower's 0.3 on purpose for the checks
    // below: height must neither change on the way nor count towards arrival.
    follower.SetDestination({-5, 1, 5});
    ASSERT_TRUE(follower.SearchPath());

    bool crossedWall = false;
    // The way round is roughly 25 units, about 5 seconds at this speed. The rest of the 10 seconds
    // is spent standing at the goal.
    for (int step = 0; step < 60 * 10; ++step) {
        world.Step();
        const Vec3 p = follower.Transform().Position();
        crossedWall = crossedWall || InsideWall(p);
        EXPECT_NEAR(p.y, 0.3f, 1e-5f);  // the height is kept
    }
    EXPECT_FALSE(crossedWall);
    const Vec3 end = follower.Transform().Position();
    EXPECT_LE(std::hypot(end.x + 5, end.z - 5), follower.endReachedDistance + 1e-3f);
    EXPECT_TRUE(follower.ReachedEndOfPath());
    // Re-planning every half second while standing there does not fire it again.
    EXPECT_EQ(*arrivals, 1);
    // It faces the way it last walked (towards -x on the last leg).
    EXPECT_LT(follower.Transform().Forward().x, -0.5f);
}

TEST_F(FollowerTest, ArrivesAtTheDistanceItWasGiven) {
    PathFollower& follower = Spawn({-8, 0, -8});
    follower.endReachedDistance = 2;
    follower.SetDestination({-2, 0, -8});
    follower.SearchPath();
    world.Run(120);
    // Stopping 2 short of x -2 means x -4. That is 4 units of walking, which fits easily into the
    // 2 seconds given.
    EXPECT_NEAR(follower.Transform().Position().x, -4, 0.05f);
}

TEST_F(FollowerTest, StoppedFollowerStandsAndKeepsItsPath) {
    PathFollower& follower = Spawn({-5, 0, -5});
    follower.SetDestination({5, 0, -5});
    follower.SearchPath();
    world.Run(10);
    follower.SetStopped(true);
    world.Step();  // speed drops at once (acceleration 9999)
    const Vec3 held = follower.Transform().Position();
    world.Run(60);
    // Exact equality is meant: a stopped follower may not creep by even a rounding error.
    EXPECT_EQ(follower.Transform().Position(), held);
    EXPECT_TRUE(follower.HasPath());
    EXPECT_EQ(follower.Velocity(), Vec3::Zero());

    follower.SetStopped(false);
    // There is no new SearchPath, so the follower has to go on along the path it kept. Ten steps
    // at full speed are about 0.83 units, enough to clear the 0.5 asked for.
    world.Run(10);
    EXPECT_GT(follower.Transform().Position().x, held.x + 0.5f);
}

TEST_F(FollowerTest, DisablingDropsThePathAndEnablingPlansAgain) {
    PathFollower& follower = Spawn({-5, 0, -5});
    follower.repathSeconds = 0;  // only the restart may plan
    follower.SetDestination({5, 0, -5});
    follower.SearchPath();
    world.Run(10);
    follower.SetEnabled(false);
    // The path is gone as soon as SetEnabled returns, before any world step. In the same way,
    // enabling below has a new path ready at once, towards the destination that was set before.
    EXPECT_FALSE(follower.HasPath());
    const Vec3 held = follower.Transform().Position();
    world.Run(30);
    EXPECT_EQ(follower.Transform().Position(), held);

    follower.SetEnabled(true);
    EXPECT_TRUE(follower.HasPath());
    world.Run(60 * 3);
    EXPECT_NEAR(follower.Transform().Position().x, 5, follower.endReachedDistance + 1e-3f);
}

TEST_F(FollowerTest, PlansAgainByItselfWhenTheDestinationMoves) {
    PathFollower& follower = Spawn({-5, 0, -5});
    follower.SetDestination({5, 0, -5});
    follower.SearchPath();
    world.Run(5);
    follower.SetDestination({-5, 0, -9});  // no SearchPath: the follower's own re-plan picks it up
    world.Run(60 * 3);
    EXPECT_LT(Distance(follower.Transform().Position(), {-5, 0, -9}), follower.endReachedDistance + 1e-3f);
}

TEST_F(FollowerTest, TwoFollowersMeetingHeadOnDoNotPassThroughEachOther) {
    PathFollower& a = Spawn({-6, 0, -5}, "A");
    PathFollower& b = Spawn({6, 0, -5}, "B");
    a.SetDestination({6, 0, -5});
    b.SetDestination({-6, 0, -5});
    a.SearchPath();
    b.SearchPath();
    float closest = 1e9f;
    // Each has 12 units to go, about 2.4 seconds without hindrance. The 6 seconds leave time to
    // give way, and the arrival checks below rule out that the two simply block each other.
    for (int step = 0; step < 60 * 6; ++step) {
        world.Step();
        closest = std::min(closest, Distance(a.Transform().Position(), b.Transform().Position()));
    }
    EXPECT_GE(closest, a.avoidance.radius + b.avoidance.radius - 1e-3f);
    EXPECT_LT(Distance(a.Transform().Position(), {6, 0, -5}), 0.5f);
    EXPECT_LT(Distance(b.Transform().Position(), {-6, 0, -5}), 0.5f);
}

TEST_F(FollowerTest, FollowerStandingStillIsLockedAndWalkedRound) {
    PathFollower& post = Spawn({0, 0, -5}, "Post");  // no destination: stands
    PathFollower& walker = Spawn({-6, 0, -5}, "Walker");
    walker.SetDestination({6, 0, -5});
    walker.SearchPath();
    float closest = 1e9f;
    for (int step = 0; step < 60 * 4; ++step) {
        world.Step();
        closest = std::min(closest, Distance(post.Transform().Position(), walker.Transform().Position()));
    }
    // The post must be exactly where it was spawned: the walker alone makes room.
    EXPECT_EQ(post.Transform().Position(), Vec3(0, 0, -5));
    EXPECT_GE(closest, 1.0f - 1e-3f);
    EXPECT_LT(Distance(walker.Transform().Position(), {6, 0, -5}), 0.5f);
}

// Moves only while allowed, as a stunned fighter does.
class HeldFollower final : public PathFollower {
public:
    bool canMove = false;
    int offered = 0;

protected:
    void FinalizeMovement(Vec3 next, Quat rotation) override {
        // Counted before the check, so refused moves show up as well.
        ++offered;
        if (canMove) PathFollower::FinalizeMovement(next, rotation);
    }
};

TEST_F(FollowerTest, OverriddenFinalisationDecidesTheMove) {
    // Built by hand because Spawn adds a plain PathFollower.
    Ref<GameObject> object = GameObject::Create("Held");
    object->Transform().SetPosition({-5, 0, -5});
    HeldFollower& follower = object->AddComponent<HeldFollower>();
    follower.maxSpeed = kSpeed;
    follower.SetDestination({5, 0, -5});
    follower.SearchPath();
    world.Run(30);
    // More than 20 offers in 30 steps show that the follower keeps proposing moves even though
    // none is carried out.
    EXPECT_GT(follower.offered, 20);
    EXPECT_EQ(follower.Transform().Position(), Vec3(-5, 0, -5));
    follower.canMove = true;
    world.Run(30);
    EXPECT_GT(follower.Transform().Position().x, -4);
}

TEST_F(FollowerTest, StandsAtTimeScaleZero) {
    PathFollower& follower = Spawn({-5, 0, -5});
    follower.SetDestination({5, 0, -5});
    follower.SearchPath();
    // Set after planning, so the follower has a path and only the halted time keeps it from
    // walking.
    world.SetTimeScale(0);
    world.Run(30);
    EXPECT_EQ(follower.Transform().Position(), Vec3(-5, 0, -5));
}

TEST_F(FollowerTest, WithoutAGridThereIsNoPathAndNoMove) {
    // SetUp has already baked the arena, so the grid has to be thrown away first.
    world.Get<Navigation>().Clear();
    PathFollower& follower = Spawn({-5, 0, -5});
    follower.SetDestination({5, 0, -5});
    EXPECT_FALSE(follower.SearchPath());
    // Half a second of steps also gives the follower's own re-planning a chance, and it must not
    // produce a path either.
    world.Run(30);
    EXPECT_FALSE(follower.HasPath());
    EXPECT_EQ(follower.Transform().Position(), Vec3(-5, 0, -5));
}

}  // namespace
