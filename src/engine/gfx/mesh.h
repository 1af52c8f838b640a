#pragma once
/// A model's geometry in memory, ready for the toon renderer: one mesh per model, its parts
/// merged, each vertex tied rigidly to one of up to `kMaxBones` bones.
///
/// Positions and normals are in the model's own space (bone space is applied by the bone
/// matrices when drawing). The ink outline is a second, welded copy of the surface (the
/// hull): the renderer pushes it out along its smoothed normals and draws its back faces.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

inline constexpr int kMaxBones = 8;

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    /// Straight RGBA8 in memory order r, g, b, a: the part's colour at this height.
    uint32_t color = 0xFFFFFFFF;
    uint8_t bone = 0;
    /// Strength of the white highlight, 0..255 (the part's `gloss`).
    uint8_t gloss = 0;
    /// Share of self-light that mixes the shade back towards the colour, 0..255 (`glow`).
    uint8_t glow = 0;
    uint8_t unused = 0;
};

struct HullVertex {
    Vec3 position;
    /// Averaged over the faces that meet here, so the pushed-out hull has no cracks.
    Vec3 normal;
    /// Straight RGBA8: the ink colour of the part.
    uint32_t color = 0xFF40141D;
    uint8_t bone = 0;
    /// Outline width in tenths of the standard width (10 = standard; plates are wider).
    uint8_t width = 10;
    uint8_t unused[2] = {0, 0};
};

class Mesh {
public:
    Mesh();
    Mesh(const Mesh&);
    Mesh& operator=(const Mesh&);
    ~Mesh();

    std::vector<MeshVertex> vertices;
    /// Triangles, counter-clockwise seen from outside.
    std::vector<uint32_t> indices;
    std::vector<HullVertex> hullVertices;
    std::vector<uint32_t> hullIndices;
    /// Texture coordinates, one per vertex, for meshes built in code that a material places a
    /// texture on; empty when the mesh has none. The toon shading does not read them.
    std::vector<Vec2> uvs;
    /// In model space, over all bones at rest.
    Bounds bounds;

    /// Unique for the life of the process; the renderer's key for its GPU copy.
    uint64_t Id() const { return id_; }
    /// Call after changing the arrays, so that the renderer uploads them again.
    void Changed() { ++version_; }
    uint64_t Version() const { return version_; }
    int TriangleCount() const { return int(indices.size() / 3); }

    /// Ids of meshes that ended since the last call; the renderer frees their copies.
    static std::vector<uint64_t> TakeReleased();

private:
    uint64_t id_;
    uint64_t version_ = 1;
};

}  // namespace engine
