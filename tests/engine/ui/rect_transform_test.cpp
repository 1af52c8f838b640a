/*
 * Checks how anchors, pivot, offsets and scale turn into screen rectangles, and when a component
 * hears that its rectangle's size has changed. The geometry tests set the inputs, run a layout and
 * compare corners or whole rectangles on a 1080 x 1920 screen with y upwards. The callback tests
 * attach a probe and use whole steps, counting calls across moves, resizes and a late activation.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Counts size callbacks and remembers the size it saw.
class SizeProbe final : public Component {
public:
    int calls = 0;
    Vec2 seen;

protected:
    // Reads the size inside the callback, so a notice sent before the new size is in place would
    // show up as a stale value in `seen`.
    void OnRectSizeChanged() override {
        ++calls;
        seen = GetComponent<RectTransform>()->Size();
    }
};

// Index 0 is the lower left corner and 2 the upper right; the depth is dropped.
Vec2 Corner(const RectTransform& rect, int index) {
    Vec3 corners[4];
    rect.GetWorldCorners(corners);
    return corners[index].XY();
}

}  // namespace

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectangleInScreenPixels) {
    const struct {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 lowerLeft, upperRight;  // screen pixels
    } cases[] = {
        {"centred fixed box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {440, 910},
         {640, 1010}},
        {"moved from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, -50},
         {200, 100},
         {540, 860},
         {740, 960}},
        {"top left corner, pivot top left",
         {0, 1},
         {0, 1},
         {0, 1},
         {24, -24},
         {112, 112},
         {24, 1784},
         {136, 1896}},
        {"stretched full screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-48, -48}, {24, 24}, {1056, 1896}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}, {0, 0}, {1080, 200}},
        {"pivot moves the box, not the anchor",
         {1, 0},
         {1, 0},
         {1, 0},
         {0, 0},
         {300, 50},
         {780, 0},
         {1080, 50}},
    };
    // The size is the anchors' span plus sizeDelta, and the pivot lands at the anchor point plus
    // the position. With the margin: 1080 - 48 = 1032 wide, centred, so x runs from 24 to 1056.
    // For the top left box the pivot is at (24, 1920 - 24 = 1896) and the box hangs 112 below it,
    // down to 1784.
    for (const auto& c : cases) {
        test::UiWorld ui;
        auto& rect = ui.Box("Box", {}, {});
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.position);
        ui.Layout();
        EXPECT_EQ(Corner(rect, 0), c.lowerLeft) << c.name;
        EXPECT_EQ(Corner(rect, 2), c.upperRight) << c.name;
    }
}

TEST(RectTransform, OffsetsAreEdgesFromTheAnchors) {
    test::UiWorld ui;
    auto& rect = ui.Box("Box", {}, {});
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    // Negative values pull the upper right edges inwards. Setting this corner must leave the lower
    // left one alone, which the read-back of OffsetMin checks.
    rect.SetOffsetMax({-30, -40});
    ui.Layout();
    EXPECT_EQ(rect.WorldRect(), (Rect{10, 20, 1080 - 40, 1920 - 60}));
    EXPECT_EQ(rect.OffsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rect.OffsetMax(), (Vec2{-30, -40}));
}

TEST(RectTransform, ChildrenFollowTheirParentsSizeAndScale) {
    test::UiWorld ui;
    auto& parent = ui.Box("Parent", {0, 0}, {400, 200});
    auto& child = ui.Box("Child", {}, {}, &parent.Transform());
    // Spans the left half of the parent at full height, so with no size delta the width is always
    // half the parent's: 200 of 400, then 400 of 800.
    child.SetAnchors({0, 0}, {0.5f, 1});
    child.SetSizeDelta({0, 0});
    ui.Layout();
    EXPECT_EQ(child.WorldRect(), (Rect{340, 860, 200, 200}));

    parent.SetSizeDelta({800, 200});
    ui.Layout();
    EXPECT_EQ(child.WorldRect(), (Rect{140, 860, 400, 200}));

    // A press shrinks the parent about its pivot; hits follow what is drawn.
    parent.Transform().SetLocalScale({0.5f, 0.5f, 1});
    // No layout runs after the scale changes. The child's left edge was 400 from the pivot at x
    // 540 and is now 200 from it, at 340.
    EXPECT_EQ(child.WorldRect(), (Rect{340, 910, 200, 100}));
    EXPECT_TRUE(child.Contains({345, 915}));
    // This point lay inside the child before the parent shrank.
    EXPECT_FALSE(child.Contains({150, 870}));
    // Local coordinates count from the child's pivot, its centre: (340 + 100, 910 + 50).
    EXPECT_EQ(child.WorldToLocal({440, 960}), (Vec2{0, 0}));
}

TEST(RectTransform, ASquashedRectangleHoldsNoPoint) {
    test::UiWorld ui;
    auto& rect = ui.Box("Box", {0, 0}, {100, 100});
    rect.Transform().SetLocalScale({0, 1, 1});
    ui.Layout();
    // A zero scale cannot be inverted to map a point back into the box. The point tested is where
    // the box collapses to, so being off to one side is no reason for the false.
    EXPECT_FALSE(rect.Contains(test::Centre()));
}

TEST(RectTransform, SizeChangedFiresAfterTheFirstLayoutAndOnEachChange) {
    test::UiWorld ui;
    auto& rect = ui.Box("Box", {0, 0}, {100, 50});
    auto& probe = rect.GameObject().AddComponent<SizeProbe>();
    // Adding the component does not call back by itself; there is no laid-out size yet.
    EXPECT_EQ(probe.calls, 0);
    ui.Step();
    EXPECT_EQ(probe.calls, 1) << "once after the first layout";
    EXPECT_EQ(probe.seen, (Vec2{100, 50}));
    ui.Step(3);
    EXPECT_EQ(probe.calls, 1) << "unchanged size";
    rect.SetAnchoredPosition({30, 30});
    ui.Step();
    EXPECT_EQ(probe.calls, 1) << "moving is no resize";
    rect.SetSizeDelta({120, 50});
    ui.Step();
    EXPECT_EQ(probe.calls, 2);
    EXPECT_EQ(probe.seen, (Vec2{120, 50}));
}

TEST(RectTransform, AnObjectShownLaterGetsItsFirstSizeCallbackThen) {
    test::UiWorld ui;
    auto& rect = ui.Box("Late", {0, 0}, {100, 50});
    auto& probe = rect.GameObject().AddComponent<SizeProbe>();
    // Hidden before the first step, so layouts pass without a callback. The first one must still
    // be owed when the object is shown, though its size was never changed.
    rect.GameObject().SetActive(false);
    ui.Step(2);
    EXPECT_EQ(probe.calls, 0);
    rect.GameObject().SetActive(true);
    ui.Step();
    EXPECT_EQ(probe.calls, 1);
}
