#pragma once
/// Pictures of models for the interface (items, currencies, tabs), drawn once, on first use,
/// into slots of shared atlas textures.
///
/// `Icon` hands back the sprite at once; the renderer draws the pending pictures at the start
/// of its next frame, so the sprite is blank until then. The same key gives the same sprite.
///
/// With a cache on disk (`UseCache`), a picture drawn at an earlier start is read at its
/// request and put into its slot at the next frame's start instead of being drawn; a picture
/// drawn afresh is read back from its slot a frame later and kept.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/drawables.h"
#include "engine/gfx/sprite.h"
#include "engine/render/icon_cache.h"
#include "engine/scene/world.h"

namespace engine {

/// How a model is posed for its picture.
struct IconView {
    /// Turn of the model about its up axis, degrees; positive turns its face to the picture's
    /// left, towards the light.
    float yawDegrees = 25;
    /// How far the camera looks down on it, degrees.
    float pitchDegrees = 18;
    /// Share of the slot left empty around the model on each side.
    float margin = 0.08f;
};

class IconAtlas final : public Service {
public:
    /// Sixteen slots a page: a scene shows a few pictures of models, and the driver holds each
    /// page whole.
    static constexpr int kPagePixels = 768;
    static constexpr int kSlotPixels = 192;
    static constexpr int kSlotsPerRow = kPagePixels / kSlotPixels;

    /// The picture of `model` as it is now (its mesh, bones and material are copied).
    std::shared_ptr<Sprite> Icon(const std::string& key, const MeshDrawable& model, IconView view = {});
    /// The picture already made under this key, or null.
    std::shared_ptr<Sprite> Find(const std::string& key) const;

    /// A picture waiting to be drawn.
    struct Pending {
        Mesh mesh;
        Mat4 bones[kMaxBones];
        int boneCount = 0;
        MaterialParams material;
        IconView view;
        /// The page and its slot, in pixels from the page's top left.
        std::shared_ptr<Texture> page;
        Rect slot;
        /// Its key in the cache on disk; 0 with the cache off.
        uint64_t cacheKey = 0;
    };
    /// For the renderer: the pictures to draw, oldest first; taking them empties the queue.
    std::vector<Pending> TakePending();
    size_t PendingCount() const { return pending_.size(); }

    /// Keeps pictures in `folder` from one start to the next; pictures asked for before are
    /// looked up at once. Off until called: only the game's own start turns it on.
    void UseCache(std::filesystem::path folder, std::string identity);
    const IconCache* Cache() const { return cache_ ? &*cache_ : nullptr; }

    /// A picture read from the cache, for the renderer to copy into its slot.
    struct Kept {
        std::shared_ptr<Texture> page;
        Rect slot;
        Image pixels;
    };
    std::vector<Kept> TakeKept();
    /// A picture drawn afresh, for the renderer to read back from its slot once drawn.
    struct Unkept {
        uint64_t cacheKey = 0;
        std::shared_ptr<Texture> page;
        Rect slot;
    };
    void Drawn(const Pending& picture);
    std::vector<Unkept> TakeUnkept();
    /// Writes a drawn picture, read back from its slot, to the cache.
    void Keep(uint64_t cacheKey, const Image& pixels) const;
    /// Whether the renderer has anything to do for the atlas.
    bool HasWork() const { return !pending_.empty() || !kept_.empty() || !unkept_.empty(); }
    const std::vector<std::shared_ptr<Texture>>& Pages() const { return pages_; }

private:
    std::unordered_map<std::string, std::shared_ptr<Sprite>> icons_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<Pending> pending_;
    std::vector<Kept> kept_;
    std::vector<Unkept> unkept_;
    std::optional<IconCache> cache_;
    int used_ = 0;

    // Moves the picture to `kept_` when the cache has it; false when it must be drawn.
    bool LookUp(Pending& picture);
};

}  // namespace engine
