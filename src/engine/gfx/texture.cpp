/*
 * Moves a texture's pixels between the CPU and a keeper while its id stays the same. DropPixels
 * empties the image and enters the texture in a table by id; from then on CopyPixels queues
 * regions. Pixels, or ReturnPixels for a whole keeper, goes through Restore, which reads the
 * pixels back and lays the regions over them. The table has no lock, so calls that touch it must
 * not overlap on several threads.
 */
#include "engine/gfx/texture.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/gfx/gpu_ids.h"

namespace engine {
namespace {

// The textures whose pixels a keeper holds, by id, so that a keeper that ends can give them
// back wherever the textures have moved to.
std::unordered_map<uint64_t, const Texture*>& Kept() {
    // Never destroyed: textures that live in statics may end after it would.
    static auto* kept = new std::unordered_map<uint64_t, const Texture*>();
    return *kept;
}

}  // namespace

Texture::Texture(Image image)
    : id_(IdsOf<Texture>().Next()),
      width_(image.width),
      height_(image.height),
      format_(image.format),
      image_(std::move(image)) {}

Texture Texture::RenderTarget(int width, int height) {
    Texture texture;
    texture.id_ = IdsOf<Texture>().Next();
    texture.width_ = width;
    texture.height_ = height;
    texture.renderTarget_ = true;
    return texture;
}

Texture::~Texture() {
    // An id of 0 marks a texture that was moved from: another object owns the id now, and
    // releasing it here would have its GPU copy freed while in use.
    if (id_ == 0) return;
    Unregister();
    IdsOf<Texture>().Release(id_);
}

Texture::Texture(Texture&& other) noexcept
    : filter(other.filter),
      wrap(other.wrap),
      keepPixels(other.keepPixels),
      id_(std::exchange(other.id_, 0)),
      width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      renderTarget_(other.renderTarget_),
      image_(std::move(other.image_)),
      keeper_(std::exchange(other.keeper_, nullptr)),
      regions_(std::move(other.regions_)),
      version_(other.version_) {
    // The table still holds the old object's address under this id; without this, ReturnPixels
    // would follow a stale pointer.
    if (keeper_) Kept()[id_] = this;
}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this == &other) return *this;
    if (id_ != 0) {
        Unregister();
        IdsOf<Texture>().Release(id_);
    }
    filter = other.filter;
    wrap = other.wrap;
    keepPixels = other.keepPixels;
    id_ = std::exchange(other.id_, 0);
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    renderTarget_ = other.renderTarget_;
    image_ = std::move(other.image_);
    keeper_ = std::exchange(other.keeper_, nullptr);
    regions_ = std::move(other.regions_);
    version_ = other.version_;
    if (keeper_) Kept()[id_] = this;
    return *this;
}

const Image& Texture::Pixels() const {
    if (keeper_) Restore();
    return image_;
}

void Texture::SetPixels(Image image) {
    // Forgets the keeper and the waiting regions without reading back, since the whole image is
    // replaced.
    Unregister();
    width_ = image.width;
    height_ = image.height;
    format_ = image.format;
    image_ = std::move(image);
    ++version_;
}

void Texture::CopyPixels(const Image& source, int x, int y) {
    ++version_;
    if (!keeper_) {
        image_.Blit(source, x, y);
        return;
    }
    // Only the part inside the texture waits for the keeper.
    const int left = std::max(x, 0), top = std::max(y, 0);
    // A source 10 wide at x = -3 gives left 0 and right 7; the blit below then starts at -3, so
    // that source column 3 lands in region column 0.
    const int right = std::min(x + source.width, width_), bottom = std::min(y + source.height, height_);
    if (right <= left || bottom <= top) return;
    Region region{left, top, Image(right - left, bottom - top, format_)};
    region.pixels.Blit(source, x - left, y - top);
    regions_.push_back(std::move(region));
}

void Texture::DropPixels(TextureKeeper& keeper) const {
    image_ = Image();
    regions_.clear();
    keeper_ = &keeper;
    Kept()[id_] = this;
}

std::vector<Texture::Region> Texture::TakeRegions() const { return std::exchange(regions_, {}); }

void Texture::ReturnPixels(const TextureKeeper& keeper) {
    // Restore erases from the table, which would invalidate the iterator of a loop over it, so the
    // holders are gathered first.
    std::vector<const Texture*> held;
    for (const auto& [id, texture] : Kept())
        if (texture->keeper_ == &keeper) held.push_back(texture);
    for (const Texture* texture : held) texture->Restore();
}

void Texture::Restore() const {
    Image pixels = keeper_->ReadBack(*this);
    // Oldest first, so that where regions overlap the later copy wins. Unregister must come last,
    // as it clears the keeper and the regions.
    for (const Region& region : regions_) pixels.Blit(region.pixels, region.x, region.y);
    image_ = std::move(pixels);
    Unregister();
}

void Texture::Unregister() const {
    if (!keeper_) return;
    keeper_ = nullptr;
    regions_.clear();
    Kept().erase(id_);
}

void Texture::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    ++version_;
}

std::vector<uint64_t> Texture::TakeReleased() { return IdsOf<Texture>().TakeReleased(); }

}  // namespace engine
