// The real window on an X display, driven by real mouse and key events from xdotool.
#include "engine/window/window.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/window/draw_warm_up.h"
#include "engine/window/frame_loop.h"
#include "engine/window/screen_sleep.h"
#include "x_display.h"

using namespace engine;

namespace {

// What the game saw in each step.
struct Seen {
    Vec2 position;
    bool held = false;
    bool pressed = false;
    bool released = false;
    Vec2 drag;
    bool keyW = false;
    float vertical = 0;
};

class InputRecorder final : public Component {
public:
    std::vector<Seen> steps;
    std::vector<bool> pauses;
    std::vector<bool> focus;
    bool quit = false;

protected:
    void Update() override {
        const Input& input = World::Current().Get<Input>();
        steps.push_back({input.PointerPosition(), input.PointerHeld(), input.PointerPressed(),
                         input.PointerReleased(), input.DragDelta(), input.KeyHeld("w"),
                         input.Axis("Vertical")});
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
    void OnApplicationQuit() override { quit = true; }
};

// Calls back in its start.
class StartProbe final : public Component {
public:
    std::function<void()> started;

protected:
    void Start() override { started(); }
};

class CountingDrawer final : public FrameDrawer {
public:
    int frames = 0;
    int warmUps = 0;
    // The frames drawn when the last warm-up came, and how long a warm-up takes.
    int framesAtWarmUp = -1;
    double warmUpSeconds = 0;
    void DrawFrame(World&) override { ++frames; }
    void WarmUp(World&) override {
        ++warmUps;
        framesAtWarmUp = frames;
        std::this_thread::sleep_for(std::chrono::duration<double>(warmUpSeconds));
    }
};

constexpr const char* kTitle = "Window under test";
// 400 x 640 window units: a 360 x 640 screen between two 20-unit bars.
constexpr PixelSize kWindowSize{400, 640};

class RealWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = new test::XDisplay(); }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }

    void SetUp() override {
        if (!display_->Available()) GTEST_SKIP() << "the window tests need an X display: " << display_->Why();
        world_ = std::make_unique<World>(WorldOptions{.clock = std::make_shared<SystemClock>()});
        std::string error;
        WindowOptions options;
        options.title = kTitle;
        options.size = kWindowSize;
        options.opengl = false;
        window_ = Window::Open(options, error);
        ASSERT_TRUE(window_) << error;
        recorder_ = &GameObject::Create("Recorder")->AddComponent<InputRecorder>();
        loop_ = std::make_unique<FrameLoop>(*window_, *world_, &drawer_);
        const std::string search = fmt::format("xdotool search --sync --name '^{}$' | head -1", kTitle);
        ASSERT_TRUE(test::RunCommand(search, &windowId_));
        ASSERT_FALSE(windowId_.empty());
        TurnFor(0.2);
    }

    void TearDown() override {
        loop_.reset();
        window_.reset();
        world_.reset();
    }

    // Sends an xdotool command, then runs the loop until `done` or two seconds pass.
    bool Send(const std::string& arguments, const std::function<bool()>& done) {
        if (!test::RunCommand("xdotool " + arguments)) return false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < until) {
            if (!loop_->Turn()) return done();
            if (done()) return true;
        }
        return false;
    }

    void TurnFor(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until && loop_->Turn()) {
        }
    }

    // Moves the mouse to a point of the window, in window units.
    std::string MoveTo(int x, int y) const {
        return fmt::format("mousemove --window {} {} {}", windowId_, x, y);
    }

    const Seen& Last() const { return recorder_->steps.back(); }

    static test::XDisplay* display_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Window> window_;
    InputRecorder* recorder_ = nullptr;
    CountingDrawer drawer_;
    std::unique_ptr<FrameLoop> loop_;
    std::string windowId_;
};

test::XDisplay* RealWindow::display_ = nullptr;

void ExpectAt(Vec2 actual, Vec2 expected, const char* what) {
    // One window unit is three logical pixels here.
    EXPECT_NEAR(actual.x, expected.x, 3.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 3.01f) << what;
}

}  // namespace

TEST_F(RealWindow, PointerLandsOnTheLetterboxedScreen) {
    // Hovering moves the pointer without holding it.
    ASSERT_TRUE(Send(MoveTo(200, 320), [&] { return Last().position.x > 500; }));
    ExpectAt(Last().position, {540, 960}, "hover at the centre");
    EXPECT_FALSE(Last().held);

    // A press, a drag of (+36, -64) window units and a release.
    ASSERT_TRUE(Send("mousedown 1", [&] { return Last().held; }));
    const size_t pressedAt = recorder_->steps.size() - 1;
    EXPECT_TRUE(recorder_->steps[pressedAt].pressed);
    ASSERT_TRUE(Send(MoveTo(236, 256), [&] { return Last().position.x > 600; }));
    ASSERT_TRUE(Send("mouseup 1", [&] { return !Last().held; }));
    ExpectAt(Last().position, {648, 1152}, "released after the drag");

    // Each step takes the movement once: the steps' drags add up to the whole drag.
    Vec2 dragged;
    int releases = 0;
    for (size_t i = pressedAt; i < recorder_->steps.size(); ++i) {
        dragged = dragged + recorder_->steps[i].drag;
        if (recorder_->steps[i].released) ++releases;
    }
    ExpectAt(dragged, {108, 192}, "drag");
    EXPECT_EQ(releases, 1);

    // The bottom left corner of the screen, next to the left bar.
    ASSERT_TRUE(Send(MoveTo(20, 639), [&] { return Last().position.x < 10; }));
    ExpectAt(Last().position, {0, 0}, "bottom left corner");

    // A click in the left bar is no press at all; hovering there clamps onto the screen's edge.
    const size_t before = recorder_->steps.size();
    ASSERT_TRUE(Send(MoveTo(5, 320) + " click 1", [&] { return Last().position.y > 900; }));
    TurnFor(0.1);
    for (size_t i = before; i < recorder_->steps.size(); ++i) {
        EXPECT_FALSE(recorder_->steps[i].pressed || recorder_->steps[i].held) << "step " << i;
    }
    ExpectAt(Last().position, {0, 960}, "clamped from the bar");

    // A drag from the bar goes down on the screen's edge and keeps all its motion, as one on the
    // screen does: 10 units right and 64 up of a press 15 units into the bar.
    ASSERT_TRUE(Send("mousedown 1", [] { return true; }));
    ASSERT_TRUE(Send(MoveTo(15, 256), [&] { return Last().held && Last().position.y > 1100; }));
    ExpectAt(Last().position, {30, 1152}, "dragged from the bar");
    ASSERT_TRUE(Send("mouseup 1", [&] { return !Last().held; }));
}

TEST_F(RealWindow, KeysAreHeldByName) {
    ASSERT_TRUE(Send(MoveTo(200, 320), [] { return true; }));
    ASSERT_TRUE(Send("keydown w", [&] { return Last().keyW; }));
    EXPECT_EQ(Last().vertical, 1.0f);
    TurnFor(0.1);
    EXPECT_TRUE(Last().keyW) << "a held key stays held from step to step";
    ASSERT_TRUE(Send("keyup w", [&] { return !Last().keyW; }));
    EXPECT_EQ(Last().vertical, 0.0f);
}

TEST_F(RealWindow, LosingFocusTellsTheGameAndLetsGoOfKeys) {
    ASSERT_TRUE(Send(MoveTo(200, 320), [] { return true; }));
    ASSERT_TRUE(Send("windowfocus --sync " + windowId_, [&] { return window_->Focused(); }));
    ASSERT_TRUE(Send("keydown w", [&] { return Last().keyW; }));

    // Another window takes the keyboard; the key goes up there, unseen by this one.
    WindowOptions options;
    options.title = "Another window";
    options.size = PixelSize{200, 200};
    options.opengl = false;
    std::string error, otherId;
    std::unique_ptr<Window> other = Window::Open(options, error);
    ASSERT_TRUE(other) << error;
    ASSERT_TRUE(test::RunCommand("xdotool search --sync --name '^Another window$' | head -1", &otherId));
    ASSERT_TRUE(Send("windowfocus --sync " + otherId, [&] { return !window_->Focused(); }));
    TurnFor(0.05);
    EXPECT_FALSE(Last().keyW) << "a key held when focus went stays held for ever";
    test::RunCommand("xdotool keyup w");

    ASSERT_TRUE(Send("windowfocus --sync " + windowId_, [&] { return window_->Focused(); }));
    TurnFor(0.05);
    ASSERT_GE(recorder_->focus.size(), 2u);
    EXPECT_EQ(recorder_->focus[recorder_->focus.size() - 2], false);
    EXPECT_EQ(recorder_->focus.back(), true);
}

TEST_F(RealWindow, HiddenWindowPausesAndDrawsNothing) {
    EXPECT_GT(drawer_.frames, 0);
    ASSERT_TRUE(Send("windowunmap " + windowId_, [&] { return !window_->Visible(); }));
    EXPECT_TRUE(world_->Paused());
    const int frames = drawer_.frames;
    const int steps = loop_->StepsRun();
    TurnFor(0.2);
    EXPECT_EQ(drawer_.frames, frames);
    EXPECT_GT(loop_->StepsRun(), steps + 6) << "steps go on while hidden";

    ASSERT_TRUE(Send("windowmap " + windowId_, [&] { return window_->Visible(); }));
    TurnFor(0.1);
    EXPECT_FALSE(world_->Paused());
    EXPECT_GT(drawer_.frames, frames);
    EXPECT_EQ(recorder_->pauses, (std::vector<bool>{true, false}));
}

TEST_F(RealWindow, RunsAtSixtyStepsASecondWithoutSpinning) {
    const int steps = loop_->StepsRun();
    const int frames = drawer_.frames;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    TurnFor(1.0);
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Between steps the loop sleeps: a loop that polls would burn the whole second.
    EXPECT_LT(cpuSeconds, 0.3 * seconds);
    const int stepped = loop_->StepsRun() - steps;
    // Never ahead of real time; behind it only when a stalled machine made time slip.
    EXPECT_LE(stepped, seconds * 60.0 + 2.0);
    if (loop_->Slips() == 0) {
        EXPECT_GE(stepped, seconds * 60.0 - 2.0);
    }
    EXPECT_LE(drawer_.frames - frames, stepped);
    EXPECT_GT(drawer_.frames - frames, stepped / 2);
}

TEST_F(RealWindow, AWarmUpIsDrawnOnceBeforeItsFrameAndOwesNoSteps) {
    drawer_.warmUpSeconds = 0.2;
    world_->Get<DrawWarmUp>().Request();
    const int frames = drawer_.frames;
    while (drawer_.frames == frames && loop_->Turn()) {
    }
    EXPECT_EQ(drawer_.warmUps, 1);
    EXPECT_EQ(drawer_.framesAtWarmUp, frames) << "before the frame that it prepares";
    const int steps = loop_->StepsRun();
    const int shown = drawer_.frames;
    while (drawer_.frames == shown && loop_->Turn()) {
    }
    EXPECT_LT(loop_->StepsRun() - steps, StepClock::kMostStepsInARow)
        << "its time is not caught up in a burst";
    TurnFor(0.1);
    EXPECT_EQ(drawer_.warmUps, 1) << "one request, one warm-up";
}

TEST_F(RealWindow, ASceneIsFirstDrawnAfterItsStart) {
    constexpr auto kLoadTime = std::chrono::milliseconds(200);
    int framesAtStart = -1;
    world_->Scenes().SetBuildList({"Slow"});
    world_->Scenes().SetBuilder([&](Scene&) {
        GameObject::Create("Loaded")->AddComponent<StartProbe>().started = [&] {
            framesAtStart = drawer_.frames;
        };
        // A slow load, as the game's first scene is: its time is owed in steps.
        std::this_thread::sleep_for(kLoadTime);
        return true;
    });
    bool loaded = false;
    world_->Scenes().sceneLoaded.Add(
        Delegate<void(Scene&, LoadSceneMode)>::From([&](Scene&, LoadSceneMode) { loaded = true; }));
    world_->Scenes().LoadScene("Slow", LoadSceneMode::Additive);
    const int frames = drawer_.frames;
    while (!loaded) ASSERT_TRUE(loop_->Turn());
    EXPECT_EQ(drawer_.frames, frames) << "no frame of a scene that has not started";
    EXPECT_EQ(framesAtStart, -1);

    const int steps = loop_->StepsRun();
    ASSERT_TRUE(loop_->Turn());
    EXPECT_EQ(loop_->StepsRun(), steps + StepClock::kMostStepsInARow) << "the load's time is caught up";
    EXPECT_EQ(framesAtStart, frames);
    EXPECT_EQ(drawer_.frames, frames + 1) << "the scene's first frame follows its start";
}

TEST_F(RealWindow, ALoopTakingOverAWorldOwesTheTimeSinceItsLastStep) {
    // The game hands the loop a world whose first scene loaded while the window opened: the
    // steps that the load's time owes run at once, then the scene's first frame.
    constexpr double kLoadSeconds = 0.2;
    const double loadBegan = world_->Clock().MonotonicSeconds() - kLoadSeconds;
    FrameLoop takingOver(*window_, *world_, &drawer_, loadBegan);
    const int frames = drawer_.frames;
    ASSERT_TRUE(takingOver.Turn());
    EXPECT_EQ(takingOver.StepsRun(), StepClock::kMostStepsInARow);
    EXPECT_EQ(drawer_.frames, frames + 1);
}

TEST_F(RealWindow, ClosingTheWindowQuits) {
    unsigned long id = std::stoul(windowId_);
    ASSERT_TRUE(display_->RequestClose(id));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    bool running = true;
    while (running && std::chrono::steady_clock::now() < until) running = loop_->Turn();
    EXPECT_FALSE(running);
    EXPECT_TRUE(world_->QuitRequested());
    EXPECT_TRUE(recorder_->quit);
}

TEST_F(RealWindow, ScreenSleepFollowsTheGame) {
    world_->Get<ScreenSleep>().SetAllowed(true);
    TurnFor(0.05);
    // SDL tells the state it has put the display in.
    EXPECT_TRUE(window_->ScreenSaverAllowed());
    world_->Get<ScreenSleep>().SetAllowed(false);
    TurnFor(0.05);
    EXPECT_FALSE(window_->ScreenSaverAllowed());
}

TEST_F(RealWindow, AWindowTallerThanTheScreenOpensInsideIt) {
    std::string geometry;
    ASSERT_TRUE(test::RunCommand("xdotool getdisplaygeometry", &geometry));
    int screenWidth = 0, screenHeight = 0;
    ASSERT_EQ(std::sscanf(geometry.c_str(), "%d %d", &screenWidth, &screenHeight), 2) << geometry;
    // A portrait window twice the screen's height.
    WindowOptions options;
    options.title = "Too tall";
    options.size = PixelSize{screenHeight * 9 / 8, screenHeight * 2};
    options.opengl = false;
    std::optional<PixelSize> told;
    options.beforeCreate = [&told](PixelSize size) { told = size; };
    std::string error;
    const std::unique_ptr<Window> tall = Window::Open(options, error);
    ASSERT_TRUE(tall) << error;
    const PixelSize opened = tall->Mapping().Window();
    EXPECT_EQ(told, opened) << "what runs before the window is made is told the size it opens at";
    EXPECT_LT(opened.height, screenHeight);
    EXPECT_LT(opened.width, screenWidth);
    EXPECT_NEAR(static_cast<double>(opened.width) / opened.height, 9.0 / 16.0, 0.005);
}

TEST(WindowWithoutDisplay, SaysSoInOneLine) {
    // Saves and restores the variables that name a display.
    struct Variable {
        const char* name;
        std::optional<std::string> saved;
    };
    std::vector<Variable> variables = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
    for (Variable& v : variables) {
        if (const char* value = std::getenv(v.name)) v.saved = value;
    }
    const struct {
        const char* name;
        const char* display;
    } cases[] = {
        {"nothing names a display", nullptr},
        {"the named display is not there", ":987"},
    };
    for (const auto& c : cases) {
        for (const Variable& v : variables) unsetenv(v.name);
        if (c.display) setenv("DISPLAY", c.display, 1);
        std::string error;
        WindowOptions options;
        options.opengl = false;
        EXPECT_EQ(Window::Open(options, error), nullptr) << c.name;
        EXPECT_EQ(error.rfind("no display: ", 0), 0u) << c.name << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
    }
    for (const Variable& v : variables) {
        if (v.saved) {
            setenv(v.name, v.saved->c_str(), 1);
        } else {
            unsetenv(v.name);
        }
    }
}
