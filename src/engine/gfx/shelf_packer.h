#pragma once
/// Places rectangles on pages of a fixed size, in rows ("shelves"): for glyph pages, whose
/// blocks of a size are about as tall as each other (the sprites' pages use `RectPacker`).
///
/// A block goes into the first row, of any page, that is about as tall as it (no more than a
/// quarter and two pixels taller) and has room left; else into a new row at the bottom of the
/// first page with room; else onto a new page. Nothing placed ever moves, so the texture
/// coordinates handed out stay true as pages fill.
#include <optional>
#include <vector>

#include "engine/gfx/page_place.h"

namespace engine {

class ShelfPacker {
public:
    /// Pages of `width` x `height` pixels, each with its top `reservedTop` rows kept free.
    ShelfPacker(int width, int height, int reservedTop = 0);

    using Place = PagePlace;
    /// Finds room for a `width` x `height` block; none when it is larger than a page.
    std::optional<Place> Add(int width, int height);

    int PageCount() const { return int(pages_.size()); }
    int PageWidth() const { return width_; }
    int PageHeight() const { return height_; }

private:
    struct Row {
        int y = 0;
        int height = 0;
        int x = 0;
    };
    struct Page {
        std::vector<Row> rows;
        int nextRowY = 0;
    };
    std::optional<Place> NewRow(int pageIndex, int width, int height);

    int width_;
    int height_;
    int reservedTop_;
    std::vector<Page> pages_;
};

}  // namespace engine
