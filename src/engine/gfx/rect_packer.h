#pragma once
/// Places rectangles of any mix of sizes on pages of a fixed size, for the pages that interface
/// sprites are packed into.
///
/// Each page keeps its free space as the largest free rectangles that it holds (they overlap).
/// A block goes onto the first page with room, into the free rectangle that it fits most
/// closely (the least left over along its shorter side); a small block can so fill the space
/// beside a tall one, which a packer in rows leaves empty when the blocks come in no order of
/// size, as sprites come in the order that windows load them. Nothing placed ever moves, so the
/// texture coordinates handed out stay true as pages fill.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gfx/page_place.h"

namespace engine {

class RectPacker {
public:
    /// Pages of `width` x `height` pixels.
    RectPacker(int width, int height);

    using Place = PagePlace;
    /// Finds room for a `width` x `height` block; none when it is larger than a page.
    std::optional<Place> Add(int width, int height);

    int PageCount() const { return int(pages_.size()); }
    int PageWidth() const { return width_; }
    int PageHeight() const { return height_; }
    /// Pixels of the page covered by the blocks placed on it.
    int64_t UsedPixels(int page) const { return pages_[size_t(page)].used; }

private:
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    struct Page {
        std::vector<Area> free;
        int64_t used = 0;
    };
    static std::optional<Area> BestFit(const Page& page, int width, int height);
    static void Take(Page& page, const Area& block);

    int width_;
    int height_;
    std::vector<Page> pages_;
};

}  // namespace engine
