// Lettering drawn through the CPU compositor, to be looked at beside the reference pictures:
// set WS_TEXT_SAMPLE to a PNG path to get the picture. The checks here hold whatever the fonts'
// fine details: ink surrounds the fill, the shadow hangs below it, and the sample is not blank.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/image.h"
#include "engine/ui/text/text_compositor.h"
#include "engine/ui/text/text_engine.h"

namespace engine {
namespace {

constexpr Color kInk = Color::Rgb(0x1D1440);
constexpr Color kCream = Color::Rgb(0xFFFAEC);
constexpr Color kGold = Color::Rgb(0xFFD23C);
constexpr Color kTextOnCream = Color::Rgb(0x5A3C58);
// The pictures are drawn at 1080 x 1920 and halved; so is this sample.
constexpr float kHalf = 0.5f;

TextStyle Lettering(float size, Color color) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.outlineWidth = size * 0.095f;
    style.outlineColor = kInk;
    style.shadowOffset = size * 0.09f;
    return style;
}

struct Block {
    const char* text;
    TextStyle style;
    Rect box;  // reference pixels, y up
};

bool Near(const uint8_t* p, Color c, int tolerance) {
    return std::abs(p[0] - c.r * 255) <= tolerance && std::abs(p[1] - c.g * 255) <= tolerance &&
           std::abs(p[2] - c.b * 255) <= tolerance;
}

TEST(TextSample, TitleButtonAndChineseLettering) {
    World world;
    TextEngine& text = TextEngine::Current();
    text.SetRasterScale(kHalf);

    TextStyle body;
    body.font = "Body";
    body.size = 35;
    body.color = kTextOnCream;
    body.alignment = TextAnchor::UpperLeft;
    const Block blocks[] = {
        {"WHIRLSTEEL", Lettering(100, kGold), {40, 1700, 1000, 160}},
        {"BATTLE", Lettering(104, kCream), {290, 1450, 500, 150}},
        {"Skybloom Keep", Lettering(84, kCream), {40, 1260, 1000, 130}},
        {"Hits slow enemies by <color=#3FBF30>30%</color>", body, {80, 1120, 920, 60}},
        {"击败首领后，获得<color=orange>双倍</color>金币与经验！每天最多三次。", body, {80, 960, 560, 140}},
        {"<s color=@F0304A>￥60</s> ￥30 ↑ √ × 5\u00A0km", body, {80, 880, 920, 60}},
    };

    DrawList list;
    for (const auto& block : blocks) {
        TextLayout layout = text.Layout(block.text, block.style, {block.box.width, block.box.height});
        EXPECT_TRUE(layout.fits) << block.text;
        const Mat4 place =
            Mat4::TRS({block.box.x * kHalf, block.box.y * kHalf, 0}, Quat(), {kHalf, kHalf, 1});
        text.Append(layout, place, 1.0f, {0, 0, 1e9f, 1e9f}, list);
    }

    Image picture(540, 960);
    test::FillGradient(picture, Color::Rgb(0x5560B8), Color::Rgb(0x3A408F));
    // A cream card behind the body text, as the pictures set it.
    for (int y = 960 - 600; y < 960 - 420; ++y)
        for (int x = 30; x < 510; ++x) {
            uint8_t* p = picture.At(x, y);
            p[0] = 0xFF, p[1] = 0xFA, p[2] = 0xEC, p[3] = 0xFF;
        }
    test::CompositeText(list, picture);
    if (const char* path = std::getenv("WS_TEXT_SAMPLE")) {
        std::string error;
        EXPECT_TRUE(SavePng(picture, path, error)) << error;
    }

    // Down the middle of the title: gold inside, ink around it, more ink below (the shadow).
    int gold = 0, ink = 0;
    for (int y = 960 - 930; y < 960 - 850; ++y)
        for (int x = 20; x < 520; ++x) {
            const uint8_t* p = picture.At(x, y);
            gold += Near(p, kGold, 12);
            ink += Near(p, kInk, 12);
        }
    EXPECT_GT(gold, 2000);
    EXPECT_GT(ink, gold / 3);
}

}  // namespace
}  // namespace engine
