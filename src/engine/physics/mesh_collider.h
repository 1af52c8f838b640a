#pragma once
/// Static walls and ground from triangles. The mesh is shared and set from code or by the loader
/// of the level; without one the collider is an empty point.
#include <memory>

#include "engine/physics/collider.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& Mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const CollisionMesh> mesh);

protected:
    engine::Shape MakeShape() const override;

private:
    std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace engine
