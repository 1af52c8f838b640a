// Model previews: where the holders stand, showing and removing models, the idle variants,
// switching the camera with the widget's visibility, and the texture's release; and a picture.
#include "foundation/fx/ui_model_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/gfx/texture.h"
#include "engine/model/model_renderer.h"
#include "engine/platform/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/transform.h"
#include "engine/setup/engine_setup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"
#include "foundation/foundation_components.h"

using game::UIModelRenderer;

namespace {

// A screen canvas drawn through a camera that sees its pixels, and a widget on it. The canvas
// stands at the screen's centre, and so does its camera, which takes in the canvas's plane.
struct Screen {
    // Needs a live world, so the tests that use it create theirs first.
    Screen() {
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        camera = &canvas->AddComponent<engine::Camera>();
        camera->orthographic = true;
        // Half the height of the view, which makes the screen 1920 units tall and matches the
        // centre (540, 960) used further down.
        camera->orthographicSize = 960;
        camera->nearClipPlane = -1;
        camera->farClipPlane = 1;
        // Mask 0 selects no object layer, and clearing nothing leaves what was drawn earlier in
        // place.
        camera->cullingMask = 0;
        camera->clearFlags = engine::CameraClear::Nothing;
        camera->depth = 10;
        widget = engine::GameObject::Create("Figure", &canvas->Transform());
        rect = &widget->AddComponent<engine::RectTransform>();
        // Both anchors sit at the centre, so an anchored position of (0, 0) is the middle of the
        // screen and the size does not follow the canvas.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    engine::Ref<engine::GameObject> canvas;
    engine::Camera* camera = nullptr;
    engine::Ref<engine::GameObject> widget;
    engine::RectTransform* rect = nullptr;
};

class UIModelRendererTest : public ::testing::Test {
protected:
    // The result is dropped: the call is there to have the interface system in the world before a
    // canvas is made.
    UIModelRendererTest() { world.Get<engine::UiSystem>(); }
    engine::World world;
};

TEST_F(UIModelRendererTest, EachHolderStandsInItsOwnPlaceFarAboveTheWorld) {
    Screen screen;
    UIModelRenderer* first = UIModelRenderer::Create(*screen.widget, 512, 384, 2, false);
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("Other", &screen.canvas->Transform());
    other->AddComponent<engine::RectTransform>();
    UIModelRenderer* second = UIModelRenderer::Create(*other, 600, 400, 1, false);
    // Holders stand 1000 units apart along x, so that one preview's camera does not take in its
    // neighbour's model.
    EXPECT_EQ(first->Transform().Position(), (engine::Vec3{0, 2000, 0}));
    EXPECT_EQ(second->Transform().Position(), (engine::Vec3{1000, 2000, 0}));

    ASSERT_TRUE(first->Texture());
    EXPECT_EQ(first->Texture()->Width(), 512);
    EXPECT_EQ(first->Texture()->Height(), 384);
    const auto* image = screen.widget->GetComponent<engine::RawImage>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Texture(), first->Texture().get());
    // The widget is sized to the texture times the scale argument: 512 × 2 by 384 × 2.
    EXPECT_EQ(screen.rect->Size(), (engine::Vec2{1024, 768}));

    engine::Camera* camera = first->Camera();
    ASSERT_TRUE(camera);
    // There are two switches: the camera component follows whether a model is set, its object
    // whether the widget is on screen. A preview draws only with both on, and a new one starts
    // with both off.
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(first->m_goCamera->ActiveSelf());
    // 32 is 1 << 5, layer 5 alone, the layer a shown model and its children are moved to.
    EXPECT_EQ(camera->cullingMask, 32);
    EXPECT_EQ(camera->depth, -2);
    EXPECT_EQ(camera->backgroundColor, engine::Color::Clear());
    EXPECT_EQ(camera->targetTexture, first->Texture());
}

TEST_F(UIModelRendererTest, AModelIsShownOnTheInterfaceLayerAndNoModelSwitchesTheCameraOff) {
    Screen screen;
    UIModelRenderer* preview = UIModelRenderer::Create(*screen.widget, 512, 384, 2, false);
    engine::Ref<engine::GameObject> hero = engine::GameObject::Create("Hero");
    engine::Ref<engine::GameObject> sword = engine::GameObject::Create("Sword", &hero->Transform());
    preview->SetModel(hero.TryGet(), 5, 1.3f, -0.1f, 5);
    EXPECT_EQ(hero->Transform().Parent(), &preview->Transform());
    EXPECT_EQ(hero->Transform().LocalScale(), (engine::Vec3{1.3f, 1.3f, 1.3f}));
    EXPECT_EQ(sword->Layer(), 5);
    EXPECT_TRUE(preview->Camera()->Enabled());
    // A size of 5 gives a half height of 2.5. The camera stands at that height plus the offset,
    // 2.5 − 0.1 = 2.4, so the model's feet come near the lower edge.
    EXPECT_FLOAT_EQ(preview->Camera()->orthographicSize, 2.5f);
    EXPECT_EQ(preview->Camera()->Transform().LocalPosition(), (engine::Vec3{0, 2.4f, 5}));

    // Setting no model switches the camera component off and destroys the one shown. The caller's
    // reference is empty at once, without a step, so a model handed over must not be used
    // afterwards.
    preview->SetModel(nullptr, 5, 1, 0, 5);
    EXPECT_FALSE(preview->Camera()->Enabled());
    EXPECT_FALSE(hero) << "the shown model is destroyed";

    engine::Ref<engine::GameObject> relic = engine::GameObject::Create("Relic");
    preview->SetModel(relic.TryGet(), 5, 1, -0.7f, 5);
    EXPECT_TRUE(preview->Camera()->Enabled());
    EXPECT_EQ(preview->Model(), relic.TryGet());
}

TEST_F(UIModelRendererTest, TheNextIdleVariantIsNeverTheOnePlaying) {
    Screen screen;
    UIModelRenderer* preview = UIModelRenderer::Create(*screen.widget, 512, 384, 2, false);
    preview->RandomIdel(1, 6);
    // Both ends belong to the range, so 1 to 6 gives six variants.
    ASSERT_EQ(preview->range, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 200; ++i) {
        const int before = preview->curIdel;
        preview->PlayIdel();
        EXPECT_NE(preview->curIdel, before);
        EXPECT_GE(preview->curIdel, 1);
        EXPECT_LE(preview->curIdel, 6);
    }
    EXPECT_FLOAT_EQ(preview->nextTime, 8) << "without an animator a variant lasts 8 s";
    // The frame counts the variant down and draws the next one when it is over.
    preview->nextTime = 0;
    const int before = preview->curIdel;
    // Two frames cannot draw twice: the first draw sets the time back to 8 s, so the variant
    // cannot return by chance to the old one.
    world.Run(2);
    EXPECT_NE(preview->curIdel, before);
}

TEST_F(UIModelRendererTest, TheCameraIsOnOnlyWhileSomeCornerOfTheWidgetIsOnScreen) {
    Screen screen;
    UIModelRenderer* preview = UIModelRenderer::Create(*screen.widget, 512, 384, 1, false);
    // The preview's own frames find the canvas camera and switch the camera object on; right after
    // Create it is still off.
    world.Run(3);
    EXPECT_EQ(preview->uiCamera.TryGet(), screen.camera);
    EXPECT_TRUE(preview->m_goCamera->ActiveSelf());

    screen.rect->SetAnchoredPosition({3000, 0});
    world.Run(2);
    EXPECT_FALSE(preview->m_goCamera->ActiveSelf());

    // One corner back on screen is enough.
    screen.rect->SetAnchoredPosition({-540 - 255, 0});
    // The widget is 512 wide, so its right edge lies at −795 + 256 = −539, one unit inside the
    // screen's left edge at −540.
    world.Run(2);
    EXPECT_TRUE(preview->m_goCamera->ActiveSelf());
}

// Without a camera on the canvas there is nothing to test visibility against, so the camera object
// stays off although the widget stands in the middle.
TEST_F(UIModelRendererTest, WithoutACanvasCameraThePreviewNeverSwitchesOn) {
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::Ref<engine::GameObject> widget = engine::GameObject::Create("Figure", &canvas->Transform());
    widget->AddComponent<engine::RectTransform>();
    UIModelRenderer* preview = UIModelRenderer::Create(*widget, 512, 384, 1, false);
    world.Run(3);
    EXPECT_FALSE(preview->uiCamera);
    EXPECT_FALSE(preview->m_goCamera->ActiveSelf());
}

TEST_F(UIModelRendererTest, DestroyingTheHolderReleasesItsTexture) {
    Screen screen;
    UIModelRenderer* preview = UIModelRenderer::Create(*screen.widget, 512, 384, 2, false);
    // A weak pointer does not keep the texture alive, so it expires only when preview, camera and
    // image have all let go of it.
    std::weak_ptr<engine::Texture> texture = preview->Texture();
    engine::Ref<engine::GameObject> holder = &preview->GameObject();
    engine::Destroy(*holder);
    world.Step();
    EXPECT_TRUE(texture.expired());
    // The widget outlives the holder, and its image must no longer point to the released texture.
    EXPECT_FALSE(screen.widget->GetComponent<engine::RawImage>()->Texture());
}

TEST_F(UIModelRendererTest, TheGradeIsAddedOnceWithItsFixedValues) {
    Screen screen;
    UIModelRenderer* preview = UIModelRenderer::Create(*screen.widget, 512, 384, 2, false);
    preview->SetBloom(0.7f, 0.75f, 0.25f, 1);
    // The second call finds the grade in place and adds no other. The numbers passed in do not
    // reach the grade; its values are fixed.
    preview->SetBloom(0, 0, 0, 0);
    std::vector<game::MobilePostProcessing*> grades;
    preview->m_goCamera->GetComponents(grades);
    ASSERT_EQ(grades.size(), 1u);
    EXPECT_FLOAT_EQ(grades[0]->Contrast, 0.33f);
    EXPECT_FLOAT_EQ(grades[0]->Brightness, -0.04f);
    EXPECT_FLOAT_EQ(grades[0]->Saturation, 0.09f);
    EXPECT_FLOAT_EQ(grades[0]->Exposure, -0.05f);
    EXPECT_FLOAT_EQ(grades[0]->Gamma, 0.04f);
    EXPECT_TRUE(grades[0]->ColorFilter);

    // The camera draws graded while its object is switched on.
    world.Run(3);
    ASSERT_TRUE(preview->m_goCamera->ActiveSelf());
    // Held by reference, so the last check sees the state after the widget has left the screen:
    // switching the camera object off also ends its grading.
    const engine::ColorGrade& grade = preview->Camera()->colorGrade;
    EXPECT_TRUE(grade.enabled);
    EXPECT_FLOAT_EQ(grade.contrast, 0.33f);
    EXPECT_FLOAT_EQ(grade.gamma, 0.04f);
    screen.rect->SetAnchoredPosition({5000, 0});
    world.Run(2);
    EXPECT_FALSE(grade.enabled);
}

// World points equal screen pixels here because the canvas stands at the screen's centre. A point
// exactly on the border, x = 0, counts as outside, and z = −2 lies in front of the near plane at
// −1.
TEST(UIModelRendererVisibility, APointIsInsideOnlyStrictlyWithinTheViewVolume) {
    engine::World world;
    world.Get<engine::UiSystem>();
    Screen screen;
    world.Step();
    const struct {
        const char* name;
        engine::Vec3 point;
        bool inside;
    } cases[] = {
        {"centre", {540, 960, 0}, true},
        {"near a corner", {1, 1, 0}, true},
        {"on the left edge", {0, 960, 0}, false},
        {"right of the screen", {1100, 960, 0}, false},
        {"before the near plane", {540, 960, -2}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIModelRenderer::IsVisible(*screen.camera, &c.point, 1), c.inside) << c.name;
}

// The squire in a window, drawn into its preview texture and shown by the window.
class UIModelRendererPicture : public engine::test_render::RenderTest {};

TEST_F(UIModelRendererPicture, TheSquireIsDrawnIntoItsWindow) {
    engine::RegisterEngineComponents();
    game::RegisterFoundationComponents();
    world->Get<engine::UiSystem>();
    Screen screen;
    screen.rect->SetAnchoredPosition({0, 200});
    UIModelRenderer* preview = UIModelRenderer::Create(*screen.widget, 512, 384, 2, false);
    preview->SetBloom(0.7f, 0.75f, 0.25f, 1);
    engine::Ref<engine::GameObject> squire = engine::GameObject::Create("Squire");
    squire->AddComponent<engine::ModelRenderer>().SetModelPath("Models/Squire");
    preview->SetModel(squire.TryGet(), 3, 1, -0.25f, 5);
    // As in the visibility test, a few frames pass before the camera object is on, and the preview
    // has to be on before the picture is drawn.
    world->Run(3);
    ASSERT_TRUE(preview->m_goCamera->ActiveSelf());

    // Half the screen's size in both directions, so screen units halve: the window of 1024 × 768,
    // raised by 200, covers x 14 to 526 and y 188 to 572 counted from the top.
    const engine::Image drawn = Draw(540, 960);
    Keep(drawn, "ui_model_renderer_squire");
    // Inside the window's rectangle the squire covers much; outside it nothing is drawn.
    int covered = 0, samples = 0;
    // The samples stay within the upper half of the window: 30 rows of 77 points make 2310, so
    // more than 115 must be opaque and not near black. The point (20, 900) checked last lies well
    // below the window.
    for (int y = 200; y < 380; y += 6)
        for (int x = 40; x < 500; x += 6) {
            ++samples;
            if (engine::test_render::At(drawn, x, y).a > 0.5f &&
                engine::test_render::At(drawn, x, y).r > 0.05f)
                ++covered;
        }
    EXPECT_GT(covered, samples / 20);
    EXPECT_LT(engine::test_render::At(drawn, 20, 900).r, 0.05f);
}

}  // namespace
