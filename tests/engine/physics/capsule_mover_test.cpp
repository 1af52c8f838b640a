/*
 * Checks engine::MoveCapsule in small worlds of boxes. Each test places its obstacles, usually
 * lands the hero, then moves it and compares the centre with a resting place worked out from the
 * box sizes and the capsule's radius or half height. The centre and the grounded flag carry over
 * from one Move to the next, so the order of moves matters.
 */
#include "engine/physics/capsule_mover.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace {

using engine::CollisionFlags;
using engine::HasFlag;
using engine::Vec3;

// A hero standing on flat ground at y = 0: capsule of height 2 centred 1 up, slope limit 0, step 1.
class Mover : public test::PhysicsFixture {
protected:
    void SetUp() override {
        // The box is 1 thick and centred at -0.5, which puts its top at y = 0; a standing
        // capsule's centre is then at y = 1.
        Add("ground", engine::Shape::Box({}, {200, 1, 200}), {0, -0.5f, 0}, false, 18);
        settings.radius = 0.5f;
        settings.height = 2;
        settings.slopeLimit = 0;
        settings.stepOffset = 1;
        settings.layer = 20;
    }
    CollisionFlags Move(Vec3 delta) {
        const CollisionFlags flags = engine::MoveCapsule(world, self, settings, center, delta);
        // The next move reads this flag, so it must follow the result of each one.
        settings.grounded = HasFlag(flags, CollisionFlags::Below);
        return flags;
    }
    // Lands the hero from where it stands.
    void Land() { Move({0, -5, 0}); }

    engine::CapsuleMoveSettings settings;
    Vec3 center{0, 1.5f, 0};
    const engine::PhysicsBody* self = nullptr;
};

TEST_F(Mover, FallsOntoTheGroundAndIsGrounded) {
    // The capsule's bottom starts 0.5 above the ground and the move is about 0.83 down, enough to
    // reach it.
    EXPECT_TRUE(HasFlag(Move({0, -50.0f / 60, 0}), CollisionFlags::Below));
    EXPECT_NEAR(center.y, 1.0f, 0.02f);
    EXPECT_TRUE(settings.grounded);
    // A fall from 20 up in one step lands, not through the ground.
    center = {0, 21, 0};
    EXPECT_TRUE(HasFlag(Move({0, -40, 0}), CollisionFlags::Below));
    EXPECT_NEAR(center.y, 1.0f, 0.02f);
}

TEST_F(Mover, SlidesAlongAWall) {
    Add("wall", engine::Shape::Box({}, {1, 4, 40}), {3, 2, 0}, false, 16);
    Land();
    // Walks diagonally into the wall (face at x = 2.5): stops at it and slides along z.
    const CollisionFlags flags = Move({4, 0, 4});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(center.x, 2.0f, 0.03f);
    EXPECT_GT(center.z, 1.5f);
    EXPECT_LE(center.z, 4.0f + 1e-3f);
    EXPECT_NEAR(center.y, 1.0f, 0.03f);
}

TEST_F(Mover, OneMoveSpansSeveralUnitsWithoutTunnelling) {
    Add("thin", engine::Shape::Box({}, {0.1f, 4, 10}), {5, 2, 0}, false, 16);
    Land();
    Move({12, 0, 0});
    // Wall centre 5, less half its thickness 0.05, less the radius 0.5: the hero stops at 4.45.
    EXPECT_NEAR(center.x, 5 - 0.05f - 0.5f, 0.03f);
    // A long move in the open gets all the way.
    center = {0, 1.01f, 20};
    Move({-9, 0, 0});
    EXPECT_NEAR(center.x, -9.0f, 1e-3f);
}

TEST_F(Mover, StepsOntoLowLedgesButNotHighOnes) {
    Add("step", engine::Shape::Box({}, {4, 0.6f, 4}), {3, 0.3f, 0}, false, 13);
    Add("tall", engine::Shape::Box({}, {4, 2, 4}), {-3, 1, 0}, false, 13);
    Land();
    // Ten moves ask for 3 units forward, each also pushing down so the hero settles on the 0.6
    // ledge, which is under the step offset of 1.
    for (int i = 0; i < 10; ++i) Move({0.3f, -50.0f / 60, 0});
    EXPECT_NEAR(center.y, 1.6f, 0.03f) << "on the 0.6 step";
    EXPECT_GT(center.x, 2.0f);

    center = {0, 1.01f, 0};
    settings.grounded = true;
    for (int i = 0; i < 10; ++i) Move({-0.3f, -50.0f / 60, 0});
    EXPECT_NEAR(center.y, 1.0f, 0.03f) << "stopped by the 2 high block";
    // The block's near face is at x = -1, and the radius holds the centre 0.5 short of it.
    EXPECT_NEAR(center.x, -0.5f, 0.03f);
}

TEST_F(Mover, HeadHitsTheCeiling) {
    Add("ceiling", engine::Shape::Box({}, {10, 1, 10}), {0, 3.5f, 0}, false, 13);
    Land();
    EXPECT_TRUE(HasFlag(Move({0, 2, 0}), CollisionFlags::Above));
    // The ceiling's underside is at y = 3 and the capsule's top is 1 above its centre, so the
    // centre stops at 2.
    EXPECT_NEAR(center.y, 2.0f, 0.03f);
}

TEST_F(Mover, IgnoresTriggersOwnBodyAndIgnoredLayers) {
    auto& own = Add("own", test::Fighter(), {0, 0, 0}, false, 20);
    self = &own;
    Add("volume", engine::Shape::Box({}, {1, 4, 10}), {3, 2, 0}, true, 12);
    Add("air wall", engine::Shape::Box({}, {1, 4, 10}), {6, 2, 0}, false, 10);
    Add("wall", engine::Shape::Box({}, {1, 4, 10}), {9, 2, 0}, false, 16);
    world.IgnoreLayerCollision(20, 10);
    Land();
    Move({20, 0, 0});
    // Only the last wall stops the hero: its face at 8.5 less the radius gives 8.
    EXPECT_NEAR(center.x, 8.0f, 0.03f);
}

TEST_F(Mover, LeavesAWallItStartsInside) {
    Add("wall", engine::Shape::Box({}, {2, 4, 10}), {0, 2, 0}, false, 16);
    center = {0.5f, 1.01f, 0};
    Move({-5, 0, 0});
    // The wall spans x -1 to 1, yet the full 5 units are covered, from 0.5 to -4.5.
    EXPECT_NEAR(center.x, -4.5f, 1e-3f);
}

}  // namespace
