/*
 * Drives the scrolling components through simulated pointer and wheel input, and through direct
 * calls, then checks where the content ends up. The fixture builds a view with its content and
 * attaches the scroll component under test; a step must run before input so that the layout is
 * known. Further tests cover the lists that create cells on demand through a provider, and who
 * receives a wheel notch when a list sits inside another listener.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/recycling.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// A 600 x 800 viewport in the screen's middle, with a 600 x 2000 content anchored to its top.
struct Scrolling : ::testing::Test {
    test::UiWorld ui;
    // Both pointers are null until Make runs and refer to the view and content it built last.
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;

    // Builds the view as a panel, whose graphic can be hit by the pointer. Anchors and pivot are
    // both the view's top left corner, so position {0, 0} shows the start of the content and a
    // growing y means scrolled further down: 2000 tall content in an 800 tall view moves from 0 to
    // 1200.
    template <class T = ScrollRect>
    T& Make(Vec2 contentSize = {600, 2000}) {
        view = &ui.Panel("View", {0, 0}, {600, 800});
        content = &ui.Box("Content", {}, contentSize, &view->Transform());
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({0, 0});
        T& scroll = view->GameObject().AddComponent<T>();
        scroll.Content = content;
        return scroll;
    }
    // Gives the press, each move and the release a step of their own, so the speed of the drag is
    // `by` divided by `steps` per frame. The last move already reaches the end point, and the
    // release adds no distance. `steps` must be at least 1 for any move to be sent.
    void Drag(Vec2 from, Vec2 by, int steps) {
        ui.Input().PushPointerDown(1, from);
        ui.Step();
        for (int i = 1; i <= steps; ++i) {
            ui.Input().PushPointerMove(1, from + by * (float(i) / float(steps)));
            ui.Step();
        }
        ui.Input().PushPointerUp(1, from + by);
        ui.Step();
    }
};

}  // namespace

TEST_F(Scrolling, DragsMoveTheContentAndTheNormalisedPositionFollows) {
    ScrollRect& scroll = Make();
    // Without inertia the content stays where the finger leaves it, so the distance can be checked
    // exactly.
    scroll.Inertia = false;
    std::vector<Vec2> heard;
    scroll.onValueChanged.Add(Delegate<void(Vec2)>::From([&](Vec2 p) { heard.push_back(p); }));
    ui.Step();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 1e-4f) << "starts at the top";
    Drag(test::Centre(), {0, 600}, 6);
    EXPECT_NEAR(scroll.ContentPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1 - 600.0f / 1200, 1e-4f);
    EXPECT_FALSE(heard.empty());

    // 1 is the top and 0 the bottom. No step follows: the position and the listener's value are
    // expected at once, and the 0 can only come from this call, as the drag ended at 0.5.
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(scroll.ContentPosition().y, 1200, 1e-3f);
    EXPECT_NEAR(heard.back().y, 0, 1e-4f);
}

TEST_F(Scrolling, ElasticEdgesGiveWayThenSpringBack) {
    ScrollRect& scroll = Make();
    ui.Step();
    ui.Input().PushPointerDown(1, test::Centre());
    ui.Step();
    ui.Input().PushPointerMove(1, test::Centre({0, -400}));  // pulls down past the top
    ui.Step();
    const float pulled = scroll.ContentPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -400) << "an edge gives way less than the finger moved";
    ui.Input().PushPointerUp(1, test::Centre({0, -400}));
    // After the release the spring needs time; the content only has to be within half a pixel of
    // the edge after 60 steps.
    ui.Step(60);
    EXPECT_NEAR(scroll.ContentPosition().y, 0, 0.5f);
}

TEST_F(Scrolling, AFlickGlidesAndSlowsToAStop) {
    ScrollRect& scroll = Make();
    ui.Step();
    // 100 px per frame, let go without a pause, so that speed is left at the release.
    Drag(test::Centre(), {0, 300}, 3);
    const float released = scroll.ContentPosition().y;
    EXPECT_GT(scroll.Velocity().y, 0);
    ui.Step(10);
    EXPECT_GT(scroll.ContentPosition().y, released) << "it glides on";
    ui.Step(600);
    // Exactly 0, not just slow: the glide has to end, not fade for ever.
    EXPECT_EQ(scroll.Velocity().y, 0) << "and stops";
    EXPECT_LE(scroll.ContentPosition().y, 1200.5f) << "inside the far edge";
}

TEST_F(Scrolling, ADragForwardedByCodeMovesItToo) {
    ScrollRect& scroll = Make();
    scroll.Inertia = false;
    ui.Step();
    PointerEventData data;
    scroll.OnBeginDrag(data);
    // Only the delta is filled in, so the content must move by it and not by comparing pointer
    // positions.
    data.delta = {0, 120};
    scroll.OnDrag(data);
    scroll.OnEndDrag(data);
    EXPECT_NEAR(scroll.ContentPosition().y, 120, 1e-3f);
}

TEST_F(Scrolling, AGridKeepsOnlyTheCellsInViewAndReusesThem) {
    RecyclingGrid& grid = Make<RecyclingGrid>();
    grid.CellSize = {200, 200};
    grid.Columns = 3;
    grid.Inertia = false;
    // The prototype hangs under the root, not the content, so it is not among the children counted
    // below.
    auto prototype = GameObject::Create("Cell", &ui.Root());
    prototype->AddComponent<RectTransform>();
    prototype->SetActive(false);
    std::vector<int> asked;
    grid.SetCellProvider([&](int index) -> GameObject* {
        asked.push_back(index);
        // Index 4 is in the first rows shown, so the empty place is met at once and 18 places give
        // 17 cells.
        if (index == 4) return nullptr;  // a provider may leave a place empty
        return grid.Take(*prototype);
    });
    grid.SetCount(60);  // 20 rows of 200: 4000 tall
    ui.Step();
    EXPECT_EQ(content->Size(), (Vec2{600, 4000}));
    // 800 px of view: rows 0..4, plus one spare row below.
    EXPECT_EQ(grid.FirstShown(), 0);
    // Six rows of three: 6 * 3 - 1 = 17.
    EXPECT_EQ(grid.LastShown(), 17);
    EXPECT_EQ(grid.ShownCell(4), nullptr);
    // The next line dereferences the cell, so the test has to stop here if there is none. Index 5
    // is row 1, column 2: 400 to the right, and its lower edge two rows below the view's top.
    ASSERT_TRUE(grid.ShownCell(5));
    EXPECT_EQ(RectOf(*grid.ShownCell(5))->WorldRect().Min(), (Vec2{240 + 400, 1360 - 400}));

    // Row 10 is now at the top. One spare row above it makes row 9 the first, index 9 * 3 = 27.
    grid.SetContentPosition({0, 2000});
    ui.Step();
    EXPECT_EQ(grid.FirstShown(), 27);
    EXPECT_TRUE(grid.ShownCell(30));
    EXPECT_FALSE(grid.ShownCell(5));
    // Rows 9..15 now: 21 places, the 17 cells made before among them.
    EXPECT_EQ(grid.LastShown() - grid.FirstShown() + 1, 21);
    // The 17 old cells and 4 new ones fill the 21 places.
    EXPECT_EQ(content->Transform().ChildCount(), 21) << "cells are reused, not piled up";

    asked.clear();
    grid.RefreshShown();
    EXPECT_EQ(int(asked.size()), grid.LastShown() - grid.FirstShown() + 1) << "refresh asks again for each";
}

TEST_F(Scrolling, ASnappingListAnnouncesTheNearestItemAfterTheFirstLayoutAndSnaps) {
    SnappingList& list = Make<SnappingList>({100, 800});
    list.CellSize = {600, 800};
    std::vector<int> nearest, ended;
    list.onNearestChanged.Add(Delegate<void(int)>::From([&](int i) { nearest.push_back(i); }));
    list.onEndDrag.Add(Delegate<void(int)>::From([&](int i) { ended.push_back(i); }));
    list.SetCount(5);
    // SetCount alone announces nothing; listeners hear the first index only once there is a
    // layout.
    EXPECT_TRUE(nearest.empty());
    ui.Step();
    EXPECT_EQ(nearest, (std::vector<int>{0})) << "after the first layout";

    // A slow drag a little past half an item, then release: it settles on the next one.
    Drag(test::Centre(), {-320, 0}, 16);
    ui.Step(60);
    EXPECT_EQ(list.NearestIndex(), 1);
    EXPECT_NEAR(list.ContentPosition().x, -600, 0.5f);
    // The end of the drag reports the item the list settles on, once; the nearest index is
    // reported only when it changes.
    EXPECT_EQ(ended, (std::vector<int>{1}));
    EXPECT_EQ(nearest, (std::vector<int>{0, 1}));

    // A duration of 0 moves at once, with no step before the checks. The corner is measured from
    // the view's centre, so the left edge of a 600 wide view is -300.
    list.MoveTo(3, 0);
    EXPECT_EQ(list.NearestIndex(), 3);
    EXPECT_NEAR(list.ItemCorner(3).x, -300, 1e-3f) << "at the view's left edge";
}

TEST_F(Scrolling, AStripRendersEachItemAsItComesIntoView) {
    RecyclingStrip& strip = Make<RecyclingStrip>({100, 800});
    strip.CellSize = {150, 800};
    strip.Spacing = {10, 0};
    auto prototype = GameObject::Create("Item", &ui.Root());
    prototype->AddComponent<RectTransform>();
    prototype->SetActive(false);
    strip.SetCellProvider([&](int) { return strip.Take(*prototype); });
    std::vector<int> rendered;
    strip.onRender.Add(
        Delegate<void(int, GameObject&)>::From([&](int i, GameObject&) { rendered.push_back(i); }));
    strip.SetCount(20);
    ui.Step();
    // 600 px of view at a pitch of 160: items 0..3 in view, one spare.
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3, 4}));
}

namespace {

// What holds a list and also hears the wheel, as a pager of pages does.
class WheelCounter final : public Component, public ScrollHandler {
public:
    int notches = 0;
    void OnScroll(PointerEventData&) override { ++notches; }
};

}  // namespace

// A list in a strip that takes the wheel where no list is: the strip's own graphic is the only
// thing that a press would hit in the list's gaps.
TEST_F(Scrolling, AListThatScrollsKeepsEveryNotchOverItsViewAndAStillOneLeavesItToTheStrip) {
    RectTransform& strip = ui.Panel("Strip", {0, 0}, {1080, 1920});
    auto& counter = strip.GameObject().AddComponent<WheelCounter>();
    const struct {
        const char* name;
        Vec2 contentSize;
        bool onCell;  // else from the view's middle
        Vec2 offset;
        int notches;
        int heardByStrip;
    } cases[] = {
        {"over a gap below the cell", {600, 2000}, false, {}, 1, 0},
        {"on past the end of the list", {600, 2000}, false, {0, 300}, 40, 0},
        {"beside the list", {600, 2000}, false, {450, 0}, 1, 1},
        {"on the cell of a list too short to move", {600, 500}, true, {}, 2, 2},
        {"over a gap of a list too short to move", {600, 500}, false, {}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollRect& scroll = Make(c.contentSize);
        // The strip fills the screen, so the view stays in its middle, and an unused notch has a
        // parent to go to.
        view->Transform().SetParent(&strip.Transform(), false);
        // The view itself takes no hits: only its one cell, at the top of the content.
        view->GameObject().GetComponent<UiImage>()->SetRaycastTarget(false);
        // Half the content's height less half the cell's own puts the cell flush with the top of
        // the content.
        RectTransform& cell =
            ui.Panel("Cell", {0, c.contentSize.y / 2 - 50}, {600, 100}, &content->Transform());
        // The strip outlives the cases, so its count has to start again.
        counter.notches = 0;
        ui.Step();
        const Rect from = c.onCell ? cell.WorldRect() : view->WorldRect();
        // The pointer is moved but not pressed; its place decides what the wheel acts on. An
        // offset of 450 gives x 990, beyond the view's right edge at 840.
        ui.Input().PushPointerMove(1, Vec2{from.x + from.width / 2, from.y + from.height / 2} + c.offset);
        for (int i = 0; i < c.notches; ++i) {
            // One notch per step, so each is delivered and counted by itself.
            ui.Input().PushWheel({0, -1});
            ui.Step();
        }
        EXPECT_EQ(counter.notches, c.heardByStrip);
        // Exactly one side may react: either the list moved and the strip heard nothing, or the
        // strip heard it and the list stayed.
        EXPECT_EQ(scroll.ContentPosition().y > 0, c.heardByStrip == 0)
            << "the list moves when it keeps the notch";
        // The old view has to be gone before the next Make, or it would lie in the same place and
        // could take the notch.
        Destroy(view->GameObject(), 0);
        ui.Step();
    }
}
