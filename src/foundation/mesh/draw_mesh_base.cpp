/*
 * Finds the object's mesh holder on waking, builds only when that holder has no mesh yet, and
 * supplies the vertex and bounds helpers for the concrete shapes.
 */
#include "foundation/mesh/draw_mesh_base.h"

namespace game {

void DrawMeshBase::SetColor(engine::Color color) {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (renderer && renderer->SharedMaterial()) renderer->SharedMaterial()->color = color;
}

void DrawMeshBase::Awake() {
    FindParts();
    if (meshFilter && !meshFilter->SharedMesh()) Build();
}

void DrawMeshBase::FindParts() {
    meshFilter = engine::Ref<engine::MeshFilter>(GetComponent<engine::MeshFilter>());
}

engine::MeshVertex FlatVertex(engine::Vec3 position) {
    engine::MeshVertex v;
    v.position = position;
    v.normal = engine::Vec3::Up();
    return v;
}

engine::Bounds BoundsOf(const engine::Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box. Extremes (-1, 0, 0) and (1, 0,
    // 6) give centre (0, 0, 3) and half size (1, 0, 3).
    engine::Vec3 low = mesh.vertices[0].position, high = low;
    for (const engine::MeshVertex& v : mesh.vertices) {
        low = engine::Min(low, v.position);
        high = engine::Max(high, v.position);
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace game
