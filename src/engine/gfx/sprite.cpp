#include "engine/gfx/sprite.h"

#include <cstdio>
#include <regex>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/gfx/sprite_bake.h"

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

bool IsSvgSprite(const std::string& text) { return text.find("<svg") != std::string::npos; }

bool DecodeSprite(const std::string& text, float scale, Image& image, Vec4& border, std::string& error) {
    const bool svg = IsSvgSprite(text);
    border = {};
    return (!svg || ReadSlice(text, border, error)) && DecodeImage(text, svg ? scale : 1.0f, image, error);
}

std::unique_ptr<Sprite> Sprite::ReadResource(const ResourceFile& file, Resources& resources) {
    const bool svg = IsSvgSprite(file.text);
    SpriteAtlas& atlas = resources.Shared<SpriteAtlas>();
    const float scale = svg ? atlas.RasterScale() : 1.0f;
    if (svg) {
        if (auto baked = resources.Shared<BakedSprites>().Find(resources, file, scale, atlas)) return baked;
    }
    Image image;
    std::string error;
    Vec4 border;
    if (!DecodeSprite(file.text, scale, image, border, error)) {
        log::Error("{}: {}", file.name, error);
        return nullptr;
    }
    return atlas.Add(std::move(image), border, scale);
}

}  // namespace engine
