/*
 * Gives each mesh its own id from the pool for meshes when it is constructed, and releases that id
 * when it is destroyed.
 */
#include "engine/gfx/mesh.h"

#include <utility>

#include "engine/gfx/gpu_ids.h"

namespace engine {
Mesh::Mesh() : id_(IdsOf<Mesh>().Next()) {}

// A copy is another mesh to the renderer.
Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices),
      indices(other.indices),
      hullVertices(other.hullVertices),
      hullIndices(other.hullIndices),
      uvs(other.uvs),
      bounds(other.bounds),
      id_(IdsOf<Mesh>().Next()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    vertices = other.vertices;
    indices = other.indices;
    hullVertices = other.hullVertices;
    hullIndices = other.hullIndices;
    uvs = other.uvs;
    bounds = other.bounds;
    // The id stays, since this is still the same mesh; the raised version tells the renderer to
    // upload the copied arrays.
    Changed();
    return *this;
}

Mesh::~Mesh() { IdsOf<Mesh>().Release(id_); }

std::vector<uint64_t> Mesh::TakeReleased() { return IdsOf<Mesh>().TakeReleased(); }

}  // namespace engine
