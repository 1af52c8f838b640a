#include "engine/gfx/rect_packer.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

bool Overlaps(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

}  // namespace

RectPacker::RectPacker(int width, int height) : width_(width), height_(height) {}

std::optional<RectPacker::Place> RectPacker::Add(int width, int height) {
    if (width <= 0 || height <= 0 || width > width_ || height > height_) return std::nullopt;
    for (size_t p = 0; p < pages_.size(); ++p) {
        const auto area = BestFit(pages_[p], width, height);
        if (!area) continue;
        Take(pages_[p], {area->x, area->y, width, height});
        return Place{int(p), area->x, area->y};
    }
    pages_.push_back({{{0, 0, width_, height_}}, 0});
    Take(pages_.back(), {0, 0, width, height});
    return Place{int(pages_.size()) - 1, 0, 0};
}

std::optional<RectPacker::Area> RectPacker::BestFit(const Page& page, int width, int height) {
    std::optional<Area> best;
    // Least left over on the shorter side, then on the longer, then the highest and leftmost
    // place, so that the choice does not hang on the order of the list.
    std::tuple<int, int, int, int> bestScore;
    for (const Area& area : page.free) {
        if (area.width < width || area.height < height) continue;
        const int across = area.width - width, down = area.height - height;
        const std::tuple<int, int, int, int> score{std::min(across, down), std::max(across, down), area.y,
                                                   area.x};
        if (!best || score < bestScore) {
            best = area;
            bestScore = score;
        }
    }
    return best;
}

void RectPacker::Take(Page& page, const Area& block) {
    page.used += int64_t(block.width) * block.height;
    // Each free area that the block covers in part gives way to the largest areas of it that
    // lie wholly left, right, above and below the block.
    std::vector<Area>& free = page.free;
    std::vector<Area> pieces;
    size_t kept = 0;
    for (const Area& a : free) {
        if (!Overlaps(a.x, a.y, a.width, a.height, block.x, block.y, block.width, block.height)) {
            free[kept++] = a;
            continue;
        }
        const int right = a.x + a.width, bottom = a.y + a.height;
        const int blockRight = block.x + block.width, blockBottom = block.y + block.height;
        if (block.x > a.x) pieces.push_back({a.x, a.y, block.x - a.x, a.height});
        if (blockRight < right) pieces.push_back({blockRight, a.y, right - blockRight, a.height});
        if (block.y > a.y) pieces.push_back({a.x, a.y, a.width, block.y - a.y});
        if (blockBottom < bottom) pieces.push_back({a.x, blockBottom, a.width, bottom - blockBottom});
    }
    free.resize(kept);
    // Drop every piece that another area holds whole (of two equal pieces, the later). No area
    // kept lies inside a piece: a piece lies inside the area it was cut from, and no free area
    // lay inside another.
    const auto inside = [](const Area& a, const Area& b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
    };
    for (size_t i = 0; i < pieces.size(); ++i) {
        bool held = std::any_of(free.begin(), free.begin() + std::ptrdiff_t(kept),
                                [&](const Area& other) { return inside(pieces[i], other); });
        for (size_t j = 0; j < pieces.size() && !held; ++j) {
            if (i == j || !inside(pieces[i], pieces[j])) continue;
            held = !inside(pieces[j], pieces[i]) || j < i;
        }
        if (!held) free.push_back(pieces[i]);
    }
}

}  // namespace engine
