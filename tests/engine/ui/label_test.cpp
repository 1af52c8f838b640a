/*
 * Tests how a label turns its text into glyph quads, sizes and redraws. MakeLabel puts a styled
 * label in the middle of the screen; each test then changes one thing, steps the world and reads
 * the canvas's draw list or the laid-out rectangles. Differences in BuildCount show whether a step
 * rebuilt the drawing or left it alone.
 */
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include "engine/gfx/texture.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text_engine.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// The returned reference belongs to the object in the world, so it is good only as long as that
// world lives.
Label& MakeLabel(test::UiWorld& ui, Vec2 size, std::string text) {
    auto& rect = ui.Box("Label", {0, 0}, size);
    Label& label = rect.GameObject().AddComponent<Label>();
    TextStyle style;
    style.size = 40;
    style.outlineWidth = 4;
    label.SetStyle(style);
    label.SetText(std::move(text));
    return label;
}

}  // namespace

TEST(Label, DrawsItsTextInsideItsRectangleAndRedrawsOnlyWhenSetToSomethingNew) {
    test::UiWorld ui;
    Label& label = MakeLabel(ui, {600, 100}, "Armoury");
    ui.Step();
    // Held by reference on purpose: the grey check at the end reads through it what the later
    // steps have built.
    const DrawList& list = ui.canvas->DrawUi();
    ASSERT_FALSE(list.vertices.empty());
    for (const UiVertex& v : list.vertices) {
        // 600 x 100 round (540, 960) spans 240 to 840 and 910 to 1010, with one pixel of slack on
        // each side.
        EXPECT_GE(v.position.x, 240 - 1);
        EXPECT_LE(v.position.x, 840 + 1);
        EXPECT_GE(v.position.y, 910 - 1);
        EXPECT_LE(v.position.y, 1010 + 1);
    }
    EXPECT_TRUE(list.commands.front().text);
    for (const UiVertex& v : list.vertices) EXPECT_EQ(v.shading, UiShading::Text);

    const int built = ui.canvas->BuildCount();
    label.SetText("Armoury");
    ui.Step();
    EXPECT_EQ(ui.canvas->BuildCount(), built) << "the same text";
    label.SetText("Forge");
    ui.Step();
    EXPECT_EQ(ui.canvas->BuildCount(), built + 1);

    label.SetGrey(true);
    ui.Step();
    for (const UiDrawCommand& command : list.commands) EXPECT_TRUE(command.grey);
}

TEST(Label, AutoSizeGrowsTheRectangleToItsWrappedText) {
    test::UiWorld ui;
    // A height of 10 is too low for one line at this size, so the height found after the step must
    // come from the text.
    Label& label = MakeLabel(ui, {300, 10}, "one");
    label.SetAutoSize(true);
    ui.Step();
    const float oneLine = label.Rect()->Size().y;
    EXPECT_GT(oneLine, 30);
    EXPECT_EQ(label.Rect()->Size().x, 300) << "a wrapping label keeps its width";
    label.SetText("one two three four five six seven eight nine ten");
    ui.Step();
    EXPECT_GT(label.Rect()->Size().y, oneLine * 2) << "several lines";
}

TEST(Label, ARowSizedToItsLabelsFollowsTheirText) {
    test::UiWorld ui;
    auto& row = ui.Box("Row", {0, 0}, {10, 80});
    auto& group = row.GameObject().AddComponent<HorizontalLayoutGroup>();
    group.ControlChildWidth = true;
    // Width passes from the label to the group and from there to the row; both start at 10, so
    // neither can pass the test without being resized.
    row.GameObject().AddComponent<ContentSizeFitter>().HorizontalFit = FitMode::PreferredSize;
    auto& text = ui.Box("Text", {}, {10, 80}, &row.Transform());
    Label& label = text.GameObject().AddComponent<Label>();
    TextStyle style;
    style.wrap = false;
    label.SetStyle(style);
    label.SetText("12");
    ui.Step();
    const float narrow = row.Size().x;
    label.SetText("12,480");
    ui.Step();
    EXPECT_GT(row.Size().x, narrow * 2);
    // With a single child and no padding set, row and text end up equally wide.
    EXPECT_EQ(text.Size().x, row.Size().x);
}

TEST(Label, ANewRasterScaleRedrawsTheTextFromGlyphsOfThatScale) {
    test::UiWorld ui;
    MakeLabel(ui, {600, 100}, "Armoury");
    ui.Step();
    const DrawList& list = ui.canvas->DrawUi();
    auto firstGlyphPixels = [&] {
        const UiVertex* v = list.vertices.data();
        // The glyph's width in texels: its share of the page times the page's width. The page is
        // looked up on every call, because a new scale may use another one.
        return (v[1].uv.x - v[0].uv.x) * float(list.commands.front().glyphPage->Width());
    };
    const float full = firstGlyphPixels();
    const int built = ui.canvas->BuildCount();

    // Nothing on the label itself changes, so the rebuild has to come from the text engine's
    // scale.
    TextEngine::Current().SetRasterScale(0.5f);
    ui.Step();
    EXPECT_EQ(ui.canvas->BuildCount(), built + 1);
    EXPECT_NEAR(firstGlyphPixels(), full * 0.5f, 3) << "the glyph drawn at half the pixels";
    ui.Step();
    EXPECT_EQ(ui.canvas->BuildCount(), built + 1) << "once";
}

TEST(Label, ItsOutlineFadesWithItsColour) {
    test::UiWorld ui;
    Label& label = MakeLabel(ui, {600, 100}, "-120");
    // Memory order r, g, b, a: alpha is the top byte.
    auto alphas = [&ui] {
        const DrawList& list = ui.canvas->DrawUi();
        // The highest alpha of fill and of outline. A highest value of 0 therefore proves that
        // every vertex is clear.
        std::pair<uint32_t, uint32_t> most{0, 0};
        for (const UiVertex& v : list.vertices)
            most = {std::max(most.first, v.color >> 24), std::max(most.second, v.outline >> 24)};
        return most;
    };
    ui.Step();
    EXPECT_EQ(alphas(), (std::pair<uint32_t, uint32_t>{255, 255}));
    label.SetColor(Color::White().WithAlpha(0.5f));
    ui.Step();
    const auto half = alphas();
    // 0.5 x 255 is 127.5, hence 128 give or take one.
    EXPECT_NEAR(double(half.first), 128, 1);
    EXPECT_NEAR(double(half.second), 128, 1) << "the ink fades with the fill";
    label.SetColor(Color::White().WithAlpha(0));
    ui.Step();
    EXPECT_EQ(alphas().second, 0u);
}
