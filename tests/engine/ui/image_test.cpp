/*
 * Checks what UiImage and RawImage draw, first as geometry and then as pixels. The geometry tests
 * step a world, take the canvas's draw list and measure it directly or through Paint, which turns
 * it into quads and a total area. The pixel tests send draw lists through RasterizeDrawList and
 * compare the pictures byte by byte. Expected positions follow from the 1080 x 1920 screen, with
 * each element centred on (540, 960).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/gfx/texture.h"
#include "engine/ui/draw_list_raster.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// A 100 x 50 sprite with borders 20 (left), 10 (bottom), 30 (right), 15 (top).
std::unique_ptr<Sprite> MakeSprite(Vec4 border = {20, 10, 30, 15}) {
    // The borders differ on all four sides, so a mix-up of two sides shows in the sizes of the
    // quads.
    auto texture = std::make_shared<Texture>(engine::Image(100, 50));
    return std::make_unique<Sprite>(texture, Rect{0, 0, 100, 50}, border, 1.0f);
}

struct Painted {
    std::vector<Rect> quads;  // screen rectangles of the quads, in order
    // Overlaps count twice, so a total equal to the rectangle's area speaks against both gaps and
    // doubled pieces.
    float area = 0;           // of every triangle
};

// Measures a draw list without painting it. Area comes from the index triples and holds for any
// shape, while quads are read straight from the vertices and mean something only where the image
// was built of rectangles.
Painted Paint(const DrawList& list) {
    Painted out;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const Vec2 a = list.vertices[list.indices[i]].position,
                   b = list.vertices[list.indices[i + 1]].position,
                   c = list.vertices[list.indices[i + 2]].position;
        out.area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    // Takes each run of four vertices as one quad with its lower-left corner first and its
    // upper-right corner third.
    for (size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
        const Vec2 lo = list.vertices[i].position, hi = list.vertices[i + 2].position;
        out.quads.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    return out;
}

}  // namespace

TEST(UiImage, EachKindFillsItsRectangleAsItShould) {
    // The image is 400 x 200 with its lower-left corner at (340, 860).
    const struct {
        const char* name;
        ImageType type;
        FillMethod method;
        float amount;
        int origin;
        bool preserveAspect;
        // 0 means the number is not checked: radial fills are not built from rectangles, so only
        // their area is compared.
        size_t quads;
        // In square pixels. The whole image has 400 x 200 = 80000, so a quarter fill has 20000.
        // The tiled row repeats the whole 100 x 50 sprite, 4 across and 4 up.
        float area;
    } cases[] = {
        {"simple", ImageType::Simple, FillMethod::Horizontal, 1, 0, false, 1, 80000},
        {"sliced", ImageType::Sliced, FillMethod::Horizontal, 1, 0, false, 9, 80000},
        {"tiled: 4 x 4", ImageType::Tiled, FillMethod::Horizontal, 1, 0, false, 16, 80000},
        // A sliced sprite fills by shortening: nine pieces over the filled part.
        {"filled a quarter from the left", ImageType::Filled, FillMethod::Horizontal, 0.25f, 0, false, 9,
         20000},
        {"filled half from the top", ImageType::Filled, FillMethod::Vertical, 0.5f, 1, false, 9, 40000},
        {"radial half", ImageType::Filled, FillMethod::Radial360, 0.5f, 0, false, 0, 40000},
        {"radial whole", ImageType::Filled, FillMethod::Radial360, 1, 2, false, 0, 80000},
        {"radial none", ImageType::Filled, FillMethod::Radial360, 0, 0, false, 0, 0},
    };
    const auto sprite = MakeSprite();
    for (const auto& c : cases) {
        // A new world for each row, so that the canvas holds one image and nothing from the row
        // before.
        test::UiWorld ui;
        auto& rect = ui.Panel("Image", {0, 0}, {400, 200});
        UiImage& image = *rect.GameObject().GetComponent<UiImage>();
        image.SetSprite(sprite.get());
        image.SetType(c.type);
        image.SetFillMethod(c.method);
        image.SetFillAmount(c.amount);
        image.SetFillOrigin(c.origin);
        image.SetPreserveAspect(c.preserveAspect);
        ui.Step();
        const Painted painted = Paint(ui.canvas->DrawUi());
        if (c.quads > 0) {
            EXPECT_EQ(painted.quads.size(), c.quads) << c.name;
        }
        EXPECT_NEAR(painted.area, c.area, 1) << c.name;
    }
}

TEST(UiImage, SlicedCornersKeepTheirSizeAndShrinkTogetherWhenTooBig) {
    const auto sprite = MakeSprite();
    test::UiWorld ui;
    auto& rect = ui.Panel("Image", {0, 0}, {400, 200});
    UiImage& image = *rect.GameObject().GetComponent<UiImage>();
    image.SetSprite(sprite.get());
    image.SetType(ImageType::Sliced);
    ui.Step();
    Painted painted = Paint(ui.canvas->DrawUi());
    EXPECT_EQ(painted.quads.front(), (Rect{340, 860, 20, 10})) << "lower-left corner";
    // The image ends at 340 + 400 = 740 and 860 + 200 = 1060; its last piece reaches back from
    // there by the right and top borders. First and last therefore also fix the order of the
    // pieces, from lower left to upper right.
    EXPECT_EQ(painted.quads.back(), (Rect{740 - 30, 1060 - 15, 30, 15})) << "upper-right corner";

    // Both side borders shrink by the same factor, 25 / 50: the left goes from 20 to 10 and the
    // right from 30 to 15.
    rect.SetSizeDelta({25, 200});  // narrower than the 50 px of side borders
    ui.Step();
    painted = Paint(ui.canvas->DrawUi());
    // The middle column has no width left, so the row holds the two corners only.
    EXPECT_NEAR(painted.quads[0].width, 10, 1e-3f);
    // The second quad is the right corner, because the empty middle piece is left out instead of
    // drawn with no width.
    EXPECT_NEAR(painted.quads[1].width, 15, 1e-3f);
    EXPECT_NEAR(painted.area, 25 * 200, 1);
}

TEST(UiImage, ASlicedBarFillsByShorteningAndKeepsItsEnds) {
    const auto sprite = MakeSprite({20, 0, 20, 0});
    // Borders on the left and right only, as for a bar with round ends.
    test::UiWorld ui;
    auto& rect = ui.Panel("Bar", {0, 0}, {400, 40});
    UiImage& image = *rect.GameObject().GetComponent<UiImage>();
    image.SetSprite(sprite.get());
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.5f);
    ui.Step();
    const Painted painted = Paint(ui.canvas->DrawUi());
    // Searches all quads for the furthest right edge, so the check does not rely on their order.
    const float right =
        std::max_element(painted.quads.begin(), painted.quads.end(),
                         [](const Rect& a, const Rect& b) { return a.x + a.width < b.x + b.width; })
            ->Max()
            .x;
    // Half of the 400 width is 200, counted from the left edge at 340.
    EXPECT_NEAR(right, 340 + 200, 1e-3f);
    EXPECT_NEAR(painted.quads.back().width, 20, 1e-3f) << "the round end is drawn whole";
}

TEST(UiImage, PreservedAspectFitsTheSpriteInsideAndCentresIt) {
    const auto sprite = MakeSprite();
    test::UiWorld ui;
    auto& rect = ui.Panel("Icon", {0, 0}, {400, 400});
    UiImage& image = *rect.GameObject().GetComponent<UiImage>();
    image.SetSprite(sprite.get());
    image.SetPreserveAspect(true);
    ui.Step();
    // The sprite is twice as wide as high, so in a 400 x 400 box it takes the full width and a
    // height of 200; centring leaves 100 free below and above, which puts its bottom at 760 + 100
    // = 860.
    EXPECT_EQ(Paint(ui.canvas->DrawUi()).quads, (std::vector<Rect>{{340, 860, 400, 200}}));
}

TEST(RawImage, ShowsTheChosenAreaOfItsTexture) {
    test::UiWorld ui;
    auto& rect = ui.Box("Preview", {0, 0}, {512, 384});
    RawImage& raw = rect.GameObject().AddComponent<RawImage>();
    auto target = std::make_shared<Texture>(Texture::RenderTarget(512, 384));
    raw.SetTexture(target);
    // Left, bottom, width and height as shares of the texture: the middle half across, from 0.25
    // to 0.75, and the full height.
    raw.SetUvRect({0.25f, 0, 0.5f, 1});
    ui.Step();
    const DrawList& list = ui.canvas->DrawUi();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, target.get());
    // v runs down the texture while the screen's y runs up, so the lower corner carries v = 1 and
    // the upper one v = 0.
    EXPECT_EQ(list.vertices[0].uv, (Vec2{0.25f, 1})) << "lower left";
    EXPECT_EQ(list.vertices[2].uv, (Vec2{0.75f, 0})) << "upper right";
}

namespace {

// A picture whose edges and corners all differ from each other and from its middle.
engine::Image Framed(int width, int height) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = uint8_t(x * 255 / (width - 1));
            p[1] = uint8_t(y * 255 / (height - 1));
            p[2] = (x == 0 || y == 0 || x == width - 1 || y == height - 1) ? 255 : 40;
            p[3] = 255;
        }
    return image;
}

// Draws one sprite in a world of its own and returns the picture by value, so nothing else can
// differ between two calls but the sprite, size and type.
engine::Image Drawn(const Sprite& sprite, Vec2 size, ImageType type) {
    test::UiWorld ui;
    auto& rect = ui.Panel("Image", {0, 0}, size);
    UiImage& image = *rect.GameObject().GetComponent<UiImage>();
    image.SetSprite(&sprite);
    image.SetType(type);
    ui.Step();
    // At half the reference size, so that filtering reads across texels at every edge.
    engine::Image picture(540, 960);
    test::RasterizeDrawList(ui.canvas->DrawUi(), picture);
    return picture;
}

}  // namespace

TEST(UiImage, APackedSpriteDrawsAsItWouldFromATextureOfItsOwn) {
    const Vec4 border{20, 10, 30, 15};
    const engine::Image picture = Framed(100, 50);
    auto own =
        std::make_unique<Sprite>(std::make_shared<Texture>(picture), Rect{0, 0, 100, 50}, border, 1.0f);
    // Bright neighbours on every side would bleed in without the gutters.
    SpriteAtlas atlas;
    engine::Image white(100, 50);
    white.Fill(Color::White());
    std::vector<std::unique_ptr<Sprite>> neighbours;
    neighbours.reserve(12);
    // Twelve white sprites go in before the picture and twelve after it, so that it is packed
    // among them.
    for (int i = 0; i < 12; ++i) neighbours.push_back(atlas.Add(white, {}, 1.0f));
    auto packed = atlas.Add(picture, border, 1.0f);
    for (int i = 0; i < 12; ++i) neighbours.push_back(atlas.Add(white, {}, 1.0f));
    // The comparison is worth something only if the picture shares its page with bright sprites
    // and does not start at the page's left or first row, where clamping at the border would do
    // the work of a gutter.
    ASSERT_EQ(&packed->SourceTexture(), &neighbours.back()->SourceTexture()) << "one page";
    ASSERT_GT(packed->PixelRect().x, 0.0f);
    ASSERT_GT(packed->PixelRect().y, 0.0f);

    const struct {
        const char* name;
        ImageType type;
        // Sizes that are no multiple of the 100 x 50 sprite. At 40 x 20 both pairs of borders, 20
        // + 30 and 10 + 15, are too big and must shrink.
        Vec2 size;
    } cases[] = {
        {"sliced, stretched", ImageType::Sliced, {430, 170}},
        {"sliced, shrunk", ImageType::Sliced, {40, 20}},
        {"simple", ImageType::Simple, {250, 90}},
        {"tiled", ImageType::Tiled, {260, 120}},
    };
    for (const auto& c : cases) {
        const engine::Image expected = Drawn(*own, c.size, c.type);
        const engine::Image got = Drawn(*packed, c.size, c.type);
        // The largest difference in any byte of the picture. One step is allowed, since the packed
        // sprite has other texture coordinates and the painter cuts fractions off when it stores a
        // byte.
        int worst = 0;
        for (size_t i = 0; i < expected.pixels.size(); ++i)
            worst = std::max(worst, std::abs(int(expected.pixels[i]) - int(got.pixels[i])));
        EXPECT_LE(worst, 1) << c.name;
    }
}

TEST(UiImage, AnOpaqueSlicedCentreHidesWhatLiesWhollyUnderItAndChangesNoPixel) {
    Sprite framed(std::make_shared<Texture>(Framed(100, 50)), Rect{0, 0, 100, 50}, {20, 10, 30, 15}, 1.0f);
    // Tells the image that the sprite's middle lets nothing through, which holds here: Framed sets
    // every alpha to 255.
    framed.SetOpaqueCentre(true);
    const struct {
        const char* name;
        Color tint;
        float turnDegrees;
        bool grey;
        // Whether the panel may remove what lies under it. Only the plain opaque row may; a tint
        // below full alpha, a turn or greying rules it out.
        bool hides;
    } cases[] = {
        {"opaque", Color::White(), 0, false, true},
        {"see-through", {1, 1, 1, 0.9f}, 0, false, false},
        {"turned", Color::White(), 10, false, false},
        {"grey", Color::White(), 0, true, false},
    };
    for (const auto& c : cases) {
        test::UiWorld ui;
        // Under the panel (600 x 400 round the centre): one wholly inside its middle, one across
        // its top edge; over it, one drawn after it.
        ui.Panel("Inside", {0, 0}, {100, 80}).GameObject().GetComponent<UiImage>()->SetColor({1, 0, 0, 1});
        // It spans 160 to 240 above the centre and the panel ends at 200, so half of it stays in
        // sight and it must be kept whole.
        ui.Panel("Across", {0, 200}, {100, 80}).GameObject().GetComponent<UiImage>()->SetColor({0, 1, 0, 1});
        RectTransform& panel = ui.Panel("Panel", {0, 0}, {600, 400});
        UiImage& image = *panel.GameObject().GetComponent<UiImage>();
        image.SetSprite(&framed);
        image.SetType(ImageType::Sliced);
        image.SetColor(c.tint);
        image.SetGrey(c.grey);
        panel.Transform().SetLocalRotation(Quat::Euler({0, 0, c.turnDegrees}));
        // It lies within the panel's middle as well but comes later in the list, so it must never
        // be removed.
        ui.Panel("Over", {0, 0}, {100, 80}).GameObject().GetComponent<UiImage>()->SetColor({0, 0, 1, 1});
        ui.Step();

        const DrawList& list = ui.canvas->DrawUi();
        // A copy keeps the vertices that the indices refer to, while VisibleParts replaces only
        // its index and command lists.
        DrawList visible = list;
        list.VisibleParts(visible.indices, visible.commands);
        // Six indices are the two triangles of one quad, so exactly "Inside" is dropped.
        EXPECT_EQ(list.indices.size() - visible.indices.size(), c.hides ? 6u : 0u) << c.name;
        engine::Image all(540, 960), shown(540, 960);
        test::RasterizeDrawList(list, all);
        test::RasterizeDrawList(visible, shown);
        // Full equality this time: the triangles that remain are unchanged, and an opaque centre
        // keeps nothing of the colour beneath it.
        EXPECT_EQ(all.pixels, shown.pixels) << c.name;
    }
}
