#pragma once
// A tiny CPU stand-in for the renderer's text shading, so that tests can look at lettering
// without a GPU: glyph pages are sampled bilinearly, red as the fill's coverage and green as
// the outline's, the fill mixed over the outline, premultiplied over the picture.
#include "engine/gfx/draw_list.h"
#include "engine/gfx/image.h"

namespace test {

// Draws the axis-aligned quads of `list` (y up, as the draw list has them) into `picture`.
void CompositeText(const engine::DrawList& list, engine::Image& picture);

// Fills the picture with a vertical gradient of straight colours, top to bottom.
void FillGradient(engine::Image& picture, engine::Color top, engine::Color bottom);

}  // namespace test
