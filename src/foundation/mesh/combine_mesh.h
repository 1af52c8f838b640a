#pragma once
/// Merges the static mesh parts below an object into one mesh per material name when the
/// object starts: a child "Combine" then holds one part per material, named after it and drawn
/// with the first material seen under that name; the original parts are destroyed.
#include <memory>
#include <vector>

#include "engine/model/mesh_renderer.h"
#include "engine/scene/component.h"

namespace game {

/// One part to merge: its mesh and its local-to-world matrix.
struct CombineInstance {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Mat4 transform;
};

/// One mesh, in world coordinates, of the parts in order.
std::shared_ptr<engine::Mesh> MergeMeshes(const std::vector<CombineInstance>& parts);

class CombineMesh final : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
