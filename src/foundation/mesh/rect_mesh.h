#pragma once
/// A flat rectangle in the local XZ plane, facing up: `Width` across x, centred, and `Length`
/// along +z from the origin. Every build makes a new mesh.
///
///     {"type": "RectMesh", "Width": 2, "Length": 6}
#include <vector>

#include "foundation/mesh/draw_mesh_base.h"

namespace game {

class RectMesh final : public DrawMeshBase {
public:
    float Width = 0;
    float Length = 0;
    engine::Ref<engine::MeshRenderer> mr;

    void Build() override;
    /// A new rectangle mesh; `transform` and `distance` are not used.
    std::shared_ptr<engine::Mesh> ToDrawRectangleSolid2D(const engine::Transform& transform, float distance,
                                                         float length, float width);
    /// A new fan-triangulated mesh of the points, kept in `m_mesh` and put into the holder.
    std::shared_ptr<engine::Mesh> CreateMesh(const std::vector<engine::Vec3>& vertices);

    void Fields(engine::FieldVisitor& v) override { v("Width", Width)("Length", Length); }

protected:
    void FindParts() override;
};

}  // namespace game
