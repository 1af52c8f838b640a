/*
 * Builds a sector as a triangle fan around the origin and reuses the mesh until a request differs
 * enough. `Build` hands the component's fields to the creator, which compares them with the values
 * of its cached mesh and makes a new one when needed. `DrawMesh` reads that same cache, so it
 * outlines the last built shape, not fields changed since.
 */
#include "foundation/mesh/mesh_fan.h"

#include <cmath>

namespace game {

namespace {

// The factor of the original tables, kept so that the rim points come out the same.
constexpr float kDegreesToRadians = 0.017453292f;

// A change of `delta` counts when, times the precision, it truncates to a non-zero integer.
bool Changed(float delta, int32_t precision) { return std::trunc(delta * float(precision)) != 0; }

}  // namespace

// With a precision of 1000, a radius going from 2 to 2.0005 gives 0.5 and counts as unchanged,
// while 2.0025 gives 2.5, truncated to 2, and asks for a rebuild.
bool MeshFan::SectorMeshCreator::checkDiff(float radius_, float angleDegree_, int32_t segments_,
                                           int32_t angleDegreePrecision, int32_t radiusPrecision) const {
    return segments_ != segments || Changed(angleDegree_ - angleDegree, angleDegreePrecision) ||
           Changed(radius_ - radius, radiusPrecision);
}

std::shared_ptr<engine::Mesh> MeshFan::SectorMeshCreator::CreateMesh(float radius_, float angleDegree_,
                                                                     int32_t segments_,
                                                                     int32_t angleDegreePrecision,
                                                                     int32_t radiusPrecision) {
    if (!checkDiff(radius_, angleDegree_, segments_, angleDegreePrecision, radiusPrecision)) return cacheMesh;
    if (auto mesh = Create(radius_, angleDegree_, segments_)) {
        cacheMesh = std::move(mesh);
        // These change only together with the mesh, so small changes add up against the last built
        // shape until they count. The segment count is stored as requested, not as corrected by
        // `Create`, so a repeated request for 0 segments finds the cache.
        radius = radius_;
        angleDegree = angleDegree_;
        segments = segments_;
    }
    return cacheMesh;
}

std::shared_ptr<engine::Mesh> MeshFan::SectorMeshCreator::Create(float radius_, float angleDegree_,
                                                                 int32_t segments_) {
    // No segments (or a negative count, which has no mesh) builds one triangle.
    const int32_t count = segments_ < 1 ? 1 : segments_;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices.push_back(FlatVertex({0, 0, 0}));
    // Angles count from +X, which puts +Z at 90 degrees. For 100 degrees in 10 segments the first
    // rim point lies at 140, the step is 10 and the eleventh point lies at 40.
    const float first = angleDegree_ / 2 + 90;
    const float step = angleDegree_ / float(count);
    for (int32_t i = 1; i <= count + 1; ++i) {
        const float theta = (first - float(i - 1) * step) * kDegreesToRadians;
        mesh->vertices.push_back(FlatVertex({std::cos(theta) * radius_, 0, std::sin(theta) * radius_}));
    }
    // The rim runs clockwise seen from above; (0, i + 1, i) faces up.
    for (int32_t i = 1; i <= count; ++i) {
        mesh->indices.push_back(0);
        mesh->indices.push_back(uint32_t(i + 1));
        mesh->indices.push_back(uint32_t(i));
    }
    for (const engine::MeshVertex& v : mesh->vertices) mesh->uvs.emplace_back(v.position.x, v.position.z);
    mesh->bounds = BoundsOf(*mesh);
    return mesh;
}

void MeshFan::Build() {
    m_mesh = creator.CreateMesh(radius, angleDegree, segments, angleDegreePrecision, radiusPrecision);
    if (meshFilter) meshFilter->SetSharedMesh(m_mesh);
}

std::vector<std::pair<engine::Vec3, engine::Vec3>> MeshFan::DrawMesh() const {
    std::vector<std::pair<engine::Vec3, engine::Vec3>> lines;
    const engine::Mesh* mesh = creator.cacheMesh.get();
    // Before the first build there is nothing to outline.
    if (!mesh) return lines;
    for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        const engine::Vec3 a = convert2World(mesh->vertices[mesh->indices[t]].position);
        const engine::Vec3 b = convert2World(mesh->vertices[mesh->indices[t + 1]].position);
        const engine::Vec3 c = convert2World(mesh->vertices[mesh->indices[t + 2]].position);
        // Triangles are outlined one by one, so an edge between two neighbours appears twice: 10
        // segments give 30 lines.
        lines.emplace_back(a, b);
        lines.emplace_back(b, c);
        lines.emplace_back(c, a);
    }
    return lines;
}

}  // namespace game
