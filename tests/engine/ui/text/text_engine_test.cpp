/*
 * Tests the text engine from layout to draw list: wrapping, alignment, shrinking, font fallback,
 * the glyph cache, outline and shadow passes, markup and font variants. Most cases lay out a
 * string and compare it with other layouts or preferred sizes rather than fixed numbers, so they
 * depend little on the fonts' exact metrics. The engine is reached through TextEngine::Current()
 * after a World has been made, and tests with their own fonts also set the resource root before
 * they ask it anything.
 */
#include "engine/ui/text/text_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/text/font_list.h"
#include "engine/ui/ui_fixture.h"
#include "support/log_guard.h"

namespace engine {
namespace {

class TextEngineTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the world exists by the time
    // TextEngine::Current() is called for the next one.
    World world;
    TextEngine& text = TextEngine::Current();
};

// The bounds of the glyphs drawn.
Rect InkBounds(const TextLayout& layout) {
    // The limits start inside out so that the first glyph sets all four. A layout without glyphs
    // would give a negative size, so callers must pass one that draws something.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& g : layout.glyphs) {
        minX = std::min(minX, g.rect.x);
        minY = std::min(minY, g.rect.y);
        maxX = std::max(maxX, g.rect.x + g.rect.width);
        maxY = std::max(maxY, g.rect.y + g.rect.height);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

TEST_F(TextEngineTest, WrapsAtSpacesButNotAtNoBreakSpaces) {
    TextStyle style;
    // The width of 0 sets no limit here: these serve as the widths of the unwrapped text.
    const float twoWords = text.PreferredSize("one two", style, 0).x;
    const float threeWords = text.PreferredSize("one two three", style, 0).x;
    // Halfway between the two widths, "one two" fits and "three" can't. With widths of 100 and 180
    // the box would be 140.
    const Vec2 box{(twoWords + threeWords) * 0.5f, 500};

    TextLayout layout = text.Layout("one two three", style, box);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_NEAR(layout.size.x, twoWords, 0.01f) << "the space at the break takes no room";
    EXPECT_TRUE(layout.fits);

    // The break can now come only after "one", so the joined pair moves down whole and becomes the
    // widest line.
    layout = text.Layout("one two\u00A0three", style, box);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_NEAR(layout.size.x, text.PreferredSize("two\u00A0three", style, 0).x, 0.01f);

    // Two line feeds make three lines, the last of them empty.
    EXPECT_EQ(text.Layout("one\ntwo\n", style, {1000, 500}).lineCount, 3) << "line feeds, the last one too";
    EXPECT_FLOAT_EQ(text.PreferredSize("ab   ", style, 0).x, text.PreferredSize("ab", style, 0).x);
    EXPECT_EQ(text.PreferredSize("", style, 0), Vec2(0, 0));
}

TEST_F(TextEngineTest, AWordLongerThanTheLineBreaksAnywhereAndDoesNotFit) {
    TextStyle style;
    style.size = 40;
    // Two lines of at most 40% cover no more than 80% of the word, so a third is needed.
    const float width = text.PreferredSize("Unbreakable", style, 0).x * 0.4f;
    TextLayout layout = text.Layout("Unbreakable", style, {width, 1000});
    EXPECT_GE(layout.lineCount, 3);
    // The height of 1000 is ample; it is the break inside a word that makes the layout count as
    // not fitting.
    EXPECT_FALSE(layout.fits);
    EXPECT_LE(layout.size.x, width + 0.01f);
    // One glyph a letter, since this style has neither outline nor shadow to add passes.
    EXPECT_EQ(layout.glyphs.size(), 11u) << "every letter is kept";
}

TEST_F(TextEngineTest, ChineseBreaksBetweenCharactersButKeepsPunctuation) {
    TextStyle style;
    style.font = "Body";
    const float one = text.PreferredSize("金", style, 0).x;
    // Room for three characters: the comma may not start the second line, so 得 moves down.
    TextLayout layout = text.Layout("获得金，币", style, {one * 3.5f, 500});
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_TRUE(layout.fits);
    // The layout is as wide as its widest line, here the second with three characters against two
    // in the first.
    EXPECT_NEAR(layout.size.x, text.PreferredSize("金，币", style, 0).x, 0.01f);
}

TEST_F(TextEngineTest, AlignsInAllNineAnchors) {
    TextStyle style;
    style.size = 40;
    const Vec2 box{400, 300};
    const struct {
        TextAnchor anchor;
        int column, row;  // 0 left/upper, 1 centre, 2 right/lower
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0},  {TextAnchor::UpperCenter, 1, 0},  {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1}, {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::LowerCenter, 1, 2},  {TextAnchor::LowerRight, 2, 2},
    };
    for (const auto& c : cases) {
        style.alignment = c.anchor;
        const TextLayout layout = text.Layout("Hello", style, box);
        const Rect ink = InkBounds(layout);
        // The middle of the text for each column: in a box 400 wide, text 100 wide is centred at
        // 50, 200 or 350.
        const float expectedX = c.column == 0   ? layout.size.x * 0.5f
                                : c.column == 1 ? box.x * 0.5f
                                                : box.x - layout.size.x * 0.5f;
        const float expectedY = c.row == 0   ? box.y - layout.size.y * 0.5f
                                : c.row == 1 ? box.y * 0.5f
                                             : layout.size.y * 0.5f;
        const int anchor = static_cast<int>(c.anchor);
        EXPECT_NEAR(ink.Center().x, expectedX, 4) << anchor;
        // Capitals sit a little above the middle of the line's height.
        EXPECT_NEAR(ink.Center().y, expectedY, style.size * 0.25f) << anchor;
        // The ink may pass the edge a little, because a glyph's rectangle isn't the same as the
        // advance used for the layout.
        EXPECT_GE(ink.x, -2) << anchor;
        EXPECT_LE(ink.x + ink.width, box.x + 2) << anchor;
    }
}

TEST_F(TextEngineTest, ShrinksToTheLargestSizeThatFits) {
    TextStyle style;
    style.size = 60;
    style.minSize = 20;
    style.shrinkToFit = true;
    const char* words = "Defeat the boss to double your gold";
    const Vec2 box{500, 120};
    const TextLayout layout = text.Layout(words, style, box);
    EXPECT_TRUE(layout.fits);
    // Strictly between the two limits, so the search must have stopped at a size of its own
    // choosing and not at either end.
    EXPECT_LT(layout.fontSize, 60);
    EXPECT_GT(layout.fontSize, 20);
    EXPECT_LE(layout.size.x, box.x + 0.01f);
    EXPECT_LE(layout.size.y, box.y + 0.01f);

    TextStyle larger = style;
    larger.shrinkToFit = false;
    // One unit above the chosen size must fail, otherwise the search gave up too early. Shrinking
    // is off so that exactly this size is tried.
    larger.size = layout.fontSize + 1;
    EXPECT_FALSE(text.CanFit(words, larger, box)) << "a size clearly larger would not fit";
    // With shrinking on, CanFit answers for the whole range of sizes: the style asks for 60, which
    // alone would be too large.
    EXPECT_TRUE(text.CanFit(words, style, box));

    const TextLayout tooLong = text.Layout("Supercalifragilistic", style, {150, 120});
    // The result is still laid out at minSize, and fits tells the caller that it runs over.
    EXPECT_EQ(tooLong.fontSize, 20) << "stops at the least size";
    EXPECT_FALSE(tooLong.fits);
    EXPECT_FALSE(text.CanFit("Supercalifragilistic", style, {150, 120}));

    style.shrinkToFit = false;
    EXPECT_EQ(text.Layout(words, style, box).fontSize, 60) << "without shrinking, the size stays";
}

TEST_F(TextEngineTest, CharactersComeFromTheFallbackChain) {
    const struct {
        char32_t c;
        const char* file;
    } cases[] = {
        {U'A', "Dosis-ExtraBold.otf"}, {U'√', "Dosis-ExtraBold.otf"},      {U'↑', "Dosis-ExtraBold.otf"},
        {U'×', "Dosis-ExtraBold.otf"}, {U'\u00A0', "Dosis-ExtraBold.otf"}, {U'￥', "wqy-microhei.ttc"},
        {U'天', "wqy-microhei.ttc"},   {U'秒', "wqy-microhei.ttc"},
    };
    for (const auto& c : cases) {
        // Without a family name the question goes to the default one; the two checks below name
        // their family.
        EXPECT_EQ(text.FontFileFor(c.c), c.file) << uint32_t(c.c);
        EXPECT_TRUE(text.HasGlyph(c.c, "Display")) << uint32_t(c.c);
        EXPECT_TRUE(text.HasGlyph(c.c, "Body")) << uint32_t(c.c);
    }
    EXPECT_FALSE(text.HasGlyph(U'\U00013000')) << "a hieroglyph that no font has";
    // A character no font has gives an empty name, not an error.
    EXPECT_EQ(text.FontFileFor(U'\U00013000'), "");

    // A Chinese character is drawn, at about the size of a capital.
    TextStyle style;
    const Rect ideograph = InkBounds(text.Layout("天", style, {200, 100}));
    const Rect capital = InkBounds(text.Layout("H", style, {200, 100}));
    // The two come from different font files, so only a rough match is asked for: within 40% of
    // the capital's height.
    EXPECT_NEAR(ideograph.height, capital.height, capital.height * 0.4f);
}

TEST_F(TextEngineTest, GlyphsAreDrawnOnceAndPagesReused) {
    TextStyle style;
    style.size = 35;
    text.Layout("Hello there", style, {600, 100});
    // Taken once all the letters are in the cache. The layouts that follow must leave this count
    // alone until something really new is asked for.
    const size_t glyphs = text.CachedGlyphCount();
    ASSERT_EQ(text.GlyphPageCount(), 1);
    const TextLayout first = text.Layout("Hello there", style, {600, 100});
    // The page's version rises when glyphs are added, so an unchanged number means that nothing
    // was drawn into it again.
    const uint64_t version = first.glyphs.front().page->Version();

    style.size = 36;  // the same size bucket
    // The same letters in another order: the cache goes by glyph, not by string.
    const TextLayout again = text.Layout("there Hello", style, {600, 100});
    EXPECT_EQ(text.CachedGlyphCount(), glyphs);
    EXPECT_EQ(again.glyphs.front().page, first.glyphs.front().page);
    EXPECT_EQ(again.glyphs.front().page->Version(), version) << "nothing new to upload";

    style.color = Color::Rgb(0xFF0000);  // colours are not in the pages
    text.Layout("Hello", style, {600, 100});
    EXPECT_EQ(text.CachedGlyphCount(), glyphs);

    style.outlineWidth = 3;  // an outline is
    text.Layout("Hello", style, {600, 100});
    // "Hello" has five letters but four different ones, H, e, l and o, and each needs a new
    // outlined glyph.
    EXPECT_EQ(text.CachedGlyphCount(), glyphs + 4);
    EXPECT_GT(first.glyphs.front().page->Version(), version) << "new glyphs reach the texture";

    // Enough large Chinese characters to fill a page: a second one starts, the first stays.
    style.size = 200;
    std::string many;
    for (char32_t c = U'一'; c < U'一' + 200; ++c) AppendUtf8(many, c);
    // The box is so large that neither wrapping nor height comes into play.
    const TextLayout big = text.Layout(many, style, {1e6f, 1e6f});
    EXPECT_GE(text.GlyphPageCount(), 2);
    // The outline width of 3 is still set, so each character gives two glyphs, one for the outline
    // and one for the fill.
    EXPECT_EQ(big.glyphs.size(), 200u * 2);
}

// A glyph page is two bytes a pixel: red the fill's coverage, green the outline's, which lies
// under the fill as well and rings it.
TEST_F(TextEngineTest, AGlyphPageHoldsTheFillInRedAndTheOutlineInGreen) {
    TextStyle style;
    style.size = 50;
    style.outlineWidth = 4;
    const TextLayout layout = text.Layout("O", style, {400, 100});
    ASSERT_EQ(layout.glyphs.size(), 2u) << "the outline and the fill";
    // Index 1 is the fill, as the outline passes come first in the list.
    const Image& page = layout.glyphs[1].page->Pixels();
    ASSERT_EQ(page.format, PixelFormat::Rg8);
    ASSERT_EQ(page.pixels.size(), size_t(page.width) * page.height * 2);
    // The rectangle on the page as fractions: x and y are its left and top, z and w its right and
    // bottom. Multiplied by the page's size they give the pixels to walk.
    const Vec4 uv = layout.glyphs[1].uv;
    int filled = 0, ring = 0, fillOverBare = 0;
    for (int y = int(uv.y * page.height); y < int(uv.w * page.height); ++y)
        for (int x = int(uv.x * page.width); x < int(uv.z * page.width); ++x) {
            const uint8_t* p = page.At(x, y);
            // Each comparison adds 0 or 1. Edge pixels with partial coverage count in neither of
            // the first two sums, so smoothing can't upset them.
            filled += p[0] == 255;
            ring += p[0] == 0 && p[1] == 255;
            // A pixel with more fill than outline would let the background show through between
            // the two.
            fillOverBare += p[0] > p[1];
        }
    EXPECT_GT(filled, 50);
    EXPECT_GT(ring, 50);
    EXPECT_EQ(fillOverBare, 0) << "the outline lies under the whole fill";
    EXPECT_EQ(page.At(1, 1)[0], 255) << "the solid block";
    EXPECT_EQ(page.At(1, 1)[1], 255);
}

TEST_F(TextEngineTest, OutlineAndShadowGoUnderEveryFill) {
    TextStyle style;
    style.size = 50;
    style.color = Color::Rgb(0xFFD23C);
    style.outlineWidth = 5;
    style.outlineColor = Color::Rgb(0x1D1440);
    style.shadowOffset = 4;
    const TextLayout layout = text.Layout("AV", style, {400, 100});
    // The list goes pass by pass, not letter by letter: 0 and 1 are the shadows, 2 and 3 the
    // outlines, 4 and 5 the fills. A letter's outline therefore can't cover its neighbour's fill.
    ASSERT_EQ(layout.glyphs.size(), 6u) << "shadow, outline and fill of each letter";
    const uint32_t ink = PackPremultiplied(style.outlineColor);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layout.glyphs[i].color, ink);
        // With ink in both colours the whole shape, letter and ring, comes out in one colour.
        EXPECT_EQ(layout.glyphs[i].outline, ink);
    }
    for (int i = 4; i < 6; ++i) {
        EXPECT_EQ(layout.glyphs[i].color, PackPremultiplied(style.color));
        EXPECT_EQ(layout.glyphs[i].outline, 0u) << "the fill pass draws no ink over a neighbour";
    }
    // Glyph 0 is the shadow of A and glyph 2 its outline. With y up, lower means a smaller y, here
    // by the offset of 4.
    EXPECT_FLOAT_EQ(layout.glyphs[0].rect.y, layout.glyphs[2].rect.y - 4) << "the shadow hangs lower";
    EXPECT_FLOAT_EQ(layout.glyphs[0].rect.x, layout.glyphs[2].rect.x);

    // The outline's glyph is wider than the plain one by about the outline on each side.
    style.outlineWidth = 0;
    style.shadowOffset = 0;
    const TextLayout plain = text.Layout("AV", style, {400, 100});
    ASSERT_EQ(plain.glyphs.size(), 2u);
    // An outline of 5 on both sides adds about 10; the tolerance of 3 leaves room for rounding to
    // whole pixels and padding.
    EXPECT_NEAR(layout.glyphs[4].rect.width - plain.glyphs[0].rect.width, 2 * 5, 3);
}

TEST_F(TextEngineTest, MarkupColoursAndStrikesGlyphs) {
    TextStyle style;
    const TextLayout layout =
        text.Layout("<color=#FF000080>A</color>B <s color=@00FF00>9</s>", style, {400, 100});
    // The space before the 9 moves the pen but adds no glyph.
    ASSERT_EQ(layout.glyphs.size(), 4u) << "A, B, 9 and the strike";
    EXPECT_EQ(layout.glyphs[0].color, PackPremultiplied(Color::Rgba(0xFF000080)));
    // After the closing tag B falls back to the style's own colour, white by default.
    EXPECT_EQ(layout.glyphs[1].color, PackPremultiplied(Color::White()));
    // The strike is a glyph like the others and comes after the letters, so it is drawn over the
    // digit.
    const TextLayout::Glyph& strike = layout.glyphs[3];
    EXPECT_EQ(strike.color, PackPremultiplied(Color::Rgb(0x00FF00)));
    const Rect nine = layout.glyphs[2].rect;
    EXPECT_GT(strike.rect.width, nine.width * 0.5f);
    EXPECT_GT(strike.rect.y, nine.y) << "through the digit, not under it";
    // Both ends are checked: the bar's bottom lies above the digit's bottom and its top below the
    // digit's top.
    EXPECT_LT(strike.rect.y + strike.rect.height, nine.y + nine.height);

    style.richText = false;
    // With rich text off, all eight characters of "<b>x</b>" are drawn, the brackets and the slash
    // included.
    EXPECT_EQ(text.Layout("<b>x</b>", style, {400, 100}).glyphs.size(), 8u);
}

TEST_F(TextEngineTest, AppendPlacesFadesAndClipsGlyphs) {
    TextStyle style;
    const TextLayout layout = text.Layout("Hi", style, {200, 100});
    DrawList list;
    const Rect clip{10, 20, 300, 400};
    // Scale 2 and a shift of (100, 50): a layout point (x, y) lands at (100 + 2x, 50 + 2y). The
    // 0.5 is the opacity.
    text.Append(layout, Mat4::TRS({100, 50, 0}, Quat(), {2, 2, 1}), 0.5f, clip, list);
    // Both letters share page, clip and shading, so they go into one command.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_TRUE(list.commands[0].text);
    EXPECT_FALSE(list.commands[0].images);
    EXPECT_EQ(list.commands[0].glyphPage, layout.glyphs[0].page);
    // The clip is passed on as given; the matrix moves the glyphs but not the clip.
    EXPECT_EQ(list.commands[0].clip, clip);
    // Two letters, each a quad of two triangles: 2 x 6 indices.
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    const UiVertex& corner = list.vertices[0];
    EXPECT_FLOAT_EQ(corner.position.x, 100 + 2 * layout.glyphs[0].rect.x);
    EXPECT_FLOAT_EQ(corner.position.y, 50 + 2 * layout.glyphs[0].rect.y);
    // The lowest corner takes w, the larger v, because v runs down the page while y runs up.
    EXPECT_EQ(corner.uv, Vec2(layout.glyphs[0].uv.x, layout.glyphs[0].uv.w)) << "bottom left";
    // 255 x 0.5 = 127.5 rounds to 128, or 0x80, in alpha and, since the colour is premultiplied,
    // in red, green and blue too.
    EXPECT_EQ(corner.color, 0x80808080u) << "white at half alpha, premultiplied";
}

TEST_F(TextEngineTest, RasterScaleChangesThePixelsNotTheLayout) {
    TextStyle style;
    style.size = 80;
    const TextLayout full = text.Layout("W", style, {200, 100});
    text.SetRasterScale(0.5f);
    const TextLayout half = text.Layout("W", style, {200, 100});
    // Compared exactly: the line's measures must come from the reference size and not from the
    // rounded pixel size.
    EXPECT_EQ(full.size, half.size);
    // Each glyph keeps a pixel of padding on either side, which is 2 reference pixels at half scale.
    EXPECT_NEAR(half.glyphs[0].rect.width, full.glyphs[0].rect.width, 5);
    // The share of the page's width times that width gives the glyph's width in pixels.
    const float fullPixels = (full.glyphs[0].uv.z - full.glyphs[0].uv.x) * full.glyphs[0].page->Width();
    const float halfPixels = (half.glyphs[0].uv.z - half.glyphs[0].uv.x) * half.glyphs[0].page->Width();
    // Half the scale gives about half the pixels, but not exactly: the padding keeps its pixel and
    // edges are rounded.
    EXPECT_NEAR(halfPixels, fullPixels * 0.5f, 3);
}

TEST_F(TextEngineTest, AnUnknownFamilyIsAnErrorAndDrawsInTheFirst) {
    test::ExpectError expected("no font family \"Fancy\"");
    TextStyle style;
    style.font = "Fancy";
    // Both letters are still drawn, so a misspelt family costs an error message and not the text.
    EXPECT_EQ(text.Layout("ok", style, {200, 100}).glyphs.size(), 2u);
    EXPECT_EQ(expected.Count(), 1);
    text.Layout("ok", style, {200, 100});
    // The count stays at 1 after a second layout, so a label laid out again and again doesn't
    // flood the log.
    EXPECT_EQ(expected.Count(), 1) << "said once";
}

TEST(TextEngineFonts, AMissingFontIsAnErrorNamingItAndTheChainGoesOn) {
    const auto root = std::filesystem::path(::testing::TempDir()) / "text_missing_font";
    std::filesystem::create_directories(root / "Fonts");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the engine reads it.
    std::ofstream(root / "Fonts" / "Fonts.json") << R"({"families": [{"name": "Display", "fonts": [
        {"file": "NoSuchFont-Bold.otf"}, {"file": "wqy-microhei.ttc"}]}]})";
    World world;
    // The root must be set before the question below, which is what makes the engine look at this
    // font list.
    Resources::Current().SetRoot(root);
    test::ExpectError expected("fonts[0]: font \"NoSuchFont-Bold.otf\" is not in the system font folders");
    // The first entry can't be found, so the second answers, even for a Latin letter.
    EXPECT_EQ(TextEngine::Current().FontFileFor(U'A'), "wqy-microhei.ttc");
    EXPECT_EQ(expected.Count(), 1);
}

TEST_F(TextEngineTest, TheTraditionalVariantDrawsSimplifiedCharactersInTraditionalForms) {
    // The game's own map, made at build time from the fonts' coverage.
    const struct {
        char32_t simplified;
        char32_t traditional;
    } cases[] = {{U'门', U'門'}, {U'发', U'發'}, {U'剑', U'劍'}, {U'经', U'經'}, {U'龙', U'龍'}};
    // The plain style asks for the default family and the mapped one for the variant, so the same
    // page can be reached by both roads.
    TextStyle plain, mapped;
    mapped.font = "Display.zhTW";
    for (const auto& c : cases) {
        EXPECT_EQ(text.DrawnCharacter(c.simplified, "Display.zhTW"), c.traditional) << uint32_t(c.simplified);
        // The base family must stay unmapped: the variant is a family of its own beside it.
        EXPECT_EQ(text.DrawnCharacter(c.simplified, "Display"), c.simplified);
        // The very glyph of the traditional character, at the same place on the same page.
        std::string simplified, traditional;
        AppendUtf8(simplified, c.simplified);
        AppendUtf8(traditional, c.traditional);
        const TextLayout drawn = text.Layout(simplified, mapped, {200, 100});
        const TextLayout expected = text.Layout(traditional, plain, {200, 100});
        ASSERT_EQ(drawn.glyphs.size(), 1u);
        // Equal coordinates mean the same cached glyph: the character is replaced before the cache
        // is asked, so no second copy is drawn.
        EXPECT_EQ(drawn.glyphs[0].uv, expected.glyphs[0].uv) << uint32_t(c.simplified);
        EXPECT_EQ(drawn.glyphs[0].rect, expected.glyphs[0].rect) << uint32_t(c.simplified);
    }
    EXPECT_EQ(text.DrawnCharacter(U'天', "Display.zhTW"), U'天') << "the same in both scripts";
    EXPECT_EQ(text.DrawnCharacter(U'A', "Body.zhTW"), U'A');
    // The variant lists no fonts that differ for Latin letters, so A comes from the same file as
    // in "Body".
    EXPECT_EQ(text.FontFileFor(U'A', "Body.zhTW"), "Dosis-ExtraBold.otf") << "the chain of its base";

    // The variant switch makes every style that asks for "Display" draw the mapped family.
    text.SetFontVariant("zhTW");
    EXPECT_EQ(text.DrawnCharacter(U'门'), U'門');
    EXPECT_EQ(text.Layout("门", plain, {200, 100}).glyphs[0].uv,
              text.Layout("門", plain, {200, 100}).glyphs[0].uv);
    // An empty name switches the variant off again, and the check below confirms that no mapping
    // is left behind.
    text.SetFontVariant("");
    EXPECT_EQ(text.DrawnCharacter(U'门'), U'门');
}

TEST(TextEngineFonts, ALabelDrawsAgainWhenTheFontVariantChanges) {
    test::UiWorld ui;
    auto& rect = ui.Box("Title", {0, 0}, {300, 120});
    auto& label = rect.GameObject().AddComponent<Label>();
    label.SetText("门");
    // The step lets the canvas lay out and draw the label once, so that there is an old picture to
    // compare with.
    ui.Step();
    // The label is the only thing drawn, so the last vertex belongs to its glyph, and its uv tells
    // which glyph that is.
    const Vec2 simplified = ui.canvas->DrawUi().vertices.back().uv;
    TextEngine::Current().SetFontVariant("zhTW");
    ui.Step();
    // Copied while the variant is still on, since it is compared after the switch back.
    const Vec4 drawn = label.Layout().glyphs.at(0).uv;
    // Nothing touched the label itself between the two steps, so a new uv shows that the variant
    // change alone made it draw again.
    EXPECT_FALSE(ui.canvas->DrawUi().vertices.back().uv == simplified) << "the canvas drew it again";
    TextStyle plain;
    TextEngine::Current().SetFontVariant("");
    // With the variant off, the traditional character is laid out directly; the label must have
    // used that very glyph.
    EXPECT_EQ(drawn, TextEngine::Current().Layout("門", plain, {300, 120}).glyphs.at(0).uv);
}

TEST(TextEngineFonts, ACharacterMapIsReadFromTheContentFolderAndItsFaultsNameTheLine) {
    const auto root = std::filesystem::path(::testing::TempDir()) / "text_char_map";
    std::filesystem::create_directories(root / "Fonts");
    std::ofstream(root / "Fonts" / "Fonts.json") << R"({"families": [
        {"name": "Display", "fonts": [{"file": "wqy-microhei.ttc"}]},
        {"name": "Display.test", "base": "Display", "charMap": "Test"},
        {"name": "Lost", "base": "Display", "charMap": "Nowhere"}]})";
    // A to B; a line without a tab; the ideograph for "one" to one no font draws.
    std::ofstream(root / "Fonts" / "Test.txt") << "# test map\nA\tB\nCD\n\u4e00\t\U00013000\n";
    World world;
    Resources::Current().SetRoot(root);
    // Lines are counted from 1 with the comment line included: the comment is 1, the pair A and B
    // is 2 and "CD" is 3.
    test::ExpectError badLine("Test.txt: line 3: expected two characters apart by a tab");
    test::ExpectError missing("families[2]: no character map \"Fonts/Nowhere.txt\"");
    TextEngine& text = TextEngine::Current();
    // The pair before the faulty line is in force, and so the fault costs its own line and not the
    // whole map.
    EXPECT_EQ(text.DrawnCharacter(U'A', "Display.test"), U'B');
    // The line "CD" was dropped, so C isn't turned into D.
    EXPECT_EQ(text.DrawnCharacter(U'C', "Display.test"), U'C');
    EXPECT_EQ(text.DrawnCharacter(U'\u4e00', "Display.test"), U'\u4e00')
        << "a target no font draws keeps the original";
    // A family whose map file is missing works like its base, with each character left as it is.
    EXPECT_EQ(text.DrawnCharacter(U'A', "Lost"), U'A');
    EXPECT_EQ(badLine.Count(), 1);
    EXPECT_EQ(missing.Count(), 1);
}

TEST(TextEngineFonts, FontFoldersFollowTheDataDirectories) {
    const char* saved = std::getenv("XDG_DATA_DIRS");
    // Copied at once, because the setenv below may change the memory that getenv's pointer refers
    // to.
    const std::string restore = saved ? saved : "";
    // Three entries: a plain folder, one with a trailing slash and an empty one after the last
    // colon.
    setenv("XDG_DATA_DIRS", "/opt/games/share:/usr/share/:", 1);
    const auto folders = SystemFontFolders();
    // The variable is put back before the first assertion, which would otherwise leave the test
    // with the changed value in place for later tests.
    if (saved)
        setenv("XDG_DATA_DIRS", restore.c_str(), 1);
    else
        unsetenv("XDG_DATA_DIRS");
    // Neither the trailing slash nor the empty entry makes an extra folder.
    ASSERT_EQ(folders.size(), 2u) << "/usr/share/fonts once";
    // The system's own folder comes first, though the variable names it second.
    EXPECT_EQ(folders[0], "/usr/share/fonts");
    EXPECT_EQ(folders[1], "/opt/games/share/fonts");

    // SystemFontFolders is asked again, now with the restored variable, so the search runs over
    // the machine's real folders.
    EXPECT_EQ(FindFontFile("Dosis-ExtraBold.otf", SystemFontFolders()).filename(), "Dosis-ExtraBold.otf");
    // The name must match a file's name alone; even a correct subfolder in front of it finds
    // nothing.
    EXPECT_TRUE(FindFontFile("dosis/Dosis-ExtraBold.otf", SystemFontFolders()).empty()) << "names, not paths";
    EXPECT_TRUE(FindFontFile("..", SystemFontFolders()).empty());
}

}  // namespace
}  // namespace engine
