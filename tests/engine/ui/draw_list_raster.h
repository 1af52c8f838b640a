#pragma once
// A plain CPU painter for draw lists, so that tests can look at what a canvas would show
// before any GPU is involved. Slow and simple: one triangle at a time, bilinear sampling.
#include "engine/gfx/draw_list.h"
#include "engine/gfx/image.h"

namespace test {

/// Paints `list` (logical screen pixels) over `target`, scaled by target width / 1080.
void RasterizeDrawList(const engine::DrawList& list, engine::Image& target);

}  // namespace test
