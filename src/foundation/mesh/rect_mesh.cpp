/*
 * Computes the rectangle's four corners and passes them to a general point-list fan, which stores
 * the mesh and hands it to the holder if there is one.
 */
#include "foundation/mesh/rect_mesh.h"

namespace game {

void RectMesh::FindParts() {
    meshFilter = engine::Ref<engine::MeshFilter>(GetComponent<engine::MeshFilter>());
    mr = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
}

void RectMesh::Build() { ToDrawRectangleSolid2D(Transform(), 0, Length, Width); }

std::shared_ptr<engine::Mesh> RectMesh::ToDrawRectangleSolid2D(const engine::Transform&, float, float length,
                                                               float width) {
    // Width 2 and length 6 give (-1, 0, 6), (1, 0, 6), (1, 0, 0) and (-1, 0, 0).
    return CreateMesh(
        {{-width / 2, 0, length}, {width / 2, 0, length}, {width / 2, 0, 0}, {-width / 2, 0, 0}});
}

std::shared_ptr<engine::Mesh> RectMesh::CreateMesh(const std::vector<engine::Vec3>& vertices) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (const engine::Vec3& p : vertices) mesh->vertices.push_back(FlatVertex(p));
    // The points run clockwise seen from above; (0, j + 2, j + 1) faces up.
    for (size_t j = 0; j + 2 < vertices.size(); ++j) {
        mesh->indices.push_back(0);
        mesh->indices.push_back(uint32_t(j + 2));
        mesh->indices.push_back(uint32_t(j + 1));
    }
    mesh->bounds = BoundsOf(*mesh);
    m_mesh = mesh;
    if (meshFilter) meshFilter->SetSharedMesh(mesh);
    return mesh;
}

}  // namespace game
