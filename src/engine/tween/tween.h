#pragma once
/// A tween: a value driven from where it is when the tween begins to an end value over time.
///
/// Tweens are made through the world's `TweenRunner` (see tweens.h) and owned by it; keep a
/// `Ref<Tween>` to reach one later. Setters chain:
///
///     engine::tween::LocalMove(panel, {0, 100, 0}, 0.5f).SetEase(Ease::InCubic).SetLoops(-1,
///     LoopType::Yoyo);
///
/// - Time: scaled by default; `SetUnscaled` runs it at time scale 0 too. A tween made during a
///   step first moves in that step's tween phase; one of zero length lands there at once.
/// - The start value is read when the tween begins, after its delay.
/// - A tween with a target dies quietly (no callbacks) once the target has ended. Tweens run
///   whether their target's object is active or not.
/// - A finished or killed tween reads null through its `Ref`s.
/// - Exceptions from callbacks are logged and the tween goes on.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenRunner;
class Sequence;

enum class LoopType {
    /// Each pass starts again from the start value.
    Restart,
    /// Passes go back and forth.
    Yoyo,
};

class Tween : public Tracked {
public:
    using Callback = Delegate<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween() override = default;

    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction ease);
    /// Seconds before it begins.
    Tween& SetDelay(float seconds);
    /// Passes to play; -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on unscaled time, so it plays while the game is paused.
    Tween& SetUnscaled(bool unscaled = true);
    /// The object it works for: it dies with it, and `TweenRunner::Kill(target)` finds it.
    Tween& SetTarget(const Tracked& target);

    /// When it begins (after its delay); in a sequence, each time the sequence reaches it.
    Tween& OnStart(Callback callback);
    /// After each change of value.
    Tween& OnUpdate(Callback callback);
    /// When the last pass ends.
    Tween& OnComplete(Callback callback);
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
    Tween& OnStart(F&& f) {
        return OnStart(Callback::From(std::forward<F>(f)));
    }
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
    Tween& OnUpdate(F&& f) {
        return OnUpdate(Callback::From(std::forward<F>(f)));
    }
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
    Tween& OnComplete(F&& f) {
        return OnComplete(Callback::From(std::forward<F>(f)));
    }

    /// Stops it where it is, with no further callbacks. Safe from inside its own callbacks.
    void Kill();
    /// Not yet finished or killed (also while waiting out its delay).
    bool IsPlaying() const { return IsAlive() && !finished_; }

    /// Seconds of one pass.
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    bool Unscaled() const { return unscaled_; }
    /// Delay plus all passes; infinite for endless loops.
    float FullDuration() const;
    const void* TargetKey() const { return targetKey_; }

protected:
    explicit Tween(float seconds);

    /// Reads the start values; called when the tween begins.
    virtual void Begin() {}
    /// Sets the value for eased progress e (0 = start, 1 = end).
    virtual void Apply(float e) = 0;
    /// Called when a restarting pass begins, before its first `Apply`.
    virtual void OnRestart() {}
    /// Called by `Kill`.
    virtual void OnKill() {}
    void SetDuration(float seconds) { duration_ = seconds; }
    bool TargetAlive() const { return !hasTarget_ || target_.IsAlive(); }
    /// Runs a callback, logging what it throws.
    void Call(const Callback& callback);

private:
    friend class TweenRunner;
    friend class Sequence;

    /// Moves the tween's own clock (delay included) to `time`, firing callbacks on the way.
    void Goto(double time);
    void ApplyPass(int pass, float seconds);
    /// Back to before its start, keeping its start values (for looping sequences).
    void ResetClock();

    TweenRunner* runner_ = nullptr;
    bool nested_ = false;
    float duration_ = 0;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    Ease ease_ = kDefaultEase;
    EaseFunction customEase_;
    Ref<const Tracked> target_;
    const void* targetKey_ = nullptr;
    bool hasTarget_ = false;
    Callback onStart_, onUpdate_, onComplete_;

    // Summed in double: sixty float steps of 1/60 s fall short of a second, which would end a
    // one-second tween a step late.
    double time_ = 0;
    int pass_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool stepped_ = false;
};

}  // namespace engine
