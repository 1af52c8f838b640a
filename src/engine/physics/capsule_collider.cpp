/*
 * Each setter stores its value and calls ShapeChanged without comparing, so even an equal value
 * counts as a change. Fields visits the base collider's fields before the capsule's own.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

void CapsuleCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor("center", center_)("radius", radius_)("height", height_)("direction", direction_);
}

}  // namespace engine
