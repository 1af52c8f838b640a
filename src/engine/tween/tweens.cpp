/*
 * Builds tweens out of getters and setters and hands them to the current world's TweenRunner,
 * which owns them; callers get a reference for chaining settings. The transform tweens share one
 * pattern: lambdas capture a handle, and the transform is set as the tween's target. The runner
 * later drives each tween, which calls the getter when it begins and the setter on every step.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/transform.h"

namespace engine::tween {

namespace {

// Every transform tween reaches its transform through a handle, so that it ends quietly
// (before any getter or setter runs) once the transform has.
template <class T>
ValueTween<T>& OnTransform(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T),
                           T end, float seconds) {
    Ref<Transform> handle(transform);
    auto& made = TweenRunner::Current().Make<ValueTween<T>>(
        [handle, get] { return (handle.Get()->*get)(); },
        [handle, set](const T& v) { (handle.Get()->*set)(v); }, end, seconds);
    // The lambdas use handle.Get() unchecked and rely on this target: Goto tests it before Begin,
    // and ApplyPass before each Apply. Without it they would run on an ended transform.
    made.SetTarget(transform);
    return made;
}

template <class Get, class Set>
Tween& OnLocalAxis(Transform& transform, float end, float seconds, Get get, Set set) {
    Ref<Transform> handle(transform);
    auto& made = TweenRunner::Current().Make<ValueTween<float>>(
        [handle, get] { return get(handle.Get()->LocalPosition()); },
        [handle, set](const float& v) {
            // Reads the whole position afresh on each step and replaces one component. An X and a
            // Y tween can thus run together; a position kept from the start would undo the other's
            // work.
            Vec3 p = handle.Get()->LocalPosition();
            set(p, v);
            handle.Get()->SetLocalPosition(p);
        },
        end, seconds);
    made.SetTarget(transform);
    return made;
}

}  // namespace

Tween& Move(Transform& transform, Vec3 to, float seconds) {
    return OnTransform<Vec3>(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween& LocalMove(Transform& transform, Vec3 to, float seconds) {
    return OnTransform<Vec3>(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween& LocalMoveX(Transform& transform, float to, float seconds) {
    return OnLocalAxis(
        transform, to, seconds, [](Vec3 p) { return p.x; }, [](Vec3& p, float v) { p.x = v; });
}

Tween& LocalMoveY(Transform& transform, float to, float seconds) {
    return OnLocalAxis(
        transform, to, seconds, [](Vec3 p) { return p.y; }, [](Vec3& p, float v) { p.y = v; });
}

Tween& Scale(Transform& transform, Vec3 to, float seconds) {
    return OnTransform<Vec3>(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween& Scale(Transform& transform, float to, float seconds) {
    return Scale(transform, Vec3{to, to, to}, seconds);
}

Tween& Rotate(Transform& transform, Quat to, float seconds) {
    return OnTransform<Quat>(transform, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

Tween& LocalRotate(Transform& transform, Vec3 eulerDegrees, float seconds, RotateMode mode) {
    if (mode == RotateMode::Shortest) {
        return OnTransform<Quat>(transform, &Transform::LocalRotation, &Transform::SetLocalRotation,
                                 Quat::Euler(eulerDegrees), seconds);
    }
    // Interpolates the angles as plain numbers. As a quaternion, 720 degrees about an axis is the
    // same rotation as 0, so the turns would be lost.
    return OnTransform<Vec3>(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles,
                             eulerDegrees, seconds);
}

Tween& Jump(Transform& transform, Vec3 to, float power, int hops, float seconds) {
    Ref<Transform> handle(transform);
    auto& made = TweenRunner::Current().Make<JumpTween>(
        [handle] { return handle.Get()->Position(); },
        [handle](const Vec3& p) { handle.Get()->SetPosition(p); }, to, power, hops, seconds);
    made.SetTarget(transform);
    return made;
}

Tween& ShakePosition(Transform& transform, float seconds, float strength, int vibrato, float randomness,
                     bool fadeOut) {
    ShakeSettings settings;
    settings.strength = {strength, strength, strength};
    settings.vibrato = vibrato;
    settings.randomness = randomness;
    settings.fadeOut = fadeOut;
    Ref<Transform> handle(transform);
    Tween& made = Shake([handle] { return handle.Get()->LocalPosition(); },
                        [handle](const Vec3& p) { handle.Get()->SetLocalPosition(p); }, seconds, settings);
    // Shake knows only the two functions, so the target has to be set here for the handle to stay
    // valid whenever they run.
    made.SetTarget(transform);
    return made;
}

// Sets no target, so unless the caller adds one the tween plays on even after the object its
// setter changes has ended.
Tween& Shake(std::function<Vec3()> get, std::function<void(const Vec3&)> set, float seconds,
             const ShakeSettings& settings) {
    TweenRunner& runner = TweenRunner::Current();
    // Drawn when the shake is made, not when it begins, so its path depends on how many seeds this
    // runner gave out before, not on delays.
    const uint64_t seed = runner.NextSeed();
    return runner.Make<ShakeTween>(std::move(get), std::move(set), seconds, settings, seed);
}

// Insert takes tweens only from the sequence's own runner, so make both under the same current
// world. Fill the sequence before the runner next advances it: from then on it refuses changes,
// and an empty one has zero length and finishes at once.
Sequence& NewSequence() { return TweenRunner::Current().Make<Sequence>(); }

}  // namespace engine::tween
