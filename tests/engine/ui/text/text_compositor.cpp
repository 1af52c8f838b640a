/*
 * Draws the text quads of a draw list into an image on the CPU. For each quad it finds the bounds
 * and the texture coordinates at its edges, then walks the pixels whose centres lie inside,
 * samples the glyph page and blends the result over the picture. The draw list has y up and the
 * picture has row 0 at the top, so heights are flipped on the way. The picture holds premultiplied
 * colours, which FillGradient writes and CompositeText expects.
 */
#include "engine/ui/text/text_compositor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/gfx/texture.h"

namespace test {
namespace {

using Rgba = std::array<float, 4>;

Rgba Unpack(uint32_t packed) {
    // The bytes are taken in memory order, red first, so on a little-endian machine red is the
    // lowest byte of the packed value.
    uint8_t bytes[4];
    std::memcpy(bytes, &packed, 4);
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

// Red and green of the page at texture coordinates (u, v), bilinear, clamped.
std::array<float, 2> Sample(const engine::Image& page, float u, float v) {
    // Texel centres lie at halves: on a page 8 wide, u = 0.4375 gives 3.5 - 0.5 = 3, which is
    // texel 3 with no share of its neighbour.
    const float x = u * page.width - 0.5f;
    const float y = v * page.height - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0;
    const float fy = y - y0;
    std::array<float, 2> out{0, 0};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            // At the page's border the missing neighbour is replaced by the edge texel, so the
            // weights still add up to 1.
            const int sx = std::clamp(x0 + dx, 0, page.width - 1);
            const int sy = std::clamp(y0 + dy, 0, page.height - 1);
            const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const uint8_t* p = page.At(sx, sy);
            out[0] += weight * p[0] / 255.0f;
            out[1] += weight * p[1] / 255.0f;
        }
    return out;
}

}  // namespace

void CompositeText(const engine::DrawList& list, engine::Image& picture) {
    for (const auto& command : list.commands) {
        if (!command.text || !command.glyphPage) continue;
        const engine::Image& page = command.glyphPage->Pixels();
        for (uint32_t q = command.firstIndex; q + 6 <= command.firstIndex + command.indexCount; q += 6) {
            // Each quad is two triangles over four vertices; take its corners' bounds.
            const engine::UiVertex* corners[6];
            for (int k = 0; k < 6; ++k) corners[k] = &list.vertices[list.indices[q + k]];
            // The first corner speaks for the whole quad, here for its shading and below for its
            // colours.
            if (corners[0]->shading != engine::UiShading::Text) continue;
            float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
            float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
            for (const auto* c : corners) {
                // The comma ties the coordinate to the bound, so u0 comes from a leftmost corner.
                // For y it is crossed: v0 belongs to the highest corner, because v grows down the
                // page.
                if (c->position.x <= minX) minX = c->position.x, u0 = c->uv.x;
                if (c->position.x >= maxX) maxX = c->position.x, u1 = c->uv.x;
                if (c->position.y <= minY) minY = c->position.y, v1 = c->uv.y;
                if (c->position.y >= maxY) maxY = c->position.y, v0 = c->uv.y;
            }
            const Rgba fill = Unpack(corners[0]->color);
            const Rgba ink = Unpack(corners[0]->outline);
            const int left = std::max(0, static_cast<int>(std::floor(minX)));
            const int right = std::min(picture.width, static_cast<int>(std::ceil(maxX)));
            // The flip to rows: in a picture 960 high, a quad reaching up to y = 900 starts at row
            // 60. The clamps to 0 and to the picture's size keep At within the image.
            const int top = std::max(0, static_cast<int>(std::floor(picture.height - maxY)));
            const int bottom = std::min(picture.height, static_cast<int>(std::ceil(picture.height - minY)));
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const float px = x + 0.5f, py = picture.height - (y + 0.5f);
                    // The bounds were rounded outwards to whole pixels, so those whose centre lies
                    // outside the quad are dropped here.
                    if (px < minX || px > maxX || py < minY || py > maxY) continue;
                    const float u = u0 + (u1 - u0) * (px - minX) / (maxX - minX);
                    const float v = v0 + (v1 - v0) * (maxY - py) / (maxY - minY);
                    const auto [r, g] = Sample(page, u, v);
                    uint8_t* dst = picture.At(x, y);
                    Rgba src;
                    // Fill over outline: with r = 0.25 and g = 1 the pixel gets a quarter of the
                    // fill and three quarters of the ink.
                    for (int k = 0; k < 4; ++k) src[k] = fill[k] * r + ink[k] * g * (1 - r);
                    for (int k = 0; k < 4; ++k) {
                        // The source is already multiplied by its alpha, so only the picture is
                        // scaled, by what the source leaves uncovered.
                        const float mixed = src[k] + dst[k] / 255.0f * (1 - src[3]);
                        dst[k] = static_cast<uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
                    }
                }
        }
    }
}

void FillGradient(engine::Image& picture, engine::Color top, engine::Color bottom) {
    for (int y = 0; y < picture.height; ++y) {
        // The last row reaches exactly 1, as 959 / 959 in a picture of 960 rows. The lower limit
        // of 1 keeps a picture of one row from dividing by zero; it gets the top colour.
        const engine::Color c = engine::Lerp(top, bottom, y / std::max(1.0f, picture.height - 1.0f));
        for (int x = 0; x < picture.width; ++x) {
            uint8_t* p = picture.At(x, y);
            p[0] = static_cast<uint8_t>(std::lround(c.r * c.a * 255));
            p[1] = static_cast<uint8_t>(std::lround(c.g * c.a * 255));
            p[2] = static_cast<uint8_t>(std::lround(c.b * c.a * 255));
            p[3] = static_cast<uint8_t>(std::lround(c.a * 255));
        }
    }
}

}  // namespace test
