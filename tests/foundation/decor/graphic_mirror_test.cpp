// The interface mirror: how each kind of image is squeezed and mirrored, and the particle clip.
#include "foundation/decor/graphic_mirror.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/fx/particle_effect.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_setup.h"
#include "foundation/decor/particle_mask.h"

using engine::GameObject;
using engine::ImageType;
using engine::UiVertex;
using engine::Vec2;
using game::GraphicMirror;
using Mode = game::GraphicMirror::MirrorType;

namespace {

// The texture and the sprite rectangle are both 100 x 50. In the border, x is the left side and z
// the right. The image receives a raw pointer, so the caller has to hold the returned sprite for
// as long as the image is used.
std::unique_ptr<engine::Sprite> MakeSprite(engine::Vec4 border) {
    auto texture = std::make_shared<engine::Texture>(engine::Image(100, 50));
    return std::make_unique<engine::Sprite>(texture, engine::Rect{0, 0, 100, 50}, border, 1.0f);
}

UiVertex At(float x, float y, Vec2 uv = {}) { return {{x, y}, uv, 0xFFFFFFFF, 0}; }

// An image of 400 x 200 centred on its pivot: R = (-200, -100, 400, 200).
struct MirrorFixture : ::testing::Test {
    // Declared first, so the world is there when the constructor body creates its objects.
    engine::World world{{.clock = nullptr, .seed = 1}};
    engine::UiImage* image = nullptr;
    GraphicMirror* mirror = nullptr;

    MirrorFixture() {
        engine::RegisterUiComponents();
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        auto object = GameObject::Create("Image", &canvas->Transform());
        // With this size and a centred pivot the mirror lines are x = 0 and y = 0, which keeps the
        // expected positions easy to read.
        object->AddComponent<engine::RectTransform>().SetSizeDelta({400, 200});
        image = &object->AddComponent<engine::UiImage>();
        mirror = &object->AddComponent<GraphicMirror>();
    }

    // Two triangles without shared vertices, six in all: index 0 is the (x0, y0) corner and index
    // 1 is (x1, y0). Mirrored copies are appended behind the originals, so the copy of vertex 0
    // turns up at index 6, 12 or 18.
    std::vector<UiVertex> Quad(float x0, float y0, float x1, float y1) {
        return {At(x0, y0), At(x1, y0), At(x1, y1), At(x0, y0), At(x1, y1), At(x0, y1)};
    }
};

using GraphicMirrorTest = MirrorFixture;

TEST_F(GraphicMirrorTest, ASimpleImageInQuarterModeFillsFourQuarters) {
    mirror->SetMirrorType(Mode::Quarter);
    std::vector<UiVertex> mesh = Quad(-200, -100, 200, 100);
    mirror->ModifyMesh(*image, mesh);
    // The image is squeezed into the lower left quarter, then each axis doubles the list: 6
    // vertices become 12 and then 24.
    ASSERT_EQ(mesh.size(), 24u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_LE(mesh[i].position.x, 0) << i;
        EXPECT_LE(mesh[i].position.y, 0) << i;
    }
    // The horizontal copies lie right of the centre, the vertical ones above it.
    EXPECT_EQ(mesh[6].position, (Vec2{200, -100}));
    EXPECT_EQ(mesh[12].position, (Vec2{-200, 100}));
    // Vertex 18 is the vertical copy of vertex 6, which is itself the horizontal copy of vertex 0.
    // Both coordinates of (-200, -100) have therefore changed sign.
    EXPECT_EQ(mesh[18].position, (Vec2{200, 100}));
}

// One axis doubles the list once, to 12. The first copy, at index 6, differs from vertex 0 in the
// mirrored coordinate alone.
TEST_F(GraphicMirrorTest, HorizontalAndVerticalModesMirrorOneAxis) {
    const struct {
        Mode mode;
        Vec2 firstCopy;
    } cases[] = {{Mode::Horizontal, {200, -100}}, {Mode::Vertical, {-200, 100}}};
    for (const auto& c : cases) {
        mirror->SetMirrorType(c.mode);
        std::vector<UiVertex> mesh = Quad(-200, -100, 200, 100);
        mirror->ModifyMesh(*image, mesh);
        ASSERT_EQ(mesh.size(), 12u);
        EXPECT_EQ(mesh[6].position, c.firstCopy);
    }
}

TEST_F(GraphicMirrorTest, ASlicedImageWithAWideLeftBorderMeetsAtTheCentre) {
    // The left border of 300 is wider than the half width of 200, so the left part alone reaches
    // the centre and nothing is left for the right part.
    const auto sprite = MakeSprite({300, 0, 10, 0});
    image->SetSprite(sprite.get());
    image->SetType(ImageType::Sliced);
    // Borders 300 + 10 fit in 400; the left one exceeds half the width.
    std::vector<UiVertex> mesh = Quad(-200, -100, 0, 100);
    const std::vector<UiVertex> right = Quad(50, -100, 200, 100);
    mesh.insert(mesh.end(), right.begin(), right.end());
    mirror->ModifyMesh(*image, mesh);
    // The right quad is squeezed onto the centre line: degenerate, so it is dropped.
    ASSERT_EQ(mesh.size(), 12u);
    for (size_t i = 0; i < 6; ++i) EXPECT_LE(mesh[i].position.x, 0) << i;
    EXPECT_EQ(mesh[1].position.x, 0) << "x = 0 >= cx stays at cx";
}

TEST_F(GraphicMirrorTest, DroppingDegenerateTrianglesMovesTheLastOnesForward) {
    // The 10 unit borders lie left and right; those at the bottom and top are 0.
    const auto sprite = MakeSprite({10, 0, 10, 0});
    image->SetSprite(sprite.get());
    image->SetType(ImageType::Sliced);
    mirror->SetMirrorType(Mode::Vertical);
    // Vertical mode compares y with the bottom border (0): every y is squeezed, nothing collapses.
    std::vector<UiVertex> mesh = {At(-200, -100), At(-100, -100), At(-100, 100),  // kept
                                  At(0, 0),       At(0, 0),       At(10, 50),     // degenerate
                                  At(100, -100),  At(200, -100),  At(200, 100)};  // moves forward
    mirror->ModifyMesh(*image, mesh);
    // Nine vertices lose the degenerate triangle, which has two equal corners. Six remain, and the
    // vertical copy makes 12.
    ASSERT_EQ(mesh.size(), 12u);
    EXPECT_EQ(mesh[0].position, (Vec2{-200, -100}));
    // The gap is filled from the end instead of shifting everything down. That changes the order
    // of the triangles, and so the order in which they are drawn, whenever something is dropped.
    EXPECT_EQ(mesh[3].position, (Vec2{100, -100})) << "the last triangle took the dropped one's place";

    std::vector<UiVertex> clean = Quad(-200, -100, 200, 100);
    mirror->ModifyMesh(*image, clean);
    EXPECT_EQ(clean[1].position, (Vec2{200, -100})) << "no degenerate triangles: order kept";
}

TEST_F(GraphicMirrorTest, ATiledImageFlipsEverySecondColumn) {
    // No border, and the sprite is as wide as one column of the mesh below: 400 / 100 gives four
    // tiles.
    const auto sprite = MakeSprite({});
    image->SetSprite(sprite.get());
    image->SetType(ImageType::Tiled);
    const engine::Vec4 uv = sprite->Uv();
    std::vector<UiVertex> mesh;
    for (int column = 0; column < 4; ++column) {
        const float x0 = -200.0f + 100.0f * float(column);
        // One triangle stands for each column, so column n starts at vertex 3n, and its first
        // vertex lies on the left edge with the left u value.
        mesh.push_back(At(x0, -100, {uv.x, uv.y}));
        mesh.push_back(At(x0 + 100, -100, {uv.z, uv.y}));
        mesh.push_back(At(x0 + 100, -50, {uv.z, uv.w}));
    }
    mirror->ModifyMesh(*image, mesh);
    ASSERT_EQ(mesh.size(), 12u) << "no vertex added";
    EXPECT_EQ(mesh[0].uv.x, uv.x) << "the first column is never flipped";
    // A flip swaps the left and right u values, so the left edge of column 1 now shows the right
    // edge of the sprite. Positions and vertex count stay as they were, since the tiles already
    // cover the whole rectangle.
    EXPECT_EQ(mesh[3].uv.x, uv.z) << "the second column is";
    EXPECT_EQ(mesh[6].uv.x, uv.x);
    EXPECT_EQ(mesh[9].uv.x, uv.z);
}

// Two reasons to leave a mesh alone: a fill type that is not mirrored, in whichever mode, and a
// disabled component. Vertex 1 still at x = 200 shows that the mesh was not squeezed either.
TEST_F(GraphicMirrorTest, AFilledImageOrAnInactiveMirrorPassesUnchanged) {
    for (Mode mode : {Mode::Horizontal, Mode::Vertical, Mode::Quarter}) {
        image->SetType(ImageType::Filled);
        mirror->SetMirrorType(mode);
        std::vector<UiVertex> mesh = Quad(-200, -100, 200, 100);
        mirror->ModifyMesh(*image, mesh);
        EXPECT_EQ(mesh.size(), 6u);
        EXPECT_EQ(mesh[1].position, (Vec2{200, -100}));
    }
    // Back to a type that would be mirrored, so that the disabled state is the one thing left to
    // stop it.
    image->SetType(ImageType::Simple);
    mirror->SetEnabled(false);
    std::vector<UiVertex> mesh = Quad(-200, -100, 200, 100);
    mirror->ModifyMesh(*image, mesh);
    EXPECT_EQ(mesh.size(), 6u);
}

TEST_F(GraphicMirrorTest, TheCanvasDrawsTheMirroredMeshAndSetNativeSizeDoublesTheMirroredAxes) {
    world.Step();
    const size_t plain = 6;  // the image's two triangles
    auto* canvas = GameObject::Find("Canvas")->GetComponent<engine::Canvas>();
    // The mode has not been set here, and the default mirrors a single axis, so the 6 indices
    // become 12.
    EXPECT_EQ(canvas->DrawUi().indices.size(), plain * 2);

    const auto sprite = MakeSprite({});
    image->SetSprite(sprite.get());
    mirror->SetMirrorType(Mode::Quarter);
    mirror->SetNativeSize();
    // The 100 x 50 sprite fills one quarter, so the full rectangle needs twice the size on both
    // axes: 200 x 100.
    EXPECT_EQ(mirror->rectTransform()->Size(), (Vec2{200, 100}));
    world.Step();
    EXPECT_EQ(canvas->DrawUi().indices.size(), plain * 4);
}

TEST(ParticleMask, ClipsTheEffectsMaterialsToTheMaskAndFollowsTheScroll) {
    engine::World world{{.clock = nullptr, .seed = 1}};
    engine::RegisterUiComponents();
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto cell = GameObject::Create("Cell", &canvas->Transform());
    cell->AddComponent<engine::RectTransform>().SetSizeDelta({300, 200});
    auto fx = GameObject::Create("Sparkle", &cell->Transform());
    auto& effect = fx->AddComponent<engine::ParticleEffect>();
    auto scroll = GameObject::Create("Scroll", &canvas->Transform());
    scroll->AddComponent<engine::RectTransform>();
    auto& view = scroll->AddComponent<engine::ScrollRect>();
    auto& mask = cell->AddComponent<game::ParticleMask>();
    // Both the scroll view and the effect below the cell are in place before the first step, in
    // which the mask collects the materials.
    mask.scrollRect = engine::Ref<engine::ScrollRect>(&view);
    world.Step();
    ASSERT_EQ(mask.materials.size(), 1u);
    EXPECT_FALSE(effect.Material().HasFloat("_UseClipRect")) << "no mask: untouched";

    mask.maskRect = engine::Ref<engine::RectTransform>(cell->GetComponent<engine::RectTransform>());
    // Called directly, because the mask rectangle was assigned after the start and has not reached
    // the material yet.
    mask.setClip();
    EXPECT_EQ(effect.Material().GetFloat("_UseClipRect"), 1);
    const engine::Rect bounds = mask.maskRect->WorldRect();
    const engine::Vec4 clip = effect.Material().GetVector("_ClipRect");
    // The rectangle stores a corner and a size, whereas the clip vector holds the two opposite
    // corners: minimum x and y, then maximum x and y.
    EXPECT_EQ(clip, (engine::Vec4{bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height}));

    // A scroll moves the cell and pushes the new rectangle.
    cell->Transform().SetLocalPosition({0, 150, 0});
    // No step runs between the move and the check, so the listener on the scroll view has to
    // compute and write the new rectangle during this call.
    view.onValueChanged.Invoke({0, 0.5f});
    EXPECT_EQ(effect.Material().GetVector("_ClipRect").y, bounds.y + 150);
}

}  // namespace
