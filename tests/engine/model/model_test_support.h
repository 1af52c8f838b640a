#pragma once
// Shared by the model tests: the fixture folder, and checks on built meshes.
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "engine/gfx/mesh.h"
#include "support/source_path.h"

namespace test {

inline std::filesystem::path ModelTestRoot() { return SourcePath("tests/engine/model/data"); }

inline std::filesystem::path GameDataRoot() { return SourcePath("data"); }

/// Edges of the hull that do not join exactly two triangles running opposite ways; 0 for a
/// closed, consistently wound surface.
inline int OpenHullEdges(const engine::Mesh& mesh) {
    std::map<std::pair<uint32_t, uint32_t>, int> directed;
    for (size_t i = 0; i + 2 < mesh.hullIndices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = mesh.hullIndices[i + k], b = mesh.hullIndices[i + (k + 1) % 3];
            ++directed[{a, b}];
        }
    }
    int open = 0;
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (count != 1 || back == directed.end() || back->second != 1) ++open;
    }
    return open;
}

/// Six times the volume that the hull encloses: positive when its triangles are counter-clockwise
/// seen from outside. In this left-handed world such a triangle's Cross(b - a, c - a) points in.
inline float HullVolume6(const engine::Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i + 2 < mesh.hullIndices.size(); i += 3) {
        const engine::Vec3 a = mesh.hullVertices[mesh.hullIndices[i]].position;
        const engine::Vec3 b = mesh.hullVertices[mesh.hullIndices[i + 1]].position;
        const engine::Vec3 c = mesh.hullVertices[mesh.hullIndices[i + 2]].position;
        volume += engine::Dot(a, engine::Cross(c, b));
    }
    return volume;
}

/// Share of the mesh's triangles that are not counter-clockwise seen from their normals' side.
inline float InwardShare(const engine::Mesh& mesh) {
    int inward = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        const engine::Vec3 face = engine::Cross(c.position - a.position, b.position - a.position);
        if (engine::Dot(face, a.normal + b.normal + c.normal) < 0) ++inward;
    }
    const size_t triangles = mesh.indices.size() / 3;
    return triangles == 0 ? 0.0f : static_cast<float>(inward) / static_cast<float>(triangles);
}

}  // namespace test
