/*
 * Checks rays, sphere casts, overlaps and the ground push-out of a PhysicsWorld against distances
 * worked out from the placed shapes. The bodies come from the shared fixture, and hits are
 * compared by owner name. Most tests never call Step, so the queries have to see poses, layers and
 * flags as soon as they are set. The last test compares two queries with each other in place of
 * fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "physics_fixture.h"

namespace {

using engine::LayerBit;
using engine::Vec3;

class Queries : public test::PhysicsFixture {
protected:
    // Accepts null, so a failed check prints a readable name instead of crashing.
    static std::string NameOf(const engine::PhysicsBody* body) {
        return body ? static_cast<test::NamedOwner*>(body->Owner())->name : "(none)";
    }
    // Keeps the order of the hits, which lets a test check the sorting as well as the set.
    static std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> names;
        names.reserve(hits.size());
        for (const auto& h : hits) names.push_back(NameOf(h.body));
        return names;
    }
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The wall's faces along x are at 9.5 and 10.5, the monster's near side is at 4.5 and the ball's
// at z = 7. A limit of 9.4 therefore just misses the wall, and a ray from x = 20 meets the far
// face with its normal turned the other way.
TEST_F(Queries, RaycastGivesPointNormalDistanceOfTheNearestInTheMask) {
    Add("wall", engine::Shape::Box({}, {1, 4, 10}), {10, 0, 0}, false, 16);
    Add("monster", test::Fighter(), {5, -1, 0}, true, 12);
    Add("ball", test::Ball(1), {0, 0, 8}, false, 0);

    const struct {
        const char* name;
        Vec3 origin, direction;
        float maxDistance;
        uint32_t mask;
        // Null means that no hit is expected; point and normal are then not read.
        const char* hit;
        Vec3 point, normal;
    } cases[] = {
        {"wall only", {0, 0, 0}, {1, 0, 0}, 100, LayerBit(16), "wall", {9.5f, 0, 0}, {-1, 0, 0}},
        {"trigger counts",
         {0, 0, 0},
         {1, 0, 0},
         100,
         engine::kAllLayers,
         "monster",
         {4.5f, 0, 0},
         {-1, 0, 0}},
        {"air wall and wall", {0, 0, 0}, {1, 0, 0}, 100, 99328u, "wall", {9.5f, 0, 0}, {-1, 0, 0}},
        {"too short", {0, 0, 0}, {1, 0, 0}, 9.4f, LayerBit(16), nullptr, {}, {}},
        {"unlimited",
         {0, 0, 0},
         {0, 0, 1},
         engine::kInfiniteDistance,
         engine::kAllLayers,
         "ball",
         {0, 0, 7},
         {0, 0, -1}},
        {"unnormalised direction",
         {0, 0, 0},
         {0, 0, 5},
         10,
         engine::kAllLayers,
         "ball",
         {0, 0, 7},
         {0, 0, -1}},
        {"wall from behind", {20, 1, 0}, {-1, 0, 0}, 100, LayerBit(16), "wall", {10.5f, 1, 0}, {1, 0, 0}},
        {"misses", {0, 0, 0}, {0, 1, 0}, 100, engine::kAllLayers, nullptr, {}, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, engine::kAllLayers, nullptr, {}, {}},
    };
    for (const auto& c : cases) {
        engine::RaycastHit hit;
        const bool found = world.Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        // Fatal, because the checks below read the hit and compare it with a name that may be
        // null.
        ASSERT_EQ(found, c.hit != nullptr) << c.name;
        if (!found) continue;
        EXPECT_EQ(NameOf(hit.body), c.hit) << c.name;
        ExpectNear(hit.point, c.point, 2e-3f, c.name);
        ExpectNear(hit.normal, c.normal, 2e-3f, c.name);
        // Distance is measured in world units even when the direction is not of unit length: the
        // direction (0, 0, 5) still gives 7, not 7 / 5.
        EXPECT_NEAR(hit.distance, Distance(c.origin, c.point), 2e-3f) << c.name;
    }
}

TEST_F(Queries, RayFromInsideAColliderDoesNotHitIt) {
    Add("volume", engine::Shape::Box({}, {4, 4, 4}), {0, 0, 0}, true);
    Add("ball", test::Ball(1), {0, 0, 0});
    Add("wall", test::UnitBox(), {6, 0, 0});
    engine::RaycastHit hit;
    // The ray starts inside both the box, which reaches 2 either way, and the ball. Both are
    // passed over, the trigger as well as the solid one, and the wall's face at 5.5 is the first
    // hit.
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(NameOf(hit.body), "wall");
    // From outside, the same box is hit.
    ASSERT_TRUE(world.Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(NameOf(hit.body), "volume");
    // From x = -5 to the box's face at x = -2.
    EXPECT_NEAR(hit.distance, 3, 2e-3f);
}

TEST_F(Queries, RaycastAllAndLinecast) {
    Add("near", test::UnitBox(), {2, 0, 0});
    Add("far", test::UnitBox(), {6, 0, 0});
    Add("skipped", test::UnitBox(), {4, 0, 0}, false, 5);
    auto& off = Add("off", test::UnitBox(), {3, 0, 0});
    off.SetEnabled(false);
    // Near begins at x = 1.5, skipped at 3.5 and far at 5.5. The results come sorted by distance
    // and not by creation, as the second query shows: with a limit of 4 it gives near and skipped,
    // though skipped was created last of the three. The disabled box never appears.
    EXPECT_EQ(Names(world.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, ~LayerBit(5))),
              (std::vector<std::string>{"near", "far"}));
    EXPECT_EQ(Names(world.RaycastAll({0, 0, 0}, {1, 0, 0}, 4)),
              (std::vector<std::string>{"near", "skipped"}));

    engine::RaycastHit hit;
    // The segment ends at 1.4, just short of the first face at 1.5.
    EXPECT_FALSE(world.Linecast({0, 0, 0}, {1.4f, 0, 0}, hit));
    ASSERT_TRUE(world.Linecast({0, 0, 0}, {8, 0, 0}, hit, LayerBit(5)));
    EXPECT_EQ(NameOf(hit.body), "skipped");
}

TEST_F(Queries, SphereCastSkipsStartOverlapsWhichSphereCastAllReportsAtZero) {
    Add("underfoot", engine::Shape::Box({}, {40, 1, 40}), {0, -0.5f, 0}, false, 18);
    Add("pillar", test::UnitBox(), {10, 0, 0}, false, 16);
    Add("inside", test::Ball(3), {0, 0, 0}, true, 12);

    engine::RaycastHit hit;
    // The sphere starts 0.3 deep in the ground, whose top is at y = 0, and wholly inside the
    // trigger ball. Both are skipped, and it stops when its centre has gone 9, half a unit before
    // the pillar's face at 9.5.
    ASSERT_TRUE(world.SphereCast({0, 0.2f, 0}, 0.5f, {1, 0, 0}, hit, 20));
    EXPECT_EQ(NameOf(hit.body), "pillar");
    EXPECT_NEAR(hit.distance, 9.0f, 1e-2f);
    ExpectNear(hit.normal, {-1, 0, 0}, 1e-2f, "pillar normal");

    // The spawn search: a sphere of 18 cast 0.5 must see what it starts in.
    const auto all = world.SphereCastAll({0, 0.2f, 0}, 18, {0, 1, 0}, 0.5f);
    ASSERT_EQ(all.size(), 3u);
    // A radius of 18 covers the three bodies at the start, the pillar at x = 10 included, and a
    // start overlap is reported at distance 0.
    for (const auto& h : all) EXPECT_EQ(h.distance, 0.0f) << NameOf(h.body);
    // The mask leaves out layer 12, so the ball named inside is missing. The ground comes first at
    // 0, then the pillar at 9.
    EXPECT_EQ(Names(world.SphereCastAll({0, 0.2f, 0}, 0.5f, {1, 0, 0}, 20, LayerBit(16) | LayerBit(18))),
              (std::vector<std::string>{"underfoot", "pillar"}));
    // A downward cast (a teleport's landing) onto the ground only.
    ASSERT_TRUE(world.SphereCast({5, 10, 5}, 0.5f, {0, -1, 0}, hit, 50, LayerBit(18)));
    // The distance is how far the centre travels: from y = 10 down to 0.5, where the sphere
    // touches the ground at y = 0.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-2f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-2f);
}

TEST_F(Queries, OverlapsFindTouchingBodiesInTheMask) {
    Add("a", test::UnitBox(), {0, 0, 0}, false, 12);
    Add("b", test::Ball(), {2, 0, 0}, true, 20);
    Add("c", test::Fighter(), {0, 0, 5}, false, 12);
    const auto names = [](const std::vector<engine::PhysicsBody*>& bodies) {
        std::vector<std::string> out;
        out.reserve(bodies.size());
        for (auto* b : bodies) out.push_back(NameOf(b));
        return out;
    };
    std::vector<engine::PhysicsBody*> found;
    // The sphere covers x from -0.2 to 2.2, so it reaches into a, which ends at 0.5, and into b,
    // which begins at 1.5. The fighter at z = 5 is out of reach.
    world.OverlapBodies(engine::Shape::Sphere({}, 1.2f), {{1, 0, 0}, {}, Vec3::One()}, engine::kAllLayers,
                        found);
    EXPECT_EQ(names(found), (std::vector<std::string>{"a", "b"}));
    // The list is reused, so it is emptied before each query to hold the results of that one
    // alone.
    found.clear();
    world.OverlapBodies(engine::Shape::Sphere({}, 1.2f), {{1, 0, 0}, {}, Vec3::One()}, LayerBit(20), found);
    EXPECT_EQ(names(found), (std::vector<std::string>{"b"}));
    found.clear();
    // A long thin box turned towards c.
    world.OverlapBodies(engine::Shape::Box({}, {0.2f, 0.2f, 12}), {{0, 0.5f, 0}, {}, Vec3::One()},
                        engine::kAllLayers, found);
    EXPECT_EQ(names(found), (std::vector<std::string>{"a", "c"}));
    found.clear();
    // The same box turned by 90 degrees lies along x instead of z. It still crosses a, but now
    // meets b at x = 2 in place of c.
    world.OverlapBodies(engine::Shape::Box({}, {0.2f, 0.2f, 12}),
                        {{0, 0.5f, 0}, engine::Quat::Euler(0, 90, 0), Vec3::One()}, engine::kAllLayers,
                        found);
    EXPECT_EQ(names(found), (std::vector<std::string>{"a", "b"}));
}

// The sphere has radius 1, so a centre at x = 8.5 is 0.5 from the wall's face and is pushed back
// by 0.5. In the corner the two pushes add up, one along each axis. A centre inside a wall gets no
// push from that wall and sets buried, while a second wall it merely touches still pushes.
TEST_F(Queries, GroundPushOutTakesASphereOutOfSolidWallsByTheShortestWay) {
    // A wall whose face looks down -x at x = 9, a second one along +z whose face is at z = 4, a
    // trigger on the wall's layer, and a wall on a layer outside the mask.
    Add("wall", engine::Shape::Box({}, {2, 3, 20}), {10, 1.5f, 0}, false, 16);
    Add("side", engine::Shape::Box({}, {20, 3, 2}), {0, 1.5f, 5}, false, 16);
    Add("trigger", engine::Shape::Box({}, {2, 3, 2}), {-5, 1.5f, 0}, true, 16);
    Add("other", engine::Shape::Box({}, {2, 3, 2}), {0, 1.5f, -5}, false, 12);
    const struct {
        const char* name;
        Vec3 center;
        Vec3 push;
        bool buried;
    } cases[] = {
        {"clear of everything", {0, 1, 0}, {0, 0, 0}, false},
        {"resting on the face", {8, 1, 0}, {0, 0, 0}, false},
        {"half a unit into the wall", {8.5f, 1, -2}, {-0.5f, 0, 0}, false},
        {"centre inside the wall", {9.25f, 1, -2}, {0, 0, 0}, true},
        {"into both walls of the corner", {8.5f, 1, 3.5f}, {-0.5f, 0, -0.5f}, false},
        {"centre inside one wall of the corner, into the other", {8.5f, 1, 4.5f}, {-0.5f, 0, 0}, true},
        {"a trigger does not push", {-4.5f, 1, 0}, {0, 0, 0}, false},
        {"a layer outside the mask does not push", {0, 1, -3.5f}, {0, 0, 0}, false},
        {"over the wall's top", {8.5f, 4.5f, -2}, {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so the check fails unless the call writes
        // the flag in both cases.
        bool buried = !c.buried;
        ExpectNear(world.GroundPushOut(c.center, 1, LayerBit(16), &buried), c.push, 1e-3f, c.name);
        EXPECT_EQ(buried, c.buried) << c.name;
    }
}

// The push out reads only the solid bodies, which it keeps apart from the triggers: a body that
// turns into a trigger, back into a solid one, is switched off, moved or removed is pushed out of
// exactly when an overlap test would find it solid.
TEST_F(Queries, GroundPushOutFollowsBodiesTurningSolidOrTriggerSwitchedOffMovedOrRemoved) {
    auto& wall = Add("wall", engine::Shape::Box({}, {2, 3, 20}), {10, 1.5f, 0}, false, 16);
    const Vec3 into{8.5f, 1, 0};
    const Vec3 out{-0.5f, 0, 0};
    // A crowd of triggers on the wall's layer round the sphere changes nothing.
    for (int i = 0; i < 30; ++i)
        Add("crowd" + std::to_string(i), test::Fighter(), {8.0f + 0.1f * static_cast<float>(i % 5), 0, 0},
            true, 16);
    ExpectNear(world.GroundPushOut(into, 1, LayerBit(16)), out, 1e-3f, "solid");

    wall.SetTrigger(true);
    ExpectNear(world.GroundPushOut(into, 1, LayerBit(16)), {}, 1e-3f, "turned trigger");
    wall.SetTrigger(false);
    ExpectNear(world.GroundPushOut(into, 1, LayerBit(16)), out, 1e-3f, "solid again");

    wall.SetEnabled(false);
    ExpectNear(world.GroundPushOut(into, 1, LayerBit(16)), {}, 1e-3f, "switched off");
    wall.SetEnabled(true);
    // The wall is 20 long, so at z = 30 it covers 20 to 40 and leaves the sphere at z = 0
    // untouched.
    MoveTo(wall, {10, 1.5f, 30});
    ExpectNear(world.GroundPushOut(into, 1, LayerBit(16)), {}, 1e-3f, "moved away");
    MoveTo(wall, {10, 1.5f, 0});
    ExpectNear(world.GroundPushOut(into, 1, LayerBit(16)), out, 1e-3f, "moved back");

    world.DestroyBody(wall);
    ExpectNear(world.GroundPushOut(into, 1, LayerBit(16)), {}, 1e-3f, "removed");
}

TEST_F(Queries, QueriesSkipEndedOwners) {
    auto& wall = Add("wall", test::UnitBox(), {3, 0, 0});
    // The body is still in the world and enabled; the owner's state alone hides it. The sphere of
    // radius 10 below would otherwise start inside the wall.
    OwnerOf(wall).live = false;
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(world.SphereCastAll({0, 0, 0}, 10, {1, 0, 0}, 1).empty());
}

// Walls placed once (boxes, some of them stacked in one place so that rays meet several at the
// same distance, a ball and a mesh floor) with a crowd of trigger capsules walking among them.
// Rays whose layers hold only walls that never moved hit, in the same order, what the same rays
// hit when a layer of the mask holds a body that moves far away from them all.
TEST_F(Queries, RaysAmongWallsHitTheSameWithACrowdMovingAmongThem) {
    constexpr int kWall = 16, kLowWall = 10, kCrowd = 12, kFar = 3;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-12.0f, 12.0f);
    for (int i = 0; i < 24; ++i) {
        const Vec3 at{spread(random), 0.5f, spread(random)};
        // Places 0, 4, 8 and so on hold three identical boxes, which makes equal distances
        // certain, so the order among ties is tested too.
        const int copies = i % 4 == 0 ? 3 : 1;
        for (int c = 0; c < copies; ++c) {
            Add("wall" + std::to_string(i) + "." + std::to_string(c), engine::Shape::Box({}, {1, 1, 3}), at,
                false, i % 3 == 0 ? kLowWall : kWall);
        }
    }
    Add("pillar", test::Ball(1.5f), {0, 0.5f, 0}, false, kWall);
    auto floor = std::make_shared<engine::CollisionMesh>();
    floor->vertices = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}};
    floor->indices = {0, 1, 2, 0, 2, 3};
    Add("floor", engine::Shape::Mesh(floor), {0, 0, 0}, false, kWall);
    std::vector<engine::PhysicsBody*> crowd;
    for (int i = 0; i < 60; ++i) {
        crowd.push_back(&Add("monster" + std::to_string(i), test::Fighter(),
                             {spread(random), 0, spread(random)}, true, kCrowd));
    }
    // Alone on its layer and 500 units away, beyond any ray of 30. Adding its layer to a mask can
    // change how the world searches but not what is hit.
    auto& far = Add("far", test::UnitBox(), {500, 0, 500}, false, kFar);

    const uint32_t walls = LayerBit(kWall) | LayerBit(kLowWall);
    // Casts 40 rays twice, without and with the far body's layer, and expects equal results. The
    // yaw grows by 0.157 per ray, which takes the 40 rays about once round the circle. Every
    // seventh ray points downwards so that the floor is hit as well.
    auto expectSame = [&](uint32_t mask, const std::string& when) {
        for (int i = 0; i < 40; ++i) {
            const Vec3 from{spread(random), 0.5f + 0.1f * static_cast<float>(i % 5), spread(random)};
            const float yaw = 0.157f * static_cast<float>(i);
            const Vec3 direction{std::cos(yaw), i % 7 == 0 ? -0.3f : 0.0f, std::sin(yaw)};
            const std::string ray = when + ", ray " + std::to_string(i);
            engine::RaycastHit near, nearAll;
            const bool hit = world.Raycast(from, direction, near, 30.0f, mask);
            const bool hitAll = world.Raycast(from, direction, nearAll, 30.0f, mask | LayerBit(kFar));
            // A fatal check here leaves only this lambda; the test goes on with the next call.
            ASSERT_EQ(hit, hitAll) << ray;
            if (hit) {
                EXPECT_EQ(NameOf(near.body), NameOf(nearAll.body)) << ray;
                // Compared exactly and not within a tolerance, because both queries must arrive at
                // the same numbers.
                EXPECT_EQ(near.distance, nearAll.distance) << ray;
                EXPECT_EQ(near.normal, nearAll.normal) << ray;
                EXPECT_EQ(near.point, nearAll.point) << ray;
            }
            // Compares order as well as names, so the stacked boxes must come out in the same
            // order from both masks.
            EXPECT_EQ(Names(world.RaycastAll(from, direction, 30.0f, mask)),
                      Names(world.RaycastAll(from, direction, 30.0f, mask | LayerBit(kFar))))
                << ray;
        }
    };
    for (int step = 0; step < 6; ++step) {
        Step();
        for (size_t i = 0; i < crowd.size(); ++i) {
            // The crowd moves after the step, so the rays below meet poses that no step has seen
            // yet.
            MoveTo(*crowd[i], {spread(random), 0, spread(random)});
        }
        MoveTo(far, {500, static_cast<float>(step), 500});
        expectSame(walls, "walls, step " + std::to_string(step));
        expectSame(LayerBit(kWall), "high walls, step " + std::to_string(step));
    }

    // The crowd's layer in the mask: its capsules are hit before the walls behind them.
    MoveTo(*crowd[0], {0, 0, 5});
    // The capsule's side is at z = 5.5, which is 2.5 from the ray's start and within the limit of
    // 4. The next check shows that no wall lies in the first 2.4 units.
    EXPECT_EQ(NameOf(world.RaycastAll({0, 1, 8}, {0, 0, -1}, 4.0f, walls | LayerBit(kCrowd)).front().body),
              "monster0");
    EXPECT_TRUE(world.RaycastAll({0, 1, 8}, {0, 0, -1}, 2.4f, walls).empty());
    // A monster that takes a wall's layer and a wall that is moved are hit where they stand.
    crowd[0]->SetLayer(kWall);
    engine::RaycastHit hit;
    // The layer was changed with no step in between, and the mask holds the wall layers only, so
    // the hit proves that the new layer counts at once.
    ASSERT_TRUE(world.Raycast({0, 1, 8}, {0, 0, -1}, hit, 4.0f, walls));
    EXPECT_EQ(NameOf(hit.body), "monster0");
    crowd[0]->SetLayer(kCrowd);
    Step();
    auto& moved = Add("moved", test::UnitBox(), {40, 0.5f, 45}, false, kWall);
    // The ray ends at z = 42, while the box's near face is at 44.5. This place lies outside the
    // floor and the scattered walls, so nothing else can be hit.
    EXPECT_FALSE(world.Raycast({40, 0.5f, 38}, {0, 0, 1}, 4.0f, walls));
    Step();
    // The wall has lain still through a step before it moves. Its near face is now at z = 40.5,
    // which is 2.5 from the ray's start, and no step follows before the query.
    MoveTo(moved, {40, 0.5f, 41});
    ASSERT_TRUE(world.Raycast({40, 0.5f, 38}, {0, 0, 1}, hit, 4.0f, walls));
    EXPECT_EQ(NameOf(hit.body), "moved");
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
}

}  // namespace
