/*
 * Puts drawings on one image as a grid, each above its caption and detail line, all by software on
 * the processor. `ComposeSheet` shrinks the pictures, measures the largest of each entry, lets
 * `PlanSheet` choose the grid, then paints backdrop, pictures and text in that order, as each is
 * blended over what is already there. Entries, sizes, places and pictures are matched by index, so
 * their order must not change on the way. Blending expects colours already multiplied by their
 * alpha, and image coordinates run down from the top left.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/texture.h"
#include "engine/ui/text/text_engine.h"

namespace lab {
namespace {

using engine::Color;
using engine::Image;

// The panel gradient of the interface theme, and its ink and cream.
constexpr Color kBackdropTop = Color::Rgb(0x5560B8);
constexpr Color kBackdropBottom = Color::Rgb(0x3A408F);
constexpr Color kInk = Color::Rgb(0x1D1440);
constexpr Color kCream = Color::Rgb(0xFFFAEC);
constexpr Color kDetail = Color::Rgb(0xC8CCF0);

constexpr float kCaptionSize = 32;
constexpr float kLeastCellWidth = 200;
constexpr float kDetailSize = 24;
// The theme's lettering: ink stroke 9.5% of the size, repeated lower as a shadow.
constexpr float kInkShare = 0.095f;
// The portrait screen's shape, which a flowing grid keeps close to.
constexpr float kPortraitAspect = 9.0f / 16.0f;

// Channels from 0 to 1 with the colour already scaled by alpha: half-transparent white is 0.5 in
// all four.
struct Premultiplied {
    float r, g, b, a;
};

// Red sits in the lowest byte and alpha in the highest. Nothing is multiplied here, so the packed
// colour must already be premultiplied.
Premultiplied Unpack(uint32_t packed) {
    return {float(packed & 0xFF) / 255.0f, float((packed >> 8) & 0xFF) / 255.0f,
            float((packed >> 16) & 0xFF) / 255.0f, float((packed >> 24) & 0xFF) / 255.0f};
}

// The clamp comes before the conversion because a sum slightly above 1 would otherwise wrap round
// to a dark byte. Halves round up: 0.5 gives 127.5 and so 128.
uint8_t ToByte(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// Adds the source as it is and keeps the share of the pixel that the source's alpha leaves. Red
// 200 under a source with red 0.25 and alpha 0.5 becomes 63.75 + 100, stored as 164. An opaque
// pixel stays opaque.
void Over(uint8_t* pixel, Premultiplied source) {
    const float keep = 1.0f - source.a;
    pixel[0] = ToByte(source.r + float(pixel[0]) / 255.0f * keep);
    pixel[1] = ToByte(source.g + float(pixel[1]) / 255.0f * keep);
    pixel[2] = ToByte(source.b + float(pixel[2]) / 255.0f * keep);
    pixel[3] = ToByte(source.a + float(pixel[3]) / 255.0f * keep);
}

// Red and green of a glyph page at (u, v) in pixels, filtered between the four nearest.
void SamplePage(const Image& page, float u, float v, float& fill, float& outline) {
    // Pixel centres lie at halves, so 0.5 is taken off first: u = 3 gives x = 2.5, an even mix of
    // pixels 2 and 3. The clamp repeats the edge pixels and needs a page of at least one pixel,
    // which `DrawText` ensures.
    const float x = std::clamp(u - 0.5f, 0.0f, float(page.width - 1));
    const float y = std::clamp(v - 0.5f, 0.0f, float(page.height - 1));
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, page.width - 1), y1 = std::min(y0 + 1, page.height - 1);
    const float fx = x - float(x0), fy = y - float(y0);
    auto channel = [&](int c) {
        const float top = float(page.At(x0, y0)[c]) * (1 - fx) + float(page.At(x1, y0)[c]) * fx;
        const float bottom = float(page.At(x0, y1)[c]) * (1 - fx) + float(page.At(x1, y1)[c]) * fx;
        return (top * (1 - fy) + bottom * fy) / 255.0f;
    };
    fill = channel(0);
    outline = channel(1);
}

// Stroke, shadow and least size all follow the size: at 32 they are 3.04, 3.04 and 19.2 pixels. A
// long caption is to stay on one line and shrink, since the box below a drawing has no room for a
// second.
engine::TextStyle CaptionStyle(float size, Color color) {
    engine::TextStyle style;
    style.font = "Display";
    style.size = size;
    style.color = color;
    style.outlineWidth = size * kInkShare;
    style.outlineColor = kInk;
    style.shadowOffset = size * kInkShare;
    style.alignment = engine::TextAnchor::UpperCenter;
    style.wrap = false;
    style.shrinkToFit = true;
    style.minSize = size * 0.6f;
    return style;
}

}  // namespace

namespace {

// Places the entries on rows of `columns` cells; returns the number of rows.
int Place(const std::vector<SheetEntry>& entries, int columns, std::vector<SheetLayout::Place>& places) {
    // `PlanSheet` calls this repeatedly with the same vector, so old places must go. Afterwards
    // `places[i]` belongs to `entries[i]`.
    places.clear();
    int row = 0, column = 0;
    for (const SheetEntry& entry : entries) {
        // An entry without frames still takes a cell, so that every entry has a place.
        const int frames = std::max(1, int(entry.frames.size()));
        // An entry of several frames gets a row to itself: a row already begun is closed before
        // it, and its own is closed after it. With 3 columns, entries of 1, 1, 3 and 1 frames land
        // at (0,0), (0,1), (1,0) and (2,0), which makes 3 rows.
        if (frames > 1 && column > 0) ++row, column = 0;
        places.push_back({row, column});
        column += frames;
        if (frames > 1 || column >= columns) ++row, column = 0;
    }
    // A full last row has already moved `row` on, so only a partly filled one adds to the count.
    return column > 0 ? row + 1 : row;
}

}  // namespace

// Expects one size per entry, the largest of its frames. All cells share the widest width, while
// each row has the height of its tallest entry.
SheetLayout PlanSheet(const std::vector<SheetEntry>& entries, const std::vector<engine::Vec2>& sizes) {
    SheetLayout plan;
    float widest = 1;
    for (engine::Vec2 size : sizes) widest = std::max(widest, size.x);
    plan.cellWidth = int(std::ceil(widest));
    const int count = int(entries.size());
    // Returns before the search, which would find nothing to place; only the cell width has been
    // set.
    if (count == 0) return plan;
    int mostFrames = 1;
    for (const SheetEntry& entry : entries) mostFrames = std::max(mostFrames, int(entry.frames.size()));

    // Rewrites everything in the plan but the cell width for this number of columns, so each call
    // discards the one before.
    auto sized = [&](int columns) {
        plan.columns = columns;
        plan.rows = Place(entries, columns, plan.places);
        plan.rowHeights.assign(size_t(plan.rows), 1);
        for (size_t e = 0; e < entries.size(); ++e) {
            int& height = plan.rowHeights[size_t(plan.places[e].row)];
            height = std::max(height, int(std::ceil(e < sizes.size() ? sizes[e].y : 1)));
        }
        // Gaps lie only between cells, so three columns have two; the rows below follow the same
        // rule, each with its caption's height added.
        plan.width = 2 * kSheetMargin + columns * plan.cellWidth + (columns - 1) * kSheetGap;
        plan.height = 2 * kSheetMargin + (plan.rows - 1) * kSheetGap;
        for (int height : plan.rowHeights) plan.height += height + kCaptionHeight;
    };
    // Frames of one entry must stay side by side, so the longest entry sets the columns and the
    // sheet's shape is not considered.
    if (mostFrames > 1) {
        sized(mostFrames);
        return plan;
    }
    int bestColumns = 1;
    float bestMiss = 1e9f;
    for (int columns = 1; columns <= count; ++columns) {
        sized(columns);
        // The logarithm weighs both directions alike: a sheet twice too wide and one twice too
        // tall each miss by 0.69. The strict comparison below keeps the fewer columns on a tie.
        const float miss = std::abs(std::log(float(plan.width) / float(plan.height) / kPortraitAspect));
        if (miss < bestMiss) bestMiss = miss, bestColumns = columns;
    }
    // The plan still holds the last trial, with every entry in one row, so the winner has to be
    // laid out again.
    sized(bestColumns);
    return plan;
}

// Only ever shrinks, keeping the proportions: 800x400 into 200x200 uses the smaller scale, 0.25,
// and gives 200x100. Each result pixel is the plain mean of a block of source pixels, which suits
// premultiplied colours because transparent pixels add no colour of their own.
Image ScaledToFit(const Image& source, int width, int height) {
    if (source.Empty() || (source.width <= width && source.height <= height)) return source;
    const float scale = std::min(float(width) / float(source.width), float(height) / float(source.height));
    // A very thin picture would round to nothing: 1000x1 into 100x100 gives a height of 0.1, kept
    // at 1.
    const int w = std::max(1, int(std::lround(float(source.width) * scale)));
    const int h = std::max(1, int(std::lround(float(source.height) * scale)));
    Image out(w, h);
    const float step = 1.0f / scale;
    for (int y = 0; y < h; ++y) {
        // Blocks have whole-pixel edges and may differ in size: 10 rows shrunk to 4 are read as
        // 0-1, 2-4, 5-6 and 7-9. Each holds at least one row, so the division below never meets a
        // zero count.
        const int sy0 = int(float(y) * step),
                  sy1 = std::min(source.height, std::max(sy0 + 1, int(float(y + 1) * step)));
        for (int x = 0; x < w; ++x) {
            const int sx0 = int(float(x) * step),
                      sx1 = std::min(source.width, std::max(sx0 + 1, int(float(x + 1) * step)));
            float sum[4] = {0, 0, 0, 0};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += float(source.At(sx, sy)[c]);
            const float count = float((sy1 - sy0) * (sx1 - sx0));
            for (int c = 0; c < 4; ++c) out.At(x, y)[c] = uint8_t(std::lround(sum[c] / count));
        }
    }
    return out;
}

// Pixels outside the target are skipped one by one, so `x` and `y` may be negative or the picture
// may hang over an edge.
void BlendOver(Image& target, const Image& source, int x, int y) {
    for (int sy = 0; sy < source.height; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= target.height) continue;
        for (int sx = 0; sx < source.width; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.width) continue;
            const uint8_t* p = source.At(sx, sy);
            Over(target.At(tx, ty),
                 {float(p[0]) / 255.0f, float(p[1]) / 255.0f, float(p[2]) / 255.0f, float(p[3]) / 255.0f});
        }
    }
}

// `x` and `y` are the top left of the text's box, and `boxHeight` must be the height the text was
// laid out in, or the lines shift up or down. Glyphs are drawn in the layout's order, later ones
// over earlier ones.
void DrawText(Image& target, const engine::TextLayout& layout, int x, int y, float boxHeight) {
    for (const auto& glyph : layout.glyphs) {
        // The size test also protects the divisions by the glyph's width and height below.
        if (!glyph.page || glyph.rect.width <= 0 || glyph.rect.height <= 0) continue;
        const Image& page = glyph.page->Pixels();
        if (page.Empty()) continue;
        const Premultiplied fill = Unpack(glyph.color), ink = Unpack(glyph.outline);
        // The layout's y runs up from the box's bottom; the image's runs down from its top.
        const float left = float(x) + glyph.rect.x;
        // In a box 40 high, a glyph 20 high whose bottom is at 10 starts 10 pixels below the box's
        // top.
        const float top = float(y) + boxHeight - (glyph.rect.y + glyph.rect.height);
        const float u0 = glyph.uv.x * float(page.width), v0 = glyph.uv.y * float(page.height);
        // The step in page pixels for one sheet pixel: 64 page pixels shown over 32 give 2.
        const float du = (glyph.uv.z - glyph.uv.x) * float(page.width) / glyph.rect.width;
        const float dv = (glyph.uv.w - glyph.uv.y) * float(page.height) / glyph.rect.height;
        const int px0 = std::max(0, int(std::floor(left))), py0 = std::max(0, int(std::floor(top)));
        const int px1 = std::min(target.width, int(std::ceil(left + glyph.rect.width)));
        const int py1 = std::min(target.height, int(std::ceil(top + glyph.rect.height)));
        for (int py = py0; py < py1; ++py) {
            for (int px = px0; px < px1; ++px) {
                // Measured at the pixel's centre. With a left edge at 10.7, pixel 10 is visited
                // because of the rounding outwards but lies at -0.2 and is skipped; pixel 11 lies
                // at 0.8.
                const float gx = float(px) + 0.5f - left, gy = float(py) + 0.5f - top;
                if (gx < 0 || gy < 0 || gx > glyph.rect.width || gy > glyph.rect.height) continue;
                float coverage = 0, stroke = 0;
                SamplePage(page, u0 + gx * du, v0 + gy * dv, coverage, stroke);
                // The ink shows only where the fill does not cover it: coverage 0.25 with a full
                // stroke leaves 0.75 for the ink. The two shares never add up to more than 1.
                const float under = stroke * (1 - coverage);
                const Premultiplied mixed{
                    fill.r * coverage + ink.r * under, fill.g * coverage + ink.g * under,
                    fill.b * coverage + ink.b * under, fill.a * coverage + ink.a * under};
                if (mixed.a > 0) Over(target.At(px, py), mixed);
            }
        }
    }
}

// The first row has exactly the top colour and the last exactly the bottom one; a single row takes
// the top colour instead of dividing by zero. Full alpha here keeps the finished sheet opaque.
void FillBackdrop(Image& target) {
    for (int y = 0; y < target.height; ++y) {
        const float t = target.height > 1 ? float(y) / float(target.height - 1) : 0;
        const Color c = engine::Lerp(kBackdropTop, kBackdropBottom, t);
        const uint8_t row[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
        for (int x = 0; x < target.width; ++x) std::copy(row, row + 4, target.At(x, y));
    }
}

Image ComposeSheet(const std::vector<SheetEntry>& entries, engine::TextEngine& text, int maxCell) {
    std::vector<std::vector<Image>> pictures;
    std::vector<engine::Vec2> sizes;
    for (const SheetEntry& entry : entries) {
        auto& row = pictures.emplace_back();
        // Captions need room however small the drawings are.
        engine::Vec2 largest{kLeastCellWidth, 1};
        for (const SheetCell& cell : entry.frames) {
            // This reference holds only until the next frame is added, which may move the row's
            // images in memory.
            Image& fitted = row.emplace_back(ScaledToFit(cell.picture, maxCell, maxCell));
            largest.x = std::max(largest.x, float(fitted.width));
            largest.y = std::max(largest.y, float(fitted.height));
        }
        // Pushed for entries without frames as well, to keep the sizes in step with the entries.
        sizes.push_back(largest);
    }
    const SheetLayout plan = PlanSheet(entries, sizes);
    // Where each row starts, from the top.
    std::vector<int> rowTops;
    for (int top = kSheetMargin; int height : plan.rowHeights) {
        // These steps must add up as the height in `PlanSheet` does, or the last row runs off the
        // sheet.
        rowTops.push_back(top);
        top += height + kCaptionHeight + kSheetGap;
    }
    // An empty plan still gives an image of at least one pixel.
    Image sheet(std::max(1, plan.width), std::max(1, plan.height));
    FillBackdrop(sheet);

    const engine::TextStyle captionStyle = CaptionStyle(kCaptionSize, kCream);
    const engine::TextStyle detailStyle = CaptionStyle(kDetailSize, kDetail);
    // The caption takes 43.2 pixels of `kCaptionHeight` and the detail the rest, so that constant
    // has to stay above 43.2.
    const float captionBox = kCaptionSize * 1.35f, detailBox = float(kCaptionHeight) - captionBox;
    for (size_t e = 0; e < entries.size(); ++e) {
        for (size_t f = 0; f < entries[e].frames.size(); ++f) {
            // Further frames go to the right of the entry's place, in the row that `Place` kept
            // free for them.
            const int column = plan.places[e].column + int(f);
            const int row = plan.places[e].row;
            const int x = kSheetMargin + column * (plan.cellWidth + kSheetGap);
            const int y = rowTops[size_t(row)];
            const int cellHeight = plan.rowHeights[size_t(row)];
            const Image& picture = pictures[e][f];
            // Standing on the caption: drawings sit at the bottom of their cell, centred.
            BlendOver(sheet, picture, x + (plan.cellWidth - picture.width) / 2,
                      y + cellHeight - picture.height);
            const SheetCell& cell = entries[e].frames[f];
            const float width = float(plan.cellWidth);
            if (!cell.caption.empty()) {
                const auto layout = text.Layout(cell.caption, captionStyle, {width, captionBox});
                DrawText(sheet, layout, x, y + cellHeight + 4, captionBox);
            }
            if (!cell.detail.empty()) {
                const auto layout = text.Layout(cell.detail, detailStyle, {width, detailBox});
                // Starts 47 pixels below the drawing: 4 of space and 43 for the caption's box,
                // whether or not there is a caption, so details line up along a row.
                DrawText(sheet, layout, x, y + cellHeight + 4 + int(captionBox), detailBox);
            }
        }
    }
    return sheet;
}

}  // namespace lab
