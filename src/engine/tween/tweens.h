#pragma once
/// Making tweens in the running world. Each returns the tween, owned by the world's
/// `TweenRunner`, for chaining its settings. Tweens of a transform work for it: they die with it
/// and `Kill(transform)` ends them.
///
///     engine::tween::Jump(shot, landing, 3.0f, 1, 0.6f).SetEase(Ease::Linear).OnComplete(land);
///     engine::tween::To<float>([&] { return bar.Fill(); }, [&](float f) { bar.SetFill(f); }, 1.0f, 0.3f)
///         .SetTarget(bar);
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"

namespace engine {

class Transform;

namespace tween {

/// World position.
Tween& Move(Transform& transform, Vec3 to, float seconds);
Tween& LocalMove(Transform& transform, Vec3 to, float seconds);
/// One axis of the local position; the others stay free for other tweens or code.
Tween& LocalMoveX(Transform& transform, float to, float seconds);
Tween& LocalMoveY(Transform& transform, float to, float seconds);
/// Local scale.
Tween& Scale(Transform& transform, Vec3 to, float seconds);
Tween& Scale(Transform& transform, float to, float seconds);
/// World rotation, the shortest way round.
Tween& Rotate(Transform& transform, Quat to, float seconds);

enum class RotateMode {
    /// The shortest way to the end rotation.
    Shortest,
    /// Through the Euler angles, so that 720 about an axis turns twice.
    Beyond360,
};
/// Local rotation to Euler degrees.
Tween& LocalRotate(Transform& transform, Vec3 eulerDegrees, float seconds,
                   RotateMode mode = RotateMode::Shortest);

/// World position along `hops` hops of height `power`.
Tween& Jump(Transform& transform, Vec3 to, float power, int hops, float seconds);
/// Shakes the local position and returns it to where it was.
Tween& ShakePosition(Transform& transform, float seconds, float strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);

/// Any float, int, 2- or 3-float value or colour through a getter and a setter. Set a target
/// so that the tween dies with what the setter changes.
template <class T>
ValueTween<T>& To(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T end,
                  float seconds) {
    return TweenRunner::Current().Make<ValueTween<T>>(std::move(get), std::move(set), end, seconds);
}
/// Shakes a value about where it is at the start.
Tween& Shake(std::function<Vec3()> get, std::function<void(const Vec3&)> set, float seconds,
             const ShakeSettings& settings);

Sequence& NewSequence();

/// Kills the tweens working for a target, with no callbacks. Returns how many.
inline int Kill(const Tracked& target) { return TweenRunner::Current().Kill(target); }
inline bool IsTweening(const Tracked& target) { return TweenRunner::Current().IsTweening(target); }

}  // namespace tween
}  // namespace engine
