/*
 * Drives the event system with pushed pointer input and checks which component hears what. The
 * Events fixture holds a small UI world and a journal; tests place overlapping panels, attach one
 * of the handler components above, push presses, moves and releases, and call Step to have them
 * routed. Each test steps once after building its scene and before its first press. Positions are
 * offsets from the screen's centre, turned into screen points by test::Centre.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Writes every pointer callback it gets into a shared journal.
class Recorder final : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler {
public:
    // Not owned. It must be set before the first event arrives, since Note writes through it
    // unchecked; Events::Record does so right after adding the component.
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }

private:
    // An entry is the object's name, a space and the event, such as "A down", so recorded objects
    // in one test need different names.
    void Note(const char* what) { journal->push_back(GameObject().Name() + " " + what); }
};

// Handles neither down nor up, so the tests that count its clicks also show that a click needs no
// handler for the press itself.
class ClickOnly final : public Component, public PointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class Dragger final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    int begins = 0, ends = 0;
    // One entry per OnDrag call, so its length is the number of drag events and its values show
    // how moves were merged.
    std::vector<Vec2> deltas;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData& data) override { deltas.push_back(data.delta); }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};

// GoogleTest builds a new fixture for each test, so the world and the journal start afresh.
struct Events : ::testing::Test {
    test::UiWorld ui;
    std::vector<std::string> journal;

    Recorder& Record(RectTransform& rect) {
        auto& recorder = rect.GameObject().AddComponent<Recorder>();
        recorder.journal = &journal;
        return recorder;
    }
    // Press and release reach the queue together and are routed within a single step, at one spot,
    // so no travel can turn the tap into a drag.
    void Tap(Vec2 at) {
        ui.Input().PushPointerDown(1, at);
        ui.Input().PushPointerUp(1, at);
        ui.Step();
    }
    // Compares whole entries: "A up" does not count "A down" or an entry of another object.
    int Count(const std::string& entry) const {
        return int(std::count(journal.begin(), journal.end(), entry));
    }
};

}  // namespace

// Caption covers the card's middle and is the topmost hit, yet has no click handler, so the click
// has to climb to its parent.
TEST_F(Events, AClickBubblesToTheNearestHandlerFromTheTopmostTarget) {
    auto& card = ui.Panel("Card", {0, 0}, {400, 400});
    auto& clicks = card.GameObject().AddComponent<ClickOnly>();
    // A label-like child that takes hits but handles nothing.
    ui.Panel("Caption", {0, 0}, {200, 100}, &card.Transform());
    ui.Step();
    Tap(test::Centre());
    EXPECT_EQ(clicks.clicks, 1);
}

TEST_F(Events, ARayTargetAboveBlocksWhatLiesBelowUnlessItTakesNoHits) {
    auto& button = ui.Panel("Button", {0, 0}, {300, 300});
    auto& clicks = button.GameObject().AddComponent<ClickOnly>();
    auto& cover = ui.Panel("Cover", {0, 0}, {1080, 1920});  // a later sibling draws on top
    // Each row sets all three switches, so no case depends on what the one before it left behind;
    // the last row, for instance, has to show the cover again.
    const struct {
        const char* name;
        bool coverTakesHits, coverActive, groupBlocks;
        int clicks;
    } cases[] = {
        {"a cover that takes hits blocks", true, true, true, 0},
        {"a cover that takes none lets it through", false, true, true, 1},
        {"a hidden cover lets it through", true, false, true, 1},
        {"a group that blocks nothing lets it through", true, true, false, 1},
    };
    // The group sits on the cover alone, so turning off its blocking leaves the button open to
    // hits.
    auto& group = cover.GameObject().AddComponent<CanvasGroup>();
    for (const auto& c : cases) {
        clicks.clicks = 0;
        cover.GameObject().GetComponent<UiImage>()->SetRaycastTarget(c.coverTakesHits);
        cover.GameObject().SetActive(c.coverActive);
        group.SetBlocksRaycasts(c.groupBlocks);
        ui.Step();
        Tap(test::Centre());
        EXPECT_EQ(clicks.clicks, c.clicks) << c.name;
    }
}

TEST_F(Events, DisabledGraphicsAndClippedAreasTakeNoHits) {
    // The mask reaches 100 above and below the centre, while the row at 300 spans 250 to 350. The
    // first tap lands on the row's own rectangle, so the mask alone can stop it.
    auto& viewport = ui.Box("Viewport", {0, 0}, {200, 200});
    viewport.GameObject().AddComponent<RectMask>();
    auto& row = ui.Panel("Row", {0, 300}, {200, 100}, &viewport.Transform());  // outside the mask
    auto& clicks = row.GameObject().AddComponent<ClickOnly>();
    ui.Step();
    Tap(test::Centre({0, 300}));
    EXPECT_EQ(clicks.clicks, 0) << "clipped away";
    // The same row and handler now lie within the mask; the click that arrives shows that the
    // earlier miss came from the clipping.
    row.SetAnchoredPosition({0, 0});
    ui.Step();
    Tap(test::Centre());
    EXPECT_EQ(clicks.clicks, 1) << "inside the mask";
    row.GameObject().GetComponent<UiImage>()->SetEnabled(false);
    ui.Step();
    Tap(test::Centre());
    // The counter is not reset between the taps, so a count that stays at 1 means the last tap
    // went unheard.
    EXPECT_EQ(clicks.clicks, 1) << "graphic disabled";
}

TEST_F(Events, CanvasesAreHitInSortOrder) {
    auto& low = ui.Panel("Low", {0, 0}, {300, 300});
    auto& lowClicks = low.GameObject().AddComponent<ClickOnly>();
    auto overlay = GameObject::Create("Overlay");
    overlay->AddComponent<RectTransform>();
    // Both panels cover the same 300 x 300 area round the centre, so only the sort orders of their
    // canvases can decide who is hit.
    overlay->AddComponent<Canvas>().SetSortOrder(-1);
    auto& high = ui.Panel("High", {0, 0}, {300, 300}, &overlay->Transform());
    auto& highClicks = high.GameObject().AddComponent<ClickOnly>();
    ui.Step();
    Tap(test::Centre());
    EXPECT_EQ(lowClicks.clicks, 1) << "sort order 0 lies over -1";
    // Raising the order on a live canvas has to turn the result round without rebuilding anything
    // in the test.
    overlay->GetComponent<Canvas>()->SetSortOrder(5);
    ui.Step();
    Tap(test::Centre());
    EXPECT_EQ(highClicks.clicks, 1);
    EXPECT_TRUE(EventSystem::Current().IsPointOverUi(test::Centre()));
    // The panels span 390 to 690 across and 810 to 1110 up, so a point near the screen's corner is
    // over neither.
    EXPECT_FALSE(EventSystem::Current().IsPointOverUi({5, 5}));
}

TEST_F(Events, UpGoesToThePressedObjectAndClickNeedsTheSameTarget) {
    // A spans -350 to -50 and B 50 to 350 from the centre. They never overlap, so the press
    // belongs to A and the release point to B alone.
    auto& a = ui.Panel("A", {-200, 0}, {300, 300});
    auto& b = ui.Panel("B", {200, 0}, {300, 300});
    Record(a);
    Record(b);
    ui.Step();
    ui.Input().PushPointerDown(1, test::Centre({-200, 0}));
    ui.Step();
    ui.Input().PushPointerMove(1, test::Centre({200, 0}));
    ui.Input().PushPointerUp(1, test::Centre({200, 0}));
    ui.Step();
    EXPECT_EQ(Count("A down"), 1);
    // The release is reported to the object that took the press, although the pointer is over B by
    // then. Exit and enter still follow the pointer itself.
    EXPECT_EQ(Count("A up"), 1);
    EXPECT_EQ(Count("B up"), 0);
    EXPECT_EQ(Count("A click") + Count("B click"), 0);
    EXPECT_EQ(Count("A exit"), 1);
    EXPECT_EQ(Count("B enter"), 1);
}

TEST_F(Events, ADragPastTheThresholdCancelsTheClick) {
    auto& panel = ui.Panel("Panel", {0, 0}, {600, 600});
    auto& clicks = panel.GameObject().AddComponent<ClickOnly>();
    ui.Step();
    const struct {
        const char* name;
        // How far the pointer moves away before it returns, one unit below or above the threshold.
        float travel;
        int clicks;
    } cases[] = {
        {"a jitter still clicks", EventSystem::kDragThreshold - 1, 1},
        {"a drag does not", EventSystem::kDragThreshold + 1, 0},
    };
    for (const auto& c : cases) {
        clicks.clicks = 0;
        ui.Input().PushPointerDown(1, test::Centre());
        // Stepping after the press and again after the outward move has the travel seen before the
        // way back is queued. The release point equals the press point, so distance at release
        // could not tell the cases apart.
        ui.Step();
        ui.Input().PushPointerMove(1, test::Centre({c.travel, 0}));
        ui.Step();
        // Back where it started: the travel still counts.
        ui.Input().PushPointerMove(1, test::Centre());
        ui.Input().PushPointerUp(1, test::Centre());
        ui.Step();
        EXPECT_EQ(clicks.clicks, c.clicks) << c.name;
    }
}

TEST_F(Events, DragsArriveOncePerStepWithTheWholeStepsMovement) {
    auto& page = ui.Panel("Page", {0, 0}, {1080, 1920});
    auto& first = page.GameObject().AddComponent<Dragger>();
    // Two handlers on one object: each must hear every drag event, not just the first component
    // found.
    auto& second = page.GameObject().AddComponent<Dragger>();
    ui.Panel("Item", {0, 0}, {100, 100}, &page.Transform());  // pressed on, bubbles up
    ui.Step();
    ui.Input().PushPointerDown(1, test::Centre());
    ui.Step();
    // Three moves in one step arrive as a single delta from the press to the last position, 45,
    // instead of 5, 15 and 25.
    for (float x : {5.0f, 20.0f, 45.0f}) ui.Input().PushPointerMove(1, test::Centre({x, 0}));
    ui.Step();
    ui.Step();  // no movement: no drag event
    // The pointer goes from (45, 0) to (60, 10) and is released in the same step, so the last
    // delta (15, 10) has to be delivered along with the end of the drag.
    ui.Input().PushPointerMove(1, test::Centre({60, 10}));
    ui.Input().PushPointerUp(1, test::Centre({60, 10}));
    ui.Step();
    for (const Dragger* d : {&first, &second}) {
        EXPECT_EQ(d->begins, 1);
        // An assertion rather than an expectation, as the lines below index both entries.
        ASSERT_EQ(d->deltas.size(), 2u) << "every component of the object hears it";
        EXPECT_EQ(d->deltas[0], (Vec2{45, 0})) << "one delta above 40 for a quick swipe";
        EXPECT_EQ(d->deltas[1], (Vec2{15, 10}));
        EXPECT_EQ(d->ends, 1);
    }
}

TEST_F(Events, AHandlerThatEndsItsObjectDoesNotBreakRouting) {
    class SelfDestroying final : public Component, public PointerClickHandler {
    public:
        void OnPointerClick(PointerEventData&) override { Destroy(GameObject()); }
    };
    class Counting final : public Component, public PointerClickHandler {
    public:
        // Points to a counter outside the object, which can still be read once the object and this
        // component are gone.
        int* count = nullptr;
        void OnPointerClick(PointerEventData&) override { ++*count; }
    };
    auto& panel = ui.Panel("Panel", {0, 0}, {300, 300});
    // Added before Counting, so its handler runs first and ends the object while the click still
    // has another component to visit.
    panel.GameObject().AddComponent<SelfDestroying>();
    int clicks = 0;
    panel.GameObject().AddComponent<Counting>().count = &clicks;
    ui.Step();
    Tap(test::Centre());
    EXPECT_EQ(clicks, 0) << "the object ended before its second handler";
    // The first tap tests the routing in progress; this one tests that no later press finds the
    // ended object.
    Tap(test::Centre());
    EXPECT_EQ(clicks, 0) << "and is gone";
}

TEST_F(Events, APressWhereAnOverlayTakesThePressesReachesNothingBelowUntilItIsReleased) {
    auto& button = ui.Panel("Button", {0, 0}, {300, 300});
    Record(button);
    ui.Step();
    const Vec2 centre = test::Centre();
    // The shield is 20 wide and the button 300, both round the centre, so the press falls on both.
    ui.Input().ShieldPointer({centre.x - 10, centre.y - 10, 20, 20});
    ui.Input().PushPointerDown(1, centre);
    ui.Step();
    // The pointer leaves the shield while held: still the overlay's press.
    ui.Input().PushPointerMove(1, {centre.x + 50, centre.y});
    // 50 to the right is outside the shield but still on the button, so the release would count
    // there if routing looked only at the current position.
    ui.Input().PushPointerUp(1, {centre.x + 50, centre.y});
    ui.Step();
    EXPECT_EQ(Count("Button down"), 0);
    EXPECT_EQ(Count("Button click"), 0);

    ui.Input().ClearPointerShields();
    // With the shields cleared, a full tap gives exactly one click, so the shielded press left
    // nothing behind that blocks or doubles the next.
    Tap(centre);
    EXPECT_EQ(Count("Button click"), 1);
}
