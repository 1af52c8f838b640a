/*
 * Fills existing rows from left to right before opening a new row, and opens a page only when no
 * page has height left for one. Rows and pages are only appended, so earlier places stay valid.
 */
#include "engine/gfx/shelf_packer.h"

namespace engine {

ShelfPacker::ShelfPacker(int width, int height, int reservedTop)
    : width_(width), height_(height), reservedTop_(reservedTop) {}

std::optional<ShelfPacker::Place> ShelfPacker::Add(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_ - reservedTop_) return std::nullopt;
    for (size_t p = 0; p < pages_.size(); ++p)
        for (Row& row : pages_[p].rows) {
            // A much taller row would waste the space above the block.
            const bool fits = row.height >= height && row.height <= height + height / 4 + 2;
            // A block 20 high accepts rows 20 to 27 high (20 + 5 + 2).
            if (!fits || row.x + width > width_) continue;
            const Place place{int(p), row.x, row.y};
            row.x += width;
            return place;
        }
    for (size_t p = 0; p < pages_.size(); ++p)
        if (auto place = NewRow(int(p), width, height)) return place;
    pages_.push_back({{}, reservedTop_});
    // This cannot fail: the check at the top ensures that the block fits below the reserved rows
    // of an empty page.
    return NewRow(int(pages_.size()) - 1, width, height);
}

std::optional<ShelfPacker::Place> ShelfPacker::NewRow(int pageIndex, int width, int height) {
    Page& page = pages_[size_t(pageIndex)];
    if (page.nextRowY + height > height_) return std::nullopt;
    page.rows.push_back({page.nextRowY, height, width});
    const Place place{pageIndex, 0, page.nextRowY};
    page.nextRowY += height;
    return place;
}

}  // namespace engine
