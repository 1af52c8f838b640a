#include "engine/gfx/mesh.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::atomic<uint64_t> nextMeshId{1};
std::mutex releasedMutex;
std::vector<uint64_t>& Released() {
    static std::vector<uint64_t> released;
    return released;
}

}  // namespace

Mesh::Mesh() : id_(nextMeshId++) {}

// A copy is another mesh to the renderer.
Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices),
      indices(other.indices),
      hullVertices(other.hullVertices),
      hullIndices(other.hullIndices),
      uvs(other.uvs),
      bounds(other.bounds),
      id_(nextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& other) {
    vertices = other.vertices;
    indices = other.indices;
    hullVertices = other.hullVertices;
    hullIndices = other.hullIndices;
    uvs = other.uvs;
    bounds = other.bounds;
    Changed();
    return *this;
}

Mesh::~Mesh() {
    std::lock_guard lock(releasedMutex);
    Released().push_back(id_);
}

std::vector<uint64_t> Mesh::TakeReleased() {
    std::lock_guard lock(releasedMutex);
    return std::exchange(Released(), {});
}

}  // namespace engine
