#include "engine/gfx/sprite_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

// The picture with `gutter` pixels around it, each a copy of the nearest edge pixel.
Image WithGutter(const Image& image, int gutter) {
    Image out(image.width + 2 * gutter, image.height + 2 * gutter);
    for (int y = 0; y < out.height; ++y) {
        const int sy = std::clamp(y - gutter, 0, image.height - 1);
        for (int x = 0; x < out.width; ++x) {
            const int sx = std::clamp(x - gutter, 0, image.width - 1);
            std::memcpy(out.At(x, y), image.At(sx, sy), 4);
        }
    }
    return out;
}

// Whether the centre of `image` inside `border` (left, bottom, right, top, in reference pixels
// at `scale` image pixels each), within `inset` pixels of gutter round the picture, is fully
// opaque, with the ring of pixels round it that filtering blends into its edges. A side without
// a border blends with whatever lies beside the picture, so only a picture sliced on all four
// sides can have one.
bool OpaqueCentreOf(const Image& image, Vec4 border, float scale, int inset) {
    const int x0 = inset + int(std::ceil(border.x * scale)) - 1,
              x1 = image.width - inset - int(std::ceil(border.z * scale)) + 1;
    const int y0 = inset + int(std::ceil(border.w * scale)) - 1,
              y1 = image.height - inset - int(std::ceil(border.y * scale)) + 1;
    if (x0 < inset || y0 < inset || x1 > image.width - inset || y1 > image.height - inset || x1 <= x0 ||
        y1 <= y0)
        return false;
    constexpr uint8_t kOpaque = 255;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.At(x, y)[3] != kOpaque) return false;
    return true;
}

}  // namespace

SpriteAtlas::SpriteAtlas() : packer_(kPagePixels, kPagePixels) {}

SpriteAtlas::~SpriteAtlas() = default;

double SpriteAtlas::FilledShare() const {
    if (pages_.empty()) return 0;
    int64_t used = 0;
    for (int page = 0; page < packer_.PageCount(); ++page) used += packer_.UsedPixels(page);
    return double(used) / (double(pages_.size()) * kPagePixels * kPagePixels);
}

void SpriteAtlas::SetRasterScale(float pixelsPerReference) {
    // The largest that a drawable of a few thousand pixels needs.
    constexpr float kLargestScale = 4;
    if (!(pixelsPerReference > 0)) return;
    rasterScale_ = std::clamp(std::ceil(pixelsPerReference * 4) / 4, 1.0f, kLargestScale);
}

std::unique_ptr<Sprite> SpriteAtlas::Add(Image image, Vec4 border, float pixelsPerReference) {
    const bool large = image.width > kLargestPackedPixels || image.height > kLargestPackedPixels;
    if (!large && !image.Empty()) {
        if (auto sprite = AddWithGutter(WithGutter(image, kGutterPixels), border, pixelsPerReference))
            return sprite;
    }
    const Rect whole{0, 0, float(image.width), float(image.height)};
    const bool opaque = OpaqueCentreOf(image, border, pixelsPerReference, 0);
    auto texture = std::make_shared<Texture>(std::move(image));
    // Drawn only, as the pages are.
    texture->keepPixels = false;
    auto sprite = std::make_unique<Sprite>(std::move(texture), whole, border, pixelsPerReference);
    sprite->SetOpaqueCentre(opaque);
    return sprite;
}

std::unique_ptr<Sprite> SpriteAtlas::AddWithGutter(const Image& guttered, Vec4 border,
                                                   float pixelsPerReference) {
    const auto place = packer_.Add(guttered.width, guttered.height);
    if (!place) return nullptr;
    if (place->page == int(pages_.size())) {
        pages_.push_back(std::make_shared<Texture>(Image(kPagePixels, kPagePixels)));
        // Sprites are only drawn: once uploaded, the renderer holds the page alone.
        pages_.back()->keepPixels = false;
    }
    const std::shared_ptr<Texture>& page = pages_[size_t(place->page)];
    page->CopyPixels(guttered, place->x, place->y);
    const Rect rect{float(place->x + kGutterPixels), float(place->y + kGutterPixels),
                    float(guttered.width - 2 * kGutterPixels), float(guttered.height - 2 * kGutterPixels)};
    auto sprite = std::make_unique<Sprite>(page, rect, border, pixelsPerReference);
    sprite->SetOpaqueCentre(OpaqueCentreOf(guttered, border, pixelsPerReference, kGutterPixels));
    return sprite;
}

}  // namespace engine
