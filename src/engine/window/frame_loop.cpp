/*
 * Drives the world in real time: a turn polls the window, runs the steps that the clock says are
 * owed, draws at most one frame and waits for the next step or an event. Scene loads are counted
 * by a delegate registered for the loop's lifetime, which tells a turn whether its last step
 * loaded one.
 */
#include "engine/window/frame_loop.h"

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/window/draw_warm_up.h"
#include "engine/window/screen_sleep.h"
#include "engine/window/window.h"

namespace engine {

FrameLoop::FrameLoop(Window& window, World& world, FrameDrawer* drawer, std::optional<double> lastStepBegan)
    : window_(window), world_(world), drawer_(drawer) {
    clock_.Reset(lastStepBegan ? *lastStepBegan : world_.Clock().MonotonicSeconds());
    countLoad_ = Delegate<void(Scene&, LoadSceneMode)>::From([this](Scene&, LoadSceneMode) { ++loads_; });
    world_.Scenes().sceneLoaded.Add(countLoad_);
}

FrameLoop::~FrameLoop() { world_.Scenes().sceneLoaded.Remove(countLoad_); }

void FrameLoop::Run() {
    while (Turn()) {
    }
}

bool FrameLoop::Turn() {
    window_.PollEvents(world_);
    FollowScreenSleep();
    if (world_.QuitRequested()) return false;

    const int owed = clock_.Advance(world_.Clock().MonotonicSeconds());
    if (clock_.Slipped()) ++slips_;
    bool loaded = false;
    for (int i = 0; i < owed; ++i) {
        const int loadsBefore = loads_;
        world_.Step();
        ++steps_;
        if (world_.QuitRequested()) return false;
        // Overwritten by each step, not accumulated: a step run after the load has already started
        // the scene's objects.
        loaded = loads_ != loadsBefore;
    }
    // A turn without a step would draw the same picture again.
    if (owed > 0 && !loaded && drawer_ && window_.Visible()) {
        // Taken only once a frame is really due, so a wish made while the window is hidden or in a
        // loading step waits.
        if (world_.Get<DrawWarmUp>().Take()) {
            drawer_->WarmUp(world_);
            // The last frame shown stayed on screen meanwhile, as a loading pause.
            clock_.Reset(world_.Clock().MonotonicSeconds());
        }
        drawer_->DrawFrame(world_);
        ++frames_;
    }
    window_.WaitForEvents(clock_.UntilNextStep(world_.Clock().MonotonicSeconds()));
    return !world_.QuitRequested();
}

void FrameLoop::FollowScreenSleep() {
    const bool allowed = world_.Get<ScreenSleep>().Allowed();
    if (toldScreenSleep_ && allowed == screenSleepAllowed_) return;
    window_.SetScreenSaverAllowed(allowed);
    toldScreenSleep_ = true;
    screenSleepAllowed_ = allowed;
}

}  // namespace engine
