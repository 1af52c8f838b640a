/*
 * Places and turns objects, mostly by one small transform change per frame. The followers and
 * lockers write an absolute pose each time, overriding what was set before, while the spinners and
 * Movement add a step scaled by the frame time. MoveTweener instead starts one endless tween and
 * leaves the motion to it.
 */
#include "foundation/decor/motion_helpers.h"

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/decor/screen_place.h"

namespace game {

namespace {

float DeltaTime() { return engine::World::Current().Time().deltaTime; }

}  // namespace

void KeepPosition::Follow() {
    if (!Target) return;
    const engine::Vec3 at = Target->Position();
    // The layout pass places a rectangle from its anchors, over any position set directly.
    if (GameObject().GetComponent<engine::RectTransform>()) {
        PlaceOnScreen(Transform(), {at.x, at.y});
        return;
    }
    Transform().SetPosition(at);
}

// Z is the reverse of the camera's forward direction, so an object looking along it faces back
// towards the viewer.
engine::Vec3 AutoLookAtCamara::CameraAxis(const engine::Transform& camera, LookAtAxis axis) {
    switch (axis) {
        case LookAtAxis::X:
            return camera.Right();
        case LookAtAxis::Y:
            return camera.Up();
        case LookAtAxis::Z:
            return -camera.Forward();
        case LookAtAxis::X_against:
            return -camera.Right();
        case LookAtAxis::Y_against:
            return -camera.Up();
        case LookAtAxis::Z_against:
            return camera.Forward();
    }
    // Reached only by a value outside the enum; it is then treated as X.
    return camera.Right();
}

void AutoLookAtCamara::Update() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // The axis is a facing direction: the object looks along it from where it stands.
    Transform().LookAt(Transform().Position() + CameraAxis(camera->Transform(), lookAxis));
}

void LockRotation::Update() {
    if (FollowRotate) {
        const engine::Quat rotation = engine::Quat::Euler(EulerAngle);
        if (Local)
            Transform().SetLocalRotation(rotation);
        else
            Transform().SetRotation(rotation);
    }
    // The pin uses world position and works whether or not the rotation is locked; `Local` affects
    // the rotation alone.
    if (FollowPos && BipTrans) Transform().SetPosition(BipTrans->Position());
}

void RotateAnimation::Update() { Transform().Rotate(mySpeeds * DeltaTime()); }

// The final argument selects world axes, unlike RotateAnimation. With the default axis, a speed of
// 90 and a 0.02 s frame turn it 1.8 degrees.
void RotateObject::Update() { Transform().Rotate(Axis * (DeltaTime() * Speed), true); }

void RotationSelf::Update() {
    Transform().RotateAround(Transform().Position(), engine::Vec3::Up(), speed * DeltaTime());
}

void Movement::Update() { Transform().SetPosition(Transform().Position() + movementVector * DeltaTime()); }

void MoveTweener::Start() {
    if (!targetTrans) return;
    // The height is read once, at start: a local y of 20 swings between 20 and 120.
    engine::tween::LocalMoveY(*targetTrans, targetTrans->LocalPosition().y + kRise, kLegSeconds)
        .SetEase(engine::Ease::InCubic)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUnscaled()
        .SetTarget(*targetTrans);
}

}  // namespace game
