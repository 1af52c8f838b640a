#pragma once
/// Effects in the world: particles, trails, beams, decals and world sprites, all quads in one
/// premultiplied batch per frame and texture.
///
/// Premultiplied colours let one batch hold both glows (alpha 0 adds light) and solid smoke
/// (alpha 1 covers); a bright floor would wash out pure additive effects.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct FxVertex {
    /// World units.
    Vec3 position;
    /// Texture coordinates, (0, 0) at the texture's top left, as in `DrawList`.
    Vec2 uv;
    /// Premultiplied RGBA8, memory order r, g, b, a.
    uint32_t color = 0xFFFFFFFF;
};

/// What an effect needs to face the camera.
struct FxView {
    Vec3 cameraRight;
    Vec3 cameraUp;
    /// Direction the camera looks along.
    Vec3 cameraForward;
    Vec3 cameraPosition;
};

class FxBatch {
public:
    /// The one texture that this batch samples (the effects' shape atlas).
    const Texture* texture = nullptr;
    std::vector<FxVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    /// Corners in order, the quad being (a, b, c) and (a, c, d).
    void AddQuad(const FxVertex& a, const FxVertex& b, const FxVertex& c, const FxVertex& d);
    int QuadCount() const { return int(indices.size() / 6); }
};

}  // namespace engine
