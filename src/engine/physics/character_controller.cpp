/*
 * Sweeps a capsule through the physics world and carries the resulting displacement back to the
 * transform. Each move starts from the transform's current pose, and the flags it stores tell the
 * next move whether it begins grounded. Changes to centre, radius or height are pushed to the body
 * at once.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/capsule_mover.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

CollisionFlags CharacterController::Move(Vec3 delta) {
    PhysicsBody* body = Body();
    // Returning here leaves flags_ as it was, so IsGrounded still answers from the last completed
    // move.
    if (!body || !body->Enabled() || !IsLive()) return CollisionFlags::None;
    engine::Transform& transform = Transform();
    const Pose pose = CurrentPose();
    const PlacedShape placed = PlaceShape(MakeShape(), pose);

    CapsuleMoveSettings settings;
    settings.radius = placed.radius;
    // halfSegment leaves out the caps: 0.5 with radius 0.5 gives a full height of 2.
    settings.height = 2.0f * (placed.halfSegment + placed.radius);
    settings.slopeLimit = slopeLimit_;
    settings.stepOffset = stepOffset_;
    settings.layer = GameObject().Layer();
    // Reads the previous move's flags, so it must come before flags_ is overwritten below.
    settings.grounded = IsGrounded();

    Vec3 center = placed.center;
    flags_ = MoveCapsule(PhysicsWorld::Of(World::Current()), body, settings, center, delta);
    // The capsule's centre may sit off the object's origin, so only its displacement is added.
    transform.SetPosition(pose.position + (center - placed.center));
    return flags_;
}

Pose CharacterController::CurrentPose() const {
    const engine::Transform& t = Transform();
    return {t.Position(), Quat::Identity(), t.LossyScale()};
}

void CharacterController::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CharacterController::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor("center", center_)("radius", radius_)("height", height_)("slopeLimit", slopeLimit_)("stepOffset",
                                                                                                stepOffset_);
}

}  // namespace engine
