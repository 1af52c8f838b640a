/*
 * Checks the arithmetic that fits a 9:16 portrait screen into windows and drawables of other
 * shapes, and the mapping of window points onto that screen. Sizes are whole pixels, so the tables
 * pin down which way each division rounds. Window points have y downwards from the top left, while
 * logical points have y upwards on a 1080 x 1920 screen.
 */
#include "engine/window/letterbox.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Letterbox, ViewportIsTheLargestCentredPortraitRectangle) {
    // The viewport's side rounds down and so does the bar before it; the odd pixel goes to the far
    // side. For 1920 x 1080 the width is 1080 * 9 / 16 = 607.5, cut to 607, and the 1313 pixels
    // left over split into 656 on the left and 657 on the right. An empty drawable gives an empty
    // viewport.
    const struct {
        const char* name;
        PixelSize drawable;
        Rect viewport;
    } cases[] = {
        {"exact 9:16", {540, 960}, {0, 0, 540, 960}},
        {"wider: bars left and right", {800, 960}, {130, 0, 540, 960}},
        {"taller: bars below and above", {540, 1200}, {0, 120, 540, 960}},
        {"landscape desktop", {1920, 1080}, {656, 0, 607, 1080}},
        {"a spare pixel goes right", {541, 960}, {0, 0, 540, 960}},
        {"spare pixels split", {545, 960}, {2, 0, 540, 960}},
        {"high density", {1080, 1920}, {0, 0, 1080, 1920}},
        {"nothing to draw into", {0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(LetterboxViewport(c.drawable), c.viewport) << c.name;
}

// The whole text must be two positive numbers joined by one "x" of either case: signs, spaces, a
// zero side, trailing text and an oversized number give no size at all, not a partly read one.
TEST(Letterbox, ParsesWindowSizes) {
    const struct {
        const char* text;
        std::optional<PixelSize> size;
    } cases[] = {
        {"540x960", PixelSize{540, 960}},
        {"1080X1920", PixelSize{1080, 1920}},
        {"540", std::nullopt},
        {"540x", std::nullopt},
        {"x960", std::nullopt},
        {"0x960", std::nullopt},
        {"-540x960", std::nullopt},
        {"540x960x2", std::nullopt},
        {"540 x 960", std::nullopt},
        {"99999x960", std::nullopt},
        {"big", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseWindowSize(c.text), c.size) << c.text;
}

TEST(Letterbox, FitsAPortraitWindowWithAMarginOnTheDesktop) {
    const struct {
        const char* name;
        // The limiting side depends on the shape compared with 9:16 = 0.5625, not on portrait or
        // landscape. 1080 / 1880 is 0.574, so height still limits that monitor; 600 / 1400 is
        // 0.429, so there the width does.
        PixelSize usable;
        // The side that limits the window, nearly filled but for the margin.
        bool byWidth;
    } cases[] = {
        {"full HD landscape", {1920, 1040}, false},
        {"4K landscape", {3840, 2120}, false},
        {"portrait monitor", {1080, 1880}, false},
        {"narrow", {600, 1400}, true},
    };
    for (const auto& c : cases) {
        const PixelSize fitted = FitPortraitWindow(c.usable);
        EXPECT_LT(fitted.width, c.usable.width) << c.name;
        EXPECT_LT(fitted.height, c.usable.height) << c.name;
        const double filled = c.byWidth ? static_cast<double>(fitted.width) / c.usable.width
                                        : static_cast<double>(fitted.height) / c.usable.height;
        EXPECT_GE(filled, 0.85) << c.name << ": too much margin";
        EXPECT_NEAR(static_cast<double>(fitted.width) / fitted.height, 9.0 / 16.0, 0.005) << c.name;
    }
}

TEST(Letterbox, AnAskedWindowTooLargeForTheDesktopShrinksKeepingItsShape) {
    // The margin applies only once a window has to shrink: 1080 tall on a 1080 desktop is kept,
    // while 1081 drops to 994. The side that limits is set first and the other follows, rounded
    // down: 600 * 994 / 1081 = 551.7 opens as 551.
    const struct {
        const char* name;
        PixelSize asked;
        PixelSize usable;
        PixelSize opened;
    } cases[] = {
        {"fits", {540, 960}, {1920, 1040}, {540, 960}},
        {"landscape fits", {1280, 720}, {1920, 1080}, {1280, 720}},
        {"fits, if only just", {1000, 1080}, {1920, 1080}, {1000, 1080}},
        {"taller than a full HD screen", {1080, 1920}, {1920, 1080}, {559, 994}},
        {"a pixel too tall", {600, 1081}, {1920, 1080}, {551, 994}},
        {"wider than the screen", {4000, 1000}, {1920, 1080}, {1767, 441}},
        {"both sides too large", {3840, 2160}, {1920, 1080}, {1767, 993}},
    };
    for (const auto& c : cases) EXPECT_EQ(FitAskedWindow(c.asked, c.usable), c.opened) << c.name;
}

TEST(Letterbox, MapsWindowPointsOntoTheLogicalScreen) {
    // 400 x 640 window: a 360 x 640 screen with 20-unit bars left and right.
    const ScreenMapping mapping({400, 640}, {400, 640});
    const struct {
        const char* name;
        Vec2 window;
        Vec2 logical;
        bool onScreen;
    } cases[] = {
        {"centre", {200, 320}, {540, 960}, true},
        {"top left of the screen", {20, 0}, {0, 1920}, true},
        {"bottom right of the screen", {380, 640}, {1080, 0}, true},
        {"near the bottom left", {56, 576}, {108, 192}, true},
        {"left bar clamps", {5, 320}, {0, 960}, false},
        {"right bar clamps", {399, 100}, {1080, 1620}, false},
        {"outside the window clamps", {200, -50}, {540, 1920}, false},
    };
    // One window unit is 1080 / 360 = 3 logical pixels. {56, 576} gives x = (56 - 20) * 3 = 108
    // and y = (640 - 576) * 3 = 192. Points off the screen are still mapped, clamped to its
    // nearest edge, so only OnScreen tells them apart; the edges themselves count as on it.
    for (const auto& c : cases) {
        const Vec2 logical = mapping.ToLogical(c.window);
        EXPECT_NEAR(logical.x, c.logical.x, 0.01f) << c.name;
        EXPECT_NEAR(logical.y, c.logical.y, 0.01f) << c.name;
        EXPECT_EQ(mapping.OnScreen(c.window), c.onScreen) << c.name;
    }
}

TEST(Letterbox, HighDensityWindowsMapWindowUnitsThroughDrawablePixels) {
    // Twice as many pixels as window units, and a taller window: bars above and below.
    const ScreenMapping mapping({360, 700}, {720, 1400});
    // In drawable pixels a 720 wide screen is 1280 tall, which leaves 120 of 1400, 60 to each bar.
    // At two pixels a unit the top bar ends at window y 30, so a point at y 10 lies within it.
    EXPECT_EQ(mapping.Viewport(), (Rect{0, 60, 720, 1280}));
    const Vec2 centre = mapping.ToLogical({180, 350});
    EXPECT_NEAR(centre.x, 540, 0.01f);
    EXPECT_NEAR(centre.y, 960, 0.01f);
    // 30 window units from the top is the top bar's edge.
    const Vec2 top = mapping.ToLogical({0, 30});
    EXPECT_NEAR(top.y, 1920, 0.01f);
    EXPECT_FALSE(mapping.OnScreen({100, 10}));
}
