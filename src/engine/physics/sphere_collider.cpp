/*
 * Edits a sphere collider's centre and radius, storing each value before ShapeChanged so that
 * MakeShape then builds the new sphere.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

void SphereCollider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void SphereCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor("center", center_)("radius", radius_);
}

}  // namespace engine
