/*
 * Draws small interface lists through the shared renderer and checks the resulting pixels, along
 * with the renderer's draw call and upload counts. A test fills the list of a canvas registered
 * with the world, state first and then the rectangles that use it, renders, and samples points
 * given in logical units. Some tests also follow a texture as its pixels move between the CPU and
 * the renderer: drawing hands them over when keepPixels is off, and asking for Pixels brings them
 * back. The last test covers the ImGui overlay, which is fed by frames of its own.
 */
#include <gtest/gtest.h>

#include <imgui.h>

#include "engine/assets/resources.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/render/dev_overlay.h"
#include "engine/render/render_fixture.h"

namespace engine::test_render {
namespace {

// Packed with red in the lowest byte and alpha in the highest, so 0xFF0000FF is opaque red and
// 0xFFFF0000 opaque blue.
constexpr uint32_t kOpaqueRed = 0xFF0000FFu;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
const Rect kWholeScreen{0, 0, 1080, 1920};

// The interface is drawn over a black world at a tenth of the logical screen, so that a
// logical rectangle of 100 pixels covers 10.
class Interface : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        world->Get<DrawRegistry>().Add(canvas);
    }
    Image DrawTenth() { return Draw(108, 192); }
    // The pixel under a logical screen point.
    static Color Under(const Image& image, float x, float y) {
        // Logical y grows upwards while image rows count from the top, hence the flip: the point
        // (100, 100) is column 10 and row 192 - 1 - 10 = 181.
        return At(image, int(x / 10), image.height - 1 - int(y / 10));
    }
    Canvas canvas;
};

TEST_F(Interface, ImagesMultiplyTheTextureAndGreyTurnsThemToLuminance) {
    Image pixels(2, 1);
    pixels.Blit(Image(1, 1), 0, 0);
    const uint8_t left[] = {255, 0, 0, 255}, right[] = {0, 0, 128, 128};  // red; half-clear blue
    std::copy(left, left + 4, pixels.At(0, 0));
    std::copy(right, right + 4, pixels.At(1, 0));
    Texture texture(pixels);
    // Without filtering each texel covers a flat half of the 400-unit rectangle, so the samples at
    // x 100 and 300 read one texel each.
    texture.filter = TextureFilter::Nearest;
    canvas.list.SetState(&texture, UiShading::Image, false, kWholeScreen);
    canvas.list.AddRect({0, 0, 400, 200}, {0, 0, 1, 1}, kOpaqueWhite);
    canvas.list.SetState(&texture, UiShading::Image, true, kWholeScreen);
    canvas.list.AddRect({0, 1000, 400, 200}, {0, 0, 1, 1}, kOpaqueWhite);
    canvas.list.SetState(nullptr, UiShading::Image, false, kWholeScreen);
    canvas.list.AddRect({600, 0, 200, 200}, {0, 0, 1, 1}, 0x80008000u);  // half green, premultiplied
    const Image image = DrawTenth();
    Keep(image, "interface_images");

    const Color red = Under(image, 100, 100), blue = Under(image, 300, 100);
    EXPECT_GT(red.r, 0.95f);
    EXPECT_LT(red.g, 0.05f);
    EXPECT_LT(blue.r, 0.05f);
    // The colour is already multiplied by its alpha, so 128 / 255 arrives whole; multiplying again
    // would leave about 0.25.
    EXPECT_NEAR(blue.b, 0.5f, 0.03f) << "premultiplied half blue over black";
    const Color grey = Under(image, 100, 1100);
    // Pure red turns into its luma weight, 0.299, in red and green alike.
    EXPECT_NEAR(grey.r, 0.299f, 0.02f);
    EXPECT_NEAR(grey.g, grey.r, 0.01f);
    EXPECT_NEAR(Under(image, 700, 100).g, 0.5f, 0.03f) << "no texture is white";
}

// A page that nothing reads on the CPU is held by the renderer alone once drawn; what is copied
// in later is drawn too, and its pixels come back whole whenever asked for, and when the
// renderer that holds them ends.
TEST_F(Interface, APageKeptOnlyByTheRendererStillDrawsAndGivesItsPixelsBack) {
    Image pixels(2, 1);
    const uint8_t red[] = {255, 0, 0, 255}, blue[] = {0, 0, 255, 255}, green[] = {0, 255, 0, 255};
    std::copy(red, red + 4, pixels.At(0, 0));
    std::copy(blue, blue + 4, pixels.At(1, 0));
    Texture texture(pixels);
    texture.filter = TextureFilter::Nearest;
    // Lets the renderer become the sole holder of the pixels after the upload; Keeper tells who
    // holds them, and null means that the CPU does.
    texture.keepPixels = false;
    canvas.list.SetState(&texture, UiShading::Image, false, kWholeScreen);
    canvas.list.AddRect({0, 0, 400, 200}, {0, 0, 1, 1}, kOpaqueWhite);
    DrawTenth();
    ASSERT_NE(texture.Keeper(), nullptr) << "dropped once uploaded";

    Image dot(1, 1);
    std::copy(green, green + 4, dot.At(0, 0));
    // The pixels are with the renderer at this point, so the copy must reach its texture without
    // losing the red texel beside it.
    texture.CopyPixels(dot, 1, 0);
    const Image image = DrawTenth();
    EXPECT_GT(Under(image, 100, 100).r, 0.95f);
    EXPECT_GT(Under(image, 300, 100).g, 0.95f) << "the copied region is uploaded";
    EXPECT_NE(texture.Keeper(), nullptr);

    // Calling Pixels is what brings the pixels back, so this check also changes the texture's
    // state: Keeper is null afterwards. A failed width check leaves only the lambda, not the test.
    auto expectWhole = [&](const char* when) {
        const Image& back = texture.Pixels();
        ASSERT_EQ(back.width, 2) << when;
        EXPECT_TRUE(std::equal(red, red + 4, back.At(0, 0))) << when;
        EXPECT_TRUE(std::equal(green, green + 4, back.At(1, 0))) << when;
    };
    expectWhole("read back");
    EXPECT_EQ(texture.Keeper(), nullptr) << "on the CPU again until the next upload";

    // Another renderer draws it from the pixels read back, and gives them back as it ends.
    texture.CopyPixels(dot, 1, 0);
    std::string error;
    std::unique_ptr<Renderer> other = Renderer::Create({}, error);
    ASSERT_TRUE(other) << error;
    EXPECT_GT(Under(other->DrawToImage(*world, 108, 192), 300, 100).g, 0.95f);
    EXPECT_NE(texture.Keeper(), nullptr);
    // The second renderer is the only holder here, so it has to hand the pixels back before it
    // goes, or they would be lost.
    other.reset();
    EXPECT_EQ(texture.Keeper(), nullptr);
    expectWhole("after its renderer ended");
    EXPECT_GT(Under(DrawTenth(), 300, 100).g, 0.95f) << "drawn by the first renderer again";
}

// A glyph page of two channels draws as its four-channel twin (red and green the same, blue 0,
// alpha full) to the pixel, filtered and magnified; held by the renderer alone, a region of odd
// width (rows of 10 and 6 bytes, not whole words) uploads and reads back as its two channels.
TEST_F(Interface, ATwoChannelPageDrawsAsItsFourChannelTwinAndReadsBackItsTwoChannels) {
    const int width = 5, height = 3;
    Image rg(width, height, PixelFormat::Rg8), rgba(width, height);
    // A two-channel pixel is two bytes long, so writing p[3] there would fall into the next pixel.
    auto set = [](Image& image, int x, int y, uint8_t fill, uint8_t outline) {
        uint8_t* p = image.At(x, y);
        p[0] = fill;
        p[1] = outline;
        if (image.format == PixelFormat::Rgba8) p[3] = 255;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The products wrap at 256 to give uneven neighbours: at (4, 2) the fill is 438 % 256
            // = 182 and the outline 490 % 256 = 234.
            const auto fill = uint8_t((x * 61 + y * 97) % 256),
                       outline = uint8_t((x * 37 + y * 151 + 40) % 256);
            set(rg, x, y, fill, outline);
            set(rgba, x, y, fill, outline);
        }
    Texture page(rg), twin(rgba);
    ASSERT_EQ(page.Format(), PixelFormat::Rg8);
    page.keepPixels = false;
    auto drawBoth = [&] {
        canvas.list.Clear();
        canvas.list.SetState(&page, UiShading::Text, false, kWholeScreen);
        canvas.list.AddRect({0, 0, 500, 300}, {0, 0, 1, 1}, kOpaqueRed, kOpaqueWhite);
        canvas.list.SetState(&twin, UiShading::Text, false, kWholeScreen);
        // Offset by 540 units, a whole 54 pixels, so both rectangles are sampled at the same
        // positions within their texels and can be compared byte for byte.
        canvas.list.AddRect({540, 0, 500, 300}, {0, 0, 1, 1}, kOpaqueRed, kOpaqueWhite);
        return DrawTenth();
    };
    auto expectTwins = [&](const Image& image, const char* when) {
        int differing = 0, lit = 0;
        for (int y = image.height - 30; y < image.height; ++y)
            for (int x = 0; x < 50; ++x) {
                differing += !std::equal(image.At(x, y), image.At(x, y) + 4, image.At(x + 54, y));
                lit += image.At(x, y)[0] > 0 && image.At(x, y)[1] > 0;
            }
        EXPECT_EQ(differing, 0) << when;
        // Two blank rectangles would be equal as well, so over 500 of the 1500 pixels must have
        // both red and green in them; green can come only from the white outline.
        EXPECT_GT(lit, 500) << when << ": the fill and the outline both show";
    };
    expectTwins(drawBoth(), "uploaded whole");
    ASSERT_NE(page.Keeper(), nullptr) << "dropped once uploaded";

    Image stroke(3, 1, PixelFormat::Rg8), strokeTwin(3, 1);
    for (int x = 0; x < 3; ++x) {
        set(stroke, x, 0, uint8_t(250 - 80 * x), uint8_t(20 + 90 * x));
        set(strokeTwin, x, 0, uint8_t(250 - 80 * x), uint8_t(20 + 90 * x));
    }
    page.CopyPixels(stroke, 1, 1);
    twin.CopyPixels(strokeTwin, 1, 1);
    expectTwins(drawBoth(), "a region uploaded alone");

    // The stroke goes into rg by hand too, which makes rg the page expected from the read back.
    rg.Blit(stroke, 1, 1);
    const Image& back = page.Pixels();
    EXPECT_EQ(back.format, PixelFormat::Rg8);
    EXPECT_EQ(back.pixels, rg.pixels) << "read back as two bytes a pixel";
}

// The first frame that shows a sprite of a page that nothing drew from before (a monster's first
// health bar) uploads nothing when a warm-up went before it: the warm-up uploads every page.
TEST_F(Interface, AWarmUpUploadsEveryPageOfTheSpriteAtlas) {
    Image red(4, 4);
    red.Fill(Color::Rgb(0xFF0000));
    const std::unique_ptr<Sprite> sprite = world->Get<Resources>().Shared<SpriteAtlas>().Add(red, {}, 1);
    ASSERT_TRUE(sprite);
    // The canvas is still empty here, so an upload of the sprite's page cannot come from drawing
    // it.
    renderer->WarmUp(*world, 108, 192, {0, 0, 108, 192});

    canvas.list.SetState(&sprite->SourceTexture(), UiShading::Image, false, kWholeScreen);
    canvas.list.AddRect({0, 0, 400, 200}, sprite->Uv(), kOpaqueWhite);
    const Image image = DrawTenth();
    EXPECT_EQ(renderer->LastFrame().uploads, 0);
    EXPECT_GT(Under(image, 100, 100).r, 0.95f) << "drawn from the page that the warm-up uploaded";
}

TEST_F(Interface, TextMixesFillOverOutlineByTheirCoverage) {
    // Glyph page texels: red is the fill's coverage, green the outline's.
    const struct {
        const char* name;
        uint8_t fill, outline;
        Color expected;
    } cases[] = {
        {"fill", 255, 255, {1, 0, 0}},
        {"outline only", 0, 255, {1, 1, 1}},
        {"half fill over outline", 128, 255, {1, 0.5f, 0.5f}},
        {"nothing", 0, 0, {0, 0, 0}},
    };
    Image page(4, 1);
    for (int i = 0; i < 4; ++i) {
        uint8_t* p = page.At(i, 0);
        p[0] = cases[i].fill;
        p[1] = cases[i].outline;
        p[3] = 255;
    }
    Texture texture(page);
    texture.filter = TextureFilter::Nearest;
    // The fill is laid over the outline: with half coverage green is 0 * 0.502 + 1 * 0.498, while
    // red is 1 in both colours and stays 1.
    canvas.list.SetState(&texture, UiShading::Text, false, kWholeScreen);
    canvas.list.AddRect({0, 0, 400, 100}, {0, 0, 1, 1}, kOpaqueRed, kOpaqueWhite);
    const Image image = DrawTenth();
    for (int i = 0; i < 4; ++i) {
        const Color c = Under(image, 50 + 100 * float(i), 50);
        EXPECT_NEAR(c.r, cases[i].expected.r, 0.03f) << cases[i].name;
        EXPECT_NEAR(c.g, cases[i].expected.g, 0.03f) << cases[i].name;
        EXPECT_NEAR(c.b, cases[i].expected.b, 0.03f) << cases[i].name;
    }
}

TEST_F(Interface, ImagesAndTextBetweenThemShareOneDrawCall) {
    // A frame with the empty canvas gives the number of calls the world needs by itself.
    Draw(108, 192);
    const int withoutInterface = renderer->LastFrame().drawCalls;
    Image picture(1, 1), glyphs(1, 1);
    const uint8_t red[] = {255, 0, 0, 255}, covered[] = {255, 255, 0, 255};
    std::copy(red, red + 4, picture.At(0, 0));
    std::copy(covered, covered + 4, glyphs.At(0, 0));
    Texture page(picture), glyphPage(glyphs);
    canvas.list.SetState(&page, UiShading::Image, false, kWholeScreen);
    canvas.list.AddRect({0, 0, 200, 200}, {0, 0, 1, 1}, kOpaqueWhite);
    canvas.list.SetState(&glyphPage, UiShading::Text, false, kWholeScreen);
    canvas.list.AddRect({300, 0, 200, 200}, {0, 0, 1, 1}, 0xFF00FF00u, kOpaqueWhite);  // green text
    canvas.list.SetState(&page, UiShading::Image, false, kWholeScreen);
    canvas.list.AddRect({600, 0, 200, 200}, {0, 0, 1, 1}, kOpaqueWhite);
    // Texture and shading change twice between the three rectangles, yet the list must keep them
    // in one command.
    ASSERT_EQ(canvas.list.commands.size(), 1u);
    const Image image = DrawTenth();
    EXPECT_EQ(renderer->LastFrame().drawCalls, withoutInterface + 1);
    const Color first = Under(image, 100, 100), text = Under(image, 400, 100), last = Under(image, 700, 100);
    EXPECT_GT(first.r, 0.95f);
    EXPECT_LT(first.g, 0.05f);
    EXPECT_LT(text.r, 0.05f) << "text samples the glyph page, not the picture";
    EXPECT_GT(text.g, 0.95f);
    EXPECT_GT(last.r, 0.95f);
}

TEST_F(Interface, ClipRectangleClipsAndLaterCanvasesDrawOver) {
    // The clip covers 200 to 500 on both axes, though the rectangle fills the screen.
    canvas.list.SetState(nullptr, UiShading::Image, false, {200, 200, 300, 300});
    canvas.list.AddRect({0, 0, 1080, 1920}, {0, 0, 1, 1}, kOpaqueRed);
    Canvas above;
    above.order = 1;
    above.list.SetState(nullptr, UiShading::Image, false, kWholeScreen);
    above.list.AddRect({400, 400, 500, 500}, {0, 0, 1, 1}, 0xFFFF0000u);  // blue
    world->Get<DrawRegistry>().Add(above);
    // Registered in the other order on purpose: sort order decides.
    world->Get<DrawRegistry>().Remove(canvas);
    world->Get<DrawRegistry>().Add(canvas);
    const Image image = DrawTenth();
    Keep(image, "interface_clip");
    EXPECT_GT(Under(image, 300, 300).r, 0.95f) << "inside the clip";
    EXPECT_LT(Under(image, 150, 300).r, 0.05f) << "left of the clip";
    EXPECT_LT(Under(image, 300, 550).r, 0.05f) << "above the clip";
    // (450, 450) lies both inside the red clip and inside the blue square, so order alone decides
    // its colour.
    EXPECT_GT(Under(image, 450, 450).b, 0.95f) << "the later canvas covers";
}

TEST_F(Interface, LogicalScreenFillsTheViewportInsideTheLetterbox) {
    canvas.list.SetState(nullptr, UiShading::Image, false, kWholeScreen);
    canvas.list.AddRect(kWholeScreen, {0, 0, 1080, 1920}, kOpaqueRed);
    // A landscape window: the portrait screen in the middle, black bars on both sides.
    const Image image = renderer->DrawToImage(*world, 300, 192, {96, 0, 108, 192});
    Keep(image, "interface_letterbox");
    // The viewport takes columns 96 to 96 + 108 - 1 = 203, so the samples sit on either side of
    // both edges.
    EXPECT_LT(At(image, 95, 100).r, 0.05f);
    EXPECT_GT(At(image, 96, 100).r, 0.95f);
    EXPECT_GT(At(image, 203, 0).r, 0.95f);
    EXPECT_LT(At(image, 204, 100).r, 0.05f);
}

TEST_F(Interface, DeveloperOverlayDrawsImGuiWindowsWhenShown) {
    DevOverlay& overlay = world->Get<DevOverlay>();
    // ImGui windows have to be built between BeginFrame and EndFrame; Draw is asked for the result
    // after that.
    auto frame = [&] {
        overlay.BeginFrame(1.0f / 60);
        ImGui::SetNextWindowPos({100, 100});
        ImGui::SetNextWindowSize({500, 300});
        ImGui::Begin("Frame");
        ImGui::Text("%d draw calls", 12);
        ImGui::End();
        overlay.EndFrame();
    };
    frame();
    // Hidden, the overlay still builds its lists; the picture taken next shows the screen without
    // them and is the one to compare with.
    EXPECT_FALSE(overlay.Draw().indices.empty());
    const Image hidden = Draw(216, 384);
    overlay.SetVisible(true);
    frame();
    const Image shown = Draw(216, 384);
    Keep(shown, "developer_overlay");
    int changed = 0;
    for (size_t i = 0; i < shown.pixels.size(); i += 4)
        changed += shown.pixels[i + 2] != hidden.pixels[i + 2];
    EXPECT_GT(changed, 200);
}

}  // namespace
}  // namespace engine::test_render
