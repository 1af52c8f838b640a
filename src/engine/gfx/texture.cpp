#include "engine/gfx/texture.h"

#include <utility>

#include "engine/gfx/gpu_ids.h"

namespace engine {
Texture::Texture(Image image)
    : id_(IdsOf<Texture>().Next()), width_(image.width), height_(image.height), image_(std::move(image)) {}

Texture Texture::RenderTarget(int width, int height) {
    Texture texture;
    texture.id_ = IdsOf<Texture>().Next();
    texture.width_ = width;
    texture.height_ = height;
    texture.renderTarget_ = true;
    return texture;
}

Texture::~Texture() {
    if (id_ == 0) return;
    IdsOf<Texture>().Release(id_);
}

Texture::Texture(Texture&& other) noexcept
    : filter(other.filter),
      wrap(other.wrap),
      id_(std::exchange(other.id_, 0)),
      width_(other.width_),
      height_(other.height_),
      renderTarget_(other.renderTarget_),
      image_(std::move(other.image_)),
      version_(other.version_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this == &other) return *this;
    if (id_ != 0) {
        IdsOf<Texture>().Release(id_);
    }
    filter = other.filter;
    wrap = other.wrap;
    id_ = std::exchange(other.id_, 0);
    width_ = other.width_;
    height_ = other.height_;
    renderTarget_ = other.renderTarget_;
    image_ = std::move(other.image_);
    version_ = other.version_;
    return *this;
}

void Texture::SetPixels(Image image) {
    width_ = image.width;
    height_ = image.height;
    image_ = std::move(image);
    ++version_;
}

void Texture::CopyPixels(const Image& source, int x, int y) {
    image_.Blit(source, x, y);
    ++version_;
}

void Texture::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++version_;
}

std::vector<uint64_t> Texture::TakeReleased() { return IdsOf<Texture>().TakeReleased(); }

}  // namespace engine
