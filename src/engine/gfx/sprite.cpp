#include "engine/gfx/sprite.h"

#include <cmath>
#include <cstdio>
#include <regex>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/gfx/sprite_atlas.h"

namespace engine {
namespace {

// The slice borders from the root element's data-slice attribute: "left bottom right top".
bool ReadSlice(const std::string& svg, Vec4& border, std::string& error) {
    static const std::regex kSlice(R"re(data-slice\s*=\s*"([^"]*)")re");
    std::smatch match;
    if (!std::regex_search(svg, match, kSlice)) return true;
    float v[4];
    char tail = 0;
    if (std::sscanf(match[1].str().c_str(), "%f %f %f %f %c", &v[0], &v[1], &v[2], &v[3], &tail) != 4) {
        error = "data-slice must be four numbers: left bottom right top";
        return false;
    }
    border = {v[0], v[1], v[2], v[3]};
    return true;
}

// Whether the centre of `image` inside `border` (left, bottom, right, top, in reference pixels
// at `scale` image pixels each) is fully opaque, with the ring of pixels round it that
// filtering blends into its edges. A side without a border blends with whatever lies beside
// the picture, so only a picture sliced on all four sides can have one.
bool OpaqueCentreOf(const Image& image, Vec4 border, float scale) {
    const int x0 = int(std::ceil(border.x * scale)) - 1,
              x1 = image.width - int(std::ceil(border.z * scale)) + 1;
    const int y0 = int(std::ceil(border.w * scale)) - 1,
              y1 = image.height - int(std::ceil(border.y * scale)) + 1;
    if (x0 < 0 || y0 < 0 || x1 > image.width || y1 > image.height || x1 <= x0 || y1 <= y0) return false;
    constexpr uint8_t kOpaque = 255;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.At(x, y)[3] != kOpaque) return false;
    return true;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, Vec4 border, float pixelsPerReference)
    : texture_(std::move(texture)),
      pixelRect_(pixelRect),
      border_(border),
      size_{pixelRect.width / pixelsPerReference, pixelRect.height / pixelsPerReference},
      pixelsPerReference_(pixelsPerReference) {}

Vec4 Sprite::Uv() const {
    const float w = float(texture_->Width()), h = float(texture_->Height());
    return {pixelRect_.x / w, pixelRect_.y / h, (pixelRect_.x + pixelRect_.width) / w,
            (pixelRect_.y + pixelRect_.height) / h};
}

std::unique_ptr<Sprite> Sprite::ReadResource(const ResourceFile& file, Resources& resources) {
    const bool svg = file.text.find("<svg") != std::string::npos;
    SpriteAtlas& atlas = resources.Shared<SpriteAtlas>();
    const float scale = svg ? atlas.RasterScale() : 1.0f;
    Image image;
    std::string error;
    Vec4 border;
    if ((svg && !ReadSlice(file.text, border, error)) || !DecodeImage(file.text, scale, image, error)) {
        log::Error("{}: {}", file.name, error);
        return nullptr;
    }
    const bool opaque = OpaqueCentreOf(image, border, scale);
    std::unique_ptr<Sprite> sprite = atlas.Add(std::move(image), border, scale);
    if (sprite) sprite->SetOpaqueCentre(opaque);
    return sprite;
}

}  // namespace engine
