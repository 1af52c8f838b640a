// Material and transform animators stepping in a world.
#include <gtest/gtest.h>

#include <memory>

#include "engine/model/mesh_renderer.h"
#include "engine/platform/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "foundation/decor/material_animators.h"
#include "foundation/decor/transform_animators.h"

using engine::GameObject;
using engine::Vec2;
using namespace game;

namespace {

// The world is a member, so it exists before a test body creates its first object. The expected
// values below count 60 steps to one second of world time.
struct AnimatorTest : ::testing::Test {
    engine::World world{{.clock = nullptr, .seed = 3}};

    // An object with a mesh renderer and its own shared material.
    GameObject& Rendered(const char* name) {
        // The tests go on using the returned reference after this local handle is gone, so the
        // handle does not keep the object alive.
        auto object = GameObject::Create(name);
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::MeshRenderer>();
        return *object;
    }
    // Reads the material through SharedMaterial, not OwnMaterial, so a test can tell whether an
    // animator wrote to the shared material or to the renderer's own one.
    static engine::Material& Shared(GameObject& object) {
        return *object.GetComponent<engine::MeshRenderer>()->SharedMaterial();
    }
};

TEST_F(AnimatorTest, MeshFadeRisesToItsMaximumInItsTimeAndRestartsWhenEnabled) {
    GameObject& object = Rendered("Ghost");
    auto& fade = object.AddComponent<MeshFade>();
    fade.FadeRenderer = engine::Ref<engine::MeshRenderer>(object.GetComponent<engine::MeshRenderer>());
    // The offset grows by 3 / 60 = 0.05 a step, so 60 steps add up to 3 only within float
    // rounding. The 61st step makes sure the maximum is reached.
    world.Run(61);
    engine::Material& own = object.GetComponent<engine::MeshRenderer>()->OwnMaterial();
    const float reached = own.GetFloat("_Offset");
    // Not an equality: the last step may carry the value a little past 3, and it then stays there.
    EXPECT_GE(reached, 3);
    world.Run(10);
    EXPECT_EQ(own.GetFloat("_Offset"), reached) << "stops once past the maximum";
    EXPECT_FALSE(Shared(object).HasFloat("_Offset")) << "the shared material is left alone";

    // No step runs between switching off and on and reading 0, so the reset has to happen in the
    // enabling itself and not in the next update.
    fade.SetEnabled(false);
    fade.SetEnabled(true);
    EXPECT_EQ(own.GetFloat("_Offset"), 0);
    world.Step();
    EXPECT_NEAR(own.GetFloat("_Offset"), 3.0f / 60, 1e-4f);
}

// The sheet has 4 columns and 2 rows, so a cell measures 0.25 x 0.5. The v offset counts from the
// bottom, which puts the top row at 0.5. Frame 5 is column 1 of the lower row, hence {0.25, 0}.
// Step 570 is 9.5 seconds: frame 9 wraps round the 8 frames to frame 1.
TEST_F(AnimatorTest, AniSpriteStepsThroughTheSheetLeftToRightThenDown) {
    GameObject& object = Rendered("Sheet");
    auto& sheet = object.AddComponent<AniSprite>();
    sheet.ColumnSize = 4;
    sheet.RowSize = 2;
    sheet.totalFrames = 8;
    sheet.framesPerSecond = 1;
    // One frame a second; each time falls inside a frame.
    const struct {
        int untilStep;
        int frame;
        Vec2 offset;
    } frames[] = {{30, 0, {0, 0.5f}}, {330, 5, {0.25f, 0}}, {450, 7, {0.75f, 0}}, {570, 1, {0.25f, 0.5f}}};
    // Run takes a number of further steps, while the table holds totals. The calls therefore run
    // 30, 300, 120 and 120 steps.
    int stepped = 0;
    for (const auto& f : frames) {
        world.Run(f.untilStep - stepped);
        stepped = f.untilStep;
        EXPECT_EQ(Shared(object).mainTextureOffset, f.offset) << "frame " << f.frame;
        EXPECT_EQ(Shared(object).mainTextureScale, (Vec2{0.25f, 0.5f}));
    }
}

TEST_F(AnimatorTest, AniSpriteResetsItsClockOnlyWithATimeLimitAndIgnoresAnEmptySheet) {
    GameObject& object = Rendered("Sheet");
    auto& sheet = object.AddComponent<AniSprite>();
    sheet.ColumnSize = 2;
    sheet.RowSize = 2;
    sheet.totalFrames = 4;
    sheet.framesPerSecond = 10;
    world.Step();
    // A limit of zero or below means no limit: Sprite still adds time to the clock, which passes
    // 100, and reports true.
    for (float limit : {-1.0f, 0.0f}) {
        sheet.totalTime = limit;
        sheet.myTime = 100;
        EXPECT_TRUE(sheet.Sprite()) << limit;
        EXPECT_GT(sheet.myTime, 100) << limit;
    }
    // The clock starts exactly on the limit, so the time added by this one call is enough to pass
    // it.
    sheet.totalTime = 1;
    sheet.myTime = 1;
    EXPECT_FALSE(sheet.Sprite()) << "past the limit: the clock restarts";
    EXPECT_EQ(sheet.myTime, 0);

    // With the limit taken away again, a false result below can come only from the field that was
    // set to zero.
    sheet.totalTime = 0;
    const Vec2 before = Shared(object).mainTextureOffset;
    // Pointers to members let one loop zero each field in turn. The other two are valid every time
    // because the end of the body restores all three.
    for (auto zero : {&AniSprite::ColumnSize, &AniSprite::RowSize, &AniSprite::totalFrames}) {
        sheet.*zero = 0;
        EXPECT_FALSE(sheet.Sprite());
        EXPECT_EQ(Shared(object).mainTextureOffset, before);
        sheet.ColumnSize = sheet.RowSize = 2;
        sheet.totalFrames = 4;
    }
}

TEST_F(AnimatorTest, VeskoUvAnimationTilesAndScrollsItsOwnMaterials) {
    GameObject& object = Rendered("River");
    auto& uv = object.AddComponent<VeskoUvAnimation>();
    engine::Material& own = object.GetComponent<engine::MeshRenderer>()->OwnMaterial();
    EXPECT_EQ(own.mainTextureScale, (Vec2{1, 1}));
    // 6 a second over 30 steps, half a second, gives an x offset of 3. The y axis keeps exactly
    // its start offset.
    uv.fScrollSpeedX = 6;
    uv.fStartOffsetY = 0.25f;
    world.Run(30);
    EXPECT_NEAR(own.mainTextureOffset.x, 3, 1e-3f) << "speed x frame time";
    EXPECT_EQ(own.mainTextureOffset.y, 0.25f);

    // The offset is compared exactly before and after, so even a tiny drift during the five steps
    // would fail.
    uv.fDurationTime = -1;
    const Vec2 held = own.mainTextureOffset;
    world.Run(5);
    EXPECT_EQ(own.mainTextureOffset, held) << "a negative duration never moves";

    uv.fDurationTime = 0;
    uv.SetIsEnable(false);
    world.Step();
    EXPECT_FALSE(uv.Enabled());
    uv.SetIsEnable(true);
    EXPECT_TRUE(uv.Enabled());
}

TEST_F(AnimatorTest, EasyUvAnimationAndRenderQueueWorkOnTheirRenderer) {
    GameObject& object = Rendered("Belt");
    // Over one second the offset becomes the speed itself. It is not wrapped into 0..1, so y reads
    // -1.
    object.AddComponent<EasyUVAnimation>().SetSpeed({0.5f, -1});
    object.AddComponent<TestRenderQ>().RenderQ = 3100;
    world.Run(60);  // the first step starts it and updates it
    engine::Material& own = object.GetComponent<engine::MeshRenderer>()->OwnMaterial();
    EXPECT_NEAR(own.mainTextureOffset.x, 0.5f, 1e-3f);
    EXPECT_NEAR(own.mainTextureOffset.y, -1, 1e-3f);
    // The queue is looked up on the shared material, while the scroll above is looked up on the
    // renderer's own one: the two components write to different places.
    EXPECT_EQ(Shared(object).renderQueue, 3100);
}

TEST_F(AnimatorTest, VeskoRotateOverLifetimeFollowsItsCurveFromTheTimeItWasEnabled) {
    auto object = GameObject::Create("Petal");
    auto& spin = object->AddComponent<VeskoRotateOverLifetime>();
    spin.rotateSpeed = {0, 90, 0};
    spin.time = 1;
    // 30 steps are half of the one second lifetime, so half of the 90 degrees is expected. The
    // next 60 bring the age to 1.5 seconds, past the end, where the angle stays at 90.
    world.Run(30);
    EXPECT_NEAR(object->Transform().LocalEulerAngles().y, 45, 1);
    world.Run(60);
    EXPECT_NEAR(object->Transform().LocalEulerAngles().y, 90, 0.5f) << "the curve holds its end";
}

TEST_F(AnimatorTest, ShadowProjectorBuildsItsLightCameraOnceAndFollowsTheMainCamera) {
    auto eye = GameObject::Create("Main");
    eye->SetTag("MainCamera");
    auto& main = eye->AddComponent<engine::Camera>();
    main.orthographicSize = 11;
    auto shadow = GameObject::Create("Shadow");
    auto& projector = shadow->AddComponent<engine::Projector>();
    auto& setup = shadow->AddComponent<ShadowProjector>();
    world.Step();
    ASSERT_TRUE(setup._lightCamera);
    // 512 is 1 << 9, so the light camera draws layer 9 alone.
    EXPECT_EQ(setup._lightCamera->cullingMask, 512);
    EXPECT_EQ(projector.SharedMaterial()->GetTexture("_ShadowTex"), setup._shadowTex);
    // The component moves its own object under the main camera, which is how the projector follows
    // it, and copies the camera's orthographic size.
    EXPECT_EQ(shadow->Transform().Parent(), &eye->Transform());
    EXPECT_EQ(projector.orthographicSize, 11);

    // A light camera set in the scene leaves the projector's texture as the scene set it.
    auto other = GameObject::Create("Other");
    auto& otherProjector = other->AddComponent<engine::Projector>();
    auto& given = GameObject::Create("Light")->AddComponent<engine::Camera>();
    auto& preset = other->AddComponent<ShadowProjector>();
    // The camera has to be assigned before the first step, because that step builds a light camera
    // and a shadow texture where none is set.
    preset._lightCamera = engine::Ref<engine::Camera>(&given);
    world.Step();
    EXPECT_FALSE(otherProjector.SharedMaterial()->GetTexture("_ShadowTex"));
    EXPECT_FALSE(preset._shadowTex);
}

}  // namespace
