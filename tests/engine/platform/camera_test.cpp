/*
 * Checks how a camera maps between world, viewport and screen in both projections, and that its
 * matrices and rays agree with those mappings. Later tests cover which camera counts as the main
 * one and a view matrix set by hand. Each test constructs a World before it creates objects, and
 * the expected pixels assume a screen of 1080 by 1920. Screen y grows upward, and the z of a
 * screen or viewport point is the depth along the camera's forward axis.
 */
#include "engine/platform/camera.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/screen.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// The fight's camera: 20 units above the arena, looking straight down, screen up = world +z.
Camera& MakeTopDownCamera(float orthographicSize = 10.0f) {
    // The returned camera is used after this Ref is gone, so the object has to outlive it.
    Ref<GameObject> object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->Transform().SetPosition({0, 20, 0});
    // A pitch of 90 turns forward to world -y and up to world +z, which the expected points below
    // rely on.
    object->Transform().SetEulerAngles({90, 0, 0});
    Camera& camera = object->AddComponent<Camera>();
    camera.orthographicSize = orthographicSize;
    return camera;
}

}  // namespace

TEST(Camera, MapsTheWorldOntoThePortraitScreenWithNoWindow) {
    World world;
    Camera& camera = MakeTopDownCamera(10.0f);
    const Rect screen = world.Get<Screen>().Bounds();
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);

    // Half height 10 units, so half width 10 * 1080/1920 = 5.625 units.
    const struct {
        const char* name;
        Vec3 world;
        Vec3 screenPoint;
        std::optional<bool> onScreen;  // unset on an edge, where rounding may go either way
    } cases[] = {
        {"centre", {0, 0, 0}, {540, 960, 20}, true},
        {"screen up is world +z", {0, 0, 5}, {540, 1440, 20}, true},
        {"near the top", {0, 0, 9.9f}, {540, 1910.4f, 20}, true},
        {"right edge", {5.625f, 0, 0}, {1080, 960, 20}, std::nullopt},
        {"near the bottom left corner", {-5.6f, 0, -9.9f}, {2.4f, 9.6f, 20}, true},
        {"depth is along the view", {1, 7, 2}, {540 + 96, 960 + 192, 13}, true},
        {"beyond the left edge", {-6, 0, 0}, {540 - 576, 960, 20}, false},
        {"above the top", {0, 0, 10.5f}, {540, 1968, 20}, false},
    };
    for (const auto& c : cases) {
        const Vec3 got = camera.WorldToScreenPoint(c.world);
        ExpectNear(got, c.screenPoint, 0.01f, c.name);
        if (c.onScreen) {
            EXPECT_EQ(screen.Contains(got.XY()), *c.onScreen) << c.name;
        }
    }
}

// The camera is pitched, turned and rolled and draws to only part of the screen, so swapped axes
// or a forgotten rect offset would show up as a wrong point. The rect covers pixels 270 to 810
// across and 192 to 1728 up.
TEST(Camera, ScreenAndWorldPointsRoundTripInBothProjections) {
    World world;
    Ref<GameObject> object = GameObject::Create("Camera");
    object->Transform().SetPosition({3, 12, -4});
    object->Transform().SetEulerAngles({55, 30, 10});
    Camera& camera = object->AddComponent<Camera>();
    camera.rect = {0.25f, 0.1f, 0.5f, 0.8f};

    const Vec3 points[] = {{0, 0, 0}, {2, -1, 6}, {-7, 3, 1.5f}, {10, 0, 10}};
    for (bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const std::string mode = orthographic ? "orthographic" : "perspective";
        for (Vec3 p : points) {
            const Vec3 onScreen = camera.WorldToScreenPoint(p);
            // The way back works only because z carries the depth; x and y alone would name a
            // whole line of world points.
            ExpectNear(camera.ScreenToWorldPoint(onScreen), p, 1e-3f, mode + " screen round trip");
            const Vec3 viewport = camera.WorldToViewportPoint(p);
            ExpectNear(camera.ViewportToWorldPoint(viewport), p, 1e-3f, mode + " viewport round trip");
            // This compares pixels, whose values run into the hundreds and more, so rounding
            // leaves a larger absolute error than in the 0 to 1 viewport units.
            ExpectNear(camera.ViewportToScreenPoint(viewport), onScreen, 1e-2f, mode + " viewport to screen");
            EXPECT_NEAR(viewport.z, Dot(p - object->Transform().Position(), object->Transform().Forward()),
                        1e-3f)
                << mode << ": depth is the distance along the forward axis";
        }
    }
}

TEST(Camera, MatricesAgreeWithThePointMappings) {
    World world;
    Ref<GameObject> object = GameObject::Create("Camera");
    object->Transform().SetPosition({-2, 8, 5});
    object->Transform().SetEulerAngles({35, 200, 0});
    Camera& camera = object->AddComponent<Camera>();
    camera.nearClipPlane = 1.0f;
    camera.farClipPlane = 50.0f;

    const Vec3 points[] = {{0, 0, 0}, {3, 1, -2}, {-6, 2, -10}};
    for (bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Mat4 culling = camera.CullingMatrix();
        for (Vec3 p : points) {
            // The culling matrix takes a world point to clip space, and dividing by w gives -1 to
            // 1 across the view. The viewport runs from 0 to 1, hence the * 2 - 1 below: a
            // viewport x of 0.75 matches 0.5.
            const Vec4 clip = culling * Vec4{p.x, p.y, p.z, 1};
            const Vec3 viewport = camera.WorldToViewportPoint(p);
            EXPECT_NEAR(clip.x / clip.w, viewport.x * 2 - 1, 1e-4f) << orthographic;
            EXPECT_NEAR(clip.y / clip.w, viewport.y * 2 - 1, 1e-4f) << orthographic;
            const bool inDepth = viewport.z > camera.nearClipPlane && viewport.z < camera.farClipPlane;
            // Depth also runs from -1 at one clip plane to 1 at the other. The three points lie
            // about 8, 8 and 16 units ahead, between the planes at 1 and 50, so each has to fall
            // strictly inside.
            EXPECT_EQ(std::fabs(clip.z / clip.w) < 1.0f, inDepth) << orthographic;
            const Vec3 inCamera = camera.WorldToCameraMatrix().MultiplyPoint(p);
            EXPECT_NEAR(-inCamera.z, viewport.z, 1e-4f) << "camera space looks down -z";
        }
    }
}

TEST(Camera, AxesFollowTheTransform) {
    World world;
    // Turned a quarter about y after looking down: screen up becomes world +x.
    Ref<GameObject> object = GameObject::Create("Camera");
    object->Transform().SetPosition({0, 30, 0});
    object->Transform().SetEulerAngles({90, 90, 0});
    Camera& camera = object->AddComponent<Camera>();

    // The world origin lies straight below the camera, so it gives the centre of the view. A point
    // 2 units along +x may then differ from it only in screen y.
    const Vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    const Vec3 ahead = camera.WorldToScreenPoint({2, 0, 0});
    EXPECT_NEAR(ahead.x, centre.x, 1e-3f);
    EXPECT_GT(ahead.y, centre.y) << "world +x is screen up";
    // Right() is a direction, but as a point it lies one unit from the origin under the camera, so
    // it must appear level with the centre and to its right.
    const Vec3 right = camera.WorldToScreenPoint(object->Transform().Right());
    EXPECT_GT(right.x, centre.x);
    EXPECT_NEAR(right.y, centre.y, 1e-3f);
}

TEST(Camera, RaysLeaveTheNearPlaneThroughTheScreenPoint) {
    World world;
    Camera& camera = MakeTopDownCamera();
    camera.nearClipPlane = 0.5f;

    const Vec3 tap{810, 480, 0};
    Ray ray = camera.ScreenPointToRay(tap);
    ExpectNear(ray.direction, {0, -1, 0}, 1e-5f, "orthographic rays run along the view");
    // The z of 0.5 is the near plane's depth, so the ray must start on that plane and not at the
    // camera itself.
    ExpectNear(ray.origin, camera.ScreenToWorldPoint({tap.x, tap.y, 0.5f}), 1e-4f, "orthographic origin");
    // From the centre the tap is 270 pixels right and 480 down, at 96 pixels a unit: 2.8125 and
    // -5. The ray starts at y = 20 - 0.5, so 19.5 units bring it to the ground.
    ExpectNear(ray.GetPoint(19.5f), {2.8125f, 0, -5}, 1e-3f, "reaches the ground under the tap");

    camera.orthographic = false;
    ray = camera.ScreenPointToRay(tap);
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
    // The depth of 20 is an arbitrary choice. In perspective the same pixel at a greater depth
    // lies further out sideways, and the ray's start and this point must still line up with its
    // direction.
    const Vec3 deep = camera.ScreenToWorldPoint({tap.x, tap.y, 20});
    const Vec3 toDeep = (deep - ray.origin).Normalized();
    ExpectNear(toDeep, ray.direction, 1e-4f, "perspective rays pass through every depth of the point");
}

TEST(Camera, ViewportRectIsAPartOfTheScreen) {
    World world;
    Camera& camera = MakeTopDownCamera();
    camera.rect = {0.5f, 0, 0.5f, 1};
    const Rect pixels = camera.PixelRect();
    // The right half starts at 540 and is 540 wide, so its centre is at x = 540 + 270 = 810. The
    // aspect follows these pixels and not the whole screen.
    EXPECT_EQ(pixels, (Rect{540, 0, 540, 1920}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 1920.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {810, 960, 20}, 1e-3f, "centre of the right half");
    ExpectNear(camera.WorldToViewportPoint({0, 0, 10}), {0.5f, 1, 20}, 1e-4f, "top of the viewport");
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::Main(), nullptr);

    Ref<GameObject> preview = GameObject::Create("Preview Camera");
    preview->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is not the main one";

    Camera& first = MakeTopDownCamera();
    EXPECT_EQ(Camera::Main(), &first);

    Camera& second = MakeTopDownCamera();
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Enabling again puts the first camera behind the second, so the order is that of the latest
    // enabling and not of creation.
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &second) << "the one enabled earliest leads";

    second.GameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    first.GameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr) << "the tag is read at each call";
    // With the tag back, the first camera would be the main one again, so the null below can come
    // only from its destruction. The second is still inactive at that point.
    first.GameObject().SetTag("MainCamera");

    Destroy(first.GameObject());
    EXPECT_EQ(Camera::Main(), nullptr) << "a destroyed camera is gone at once";
    world.Step();
    second.GameObject().SetActive(true);
    EXPECT_EQ(Camera::Main(), &second);
}

TEST(Camera, AFixedViewMatrixOverridesTheTransformUntilReset) {
    engine::World world({.clock = nullptr, .seed = 1});
    auto object = engine::GameObject::Create("Mirror");
    object->Transform().SetPosition({0, 5, 0});
    auto& camera = object->AddComponent<engine::Camera>();
    // Kept from before the override, to compare with once the matrix has been reset.
    const engine::Mat4 follows = camera.WorldToCameraMatrix();
    engine::Mat4 fixed;
    // Only the y scale differs from a default matrix, so {0, 2, 0} becomes {0, -2, 0} and the
    // camera's height of 5 plays no part.
    fixed.At(1, 1) = -1;
    camera.SetWorldToCameraMatrix(fixed);
    EXPECT_TRUE(camera.HasCustomWorldToCameraMatrix());
    EXPECT_EQ(camera.WorldToCameraMatrix().MultiplyPoint({0, 2, 0}), (engine::Vec3{0, -2, 0}));
    // Culling has to use the fixed view too: the mirrored point through the projection alone must
    // equal the original point through both.
    EXPECT_EQ(camera.CullingMatrix().MultiplyPoint({0, 2, 0}),
              camera.ProjectionMatrix().MultiplyPoint({0, -2, 0}));
    camera.ResetWorldToCameraMatrix();
    EXPECT_EQ(camera.WorldToCameraMatrix().MultiplyPoint({0, 2, 0}), follows.MultiplyPoint({0, 2, 0}));

    auto other = engine::GameObject::Create("Copy");
    auto& copy = other->AddComponent<engine::Camera>();
    camera.orthographicSize = 17;
    camera.cullingMask = 16;
    camera.invertCulling = true;
    // The view was reset above, so the source has no fixed matrix when its settings are copied.
    copy.CopyFrom(camera);
    EXPECT_EQ(copy.orthographicSize, 17);
    EXPECT_EQ(copy.cullingMask, 16);
    EXPECT_TRUE(copy.invertCulling);
    EXPECT_FALSE(copy.HasCustomWorldToCameraMatrix());
}
