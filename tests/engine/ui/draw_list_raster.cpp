/*
 * Paints a draw list into an image on the CPU by blending one triangle after another.
 * RasterizeDrawList walks the commands in list order and gives each index triple to Triangle,
 * which clips it, samples its texture or glyph page, tints the result and hands it to Blend. Blend
 * reads what earlier triangles left in the target, so the order of commands decides what lies on
 * top. The target is never cleared here and must hold four bytes per pixel.
 */
#include "engine/ui/draw_list_raster.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/texture.h"
#include "engine/platform/screen.h"

namespace test {

namespace {

using engine::Image;
using engine::UiVertex;

// Channels run from 0 to 1. Red, green and blue are taken as already multiplied by alpha, because
// Blend adds them without scaling them by it.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Red sits in the lowest byte and alpha in the highest: 0x80FFFFFF gives white channels of 1 and
// an alpha of 128 / 255, about 0.5.
Rgba Unpack(uint32_t c) {
    return {float(c & 0xFF) / 255, float((c >> 8) & 0xFF) / 255, float((c >> 16) & 0xFF) / 255,
            float((c >> 24) & 0xFF) / 255};
}

Rgba Sample(const Image& image, float u, float v) {
    if (image.Empty()) return {1, 1, 1, 1};
    // Texel centres lie at half steps. With a width of 100, u = 0.5 gives x = 49.5, so texels 49
    // and 50 weigh one half each.
    const float x = u * float(image.width) - 0.5f, y = v * float(image.height) - 0.5f;
    // A plain cast would round -0.5 up to 0 and make the weight fx negative; floor gives -1 and fx
    // = 0.5.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    Rgba out;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            // Clamping repeats the edge texel for samples beyond the border, where x0 can be -1.
            const int px = std::clamp(x0 + dx, 0, image.width - 1),
                      py = std::clamp(y0 + dy, 0, image.height - 1);
            const float w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            // An RG8 page (the glyphs') samples as 0 in blue and 1 in alpha.
            const uint8_t* p = image.At(px, py);
            const bool rgba = image.format == engine::PixelFormat::Rgba8;
            out.r += w * float(p[0]) / 255;
            out.g += w * float(p[1]) / 255;
            out.b += w * float(rgba ? p[2] : 0) / 255;
            out.a += w * float(rgba ? p[3] : 255) / 255;
        }
    return out;
}

// Lays a premultiplied colour over the pixel. With dst 200, src.r 0.25 and alpha 0.5 the sum is
// 63.75 + 100, stored as 163. The clamp keeps the cast to a byte within range.
void Blend(uint8_t* dst, Rgba src) {
    const float keep = 1 - src.a;
    dst[0] = uint8_t(std::clamp(src.r * 255 + float(dst[0]) * keep, 0.0f, 255.0f));
    dst[1] = uint8_t(std::clamp(src.g * 255 + float(dst[1]) * keep, 0.0f, 255.0f));
    dst[2] = uint8_t(std::clamp(src.b * 255 + float(dst[2]) * keep, 0.0f, 255.0f));
    dst[3] = uint8_t(std::clamp(src.a * 255 + float(dst[3]) * keep, 0.0f, 255.0f));
}

void Triangle(const engine::UiDrawCommand& command, const UiVertex& a, const UiVertex& b, const UiVertex& c,
              float scale, Image& target) {
    // Screen y runs up; image rows run down.
    auto toPixel = [&](engine::Vec2 p) {
        return engine::Vec2{p.x * scale, float(target.height) - p.y * scale};
    };
    const engine::Vec2 pa = toPixel(a.position), pb = toPixel(b.position), pc = toPixel(c.position);
    // Twice the signed area. Its sign follows the winding, and dividing the weights by it makes
    // them positive inside either way round, so no triangle is culled for its facing.
    const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
    if (std::fabs(area) < 1e-6f) return;
    const engine::Rect& clip = command.clip;
    const float cx0 = clip.x * scale, cx1 = (clip.x + clip.width) * scale;
    // The flip swaps the edges: the clip's top gives the smaller row. For a 960 high target at
    // scale 0.5, y 860 and height 200 become rows 430 to 530.
    const float cy0 = float(target.height) - (clip.y + clip.height) * scale;
    const float cy1 = float(target.height) - clip.y * scale;
    const int x0 = std::max(0, int(std::floor(std::max(std::min({pa.x, pb.x, pc.x}), cx0))));
    const int x1 = std::min(target.width - 1, int(std::ceil(std::min(std::max({pa.x, pb.x, pc.x}), cx1))));
    const int y0 = std::max(0, int(std::floor(std::max(std::min({pa.y, pb.y, pc.y}), cy0))));
    const int y1 = std::min(target.height - 1, int(std::ceil(std::min(std::max({pa.y, pb.y, pc.y}), cy1))));
    // A triangle's corners share their shading.
    const bool text = a.shading == engine::UiShading::Text;
    const engine::Texture* source = text ? command.glyphPage : command.texture;
    const Image* texture = source ? &source->Pixels() : nullptr;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            if (px < cx0 || px > cx1 || py < cy0 || py > cy1) continue;
            // w0, w1 and w2 are the shares of a, b and c at the pixel's centre and add up to 1; a
            // negative one means the centre lies outside.
            const float w0 = ((pb.x - px) * (pc.y - py) - (pb.y - py) * (pc.x - px)) / area;
            const float w1 = ((pc.x - px) * (pa.y - py) - (pc.y - py) * (pa.x - px)) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const float u = w0 * a.uv.x + w1 * b.uv.x + w2 * c.uv.x;
            const float v = w0 * a.uv.y + w1 * b.uv.y + w2 * c.uv.y;
            const Rgba tex = texture ? Sample(*texture, u, v) : Rgba{1, 1, 1, 1};
            // Colours vary per vertex only in ways the nearest corner shows well enough here.
            const Rgba fill = Unpack(a.color);
            Rgba out;
            if (text) {
                const Rgba outline = Unpack(a.outline);
                // Red is the coverage of the fill and green that of the outline, which shows only
                // where the fill leaves room: f = 0.25 and o = 1 give a quarter fill and three
                // quarters outline.
                const float f = tex.r, o = tex.g;
                out = {fill.r * f + outline.r * o * (1 - f), fill.g * f + outline.g * o * (1 - f),
                       fill.b * f + outline.b * o * (1 - f), fill.a * f + outline.a * o * (1 - f)};
            } else {
                out = {tex.r * fill.r, tex.g * fill.g, tex.b * fill.b, tex.a * fill.a};
            }
            if (command.grey) {
                const float lum = 0.3f * out.r + 0.59f * out.g + 0.11f * out.b;
                out.r = out.g = out.b = lum;
            }
            Blend(target.At(x, y), out);
        }
}

}  // namespace

void RasterizeDrawList(const engine::DrawList& list, Image& target) {
    // Width alone sets the scale, so a target of other proportions keeps the screen's bottom on
    // its last row and gains or loses space at the top.
    const float scale = float(target.width) / float(engine::kScreenWidth);
    for (const engine::UiDrawCommand& command : list.commands)
        for (uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount + 0; i += 3)
            Triangle(command, list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]],
                     list.vertices[list.indices[i + 2]], scale, target);
}

}  // namespace test
