// The meadow arena's scene file: it loads whole, its camera fills the portrait screen with
// floor, and its walls close the field on every side a fighter could leave by.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/model/floor_renderer.h"
#include "engine/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"

using namespace engine;

namespace {

constexpr int kAirWallLayer = 10;
constexpr int kWallLayer = 16;
constexpr int kGroundLayer = 18;

class ArenaSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!CreateComponent("Camera")) RegisterPlatformComponents();
        if (!CreateComponent("BoxCollider")) RegisterPhysicsComponents();
        if (!CreateComponent("FloorRenderer")) RegisterFloorComponents();
        if (!CreateComponent("ModelRenderer")) RegisterModelComponents();
        world.Scenes().SetBuildList({"Arena_Meadow"});
        world.Scenes().SetBuilder(SceneFileBuilder(world.Get<Resources>()));
        world.Scenes().LoadScene("Arena_Meadow");
        world.Step();
    }

    // Where the ray through a screen point meets the ground plane.
    static Vec3 GroundUnder(const Camera& camera, Vec2 screen) {
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y, 0});
        const float t = -ray.origin.y / ray.direction.y;
        return ray.origin + ray.direction * t;
    }

    // The layer of the first collider that a ray along the ground from the start meets.
    int FirstBlockerLayer(Vec3 direction, float& distance) {
        RaycastHit hit;
        const uint32_t blockers = (1u << kWallLayer) | (1u << kAirWallLayer);
        if (!PhysicsWorld::Of(world).Raycast({0, 1, 0}, direction, hit, 100, blockers)) return -1;
        distance = hit.distance;
        return hit.collider->GameObject().Layer();
    }

    World world;
};

}  // namespace

TEST_F(ArenaSceneTest, CameraLooksDownSteeplyAtTheStart) {
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 17.44f);
    const Vec3 forward = camera->Transform().Forward();
    EXPECT_NEAR(std::asin(-forward.y) * 180 / 3.14159265f, 60, 0.01);
    // The screen's centre is the start, at the origin.
    const Vec3 centre = GroundUnder(*camera, {float(kScreenWidth) * 0.5f, float(kScreenHeight) * 0.5f});
    EXPECT_NEAR(centre.x, 0, 0.01);
    EXPECT_NEAR(centre.z, 0, 0.01);
}

TEST_F(ArenaSceneTest, FloorIsLitAsItsOwnColour) {
    // The toon light's direction in camera space; where it meets a normal at 0.5 the lit tone
    // is the colour itself, with no highlight band.
    const Vec3 light = Vec3(-0.44f, 0.64f, 0.63f).Normalized();
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const Vec3 normal = camera->WorldToCameraMatrix().MultiplyVector(kFloorLightNormal).Normalized();
    EXPECT_NEAR(Dot(normal, light), 0.5f, 0.02f);
}

TEST_F(ArenaSceneTest, FloorFillsTheScreen) {
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    GameObject* floorObject = GameObject::Find("Floor");
    ASSERT_NE(floorObject, nullptr);
    auto* floor = floorObject->GetComponent<FloorRenderer>();
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(floor->FloorMesh(), nullptr);
    EXPECT_EQ(floorObject->Layer(), kGroundLayer);
    const Bounds bounds = floor->FloorMesh()->bounds;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(float(kScreenWidth), 0), Vec2(0, float(kScreenHeight)),
                              Vec2(float(kScreenWidth), float(kScreenHeight))}) {
        const Vec3 ground = GroundUnder(*camera, corner);
        SCOPED_TRACE(testing::Message() << "screen corner " << corner.x << ", " << corner.y);
        EXPECT_GT(ground.x, bounds.Min().x);
        EXPECT_LT(ground.x, bounds.Max().x);
        EXPECT_GT(ground.z, bounds.Min().z);
        EXPECT_LT(ground.z, bounds.Max().z);
        // Fighters spawn and fall onto ground under every point of the screen.
        RaycastHit hit;
        EXPECT_TRUE(
            PhysicsWorld::Of(world).Raycast(ground + Vec3(0, 5, 0), {0, -1, 0}, hit, 10, 1u << kGroundLayer));
        EXPECT_NEAR(hit.point.y, 0, 1e-3);
    }
}

TEST_F(ArenaSceneTest, WallsCloseTheFieldOnScreen) {
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const struct {
        const char* name;
        Vec3 direction;
        int layer;
    } sides[] = {
        {"top, through the gate", {1, 0, 0}, kWallLayer},
        {"left", {0, 0, 1}, kWallLayer},
        {"right", {0, 0, -1}, kWallLayer},
        // The bottom edge's wall, above the controls, before the air wall along the screen's foot.
        {"bottom", {-1, 0, 0}, kWallLayer},
        {"top left", Vec3(1, 0, 0.6f).Normalized(), kWallLayer},
        {"bottom right", Vec3(-1, 0, -0.3f).Normalized(), kWallLayer},
    };
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        float distance = 0;
        EXPECT_EQ(FirstBlockerLayer(side.direction, distance), side.layer);
        // The blocker stands on screen, so nothing walks out of view.
        const Vec3 screen = camera->WorldToScreenPoint(Vec3(0, 1, 0) + side.direction * distance);
        EXPECT_GE(screen.x, 0);
        EXPECT_LE(screen.x, float(kScreenWidth));
        EXPECT_GE(screen.y, 0);
        EXPECT_LE(screen.y, float(kScreenHeight));
    }
}

TEST_F(ArenaSceneTest, PropsAreStillScenery) {
    GameObject* props = GameObject::Find("Props");
    ASSERT_NE(props, nullptr);
    std::vector<ModelRenderer*> models;
    props->GetComponentsInChildren(models);
    EXPECT_GT(models.size(), 60u) << "walls, torches and trees crowd the edge";
    for (const ModelRenderer* model : models) {
        SCOPED_TRACE(model->ModelPath());
        EXPECT_NE(model->Model(), nullptr);
        EXPECT_TRUE(model->DrawStatic());
    }
}
