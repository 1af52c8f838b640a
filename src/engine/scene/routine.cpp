/*
 * Passes control between nested coroutine frames and frees them. Awaiting a child makes it the
 * state's current frame and jumps into it; when it ends, the parent becomes current again and goes
 * on. The end of the outermost frame, or a failure, sets a flag that `SceneRunner::Resume` reads
 * once control is back.
 */
#include "engine/scene/routine.h"

#include <utility>

#include "engine/scene/scene_runner.h"

namespace engine {

Routine::Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::Release() { return std::exchange(handle_, nullptr); }

void Routine::promise_type::unhandled_exception() noexcept {
    if (state) SceneRunner::ReportRoutineFailure(*state);
}

RoutineState::~RoutineState() { DestroyFrames(); }

void RoutineState::DestroyFrames() {
    Routine::Handle at = current_;
    current_ = handle_ = nullptr;
    while (at) {
        // Read before `destroy`, since the promise lives in the frame being freed.
        Routine::Handle parent = at.promise().parent;
        at.destroy();
        at = parent;
    }
}

namespace detail {

bool RoutineWaitAwaiter::await_suspend(Routine::Handle handle) noexcept {
    return SceneRunner::Current().Suspend(*handle.promise().state, std::move(request));
}

std::coroutine_handle<> RoutineChildAwaiter::await_suspend(Routine::Handle parent) noexcept {
    RoutineState* state = parent.promise().state;
    child.promise().state = state;
    child.promise().parent = parent;
    state->current_ = child;
    // Straight into the child, which runs up to its first wait.
    return child;
}

void RoutineChildAwaiter::await_resume() noexcept {
    if (child) child.destroy();
    child = nullptr;
}

std::coroutine_handle<> RoutineFinalAwaiter::await_suspend(Routine::Handle handle) noexcept {
    RoutineState* state = handle.promise().state;
    Routine::Handle parent = handle.promise().parent;
    if (parent && state && !state->failed_) {
        state->current_ = parent;
        return parent;
    }
    // A failed child ends up here too, so its parent is not resumed and goes with the rest of the
    // frames.
    if (state) state->finished_ = true;
    return std::noop_coroutine();
}

}  // namespace detail

}  // namespace engine
