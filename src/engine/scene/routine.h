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
#include <coroutine>
#include <functional>

#include "engine/core/ref.h"

namespace engine {

class Component;
class AsyncOperation;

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
/// Resume in the first step in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
};
/// Resume once the operation is done.
struct WaitFor {
    Ref<AsyncOperation> operation;
};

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

/// A running routine, owned by its component; `Ref<RoutineState>` reads null once it ends.
class RoutineState final : public Tracked {
public:
    ~RoutineState() override;
    bool IsRunning() const { return IsAlive(); }

private:
    friend class Component;
    friend class SceneRunner;
    Routine::Handle handle_;
};

}  // namespace engine
