#pragma once
/// The desktop frame loop: events, steps of exactly 1/60 s from real time, then a frame.
///
/// - A slow display skips frames, not steps; after four steps in a row game time slips
///   (`StepClock`).
/// - A frame is drawn only after a step, so the game draws at most 60 frames a second, and
///   between frames the loop sleeps until the next step is due (or an event comes); a display
///   that waits for its refresh in the swap needs no sleep at all.
/// - A turn whose last step loaded a scene draws no frame: the scene's objects are awake but
///   start only in the next step, so the frame would show a scene not yet set up. The steps
///   that the load's time owes follow at once, the start among them, and then the scene's
///   first frame.
/// - Nothing is drawn while the window is minimised or hidden; steps go on.
/// - The screen saver follows the world's `ScreenSleep`.
/// - A frame that the world asks to warm up (`DrawWarmUp`) is drawn once unseen first; the time
///   that takes owes no steps.
/// - The loop ends when the world is asked to quit (closing the window asks).
///
/// Real time is the world's monotonic clock, so a test can drive the loop at its own pace.
#include <optional>

#include "engine/core/delegate.h"
#include "engine/window/step_clock.h"

namespace engine {

class Scene;
class Window;
class World;
enum class LoadSceneMode;

/// What the loop draws a frame with: the window's renderer in the game, a recorder in tests.
class FrameDrawer {
public:
    virtual ~FrameDrawer() = default;
    virtual void DrawFrame(World& world) = 0;
    /// Draws the frame that `DrawFrame` would, without showing it (see `Renderer::WarmUp`);
    /// nothing for a drawer that has nothing to prepare.
    virtual void WarmUp(World& /*world*/) {}
};

class FrameLoop {
public:
    /// `drawer` may be null: the loop then only steps. For a world that has stepped before the
    /// loop takes it over, `lastStepBegan` is when its last step began (on the world's monotonic
    /// clock): the loop owes the time since, as if it had run that step itself, so that after a
    /// step that loaded a scene the steps its time owes follow at once.
    FrameLoop(Window& window, World& world, FrameDrawer* drawer, std::optional<double> lastStepBegan = {});
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// Turns until the world is asked to quit.
    void Run();
    /// One turn: events, the steps owed, a frame if a step ran and the window shows, then
    /// sleep until the next step is due. False once the world is asked to quit.
    bool Turn();

    int StepsRun() const { return steps_; }
    int FramesDrawn() const { return frames_; }
    int Slips() const { return slips_; }

private:
    void FollowScreenSleep();

    Window& window_;
    World& world_;
    FrameDrawer* drawer_;
    StepClock clock_;
    int steps_ = 0;
    int frames_ = 0;
    int slips_ = 0;
    // Scenes loaded so far, counted by the listener on the world's scene loads.
    int loads_ = 0;
    Delegate<void(Scene&, LoadSceneMode)> countLoad_;
    // What the window was last told, so that it is told only on a change.
    bool toldScreenSleep_ = false;
    bool screenSleepAllowed_ = false;
};

}  // namespace engine
