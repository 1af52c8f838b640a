/*
 * Turns an effect batch into pixels in two passes: DrawMeadow fills the image with opaque floor,
 * then Splat blends the triangles over it. Both put the frame's centre in the middle of the image
 * and measure along the camera's right and up axes, so floor and effect line up only when given
 * the same view and frame. DrawMeadow has to come first, since it overwrites every pixel while
 * Splat reads what is already there. No depth is kept: a later triangle lies over an earlier one.
 */
#pragma once
// A small CPU rasteriser for effect batches, so that effects can be looked at (and checked)
// without a GPU: premultiplied quads over a tiled meadow floor, seen through an orthographic
// camera pitched like the game's.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/math.h"
#include "engine/gfx/fx_batch.h"
#include "engine/gfx/image.h"
#include "engine/gfx/texture.h"

namespace test {

// Looks down at 60 degrees towards +z, as the fight camera does.
inline engine::FxView GameView() {
    const float pitch = 60 * engine::kDeg2Rad;
    engine::FxView view;
    view.cameraRight = {1, 0, 0};
    view.cameraUp = {0, std::cos(pitch), std::sin(pitch)};
    view.cameraForward = {0, -std::sin(pitch), std::cos(pitch)};
    // Thirty units back along the view direction, so the world origin falls in the middle of the
    // view. The drawing below uses only the three axes and never this position.
    view.cameraPosition = view.cameraForward * -30.0f;
    return view;
}

struct SplatFrame {
    engine::Vec3 centre;
    // Pixels per world unit.
    float scale = 60;
};

// The meadow floor of the arenas: 1.5-unit tiles in two greens, seen through the view.
inline void DrawMeadow(engine::Image& image, const engine::FxView& view, const SplatFrame& frame) {
    const engine::Color light = engine::Color::Rgb(0x72C452), dark = engine::Color::Rgb(0x66B84E);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The ground point (y = 0) under this pixel.
            const float sx = (x + 0.5f - image.width * 0.5f) / frame.scale;
            const float sy = (image.height * 0.5f - y - 0.5f) / frame.scale;
            const engine::Vec3 onPlane = frame.centre + view.cameraRight * sx + view.cameraUp * sy;
            // Sliding along the view direction keeps the point under the same pixel. A point at y
            // = 0.5 needs 0.5 / 0.866 = 0.577 units to reach the floor. The view must not be
            // level, or this divides by zero.
            const float along = -onPlane.y / view.cameraForward.y;
            const engine::Vec3 ground = onPlane + view.cameraForward * along;
            // Floor, not a plain cast: truncation would put -0.5 and 0.5 both in tile 0 and make a
            // double-width tile at each axis.
            const int tile = int(std::floor(ground.x / 1.5f)) + int(std::floor(ground.z / 1.5f));
            const engine::Color c = (tile & 1) ? dark : light;
            uint8_t* p = image.At(x, y);
            p[0] = uint8_t(c.r * 255);
            p[1] = uint8_t(c.g * 255);
            p[2] = uint8_t(c.b * 255);
            p[3] = 255;
        }
    }
}

// Splits the colour in memory order, so out[3] is the alpha that Splat blends with.
inline void Unpack(uint32_t packed, float (&out)[4]) {
    uint8_t bytes[4];
    std::memcpy(bytes, &packed, 4);
    for (int i = 0; i < 4; ++i) out[i] = bytes[i] / 255.0f;
}

// Draws the batch's triangles in order, blending premultiplied colours over the image.
inline void Splat(const engine::FxBatch& batch, const engine::Texture& texture, const engine::FxView& view,
                  const SplatFrame& frame, engine::Image& image) {
    const engine::Image& tex = texture.Pixels();
    struct Screen {
        float x, y;
    };
    const auto project = [&](engine::Vec3 p) {
        const engine::Vec3 d = p - frame.centre;
        return Screen{image.width * 0.5f + engine::Dot(d, view.cameraRight) * frame.scale,
                      image.height * 0.5f - engine::Dot(d, view.cameraUp) * frame.scale};
    };
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const engine::FxVertex* v[3] = {&batch.vertices[batch.indices[i]],
                                        &batch.vertices[batch.indices[i + 1]],
                                        &batch.vertices[batch.indices[i + 2]]};
        Screen s[3];
        float colour[3][4];
        for (int k = 0; k < 3; ++k) {
            s[k] = project(v[k]->position);
            Unpack(v[k]->color, colour[k]);
        }
        // Twice the signed area. The weights below are divided by it, so the sign cancels and
        // either winding is drawn; slivers near zero are skipped before that division.
        const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
        if (std::fabs(area) < 1e-6f) continue;
        const int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
        const int x1 = std::min(image.width - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
        const int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
        const int y1 = std::min(image.height - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float w0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
                const float w1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
                const float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                const float u = w0 * v[0]->uv.x + w1 * v[1]->uv.x + w2 * v[2]->uv.x;
                const float t = w0 * v[0]->uv.y + w1 * v[1]->uv.y + w2 * v[2]->uv.y;
                // Nearest texel. A u of exactly 1 gives tex.width, one past the last column, hence
                // the clamp.
                const int tx = std::clamp(int(u * tex.width), 0, tex.width - 1);
                const int ty = std::clamp(int(t * tex.height), 0, tex.height - 1);
                const uint8_t* texel = tex.At(tx, ty);
                uint8_t* out = image.At(x, y);
                float src[4];
                for (int c = 0; c < 4; ++c)
                    src[c] = texel[c] / 255.0f * (w0 * colour[0][c] + w1 * colour[1][c] + w2 * colour[2][c]);
                for (int c = 0; c < 3; ++c) {
                    // The source is already multiplied by its alpha, so only the image is scaled:
                    // 0.5 at alpha 0.5 over 0.4 gives 0.5 + 0.2 = 0.7. At alpha 0 the colour
                    // simply adds, which can pass 1 and is why the sum is clamped.
                    const float blended = src[c] + out[c] / 255.0f * (1 - src[3]);
                    out[c] = uint8_t(std::lround(engine::Clamp01(blended) * 255));
                }
            }
        }
    }
}

}  // namespace test
