#include "engine/physics/mesh_collider.h"

namespace engine {
namespace {

// Stands in while no mesh is set: a single point that touches nothing.
const std::shared_ptr<const CollisionMesh>& EmptyMesh() {
    static const auto empty = std::make_shared<const CollisionMesh>(CollisionMesh{{Vec3::Zero()}, {0, 0, 0}});
    return empty;
}

}  // namespace

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

Shape MeshCollider::MakeShape() const { return Shape::Mesh(mesh_ ? mesh_ : EmptyMesh()); }

}  // namespace engine
