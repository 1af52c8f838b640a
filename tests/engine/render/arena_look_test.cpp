// The meadow arena with a crowd from the real model and effect files: the picture that must
// stand beside the standard fight picture, within the frame's budget of triangles and calls.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/fx/fx_components.h"
#include "engine/fx/particle_effect.h"
#include "engine/model/floor_renderer.h"
#include "engine/model/model_renderer.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"

namespace engine::test_render {
namespace {

constexpr int kFrameTriangleBudget = 80000;
constexpr int kFrameDrawCallBudget = 40;
// Mesh detail of the crowd and of the hero.
constexpr float kCrowdDetail = 1.0f;
constexpr float kHeroDetail = 1.6f;
// Facing the camera, which looks along +x.
constexpr float kFacingCameraYaw = -90;

class ArenaLook : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (!CreateComponent("Camera")) RegisterPlatformComponents();
        if (!CreateComponent("BoxCollider")) RegisterPhysicsComponents();
        if (!CreateComponent("FloorRenderer")) RegisterFloorComponents();
        if (!CreateComponent("ModelRenderer")) RegisterModelComponents();
        if (!CreateComponent("ParticleEffect")) RegisterFxComponents();
        world->Scenes().SetBuildList({"Arena_Meadow"});
        world->Scenes().SetBuilder(SceneFileBuilder(world->Get<Resources>()));
        world->Scenes().LoadScene("Arena_Meadow");
        world->Step();
    }

    ModelRenderer& AddModel(const char* path, Vec3 at, float yaw, ShadowKind shadow, float shadowRadius,
                            float detail) {
        Ref<GameObject> object = GameObject::Create(path);
        object->Transform().SetPosition(at);
        object->Transform().SetEulerAngles({0, yaw, 0});
        ModelRenderer& model = object->AddComponent<ModelRenderer>();
        model.SetDetail(detail);
        model.SetModelPath(path);
        model.Material().shadow = shadow;
        model.Material().shadowRadius = shadowRadius;
        return model;
    }

    GameObject& AddEffect(const char* path, Vec3 at) {
        Ref<GameObject> object = GameObject::Create(path);
        object->SetActive(false);
        object->Transform().SetPosition(at);
        object->AddComponent<ParticleEffect>().effect = path;
        object->SetActive(true);
        return *object;
    }

    // The fight's head-up display, as the game builds it: its layout on a screen canvas.
    void AddHud() {
        RegisterUiComponents();
        Ref<GameObject> canvas = GameObject::Create("Hud");
        canvas->AddComponent<RectTransform>();
        // By name: the interface's and the physics' RaycastHit cannot both be included here.
        hud = dynamic_cast<const CanvasDrawable*>(&canvas->AddComponent(CreateComponent("Canvas")));
        const Layout* layout = world->Get<Resources>().Load<Layout>("UI/Layouts/Hud");
        ASSERT_TRUE(layout);
        ASSERT_TRUE(layout->Instantiate(&canvas->Transform()));
    }

    const CanvasDrawable* hud = nullptr;
};

TEST_F(ArenaLook, CrowdedFightStaysWithinTheFrameBudget) {
    const char* monsters[] = {"Models/Gloop", "Models/Gourdo", "Models/Tusker", "Models/Peeper",
                              "Models/Rattler"};
    for (int i = 0; i < 60; ++i) {
        const float angle = float(i) * 2.39996f, radius = 4.0f + float(i % 15) * 0.95f;
        const Vec3 at{std::cos(angle) * radius * 1.3f - 2, 0, std::sin(angle) * radius * 0.55f};
        AddModel(monsters[i % 5], at, kFacingCameraYaw + float(i % 7) * 12 - 36, ShadowKind::Blob, 0.7f,
                 kCrowdDetail);
    }
    // The hero shows through what covers it, as its body's template says.
    ModelRenderer& hero =
        AddModel("Models/Squire", {0, 0, 0}, kFacingCameraYaw, ShadowKind::Blob, 0.8f, kHeroDetail);
    hero.Material().xray = true;
    AddModel("Models/CinderKing", {9, 0, 3}, kFacingCameraYaw, ShadowKind::Blob, 2.2f, kCrowdDetail);
    for (int i = 0; i < 3; ++i) {
        const float angle = float(i) * 2.0944f;
        AddModel("Models/Sword", {std::cos(angle) * 3, 1, std::sin(angle) * 3}, float(i) * 120,
                 ShadowKind::None, 0, kCrowdDetail);
    }
    AddEffect("Effects/Samples/BladeTrail", {0, 1, 3});
    AddEffect("Effects/Samples/StunStars", {-3, 1.5f, 2});
    AddEffect("Effects/Samples/Warning", {3, 0.05f, -7.5f});
    AddHud();
    world->Run(20);
    renderer->Settings().msaaSamples = 4;
    const Image image = Draw(540, 960);
    Keep(image, "arena_fight");
    EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 2) << "the fixed scenery and the bottom edge";
    // A steady frame: the arena comes from its cache.
    Draw(540, 960);
    const FrameStats& stats = renderer->LastFrame();
    EXPECT_EQ(stats.sceneryRedraws, 0);
    EXPECT_EQ(stats.uploads, 0) << "a steady frame sends no textures or meshes";
    std::printf("frame: %d draw calls, %d triangles\n", stats.drawCalls, stats.triangles);
    EXPECT_LE(stats.triangles, kFrameTriangleBudget);
    EXPECT_LE(stats.drawCalls, kFrameDrawCallBudget);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->DrawUi().commands.size(), 1u) << "the head-up display draws in one call";
    EXPECT_TRUE(stats.msaaOn);
    // The floor fills the screen: no letterbox or clear colour in the middle of the field.
    const Color field = At(image, 270, 700);
    EXPECT_GT(field.g, field.b);
}

TEST_F(ArenaLook, AScrollStepKeepsTheCachedScenery) {
    // Cached scenery differs from scenery drawn live by its filtering: a scroll adds nothing to it.
    const Image still = Draw(270, 480);
    renderer->Settings().cacheScenery = false;
    const double cachedStill = MeanDifference(still, Draw(270, 480));
    renderer->Settings().cacheScenery = true;
    Draw(270, 480);
    // A scroll step carries the bottom edge along with the camera, which both follow the
    // level's start point; 3 units a second, a frame at a time.
    GameObject* edge = GameObject::Find("BottomEdge");
    GameObject* camera = GameObject::Find("Main Camera");
    ASSERT_TRUE(edge && camera);
    const Vec3 step{-0.05f, 0, 0};
    Image scrolled;
    for (int i = 0; i < 20; ++i) {
        edge->Transform().SetPosition(edge->Transform().Position() + step);
        camera->Transform().SetPosition(camera->Transform().Position() + step);
        scrolled = Draw(270, 480);
        EXPECT_EQ(renderer->LastFrame().sceneryRedraws, 0) << "frame " << i;
    }
    Keep(scrolled, "arena_scroll");
    renderer->Settings().cacheScenery = false;
    EXPECT_LT(MeanDifference(scrolled, Draw(270, 480)), cachedStill + 0.5) << "as drawn live";
}

// A leaping monster's mark floats a unit above the floor, at the height its skill gives it;
// still a mark on the ground, it must not hide the hero standing in it.
TEST_F(ArenaLook, AMarkAboveTheFloorLiesUnderTheHeroStandingInIt) {
    ModelRenderer& hero =
        AddModel("Models/Squire", {0, 0, 0}, kFacingCameraYaw, ShadowKind::Blob, 0.8f, kHeroDetail);
    hero.Material().xray = true;
    world->Run(2);
    const Image plain = Draw(540, 960);
    AddEffect("Effects/Fighters/LeapMark", {0, 1, 0});
    world->Run(40);
    const Image marked = Draw(540, 960);
    Keep(marked, "arena_mark_under_hero");
    GameObject* cameraObject = GameObject::Find("Main Camera");
    ASSERT_TRUE(cameraObject);
    const Camera* camera = cameraObject->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    // The hero's belt, below the mark's height, and the floor beside the hero in the mark.
    for (const Vec3 body : {Vec3{0, 0.6f, 0}, Vec3{0, 0.7f, 0}}) {
        const Color before = Seen(plain, *camera, body), after = Seen(marked, *camera, body);
        EXPECT_NEAR(after.r, before.r, 0.08f) << body.y;
        EXPECT_NEAR(after.g, before.g, 0.08f) << body.y;
        EXPECT_NEAR(after.b, before.b, 0.08f) << body.y;
    }
    const Color floor = Seen(marked, *camera, {0, 0, 2.2f});
    EXPECT_GT(floor.r, floor.g + 0.2f) << "the mark shows around the hero";
}

// The hero short of the tutorial's ring stands over its near side, as the steep camera sees
// the figure rise over the ground behind its feet: the ring shows through the hero, so that
// the hero does not look in it, and through the hero alone.
TEST_F(ArenaLook, TheRingShowsThroughTheHeroStandingShortOfIt) {
    // The spot that counts, up the screen from the hero's feet and beyond the distance that
    // counts; the ring is drawn further up the screen than the spot.
    constexpr float kRingAhead = 1.6f;
    constexpr float kDrawnUp = 0.8f;
    // The middle of the ring's gold band, from its centre.
    constexpr float kBandRadius = 1.15f;
    ModelRenderer& hero =
        AddModel("Models/Squire", {0, 0, 0}, kFacingCameraYaw, ShadowKind::Blob, 0.8f, kHeroDetail);
    GameObject* cameraObject = GameObject::Find("Main Camera");
    ASSERT_TRUE(cameraObject);
    const Camera* camera = cameraObject->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    const Vec3 nearSide{kRingAhead + kDrawnUp - kBandRadius, 0, 0};
    const auto gold = [](Color c) { return c.r + c.g * 0.5f - c.b * 1.5f; };
    for (const bool xray : {true, false}) {
        hero.Material().xray = xray;
        world->Run(2);
        const Image plain = Draw(540, 960);
        GameObject& marker = AddEffect("Effects/Fighters/GuideMarker", {kRingAhead, 0, 0});
        world->Run(20);
        const Image marked = Draw(540, 960);
        if (xray) Keep(marked, "arena_ring_through_hero");
        const Color before = Seen(plain, *camera, nearSide), after = Seen(marked, *camera, nearSide);
        if (xray)
            EXPECT_GT(gold(after), gold(before) + 0.25f) << "the band shows through the hero";
        else
            EXPECT_NEAR(gold(after), gold(before), 0.05f) << "a body that does not show through covers it";
        Destroy(marker);
        world->Step();
    }
}

}  // namespace
}  // namespace engine::test_render
