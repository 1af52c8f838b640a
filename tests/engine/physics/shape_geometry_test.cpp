/*
 * Places shapes with a pose and checks their bounds, closest points, containment and mutual touch
 * against hand-worked numbers. A Shape holds local sizes; PlaceShape applies position, rotation
 * and scale, and the queries take only that placed result. Most cases sit in tables whose name
 * column identifies a failing row. The functions get all they need as arguments, so no World is
 * created here.
 */
#include "engine/physics/shape_geometry.h"

#include <gtest/gtest.h>

namespace {

using engine::Pose;
using engine::Quat;
using engine::Shape;
using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(ShapeGeometry, ScaleRulesBoundsAndClosestPoints) {
    // Bounds extents are half sizes. In the first row the centre {1, 0, 0} scales to {2, 0, 0},
    // and the size {1, 2, 3} becomes {2, 2, 3} because the sign of the -1 is dropped, giving
    // extents {1, 1, 1.5}. In the uneven capsule row the radius takes the larger cross axis, 0.5 *
    // 2 = 1, while the height of 2 follows y alone, so nothing is left between the caps.
    const struct {
        const char* name;
        Shape shape;
        Pose pose;
        Vec3 boundsCenter, boundsExtents;
        Vec3 probe, closest;
    } cases[] = {
        {"box scaled unevenly",
         Shape::Box({1, 0, 0}, {1, 2, 3}),
         {{0, 0, 0}, {}, {2, 1, -1}},
         {2, 0, 0},
         {1, 1, 1.5f},
         {10, 0, 0},
         {3, 0, 0}},
        {"box turned 90 about y",
         Shape::Box({}, {4, 1, 1}),
         {{0, 0, 0}, Quat::Euler(0, 90, 0), Vec3::One()},
         {0, 0, 0},
         {0.5f, 0.5f, 2},
         {0, 0, -9},
         {0, 0, -2}},
        {"sphere takes the largest axis",
         Shape::Sphere({0, 1, 0}, 0.5f),
         {{1, 0, 0}, {}, {1, 3, 1}},
         {1, 3, 0},
         {1.5f, 1.5f, 1.5f},
         {1, 3, 5},
         {1, 3, 1.5f}},
        {"capsule height by its axis",
         Shape::Capsule({0, 1, 0}, 0.5f, 2),
         {{0, 0, 0}, {}, {2, 1, 1}},
         {0, 1, 0},
         {1, 1, 1},
         {0, 9, 0},
         {0, 2, 0}},
        {"capsule along x",
         Shape::Capsule({}, 0.5f, 4, engine::CapsuleAxis::X),
         {},
         {0, 0, 0},
         {2, 0.5f, 0.5f},
         {1.5f, 3, 0},
         {1.5f, 0.5f, 0}},
        {"inside gives the point",
         Shape::Box({}, {2, 2, 2}),
         {},
         {0, 0, 0},
         {1, 1, 1},
         {0.5f, -0.2f, 0.1f},
         {0.5f, -0.2f, 0.1f}},
        {"zero axis keeps a sliver",
         Shape::Box({}, {1, 1, 1}),
         {{0, 0, 0}, {}, {1, 0, 1}},
         {0, 0, 0},
         {0.5f, engine::kMinShapeExtent, 0.5f},
         {0, 3, 0},
         {0, engine::kMinShapeExtent, 0}},
    };
    for (const auto& c : cases) {
        const auto placed = engine::PlaceShape(c.shape, c.pose);
        const engine::Bounds bounds = engine::ShapeBounds(placed);
        ExpectNear(bounds.center, c.boundsCenter, c.name);
        ExpectNear(bounds.extents, c.boundsExtents, c.name);
        // A probe outside lands on the surface: from x = 10 the first box gives its face at 2 + 1
        // = 3.
        ExpectNear(engine::ShapeClosestPoint(placed, c.probe), c.closest, c.name);
    }
}

// The pose doubles z and lifts the triangle by 1, so its corners become {0, 1, 0}, {4, 1, 0} and
// {0, 1, 8}. Half of that span gives the extents {2, 0, 4}, flat in y.
TEST(ShapeGeometry, MeshHasASurfaceButNoInside) {
    auto mesh = std::make_shared<engine::CollisionMesh>();
    mesh->vertices = {{0, 0, 0}, {4, 0, 0}, {0, 0, 4}};
    mesh->indices = {0, 1, 2};
    const auto placed = engine::PlaceShape(Shape::Mesh(mesh), {{0, 1, 0}, {}, {1, 1, 2}});
    ExpectNear(engine::ShapeClosestPoint(placed, {1, 5, 1}), {1, 1, 1}, "above the face");
    ExpectNear(engine::ShapeClosestPoint(placed, {-3, 1, -3}), {0, 1, 0}, "past the corner");
    // The point lies exactly on the face, and even there a mesh contains nothing.
    EXPECT_FALSE(engine::ShapeContains(placed, {1, 1, 1}));
    ExpectNear(engine::ShapeBounds(placed).extents, {2, 0, 4}, "scaled bounds");
}

TEST(ShapeGeometry, RoundVolumesTouchWithinTheirRadiiOfEachOther) {
    using engine::CapsuleAxis;
    // Capsules of radius 0.5 and height 3: segments 2 long.
    const Shape upright = Shape::Capsule({}, 0.5f, 3);
    const Shape lying = Shape::Capsule({}, 0.5f, 3, CapsuleAxis::X);
    const Shape ball = Shape::Sphere({}, 1);
    // Two round volumes touch when their centres or segments are no further apart than the sum of
    // the radii, equality included. The ball above the upright capsule shows it: the segment ends
    // at y = 1, so 2.4 leaves 1.4, within 1 + 0.5, while 2.6 leaves 1.6.
    const struct {
        const char* name;
        Shape a;
        Vec3 atA;
        Shape b;
        Vec3 atB;
        bool touch;
    } cases[] = {
        {"spheres just touching", ball, {}, ball, {2, 0, 0}, true},
        {"spheres apart", ball, {}, ball, {2.01f, 0, 0}, false},
        {"sphere past a capsule's cap", ball, {0, 2.4f, 0}, upright, {}, true},
        {"sphere beyond a capsule's cap", ball, {0, 2.6f, 0}, upright, {}, false},
        {"sphere beside a capsule's middle", ball, {1.4f, 0, 0}, upright, {}, true},
        {"parallel capsules side by side", upright, {}, upright, {0.99f, 1.5f, 0}, true},
        {"parallel capsules end to end", upright, {}, upright, {0, 3.1f, 0}, false},
        {"crossed capsules, one over the other", upright, {}, lying, {0, 0, 0.9f}, true},
        {"crossed capsules, apart", upright, {}, lying, {0, 0, 1.1f}, false},
        {"crossed capsules past the ends", upright, {}, lying, {1.9f, 0.9f, 0}, true},
        {"scaled sphere", Shape::Sphere({}, 0.5f), {}, ball, {2.9f, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = engine::PlaceShape(c.a, {c.atA, {}, {1, 1, 1}});
        const auto b = engine::PlaceShape(c.b, {c.atB, {}, {1, 1, 1}});
        EXPECT_EQ(engine::RoundShapesTouch(a, b), c.touch);
        // The answer must not depend on which shape comes first, so a sphere against a capsule and
        // the reverse have to agree.
        EXPECT_EQ(engine::RoundShapesTouch(b, a), c.touch);
    }
    // The scaled radius is 0.5 * 4 = 2, and with the ball's 1 it reaches 3, past the 2.9 between
    // the centres. The unscaled pair in the table reaches only 1.5 at the same distance.
    const auto big = engine::PlaceShape(Shape::Sphere({}, 0.5f), {{}, {}, {4, 4, 4}});
    EXPECT_TRUE(engine::RoundShapesTouch(big, engine::PlaceShape(ball, {{2.9f, 0, 0}, {}, {1, 1, 1}})))
        << "the scale grows the radius";
}

}  // namespace
