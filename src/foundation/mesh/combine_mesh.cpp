/*
 * Groups the rendered meshes below an object by material name and replaces each group with a
 * single mesh. `Start` first gathers meshes and matrices and destroys the originals, then has
 * `MergeMeshes` bake each group into world coordinates. The meshes must exist before `Start` runs,
 * since a part without one adds no geometry.
 */
#include "foundation/mesh/combine_mesh.h"

#include <string>
#include <utility>

namespace game {

namespace {

struct MaterialGroup {
    std::string name;
    std::shared_ptr<engine::Material> material;
    std::vector<CombineInstance> parts;
};

}  // namespace

std::shared_ptr<engine::Mesh> MergeMeshes(const std::vector<CombineInstance>& parts) {
    auto merged = std::make_shared<engine::Mesh>();
    // Texture coordinates run parallel to the vertices, so they are kept for all parts or for
    // none: one part without a full set leaves `uvs` empty in the result.
    bool allHaveUvs = true;
    for (const CombineInstance& part : parts)
        if (part.mesh && part.mesh->uvs.size() != part.mesh->vertices.size()) allHaveUvs = false;
    bool first = true;
    for (const CombineInstance& part : parts) {
        if (!part.mesh) continue;
        // A part's indices count from its own first vertex. After a part of 4 vertices, index 2 of
        // the next part becomes 6.
        const auto base = uint32_t(merged->vertices.size());
        for (engine::MeshVertex v : part.mesh->vertices) {
            v.position = part.transform.MultiplyPoint(v.position);
            v.normal = part.transform.MultiplyVector(v.normal).Normalized();
            // Merged parts are drawn in one pose: every vertex on the one bone.
            v.bone = 0;
            // The box starts as a point on the first vertex, so that it encloses nothing but the
            // merged vertices.
            if (first) {
                merged->bounds = {v.position, {}};
                first = false;
            }
            merged->bounds.Encapsulate(v.position);
            merged->vertices.push_back(v);
        }
        for (uint32_t index : part.mesh->indices) merged->indices.push_back(base + index);
        if (allHaveUvs) merged->uvs.insert(merged->uvs.end(), part.mesh->uvs.begin(), part.mesh->uvs.end());
        // The hull has its own vertex list and therefore its own offset.
        const auto hullBase = uint32_t(merged->hullVertices.size());
        for (engine::HullVertex h : part.mesh->hullVertices) {
            h.position = part.transform.MultiplyPoint(h.position);
            h.normal = part.transform.MultiplyVector(h.normal).Normalized();
            h.bone = 0;
            merged->hullVertices.push_back(h);
        }
        for (uint32_t index : part.mesh->hullIndices) merged->hullIndices.push_back(hullBase + index);
    }
    return merged;
}

void CombineMesh::Start() {
    std::vector<engine::MeshFilter*> filters;
    GameObject().GetComponentsInChildren(filters);
    std::vector<MaterialGroup> groups;
    for (engine::MeshFilter* filter : filters) {
        const auto* renderer = filter->GetComponent<engine::MeshRenderer>();
        if (!renderer) continue;
        const std::shared_ptr<engine::Material>& material = renderer->SharedMaterial();
        const std::string name = material ? material->name : std::string();
        MaterialGroup* group = nullptr;
        // Names are compared, not pointers, so different materials of one name share a group, and
        // parts without a material gather under the empty name.
        for (MaterialGroup& g : groups)
            if (g.name == name) group = &g;
        // Adding a group can move the others in memory, so this pointer is looked up anew for each
        // filter.
        if (!group) group = &groups.emplace_back(MaterialGroup{name, material, {}});
        // The shared pointer and the copied matrix outlast the object destroyed next.
        group->parts.push_back({filter->SharedMesh(), filter->Transform().LocalToWorld()});
        engine::Destroy(filter->GameObject());
    }
    auto combine = engine::GameObject::Create("Combine");
    // The merged vertices are already in world coordinates; an offset on this holder or its parts
    // would move them a second time.
    combine->Transform().SetParent(&Transform(), true);
    for (const MaterialGroup& group : groups) {
        auto part = engine::GameObject::Create(group.name, &combine->Transform());
        part->SetLayer(GameObject().Layer());
        part->AddComponent<engine::MeshFilter>().SetSharedMesh(MergeMeshes(group.parts));
        auto& renderer = part->AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(group.material);
        renderer.castShadows = false;
        renderer.receiveShadows = true;
    }
}

}  // namespace game
