/*
 * Builds a small layout of model slots and checks what its ModelImage components show. A still
 * model asks the icon atlas for a picture, which stays pending until a frame draws it, and equal
 * requests share one sprite; a live model has a camera and a target texture of its own. SetUp
 * registers the components, reads the layout, puts it under a canvas and steps the world once, so
 * a test starts with icons and targets already made.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/gfx/sprite.h"
#include "engine/model/model_renderer.h"
#include "engine/render/icon_atlas.h"
#include "engine/render/model_image.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"

namespace engine::test_render {
namespace {

// Two sword slots, an axe slot and a live squire, as a layout writes them.
constexpr const char* kLayout = R"({
    "name": "Slots", "anchor": "stretch", "children": [
        {"name": "first", "anchor": "top-left", "pos": [40, -40], "size": [300, 300],
         "components": [{"type": "ModelImage", "model": "Models/Sword"}]},
        {"name": "second", "anchor": "top-left", "pos": [380, -40], "size": [200, 200],
         "components": [{"type": "ModelImage", "model": "Models/Sword"}]},
        {"name": "axe", "anchor": "top-left", "pos": [620, -40], "size": [200, 200],
         "components": [{"type": "ModelImage", "model": "Models/Axe", "roll": -40}]},
        {"name": "squire", "anchor": "bottom", "pos": [0, 200], "size": [600, 800],
         "components": [{"type": "ModelImage", "model": "Models/Squire", "live": true, "pitch": 60}]}
    ]})";

class ModelImageTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // CreateComponent gives null for a name that is not registered. Asking first keeps a group
        // from being registered again, since SetUp runs before every test.
        if (!CreateComponent("Image")) RegisterUiComponents();
        if (!CreateComponent("ModelImage")) RegisterRenderComponents();
        // Clones copy the stages' components by their names.
        if (!CreateComponent("ModelRenderer")) RegisterModelComponents();
        if (!CreateComponent("Animator")) RegisterAnimationComponents();
        if (!CreateComponent("Camera")) RegisterPlatformComponents();
        Resources& resources = world->Get<Resources>();
        layout_ = Layout::ReadResource({"UI/Layouts/Slots", "Slots.json", kLayout}, resources);
        ASSERT_TRUE(layout_);
        // Called for its effect: the interface system has to be in the world before the step
        // below.
        world->Get<UiSystem>();
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        root_ = layout_->Instantiate(&canvas->Transform());
        ASSERT_TRUE(root_);
        world->Step();
    }
    // The name must be one from kLayout and its node must carry a ModelImage, since the lookups
    // are dereferenced directly.
    ModelImage& Node(std::string_view name) const {
        return *root_->GetComponent<LayoutNames>()->Find(name)->GetComponent<ModelImage>();
    }
    // The pixel under a logical screen point, in a picture of a tenth of the screen.
    static Color Under(const Image& image, float x, float y) {
        return At(image, int(x / 10), image.height - 1 - int(y / 10));
    }

    std::unique_ptr<Layout> layout_;
    Ref<GameObject> root_;
};

TEST_F(ModelImageTest, SlotsShowTheirModelsIconAndTheSameModelSharesOne) {
    IconAtlas& atlas = world->Get<IconAtlas>();
    const ModelImage& first = Node("first");
    const UiImage* image = first.GetComponent<UiImage>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Sprite(), first.IconSprite());
    EXPECT_EQ(Node("second").IconSprite(), first.IconSprite()) << "one icon per model and view";
    EXPECT_NE(Node("axe").IconSprite(), first.IconSprite());
    EXPECT_EQ(&first.IconSprite()->SourceTexture(), atlas.Pages().front().get());
    EXPECT_EQ(atlas.PendingCount(), 2u) << "the sword once, the axe once";
    EXPECT_FALSE(Node("squire").IconSprite()) << "a live model is no icon";

    const Image drawn = Draw(108, 192);
    Keep(drawn, "model_images");
    EXPECT_EQ(atlas.PendingCount(), 0u);
    // The sword's blade runs up the middle of its slot; the slot's corner stays clear.
    const Color blade = Under(drawn, 190, 1700), corner = Under(drawn, 50, 1870);
    // The slot spans 40 to 340 across and 1580 to 1880 up, so x 190 is its middle and (50, 1870)
    // lies 10 units inside its top left corner.
    EXPECT_GT(blade.r + blade.g + blade.b, 1.5f) << "a light steel blade";
    EXPECT_LT(corner.r + corner.g + corner.b, 0.05f);
}

TEST_F(ModelImageTest, APosedIconTakesItsStatesPoseAndRestDoesNot) {
    IconAtlas& atlas = world->Get<IconAtlas>();
    // Empties the queue of the layout's own sword and axe, so that the next call returns just the
    // two pictures asked for below, in that order.
    atlas.TakePending();
    ModelImage& rest = root_->AddComponent<ModelImage>();
    rest.SetModelPath("Models/Squire");
    auto posedObject = GameObject::Create("posed", &root_->Transform());
    posedObject->AddComponent<RectTransform>();
    ModelImage& posed = posedObject->AddComponent<ModelImage>();
    posed.SetState("Die");
    posed.SetTime(0.3f);
    // The path comes last: without it the state and time ask for no picture, so this component
    // adds one and not one for each setting.
    posed.SetModelPath("Models/Squire");
    const std::vector<IconAtlas::Pending> pictures = atlas.TakePending();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(rest.IconSprite(), posed.IconSprite());
    // Three tenths into dying the body has swollen by a third; at rest it has not.
    const Mat4 restBody = pictures[0].bones[0], posedBody = pictures[1].bones[0];
    EXPECT_NEAR(restBody.At(1, 1), 1.0f, 1e-3f);
    EXPECT_GT(posedBody.At(1, 1), 1.2f);
}

TEST_F(ModelImageTest, ALiveModelIsDrawnLitIntoItsOwnTarget) {
    const ModelImage& squire = Node("squire");
    Camera* camera = squire.PreviewCamera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(camera->targetTexture);
    // The target has one texel for each logical unit of the node's 600 by 800.
    EXPECT_EQ(camera->targetTexture->Width(), 600);
    EXPECT_EQ(camera->targetTexture->Height(), 800);
    EXPECT_EQ(squire.GetComponent<RawImage>()->Texture(), camera->targetTexture.get());

    const Image drawn = Draw(108, 192);
    Keep(drawn, "model_image_live");
    // The squire fills much of its rectangle over the black screen, lit rather than seen
    // from inside as ink.
    int samples = 0, covered = 0, lit = 0;
    // The rectangle spans 240 to 840 across and 200 to 1000 up; the grid stays 20 units inside it
    // at one sample for each image pixel, 56 * 76 = 4256 in all.
    for (int y = 220; y < 980; y += 10)
        for (int x = 260; x < 820; x += 10) {
            const Color c = Under(drawn, float(x), float(y));
            ++samples;
            covered += c.r + c.g + c.b > 0.1f;
            // Ink cannot pass this: by the fixture's formula even white gives 0.26 + 0.21 + 0.31 =
            // 0.78.
            lit += c.r + c.g + c.b > 1.2f;
        }
    EXPECT_GT(covered, samples / 4);
    EXPECT_GT(lit, covered / 2);

    // A clone (a recycled cell) copies the stage; it keeps one of its own, not two.
    const ModelImage& copy =
        *Instantiate(squire.GameObject(), squire.Transform().Parent())->GetComponent<ModelImage>();
    world->Step();
    // The clone arrives with a copied stage and needs one with a camera of its own, so a leftover
    // would show as two children of that name.
    int stages = 0;
    for (const engine::Transform* child : copy.Transform().Children())
        stages += child->GameObject().Name() == "ModelStage";
    EXPECT_EQ(stages, 1);
    EXPECT_NE(copy.PreviewCamera(), squire.PreviewCamera());
}

}  // namespace
}  // namespace engine::test_render
