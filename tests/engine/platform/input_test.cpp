/*
 * Feeds key, pointer and wheel events to Input and checks what game code reads after a step.
 * Pushing only queues an event; World::Step applies the queue in its input phase, before updates
 * run. Held state carries over from step to step, while presses, releases, deltas and the event
 * list last for a single one. Tests therefore push first, step, then read.
 */
#include "engine/platform/input.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

struct KeyState {
    bool held, pressed, released;
    bool operator==(const KeyState&) const = default;
};

KeyState Read(const Input& input, std::string_view key) {
    return {input.KeyHeld(key), input.KeyPressed(key), input.KeyReleased(key)};
}

// Reads the input in its update, as game code does.
class Probe final : public Component {
public:
    bool sawPressed = false;
    Vec2 sawDrag;

protected:
    // Records the values while the step is running, so that a test can tell what an update saw
    // from what can be read afterwards.
    void Update() override {
        const Input& input = World::Current().Get<Input>();
        sawPressed = input.KeyPressed("space");
        sawDrag = input.DragDelta();
    }
};

}  // namespace

TEST(Input, KeysAreHeldPressedAndReleasedPerStep) {
    World world;
    Input& input = world.Get<Input>();
    // The rows share one world and run in order, each starting from the key state the previous one
    // left. The repeat row, for instance, counts as no new press only because the key is already
    // down.
    enum Push { None, Down, Up, DownUp, DownDown };
    const struct {
        const char* name;
        Push push;
        KeyState expected;
    } steps[] = {
        {"goes down", Down, {true, true, false}},
        {"stays down", None, {true, false, false}},
        {"the keyboard repeats", DownDown, {true, false, false}},
        {"goes up", Up, {false, false, true}},
        {"stays up", None, {false, false, false}},
        {"a tap within one step", DownUp, {false, true, true}},
        {"up without down", Up, {false, false, false}},
    };
    for (const auto& s : steps) {
        if (s.push == Down || s.push == DownUp || s.push == DownDown) input.PushKeyDown("space");
        if (s.push == DownDown) input.PushKeyDown("space");
        // The up is pushed after the down, which makes DownUp a tap: the key ends the step not
        // held, yet both the press and the release are reported.
        if (s.push == Up || s.push == DownUp) input.PushKeyUp("space");
        world.Step();
        EXPECT_EQ(Read(input, "space"), s.expected) << s.name;
        EXPECT_EQ(Read(input, "a"), (KeyState{false, false, false})) << s.name << ": other keys untouched";
    }
}

TEST(Input, EventsTakeEffectInTheNextInputPhaseBeforeUpdates) {
    World world;
    Input& input = world.Get<Input>();
    Probe& probe = GameObject::Create("Probe")->AddComponent<Probe>();
    world.Step();

    input.PushKeyDown("space");
    EXPECT_FALSE(input.KeyHeld("space")) << "pushing changes nothing until the input phase";
    world.Step();
    EXPECT_TRUE(probe.sawPressed) << "updates of the same step see it";
    world.Step();
    EXPECT_FALSE(probe.sawPressed) << "and only that step";
}

TEST(Input, AxesComeFromArrowsAndLettersAndCancel) {
    World world;
    Input& input = world.Get<Input>();
    const struct {
        const char* name;
        std::vector<const char*> held;
        float horizontal, vertical;
    } cases[] = {
        {"nothing", {}, 0, 0},
        {"right arrow", {"right"}, 1, 0},
        {"letter a", {"a"}, -1, 0},
        {"opposite arrows cancel", {"left", "right"}, 0, 0},
        {"arrow against letter cancels", {"d", "left"}, 0, 0},
        {"two keys one way add no more", {"right", "d"}, 1, 0},
        {"up and left", {"w", "left"}, -1, 1},
        {"down arrow", {"down"}, 0, -1},
        {"s against up cancels", {"s", "up"}, 0, 0},
    };
    for (const auto& c : cases) {
        for (const char* key : c.held) input.PushKeyDown(key);
        world.Step();
        EXPECT_EQ(input.Axis("Horizontal"), c.horizontal) << c.name;
        EXPECT_EQ(input.Axis("Vertical"), c.vertical) << c.name;
        // Releases the row's keys and steps once more, so the next row starts with nothing held.
        for (const char* key : c.held) input.PushKeyUp(key);
        world.Step();
    }
    // Set up before the call, whose unknown axis name is expected to log this error and read as 0.
    test::ExpectError expected("no axis named \"Jump\"");
    EXPECT_EQ(input.Axis("Jump"), 0.0f);
}

TEST(Input, DragDeltaIsTakenOncePerStep) {
    World world;
    Input& input = world.Get<Input>();
    Probe& probe = GameObject::Create("Probe")->AddComponent<Probe>();

    input.PushPointerDown(0, {100, 100});
    input.PushPointerMove(0, {110, 120});
    input.PushPointerMove(0, {130, 150});
    world.Step();
    EXPECT_TRUE(input.PointerPressed());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.DragDelta(), Vec2(30, 50)) << "every move of the step, summed";
    // The probe read the same sum during the step, so reading a drag does not use it up.
    EXPECT_EQ(probe.sawDrag, Vec2(30, 50));
    EXPECT_EQ(input.PointerPosition(), Vec2(130, 150));

    world.Step();
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_EQ(input.DragDelta(), Vec2(0, 0)) << "a still pointer drags nothing";

    input.PushPointerMove(0, {125, 150});
    // The release adds its own distance: from {130, 150} the move gives {-5, 0} and the release
    // {-5, -10}, together {-10, -10}.
    input.PushPointerUp(0, {120, 140});
    world.Step();
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_EQ(input.DragDelta(), Vec2(-10, -10)) << "up to where it was let go";

    input.PushPointerMove(0, {300, 300});
    world.Step();
    EXPECT_EQ(input.DragDelta(), Vec2(0, 0)) << "hovering is no drag";
    EXPECT_EQ(input.PointerPosition(), Vec2(300, 300));
}

TEST(Input, PointerEventsReachTheInterfaceInOrder) {
    World world;
    Input& input = world.Get<Input>();
    // Pointer 3 goes down first and so becomes the primary one; pointer 4 joins while it is held
    // and stays secondary.
    input.PushPointerDown(3, {10, 20});
    input.PushPointerMove(3, {15, 20});
    input.PushPointerDown(4, {500, 600});
    input.PushPointerMove(4, {520, 600});
    input.PushPointerUp(3, {18, 24});
    input.PushWheel({0, 2});
    world.Step();

    using K = PointerEventKind;
    // Each delta is measured from the same pointer's previous event, so the release of pointer 3
    // gives {18 - 15, 24 - 20} = {3, 4} whatever pointer 4 did in between. The wheel event carries
    // its scroll amount in delta and takes the primary pointer's id and last position.
    const struct {
        K kind;
        int id;
        Vec2 position, delta, pressPosition;
        bool primary;
    } expected[] = {
        {K::Down, 3, {10, 20}, {0, 0}, {10, 20}, true},
        {K::Move, 3, {15, 20}, {5, 0}, {10, 20}, true},
        {K::Down, 4, {500, 600}, {0, 0}, {500, 600}, false},
        {K::Move, 4, {520, 600}, {20, 0}, {500, 600}, false},
        {K::Up, 3, {18, 24}, {3, 4}, {10, 20}, true},
        {K::Wheel, 3, {18, 24}, {0, 2}, {18, 24}, true},
    };
    const auto& events = input.PointerEvents();
    // Stops the test on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].pointerId, expected[i].id) << i;
        EXPECT_EQ(events[i].position, expected[i].position) << i;
        EXPECT_EQ(events[i].delta, expected[i].delta) << i;
        EXPECT_EQ(events[i].pressPosition, expected[i].pressPosition) << i;
        EXPECT_EQ(events[i].primary, expected[i].primary) << i;
    }
    // The sum is {5, 0} + {3, 4}; the 20 units moved by pointer 4 are left out.
    EXPECT_EQ(input.DragDelta(), Vec2(8, 4)) << "only the primary pointer drags";
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld()) << "the second finger does not take over";
    // Pointer 4 is still down and is counted here, although PointerHeld answers for the primary
    // pointer alone.
    EXPECT_EQ(input.PointerCount(), 1);
    EXPECT_EQ(input.WheelDelta(), Vec2(0, 2));

    world.Step();
    EXPECT_TRUE(input.PointerEvents().empty()) << "events last one step";
    EXPECT_EQ(input.WheelDelta(), Vec2(0, 0));
}
