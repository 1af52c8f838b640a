#pragma once
/// Routines: functions that wait across steps, written as C++20 coroutines.
///
///     engine::Routine Blink(Ref<Image> image) {
///         for (int i = 0; i < 3; ++i) {
///             co_await WaitSeconds{0.2f};
///             if (!image) co_return;
///             image->SetEnabled(!image->Enabled());
///         }
///     }
///     component.StartRoutine(Blink(image));
///
/// A routine belongs to the component that started it: it stops when the component is
/// disabled, its object deactivated or destroyed, and for good.
///
/// A routine may also wait for another one: `co_await Fade(panel);` runs `Fade` at once, within
/// the same routine, and goes on when it has finished. Stopping the outer routine stops both.
/// An exception that leaves a routine is logged with its object's path and ends the routine.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Component;
class AsyncOperation;
class RoutineState;

/// Resume in the next step, in the routine phase.
struct WaitFrame {};
/// Resume at the end of this step, after late update and layout.
struct WaitEndOfFrame {};
/// Resume in the next fixed step (none pass at time scale 0).
struct WaitFixedStep {};
/// Resume once this much scaled time has passed.
struct WaitSeconds {
    float seconds;
};
/// Resume once this much unscaled time has passed.
struct WaitRealSeconds {
    float seconds;
};
// These two have constructors rather than being aggregates: the compiler we build with
// destroys an aggregate temporary with non-trivial members twice inside a co_await.

/// Resume in the first step in which the condition holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};
/// Resume once the operation is done (at once when it already is, or is gone).
struct WaitFor {
    explicit WaitFor(Ref<AsyncOperation> o) : operation(std::move(o)) {}
    Ref<AsyncOperation> operation;
};

namespace detail {

enum class WaitKind : uint8_t { None, Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Until, Operation };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
    std::function<bool()> condition;
    Ref<AsyncOperation> operation;

    WaitRequest() = default;
    explicit WaitRequest(WaitKind k, float s = 0) : kind(k), seconds(s) {}
    WaitRequest(std::function<bool()> c) : kind(WaitKind::Until), condition(std::move(c)) {}    // NOLINT
    WaitRequest(Ref<AsyncOperation> o) : kind(WaitKind::Operation), operation(std::move(o)) {}  // NOLINT
};

struct RoutineWaitAwaiter;
struct RoutineChildAwaiter;
struct RoutineFinalAwaiter;

}  // namespace detail

/// The coroutine type. Not started until given to `Component::StartRoutine`.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Hands the coroutine over (for the scheduler).
    Handle Release();

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {

struct RoutineWaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    /// False (go on at once) when there is nothing to wait for.
    bool await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};

struct RoutineChildAwaiter {
    Routine::Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume() noexcept;
};

struct RoutineFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace detail

struct Routine::promise_type {
    RoutineState* state = nullptr;
    // The routine that awaits this one, for nested routines.
    Handle parent;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::RoutineFinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    detail::RoutineWaitAwaiter await_transform(WaitFrame) {
        return {detail::WaitRequest(detail::WaitKind::Frame)};
    }
    detail::RoutineWaitAwaiter await_transform(WaitEndOfFrame) {
        return {detail::WaitRequest(detail::WaitKind::EndOfFrame)};
    }
    detail::RoutineWaitAwaiter await_transform(WaitFixedStep) {
        return {detail::WaitRequest(detail::WaitKind::FixedStep)};
    }
    detail::RoutineWaitAwaiter await_transform(WaitSeconds w) {
        return {detail::WaitRequest(detail::WaitKind::Seconds, w.seconds)};
    }
    detail::RoutineWaitAwaiter await_transform(WaitRealSeconds w) {
        return {detail::WaitRequest(detail::WaitKind::RealSeconds, w.seconds)};
    }
    detail::RoutineWaitAwaiter await_transform(WaitUntil w) {
        return {detail::WaitRequest(std::move(w.condition))};
    }
    detail::RoutineWaitAwaiter await_transform(WaitFor w) {
        return {detail::WaitRequest(std::move(w.operation))};
    }
    detail::RoutineChildAwaiter await_transform(Routine&& child) { return {child.Release()}; }
};

/// A running routine, owned by its component; `Ref<RoutineState>` reads null once it ends.
class RoutineState final : public Tracked {
public:
    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() override;
    bool IsRunning() const { return IsAlive(); }

private:
    friend class Component;
    friend class SceneRunner;
    friend struct detail::RoutineChildAwaiter;
    friend struct detail::RoutineFinalAwaiter;

    /// Destroys the coroutine frames, innermost first.
    void DestroyFrames();

    // The outermost coroutine, and the one that runs now (a nested routine, or the same).
    Routine::Handle handle_;
    Routine::Handle current_;
    Component* owner_ = nullptr;
    detail::WaitRequest wait_;
    int64_t waitFrame_ = 0;
    int64_t waitFixedStep_ = 0;
    double waitUntil_ = 0;
    // Inside resume(): its frame must not be destroyed until resume() returns.
    bool running_ = false;
    bool finished_ = false;
    bool failed_ = false;
    bool stopRequested_ = false;
};

}  // namespace engine
