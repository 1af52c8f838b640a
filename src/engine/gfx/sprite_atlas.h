#pragma once
/// The pages that sprites are packed into as they load, so that a window drawn from many
/// sprites draws from one texture, and its draw list from one command.
///
/// Each sprite is placed on a page (`kPagePixels` square, `RectPacker`) with a gutter of its own
/// edge pixels repeated around it: linear filtering and nine-slicing then read what a texture
/// of its own, clamped at its edges, would give, and never a neighbour. Pages are added as
/// they fill; a placed sprite never moves. A very large picture keeps a texture of its own.
///
/// `Resources` keeps one atlas (`Resources::Shared<SpriteAtlas>()`), so pages live as long as
/// the sprites loaded through it.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/image.h"
#include "engine/gfx/rect_packer.h"

namespace engine {

class Sprite;
class Texture;

class SpriteAtlas {
public:
    /// The driver holds each page whole however little of it is filled, and the last page
    /// opened is rarely full: small pages waste least.
    static constexpr int kPagePixels = 1024;
    /// Edge pixels repeated on each side of a sprite.
    static constexpr int kGutterPixels = 2;
    /// A picture wider or taller than this keeps a texture of its own; four of the largest
    /// packed ones, with their gutters, fill a page.
    static constexpr int kLargestPackedPixels = kPagePixels / 2 - 2 * kGutterPixels;

    SpriteAtlas();
    ~SpriteAtlas();

    /// The sprite of `image` (premultiplied), placed on a page, or on its own texture when it
    /// is very large. `border` and `pixelsPerReference` are as `Sprite` has them.
    std::unique_ptr<Sprite> Add(Image image, Vec4 border, float pixelsPerReference);
    /// As `Add`, for a picture that comes with its gutter already made (`kGutterPixels` of its
    /// edge pixels round it, as the build bakes them); null when no page can hold it.
    std::unique_ptr<Sprite> AddWithGutter(const Image& guttered, Vec4 border, float pixelsPerReference);

    const std::vector<std::shared_ptr<Texture>>& Pages() const { return pages_; }
    /// The share of the pages' pixels that the packed sprites cover, gutters included: 0 with
    /// no page. For measuring how well the pages fill.
    double FilledShare() const;

    /// Texture pixels per reference pixel that vector sprites are drawn at as they load: the
    /// window's pixels per logical pixel, so that they stay sharp on a large or dense screen.
    /// Rounded up to a quarter, and never below 1, so that a window made larger later loses
    /// nothing against the reference. 1 until set; sprites loaded before keep their pixels.
    void SetRasterScale(float pixelsPerReference);
    float RasterScale() const { return rasterScale_; }

private:
    RectPacker packer_;
    std::vector<std::shared_ptr<Texture>> pages_;
    float rasterScale_ = 1;
};

}  // namespace engine
