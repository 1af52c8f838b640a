/*
 * Stores the box's centre and size and calls ShapeChanged only when a component differs, so
 * rewriting equal values costs just the comparison.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::SetCenter(Vec3 center) {
    if (center.x == center_.x && center.y == center_.y && center.z == center_.z) return;
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    if (size.x == size_.x && size.y == size_.y && size.z == size_.z) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider::Fields(FieldVisitor& visitor) {
    Collider::Fields(visitor);
    visitor("center", center_)("size", size_);
}

}  // namespace engine
