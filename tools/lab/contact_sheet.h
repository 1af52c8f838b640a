#pragma once
/// A contact sheet: drawings in a grid on the panel gradient, each with a caption below.
///
/// The grid is sized to its content: as many columns as keep the sheet close to the portrait
/// screen's shape, columns as wide as the widest drawing, each row as tall as its tallest.
/// Drawings larger than `maxCell` are scaled down to fit it, keeping their shape.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/image.h"

namespace engine {
class TextEngine;
struct TextLayout;
}  // namespace engine

namespace lab {

struct SheetCell {
    /// Premultiplied, as the engine draws; may be empty (the caption then says why).
    engine::Image picture;
    std::string caption;
    /// A second, smaller line: the state, the time, the size.
    std::string detail;
};

/// One thing drawn: a single picture, or several (states, moments) that share a row.
struct SheetEntry {
    std::vector<SheetCell> frames;
};

struct SheetLayout {
    int columns = 0, rows = 0;
    /// For each entry, the cell of its first frame; its other frames follow on the same row.
    struct Place {
        int row = 0, column = 0;
    };
    std::vector<Place> places;
    /// The picture area of every cell, before its captions: one width, a height per row.
    int cellWidth = 0;
    std::vector<int> rowHeights;
    int width = 0, height = 0;
};

/// Gaps and the caption band, in sheet pixels.
inline constexpr int kSheetMargin = 24;
inline constexpr int kSheetGap = 16;
inline constexpr int kCaptionHeight = 80;
/// No drawing is shown larger than this unless asked.
inline constexpr int kDefaultMaxCell = 540;

/// Where the cells go. Entries of one frame each flow in a grid that keeps the sheet near the
/// portrait screen's shape; an entry of several frames takes a row of its own, a frame a
/// column, and single ones between such rows share rows as wide.
/// `sizes` holds each entry's largest drawing after scaling to `maxCell`.
SheetLayout PlanSheet(const std::vector<SheetEntry>& entries, const std::vector<engine::Vec2>& sizes);

/// Draws the sheet; captions are set by `text` (the running world's text engine).
engine::Image ComposeSheet(const std::vector<SheetEntry>& entries, engine::TextEngine& text,
                           int maxCell = kDefaultMaxCell);

/// `source` shrunk (area-averaged) so that it fits `width` x `height`; unchanged when it fits.
engine::Image ScaledToFit(const engine::Image& source, int width, int height);
/// Draws premultiplied `source` over `target` with its top-left corner at (x, y).
void BlendOver(engine::Image& target, const engine::Image& source, int x, int y);
/// Draws laid-out text onto `target`, the layout's box having its top-left corner at (x, y)
/// and `boxHeight` pixels high.
void DrawText(engine::Image& target, const engine::TextLayout& layout, int x, int y, float boxHeight);
/// Fills with the panel gradient, top to bottom.
void FillBackdrop(engine::Image& target);

}  // namespace lab
