/*
 * Checks pictures and the quads drawn from them by building small inputs in memory and comparing
 * exact bytes or counts. The picture half rasterises an SVG, fills and copies a two-channel image,
 * sends it through a PNG file, and feeds the decoder bytes it must refuse. The draw list half sets
 * a state, adds a quad under it, and looks at how many commands come out. There a command can hold
 * an image page and a glyph page at once, so the tests fix which changes of state split a batch.
 * Textures are told apart by address, which is why several are made from the same blank pixels.
 */
#include "engine/gfx/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

// The left half is red at half opacity and the right half is left undrawn, so one picture shows
// scaling, premultiplied alpha and empty pixels. At scale 2 it becomes 16 by 8 and the red covers
// columns 0 to 7.
constexpr const char* kHalfRedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
    R"(<rect x="0" y="0" width="4" height="4" fill="#ff0000" fill-opacity="0.5"/></svg>)";

TEST(Image, SvgIsDrawnAtScaleAndPremultiplied) {
    Image image;
    std::string error;
    ASSERT_TRUE(RasterizeSvg(kHalfRedSquare, 2.0f, image, error)) << error;
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.height, 8);
    const uint8_t* inside = image.At(2, 2);
    // Stored colour is multiplied by alpha: full red at opacity 0.5 gives about 255 * 0.5 = 128 in
    // both the red and the alpha byte. The tolerance leaves room for rounding in the rasteriser.
    EXPECT_NEAR(inside[0], 128, 2);
    EXPECT_EQ(inside[1], 0);
    EXPECT_NEAR(inside[3], 128, 2);
    EXPECT_EQ(image.At(14, 2)[3], 0) << "right half is empty";
    EXPECT_NEAR(image.ColorAt(2, 2).r, 1.0f, 0.02f) << "straight colour reads back";
}

// Two bytes a pixel: filled, copied into and read as the renderer samples it (blue 0, alpha 1),
// and written as a picture so.
TEST(Image, ATwoChannelImageIsTwoBytesAPixelAndReadsAsOpaque) {
    Image image(3, 2, PixelFormat::Rg8);
    ASSERT_EQ(image.pixels.size(), 3u * 2 * 2);
    // Blue and alpha have no byte to go to and are dropped. Red gives 255, and green 0.5 * 255 =
    // 127.5 is expected to round up to 128.
    image.Fill(Color{1, 0.5f, 0.25f, 1});
    Image block(1, 1, PixelFormat::Rg8);
    block.pixels = {10, 200};
    // Pixel (2, 1) is the last of the 3 by 2 image: (1 * 3 + 2) * 2 = byte 10, so only the final
    // two bytes change.
    image.Blit(block, 2, 1);
    EXPECT_EQ(image.pixels,
              (std::vector<uint8_t>{255, 128, 255, 128, 255, 128, 255, 128, 255, 128, 10, 200}));
    const Color last = image.ColorAt(2, 1);
    EXPECT_NEAR(last.r, 10 / 255.0f, 1e-4f);
    EXPECT_NEAR(last.g, 200 / 255.0f, 1e-4f);
    EXPECT_EQ(last.b, 0);
    EXPECT_EQ(last.a, 1);

    const auto file = std::filesystem::temp_directory_path() / "two_channels.png";
    std::string error;
    ASSERT_TRUE(SavePng(image, file, error)) << error;
    Image read;
    ASSERT_TRUE(LoadImageFile(file, 1, read, error)) << error;
    std::filesystem::remove(file);
    // The file comes back with four channels, so the two that were not stored must have been
    // written as blue 0 and alpha 255 for the last pixel to match.
    EXPECT_EQ(read.format, PixelFormat::Rgba8);
    EXPECT_TRUE(std::equal(read.At(2, 1), read.At(2, 1) + 4, std::vector<uint8_t>{10, 200, 0, 255}.begin()));
}

TEST(Image, UnknownBytesAreAnErrorNotAPicture) {
    Image image;
    std::string error;
    // Failure is told in two ways that callers rely on: the result is false and the error text is
    // filled in.
    EXPECT_FALSE(DecodeImage("GIF89 is not drawn here", 1.0f, image, error));
    EXPECT_FALSE(error.empty());
}

TEST(DrawList, QuadsShareACommandWhileTheirStatesCanJoin) {
    const Image pixels(4, 4);
    const Texture pageA(pixels), pageB(pixels), glyphsA(pixels), glyphsB(pixels);
    const Rect clip{0, 0, 100, 100}, other{0, 0, 50, 50};
    struct State {
        const Texture* texture;
        UiShading shading;
        bool grey;
        Rect clip;
    };
    // Each case lists the states in drawing order and the number of commands they must fold into.
    // Text between images stays at one because the page and the glyph page sit side by side in a
    // command; a second glyph page, no texture after a page, grey or another clip each start a new
    // one.
    const struct {
        const char* name;
        std::vector<State> states;
        size_t commands;
    } cases[] = {
        {"sprites of one page",
         {{&pageA, UiShading::Image, false, clip}, {&pageA, UiShading::Image, false, clip}},
         1},
        {"text between images",
         {{&pageA, UiShading::Image, false, clip},
          {&glyphsA, UiShading::Text, false, clip},
          {&pageA, UiShading::Image, false, clip},
          {&glyphsA, UiShading::Text, false, clip}},
         1},
        {"another page",
         {{&pageA, UiShading::Image, false, clip}, {&pageB, UiShading::Image, false, clip}},
         2},
        {"another glyph page",
         {{&glyphsA, UiShading::Text, false, clip},
          {&pageA, UiShading::Image, false, clip},
          {&glyphsB, UiShading::Text, false, clip}},
         2},
        {"plain after a page",
         {{&pageA, UiShading::Image, false, clip}, {nullptr, UiShading::Image, false, clip}},
         2},
        {"grey", {{&pageA, UiShading::Image, false, clip}, {&glyphsA, UiShading::Text, true, clip}}, 2},
        {"another clip",
         {{&pageA, UiShading::Image, false, clip}, {&pageA, UiShading::Image, false, other}},
         2},
    };
    for (const auto& c : cases) {
        DrawList list;
        for (const State& state : c.states) {
            list.SetState(state.texture, state.shading, state.grey, state.clip);
            list.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, 0xFFFFFFFF);
        }
        EXPECT_EQ(list.commands.size(), c.commands) << c.name;
        // The commands must cover the index list from start to end with no gap or overlap, or
        // quads would be drawn twice or not at all. Each firstIndex therefore equals the sum of
        // the counts before it.
        uint32_t next = 0;
        for (const UiDrawCommand& command : list.commands) {
            EXPECT_EQ(command.firstIndex, next) << c.name;
            next += command.indexCount;
        }
        EXPECT_EQ(next, list.indices.size()) << c.name;
        // Each quad keeps the shading of its state, whatever command it went into.
        for (size_t i = 0; i < c.states.size(); ++i)
            EXPECT_EQ(list.vertices[i * 4].shading, c.states[i].shading) << c.name;
    }
}

TEST(DrawList, AppendedListsJoinAtTheSeam) {
    const Image pixels(4, 4);
    const Texture page(pixels), glyphs(pixels);
    const Rect clip{0, 0, 100, 100};
    DrawList a, b;
    a.SetState(&page, UiShading::Image, false, clip);
    a.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, 0xFFFFFFFF);
    b.SetState(&glyphs, UiShading::Text, false, clip);
    b.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, 0xFFFFFFFF);
    b.SetState(&page, UiShading::Image, true, clip);
    b.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, 0xFFFFFFFF);
    // The text quad that opens b can join the last command of a, which has no glyph page yet,
    // making 6 + 6 = 12 indices. The grey quad cannot join, so its command stays separate and its
    // start moves from 6 to 12.
    a.Append(b);
    ASSERT_EQ(a.commands.size(), 2u);
    EXPECT_EQ(a.commands[0].texture, &page);
    EXPECT_EQ(a.commands[0].glyphPage, &glyphs);
    EXPECT_EQ(a.commands[0].indexCount, 12u);
    EXPECT_TRUE(a.commands[1].grey);
    EXPECT_EQ(a.commands[1].firstIndex, 12u);
    // The last index in b was 7; the 4 vertices already in a shift it to 11.
    EXPECT_EQ(a.indices.back(), 11u) << "indices move with the vertices";
}

}  // namespace
}  // namespace engine
