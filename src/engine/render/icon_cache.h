#pragma once
/// Pictures of models kept on disk from one start to the next, one file a picture.
///
/// A picture's key is a hash of everything that decides its pixels: the mesh, the bones, the
/// material, the view, the slot's size, the GL driver and the game's version. A file that is
/// missing, short, corrupt or made under another key reads as nothing, and is drawn again.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/gfx/image.h"
#include "engine/gfx/material.h"
#include "engine/gfx/mesh.h"

namespace engine {

struct IconView;

class IconCache {
public:
    /// `identity` names what draws the pictures (the driver and the game's version).
    IconCache(std::filesystem::path folder, std::string identity);

    uint64_t KeyOf(const Mesh& mesh, const Mat4* bones, int boneCount, const MaterialParams& material,
                   const IconView& view, int slotPixels) const;
    /// The picture kept under `key`, of `slotPixels` square; nothing when there is none whole.
    std::optional<Image> Read(uint64_t key, int slotPixels) const;
    /// Keeps the picture under `key`: written beside and renamed over, so that a reader never
    /// sees half a file. False when it could not be written.
    bool Write(uint64_t key, const Image& pixels) const;

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path FileOf(uint64_t key) const;

private:
    std::filesystem::path folder_;
    uint64_t identity_;
};

/// The name and version of the GL driver of the current context.
std::string GlDriverName();

}  // namespace engine
