#include "engine/window/window_pointers.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/window/letterbox.h"

using namespace engine;

namespace {

constexpr int kMouse = 0;
constexpr int kFinger = 1;

struct Sent {
    PointerEventKind kind;
    int id;
    Vec2 position;
};

// A 400 x 640 window: a 360 x 640 screen between two 20-unit bars, three logical pixels a unit.
struct Pointers {
    World world;
    Input& input = world.Get<Input>();
    const ScreenMapping mapping{{400, 640}, {400, 640}};
    WindowPointers pointers;

    void Down(int id, Vec2 at) { pointers.Down(id, at, mapping, input); }
    void Move(int id, Vec2 at) { pointers.Move(id, at, mapping, input); }
    void Up(int id, Vec2 at) { pointers.Up(id, at, mapping, input); }

    // What went to the game since the last call.
    std::vector<Sent> Taken() {
        input.Apply();
        std::vector<Sent> sent;
        for (const PointerEvent& e : input.PointerEvents()) sent.push_back({e.kind, e.pointerId, e.position});
        return sent;
    }
};

void ExpectSent(const std::vector<Sent>& sent, const std::vector<Sent>& expected, const char* what) {
    ASSERT_EQ(sent.size(), expected.size()) << what;
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].kind, expected[i].kind) << what << ": event " << i;
        EXPECT_EQ(sent[i].id, expected[i].id) << what << ": event " << i;
        EXPECT_NEAR(sent[i].position.x, expected[i].position.x, 0.01f) << what << ": event " << i;
        EXPECT_NEAR(sent[i].position.y, expected[i].position.y, 0.01f) << what << ": event " << i;
    }
}

constexpr auto kDown = PointerEventKind::Down;
constexpr auto kMove = PointerEventKind::Move;
constexpr auto kUp = PointerEventKind::Up;

}  // namespace

TEST(WindowPointers, ATapInABarPressesNothing) {
    Pointers p;
    p.Down(kFinger, {5, 320});
    EXPECT_TRUE(p.pointers.Holds(kFinger));
    p.Move(kFinger, {7, 320});
    p.Up(kFinger, {7, 320});
    ExpectSent(p.Taken(), {}, "a finger's tap");
    EXPECT_FALSE(p.pointers.Holds(kFinger));
}

TEST(WindowPointers, ADragFromABarGoesDownOnTheEdgeAndKeepsAllItsMotion) {
    Pointers p;
    // Pressed 15 logical pixels left of the screen, halfway up.
    p.Down(kMouse, {5, 320});
    // Three pixels' travel is no drag yet: the mouse still hovers, clamped.
    p.Move(kMouse, {6, 320});
    ExpectSent(p.Taken(), {{kMove, kMouse, {0, 960}}}, "before the drag");
    // Past the drag's travel: the press goes on the edge, the move carried by as much.
    p.Move(kMouse, {10, 300});
    ExpectSent(p.Taken(), {{kDown, kMouse, {0, 960}}, {kMove, kMouse, {15, 1020}}}, "the drag starts");
    // Back out into the bar: the motion still counts, past the edge.
    p.Move(kMouse, {2, 300});
    p.Up(kMouse, {2, 300});
    ExpectSent(p.Taken(), {{kMove, kMouse, {-9, 1020}}, {kUp, kMouse, {-9, 1020}}}, "out past the edge");
}

TEST(WindowPointers, APressOnTheScreenClampsItsDragAtTheEdge) {
    Pointers p;
    p.Down(kMouse, {30, 320});
    p.Move(kMouse, {5, 320});
    p.Up(kMouse, {395, 100});
    ExpectSent(p.Taken(),
               {{kDown, kMouse, {30, 960}}, {kMove, kMouse, {0, 960}}, {kUp, kMouse, {1080, 1620}}},
               "on the screen");
}

TEST(WindowPointers, ReleasingAllLetsGoOfWhatWentDown) {
    Pointers p;
    p.Down(kMouse, {200, 320});
    p.Down(kFinger, {399, 100});
    p.pointers.ReleaseAll(p.input);
    ExpectSent(p.Taken(), {{kDown, kMouse, {540, 960}}, {kUp, kMouse, {540, 960}}}, "released");
    EXPECT_FALSE(p.pointers.Holds(kFinger));
}
