/*
 * Assigns atlas slots and moves each picture through queues that the renderer empties. A new
 * picture goes to `kept_` if the disk cache has it and to `pending_` otherwise. Once drawn,
 * `Drawn` puts it in `unkept_`, and `Keep` writes the pixels read back. Each take call swaps its
 * queue for an empty one, so an entry is handed over once.
 */
#include "engine/render/icon_atlas.h"

#include <utility>

namespace engine {

std::shared_ptr<Sprite> IconAtlas::Icon(const std::string& key, const MeshDrawable& model, IconView view) {
    if (auto found = Find(key)) return found;
    constexpr int kSlotsPerPage = kSlotsPerRow * kSlotsPerRow;
    // True at 0, 16, 32 and so on, when the last page is full or there is none. Slots are never
    // given back.
    if (used_ % kSlotsPerPage == 0)
        pages_.push_back(std::make_shared<Texture>(Texture::RenderTarget(kPagePixels, kPagePixels)));
    const int slotIndex = used_ % kSlotsPerPage;
    ++used_;
    const int row = slotIndex / kSlotsPerRow;
    // Slot 6 is column 2 of row 1, so it starts at x 384, y 192.
    const Rect slot{float(slotIndex % kSlotsPerRow * kSlotPixels), float(row * kSlotPixels),
                    float(kSlotPixels), float(kSlotPixels)};

    Pending pending;
    if (const Mesh* mesh = model.DrawMesh()) pending.mesh = *mesh;
    pending.boneCount = model.DrawBones(pending.bones);
    pending.material = model.DrawMaterial();
    pending.view = view;
    pending.page = pages_.back();
    pending.slot = slot;
    // Page and slot must be set by now, as a hit copies them into `kept_`.
    if (!LookUp(pending)) pending_.push_back(std::move(pending));

    auto sprite = std::make_shared<Sprite>(pages_.back(), slot, Vec4{}, 1.0f);
    icons_.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<Sprite> IconAtlas::Find(const std::string& key) const {
    auto it = icons_.find(key);
    return it == icons_.end() ? nullptr : it->second;
}

std::vector<IconAtlas::Pending> IconAtlas::TakePending() { return std::exchange(pending_, {}); }

void IconAtlas::UseCache(std::filesystem::path folder, std::string identity) {
    cache_.emplace(std::move(folder), std::move(identity));
    // Emptied first, so that misses can be pushed back in their old order.
    std::vector<Pending> waiting = TakePending();
    for (Pending& picture : waiting)
        if (!LookUp(picture)) pending_.push_back(std::move(picture));
}

bool IconAtlas::LookUp(Pending& picture) {
    if (!cache_) return false;
    // Stored even on a miss, because `Drawn` needs it to file the picture later.
    picture.cacheKey = cache_->KeyOf(picture.mesh, picture.bones, picture.boneCount, picture.material,
                                     picture.view, kSlotPixels);
    std::optional<Image> pixels = cache_->Read(picture.cacheKey, kSlotPixels);
    if (!pixels) return false;
    kept_.push_back({picture.page, picture.slot, std::move(*pixels)});
    return true;
}

std::vector<IconAtlas::Kept> IconAtlas::TakeKept() { return std::exchange(kept_, {}); }

void IconAtlas::Drawn(const Pending& picture) {
    // A picture taken for drawing before the cache was on has key 0 and is not filed.
    if (cache_ && picture.cacheKey != 0) unkept_.push_back({picture.cacheKey, picture.page, picture.slot});
}

std::vector<IconAtlas::Unkept> IconAtlas::TakeUnkept() { return std::exchange(unkept_, {}); }

void IconAtlas::Keep(uint64_t cacheKey, const Image& pixels) const {
    if (cache_) cache_->Write(cacheKey, pixels);
}

}  // namespace engine
