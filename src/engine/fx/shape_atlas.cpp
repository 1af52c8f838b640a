#include "engine/fx/shape_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>

namespace engine {
namespace {

constexpr std::array<std::string_view, size_t(FxCell::Count)> kCellNames = {
    "disc", "glow", "ring", "star", "streak", "spark", "smoke", "slash", "hex", "square", "band", "beam"};

// Each cell is drawn at this many samples per pixel along each axis, so that thin rays and
// rims stay smooth after filtering.
constexpr int kSamplesPerAxis = 2;

// The star's rim, warm and saturated so that the white core reads on bright floors.
constexpr Color kStarGold{1.0f, 0.74f, 0.16f, 1.0f};

/// A premultiplied sample: colour already multiplied by coverage.
struct Sample {
    float r = 0, g = 0, b = 0, a = 0;
};

Sample White(float coverage) {
    const float a = Clamp01(coverage);
    return {a, a, a, a};
}

float Smoothstep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Cheap repeatable lumps for the smoke puff.
float Wobble(float angle) { return 0.11f * std::sin(5 * angle + 1.3f) + 0.06f * std::sin(9 * angle + 0.4f); }

// Distance to a regular hexagon of inner radius `r` with flat top and bottom (negative inside).
float HexDistance(float x, float y, float r) {
    const float kx = -0.866025404f, ky = 0.5f;
    float px = std::fabs(x), py = std::fabs(y);
    const float d = 2 * std::min(kx * px + ky * py, 0.0f);
    px -= d * kx;
    py -= d * ky;
    px -= std::clamp(px, -0.577350269f * r, 0.577350269f * r);
    py -= r;
    return std::sqrt(px * px + py * py) * (py < 0 ? -1.0f : 1.0f);
}

// Points are in -1..1 across the cell, y up; `u` runs 0..1 across its width.
Sample Shade(FxCell cell, float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    switch (cell) {
        case FxCell::Disc:
            return White(Smoothstep(0.97f, 0.9f, r));
        case FxCell::Glow: {
            const float falloff = std::exp(-r * r * 3.2f) - std::exp(-3.2f);
            return White(std::max(0.0f, falloff) / (1 - std::exp(-3.2f)));
        }
        case FxCell::Ring:
            return White(1 - Smoothstep(0.045f, 0.1f, std::fabs(r - 0.85f)));
        case FxCell::Star: {
            const float angle = std::atan2(y, x);
            const float spike = std::pow(std::fabs(std::cos(2 * angle)), 3.0f);
            const float reach = 0.3f + 0.66f * spike;
            const float body = Smoothstep(reach, reach - 0.06f, r);
            const float core = Smoothstep(reach * 0.62f, reach * 0.45f, r);
            const float halo = 0.35f * std::max(0.0f, std::exp(-r * r * 7.0f) - std::exp(-7.0f));
            const float a = std::max(body, halo);
            // Gold where the body thins out, white in its heart; the halo is gold light.
            const float white = body * core;
            Sample s;
            s.a = a;
            s.r = white + (a - white) * kStarGold.r;
            s.g = white + (a - white) * kStarGold.g;
            s.b = white + (a - white) * kStarGold.b;
            return s;
        }
        case FxCell::Streak: {
            const float half = 0.55f * std::max(0.0f, 1 - x * x) + 1e-3f;
            const float across = y / half;
            return White(std::exp(-across * across * 3) * Smoothstep(1.0f, 0.75f, std::fabs(x)));
        }
        case FxCell::Spark: {
            const auto ray = [](float along, float across, float thickness) {
                const float reach = std::max(0.0f, 1 - std::fabs(along));
                const float w = thickness * reach + 1e-3f;
                return reach * std::exp(-(across * across) / (w * w));
            };
            const float d1 = (x + y) * 0.70710678f, d2 = (x - y) * 0.70710678f;
            const float straight = std::max(ray(x, y, 0.09f), ray(y, x, 0.09f));
            const float diagonal = 0.45f * std::max(ray(d1 * 1.6f, d2, 0.06f), ray(d2 * 1.6f, d1, 0.06f));
            const float dot = std::exp(-r * r * 40);
            return White(std::max({straight, diagonal, dot}));
        }
        case FxCell::Smoke: {
            // A cloud of one big lump and four smaller ones around it.
            float a = Smoothstep(0.6f, 0.25f, r);
            for (int i = 0; i < 4; ++i) {
                const float angle = 0.6f + float(i) * 1.57f + Wobble(float(i));
                const float dx = x - 0.36f * std::cos(angle), dy = y - 0.36f * std::sin(angle);
                a = std::max(a, Smoothstep(0.5f, 0.18f, std::sqrt(dx * dx + dy * dy)));
            }
            a *= 0.9f;
            // A lighter top gives the puff some body.
            const float light = 0.82f + 0.18f * Clamp01(0.5f + 0.5f * y);
            return {a * light, a * light, a * light, a};
        }
        case FxCell::Slash: {
            const float outer = std::sqrt(x * x + (y + 0.05f) * (y + 0.05f));
            const float inner = std::sqrt(x * x + (y + 0.5f) * (y + 0.5f));
            const float inside = Smoothstep(0.95f, 0.9f, outer) * Smoothstep(0.86f, 0.92f, inner);
            // Brightest along the leading (outer) edge, fading inwards and towards the tips.
            const float edge = Clamp01(1 - (0.95f - outer) / 0.4f);
            const float tips = Smoothstep(-0.45f, 0.25f, y);
            return White(inside * (0.35f + 0.65f * edge) * tips);
        }
        case FxCell::Hex: {
            const float d = HexDistance(x, y, 0.78f);
            const float rim = 1 - Smoothstep(0.03f, 0.08f, std::fabs(d + 0.04f));
            // A faint honeycomb of smaller hexagons inside the rim.
            const float comb = 0.28f;
            const float gy = std::round(y / (comb * 1.5f));
            const float shift = int(gy) % 2 != 0 ? comb * 0.866f : 0.0f;
            const float gx = std::round((x - shift) / (comb * 1.732f));
            const float cx = gx * comb * 1.732f + shift;
            const float cy = gy * comb * 1.5f;
            const float lines =
                1 - Smoothstep(0.015f, 0.04f, std::fabs(HexDistance(x - cx, y - cy, comb * 0.8f)));
            const float inside = Smoothstep(0.02f, -0.02f, d);
            return White(std::max(rim, inside * (0.22f + 0.3f * lines)));
        }
        case FxCell::Square:
            return White(Smoothstep(1.0f, 0.92f, std::max(std::fabs(x), std::fabs(y))));
        case FxCell::Band:
            return White(Smoothstep(1.0f, 0.72f, std::fabs(y)));
        case FxCell::Beam: {
            const float u = 0.5f * (x + 1);
            const float pulse = 0.8f + 0.2f * std::cos(2 * kPi * u);
            const float core = std::exp(-y * y * 14);
            const float body = Smoothstep(1.0f, 0.55f, std::fabs(y));
            return White(std::max(core, 0.85f * body * pulse));
        }
        case FxCell::Count:
            break;
    }
    return {};
}

uint8_t ToByte(float v) { return uint8_t(std::lround(Clamp01(v) * 255)); }

void DrawCell(Image& image, FxCell cell, int left, int top) {
    constexpr int n = ShapeAtlas::kCellPixels;
    constexpr float kInvSamples = 1.0f / (kSamplesPerAxis * kSamplesPerAxis);
    for (int py = 0; py < n; ++py) {
        for (int px = 0; px < n; ++px) {
            Sample sum;
            for (int sy = 0; sy < kSamplesPerAxis; ++sy) {
                for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
                    const float fx = (px + (sx + 0.5f) / kSamplesPerAxis) / n * 2 - 1;
                    const float fy = 1 - (py + (sy + 0.5f) / kSamplesPerAxis) / n * 2;
                    const Sample s = Shade(cell, fx, fy);
                    sum.r += s.r;
                    sum.g += s.g;
                    sum.b += s.b;
                    sum.a += s.a;
                }
            }
            uint8_t* out = image.At(left + px, top + py);
            out[0] = ToByte(sum.r * kInvSamples);
            out[1] = ToByte(sum.g * kInvSamples);
            out[2] = ToByte(sum.b * kInvSamples);
            out[3] = ToByte(sum.a * kInvSamples);
        }
    }
}

}  // namespace

std::string_view FxCellName(FxCell cell) { return cell < FxCell::Count ? kCellNames[size_t(cell)] : "?"; }

std::optional<FxCell> FindFxCell(std::string_view name) {
    for (size_t i = 0; i < kCellNames.size(); ++i)
        if (kCellNames[i] == name) return FxCell(i);
    return std::nullopt;
}

Image DrawShapeAtlas() {
    constexpr int side = ShapeAtlas::kCellPixels * ShapeAtlas::kCellsPerRow;
    static_assert(int(FxCell::Count) <= ShapeAtlas::kCellsPerRow * ShapeAtlas::kCellsPerRow);
    Image image(side, side);
    for (int i = 0; i < int(FxCell::Count); ++i) {
        DrawCell(image, FxCell(i), (i % ShapeAtlas::kCellsPerRow) * ShapeAtlas::kCellPixels,
                 (i / ShapeAtlas::kCellsPerRow) * ShapeAtlas::kCellPixels);
    }
    return image;
}

namespace {

/// The atlas image of the process. It depends on nothing but the code above, so one drawing
/// serves every world (a restarted game, every test) and there is no state to reset.
const std::shared_future<Image>& ProcessAtlasImage() {
    static const std::shared_future<Image> image = std::async(std::launch::async, &DrawShapeAtlas).share();
    return image;
}

}  // namespace

void PrepareShapeAtlas() { ProcessAtlasImage(); }

ShapeAtlas::ShapeAtlas() : texture_(Image(ProcessAtlasImage().get())) {
    // The process keeps the drawing for the next world; the renderer holds this copy alone.
    texture_.keepPixels = false;
    constexpr float side = ShapeAtlas::kCellPixels * ShapeAtlas::kCellsPerRow;
    constexpr float inset = 0.5f / side;
    for (int i = 0; i < int(FxCell::Count); ++i) {
        const int row = i / kCellsPerRow;
        const float u0 = float((i % kCellsPerRow) * kCellPixels) / side;
        const float v0 = float(row * kCellPixels) / side;
        const float span = float(kCellPixels) / side;
        uvs_[size_t(i)] = {u0 + inset, v0 + inset, u0 + span - inset, v0 + span - inset};
    }
}

}  // namespace engine
