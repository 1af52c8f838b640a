#pragma once
/// The one texture that every effect samples: soft shapes drawn procedurally at start.
///
/// Because particles, trails, beams and decals all take their shapes from this atlas, the
/// renderer draws every effect of a frame in one batch. Cells are square and premultiplied;
/// all are white (so a particle's colour tints them) except the star, which is white on gold.
/// The atlas is a per-world service, made on first use; its pixels are drawn once per process,
/// on a worker thread from `PrepareShapeAtlas` on, so that a fight's first cast does not draw them.
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/gfx/texture.h"
#include "engine/scene/world.h"

namespace engine {

enum class FxCell {
    /// A solid disc with a soft edge.
    Disc,
    /// A soft round glow, brightest at the centre.
    Glow,
    /// A thin ring at the cell's edge.
    Ring,
    /// A four-pointed star, white on gold.
    Star,
    /// A spindle along the cell's width, for particles stretched along their motion.
    Streak,
    /// A small sharp glint: a cross of thin rays.
    Spark,
    /// A lumpy, soft puff of smoke.
    Smoke,
    /// A crescent, thick in the middle and tapering to both tips, opening downwards.
    Slash,
    /// A hexagonal shield: a bright rim over a faint honeycomb.
    Hex,
    /// A solid square with a soft edge.
    Square,
    /// A band across the cell's height, even along its width (trails).
    Band,
    /// A band with bright pulses along its width that repeat at the cell's edges (beams).
    Beam,
    Count
};

/// The cell's name as effect files write it ("disc", "glow"...).
std::string_view FxCellName(FxCell cell);
/// The cell of that name, if any.
std::optional<FxCell> FindFxCell(std::string_view name);

class ShapeAtlas final : public Service {
public:
    /// Texture pixels along a cell's side.
    static constexpr int kCellPixels = 128;
    /// Cells along each side of the atlas.
    static constexpr int kCellsPerRow = 4;

    ShapeAtlas();

    const engine::Texture& Texture() const { return texture_; }
    /// The cell's texture area: (u0, v0) its top left, (u1, v1) its bottom right, inset by half
    /// a pixel so that filtering never reads a neighbour.
    Vec4 Uv(FxCell cell) const { return uvs_[size_t(cell)]; }

private:
    engine::Texture texture_;
    std::array<Vec4, size_t(FxCell::Count)> uvs_;
};

/// Draws the atlas image: cells row by row in the order of `FxCell`.
Image DrawShapeAtlas();
/// Starts drawing the atlas image for the process on a worker thread, if it has not started:
/// called behind a loading screen, before a fight's first effect needs it. Main thread only.
void PrepareShapeAtlas();

}  // namespace engine
