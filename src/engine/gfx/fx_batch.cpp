/*
 * Turns each quad into four vertices and two triangles, indexed from the vertex count before the
 * insertion.
 */
#include "engine/gfx/fx_batch.h"

namespace engine {

void FxBatch::AddQuad(const FxVertex& a, const FxVertex& b, const FxVertex& c, const FxVertex& d) {
    const auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace engine
