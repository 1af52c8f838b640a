#pragma once
/// A picture for the interface and world sprites: part of a texture, with nine-slice borders.
///
/// A sprite is a resource: `Resources::Load<Sprite>("Sprite/Icon_Gold")` reads
/// `data/Sprite/Icon_Gold.svg` (or `.png`). Flat art is SVG, drawn at load time at the atlas's
/// raster scale times its own size (`SpriteAtlas::SetRasterScale`), so that it stays sharp on
/// a window larger than the 1080 x 1920 reference. Its reference size (in interface pixels) is
/// the SVG's size, whatever the scale.
/// Loaded sprites are packed into shared pages (`SpriteAtlas`): the texture is a page and the
/// sprite is the area `PixelRect()` of it, so code that draws one must use `Uv()`.
///
/// SVG sprites are baked into pages at build time (`sprite_bake.h`); one that the bake lacks,
/// or asked for at another raster scale, is drawn as it loads.
///
/// Nine-slice borders are given on the SVG's root element, in reference pixels, in the order
/// left, bottom, right, top: `<svg data-slice="40 52 40 40" ...>`.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/gfx/texture.h"

namespace engine {

class Resources;
struct ResourceFile;

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, Vec4 border, float pixelsPerReference);

    const Texture& SourceTexture() const { return *texture_; }
    const std::shared_ptr<Texture>& SharedTexture() const { return texture_; }
    /// The area of the texture, in texture pixels, origin top left.
    Rect PixelRect() const { return pixelRect_; }
    /// Texture coordinates of that area: (u0, v0) top left, (u1, v1) bottom right.
    Vec4 Uv() const;
    /// Size in reference (interface) pixels.
    Vec2 Size() const { return size_; }
    /// Nine-slice borders in reference pixels: left, bottom, right, top. Zero when not sliced.
    Vec4 Border() const { return border_; }
    bool Sliced() const { return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0; }
    /// Texture pixels per reference pixel.
    float PixelsPerReference() const { return pixelsPerReference_; }
    /// Every pixel inside the slice borders (the whole picture when not sliced) is opaque: a
    /// sliced image of it hides what was drawn under its centre.
    bool OpaqueCentre() const { return opaqueCentre_; }
    void SetOpaqueCentre(bool opaque) { opaqueCentre_ = opaque; }

    static constexpr std::string_view kResourceKind = "sprite";
    static constexpr std::array<std::string_view, 2> kResourceExtensions = {".svg", ".png"};
    static std::unique_ptr<Sprite> ReadResource(const ResourceFile& file, Resources& resources);

private:
    std::shared_ptr<Texture> texture_;
    Rect pixelRect_;
    Vec4 border_;
    Vec2 size_;
    float pixelsPerReference_ = 1;
    bool opaqueCentre_ = false;
};

/// True when a sprite's file is SVG text rather than a bitmap.
bool IsSvgSprite(const std::string& text);
/// Draws a sprite's file as `Sprite::ReadResource` does when nothing is baked: an SVG at
/// `scale` with its slice borders, a bitmap at its own size. False with the reason on failure.
bool DecodeSprite(const std::string& text, float scale, Image& image, Vec4& border, std::string& error);

}  // namespace engine
