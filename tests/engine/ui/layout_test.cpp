/*
 * Builds small UI trees in a test world, runs a layout pass and compares the rectangles that the
 * row, column, grid and content-size components produce with numbers worked out by hand. Positions
 * are screen pixels with y growing upwards; the screen is 1080 x 1920, so a box placed at {0, 0}
 * is centred on (540, 960). Components are set up first and the checks read positions after Layout
 * or Step, since that is when the groups move their children. Each table case gets a world of its
 * own, so nothing carries over to the next.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Left edges and widths of a row's children, as placed.
std::vector<Rect> Placed(const std::vector<RectTransform*>& children) {
    // Keeps the order of the children, so entry i can be compared with the i-th expected edge. The
    // entries are copies; a later layout does not change them.
    std::vector<Rect> out;
    out.reserve(children.size());
    for (const RectTransform* child : children) out.push_back(child->WorldRect());
    return out;
}

}  // namespace

TEST(LayoutGroup, RowsPlaceChildrenByPaddingSpacingAlignmentAndSizeControl) {
    // A 600 x 200 row at screen x 240..840, y 860..1060, with three children 100 x 50.
    const struct {
        const char* name;
        TextAnchor alignment;
        bool controlWidth, expandWidth, controlHeight, expandHeight;
        // One left edge per child, in order; width, bottom and height below hold for all three
        // children.
        std::vector<float> left;
        float width, bottom, height;
    } cases[] = {
        {"upper left, sizes kept",
         TextAnchor::UpperLeft,
         false,
         false,
         false,
         false,
         {250, 360, 470},
         100,
         1000,
         50},
        {"middle centre",
         TextAnchor::MiddleCenter,
         false,
         false,
         false,
         false,
         {380, 490, 600},
         100,
         935,
         50},
        {"lower right", TextAnchor::LowerRight, false, false, false, false, {510, 620, 730}, 100, 870, 50},
        {"expanded slots, sizes kept",
         TextAnchor::UpperLeft,
         false,
         true,
         false,
         false,
         {293.33f, 490, 686.67f},
         100,
         1000,
         50},
        {"controlled and expanded",
         TextAnchor::UpperLeft,
         true,
         true,
         true,
         true,
         {250, 446.67f, 643.33f},
         186.67f,
         870,
         180},
    };
    // Three children and two gaps need 3 * 100 + 2 * 10 = 320 of the 580 inside the padding, so
    // centring starts at 250 + 260 / 2 = 380 and right alignment at 250 + 260 = 510. Force expand
    // cuts the 580 into slots of (580 - 20) / 3 = 186.67: a child that keeps its width sits in the
    // middle of its slot, at 250 + 43.33 = 293.33, while a controlled one fills it.
    for (const auto& c : cases) {
        test::UiWorld ui;
        auto& row = ui.Box("Row", {0, 0}, {600, 200});
        auto& group = row.GameObject().AddComponent<HorizontalLayoutGroup>();
        group.Padding = {10, 10, 10, 10};
        group.Spacing = 10;
        group.ChildAlignment = c.alignment;
        group.ControlChildWidth = c.controlWidth;
        group.ChildForceExpandWidth = c.expandWidth;
        group.ControlChildHeight = c.controlHeight;
        group.ChildForceExpandHeight = c.expandHeight;
        std::vector<RectTransform*> children;
        children.reserve(3);
        for (int i = 0; i < 3; ++i) children.push_back(&ui.Box("Cell", {}, {100, 50}, &row.Transform()));
        ui.Layout();
        const auto placed = Placed(children);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(placed[i].x, c.left[i], 0.01f) << c.name << " child " << i;
            EXPECT_NEAR(placed[i].width, c.width, 0.01f) << c.name;
            EXPECT_NEAR(placed[i].y, c.bottom, 0.01f) << c.name;
            EXPECT_NEAR(placed[i].height, c.height, 0.01f) << c.name;
        }
    }
}

TEST(LayoutGroup, ColumnsHonourPreferredAndFlexibleSizes) {
    test::UiWorld ui;
    auto& column = ui.Box("Column", {0, 0}, {300, 600});
    auto& group = column.GameObject().AddComponent<VerticalLayoutGroup>();
    group.ControlChildHeight = true;
    group.ControlChildWidth = true;
    auto& fixed = ui.Box("Fixed", {}, {}, &column.Transform());
    // -1 leaves that axis without a preference, so only the height is asked for here.
    fixed.GameObject().AddComponent<LayoutElement>().PreferredSize = {-1, 100};
    auto& flexible = ui.Box("Flexible", {}, {}, &column.Transform());
    auto& element = flexible.GameObject().AddComponent<LayoutElement>();
    element.PreferredSize = {-1, 50};
    // The two preferred heights take 150 of the column's 600. The other 450 go to the only child
    // with a flexible height: 50 + 450 = 500.
    element.FlexibleSize = {-1, 1};
    ui.Layout();
    // The column's top is at 960 + 300 = 1260, so the first child's lower edge is 1260 - 100 =
    // 1160.
    EXPECT_EQ(fixed.WorldRect(), (Rect{390, 1160, 0, 100})) << "width 0: no preferred width";
    EXPECT_NEAR(flexible.Size().y, 500, 0.01f) << "takes what the fixed one leaves";
    EXPECT_NEAR(flexible.WorldRect().y, 660, 0.01f);
}

TEST(LayoutGroup, HiddenAndIgnoredChildrenTakeNoRoom) {
    test::UiWorld ui;
    auto& row = ui.Box("Row", {0, 0}, {600, 100});
    row.GameObject().AddComponent<HorizontalLayoutGroup>().Spacing = 20;
    auto& a = ui.Box("A", {}, {100, 100}, &row.Transform());
    auto& hidden = ui.Box("Hidden", {}, {100, 100}, &row.Transform());
    auto& ignored = ui.Box("Ignored", {}, {100, 100}, &row.Transform());
    auto& b = ui.Box("B", {}, {100, 100}, &row.Transform());
    // Spacing counts only between children that take part: B starts at 240 + 100 + 20 = 360.
    // Showing the hidden child adds its 100 and one more gap, 480, while the ignored one stays out
    // of both passes.
    hidden.GameObject().SetActive(false);
    ignored.GameObject().AddComponent<LayoutElement>().IgnoreLayout = true;
    ui.Layout();
    EXPECT_EQ(a.WorldRect().x, 240);
    EXPECT_EQ(b.WorldRect().x, 360);
    hidden.GameObject().SetActive(true);
    ui.Layout();
    EXPECT_EQ(b.WorldRect().x, 480) << "shown again, it takes its place";
}

TEST(LayoutGroup, ARowReflowsWhileAChildsWidthTweens) {
    test::UiWorld ui;
    auto& row = ui.Box("Tabs", {0, 0}, {1000, 100});
    row.GameObject().AddComponent<HorizontalLayoutGroup>();
    auto& tab = ui.Box("Tab", {}, {100, 100}, &row.Transform());
    auto& next = ui.Box("Next", {}, {100, 100}, &row.Transform());
    // The tween only writes the tab's width; the neighbour moves because the row is laid out
    // again. The float divisor matters, as 10 / 60 in integers would give a duration of 0.
    tween::To<float>([&] { return tab.Size().x; }, [&](const float& w) { tab.SetWidth(w); }, 300.0f,
                     10 / 60.0f)
        .SetEase(Ease::Linear);
    std::vector<float> lefts;
    for (int i = 0; i < 10; ++i) {
        ui.Step();
        lefts.push_back(next.WorldRect().x);
    }
    for (size_t i = 1; i < lefts.size(); ++i) EXPECT_GT(lefts[i], lefts[i - 1]) << "step " << i;
    // The row's left edge is 540 - 500 = 40. At 20 px a step, a row laid out one step late would
    // end at 320 instead of 340.
    EXPECT_NEAR(lefts.back(), 40 + 300, 0.01f);
}

TEST(GridLayoutGroup, FillsRowsFromTheTopLeftByConstraint) {
    const struct {
        const char* name;
        GridConstraint constraint;
        int count;
        Vec2 lastCell;  // lower left corner of the 5th child, screen pixels
        Vec2 preferred;
    } cases[] = {
        // 500 wide at x 290; cells 100 x 80, spacing 10: four fit in a row.
        {"flexible", GridConstraint::Flexible, 0, {290, 990}, {430, 170}},
        {"two columns", GridConstraint::FixedColumnCount, 2, {290, 900}, {210, 260}},
        {"two rows, so three columns", GridConstraint::FixedRowCount, 2, {400, 990}, {320, 170}},
    };
    // The fifth child has index 4. Four columns put it first in row 1, at y 1160 - 80 - 10 - 80 =
    // 990; two columns put it first in row 2, at 900; two rows need 5 / 2 rounded up = 3 columns,
    // so it is second in row 1, at x 290 + 110 = 400.
    for (const auto& c : cases) {
        test::UiWorld ui;
        auto& grid = ui.Box("Grid", {0, 0}, {500, 400});
        auto& group = grid.GameObject().AddComponent<GridLayoutGroup>();
        group.CellSize = {100, 80};
        group.Spacing = {10, 10};
        group.Constraint = c.constraint;
        group.ConstraintCount = c.count;
        std::vector<RectTransform*> cells;
        cells.reserve(5);
        // The size of 1 x 1 is there to be overwritten: the grid gives each cell CellSize.
        for (int i = 0; i < 5; ++i) cells.push_back(&ui.Box("Cell", {}, {1, 1}, &grid.Transform()));
        ui.Layout();
        EXPECT_EQ(cells[0]->WorldRect().Min(), (Vec2{290, 1160 - 80})) << c.name;
        EXPECT_EQ(cells[4]->WorldRect().Min(), c.lastCell) << c.name;
        EXPECT_EQ(cells[4]->Size(), (Vec2{100, 80})) << c.name;
        // The preferred size comes from the cells and gaps, not from the 500 x 400 box: four
        // columns and two rows give 4 * 100 + 3 * 10 = 430 by 2 * 80 + 10 = 170.
        EXPECT_EQ(GetLayoutSizes(grid.GameObject()).preferred, c.preferred) << c.name;
    }
}

TEST(ContentSizeFitter, GrowsAListToItsChildren) {
    test::UiWorld ui;
    auto& list = ui.Box("List", {0, 0}, {300, 10});
    // The pivot stays at the screen centre while the height changes, so the top edge is fixed at
    // 960. With a centred pivot the list would grow both ways.
    list.SetPivot({0.5f, 1});
    auto& group = list.GameObject().AddComponent<VerticalLayoutGroup>();
    group.Spacing = 10;
    group.Padding = {0, 0, 5, 5};
    list.GameObject().AddComponent<ContentSizeFitter>().VerticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) ui.Box("Row", {}, {300, 100}, &list.Transform());
    ui.Layout();
    // Four rows, three gaps between them and 5 + 5 of padding make 440. The width has no fit mode
    // set and stays 300.
    EXPECT_EQ(list.Size(), (Vec2{300, 4 * 100 + 3 * 10 + 10}));
    EXPECT_EQ(list.WorldRect().Max().y, 960 + 0) << "grows downwards from its top pivot";
}
