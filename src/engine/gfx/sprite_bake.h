#pragma once
/// Sprites drawn at build time, so that the game copies finished pixels instead of drawing its
/// SVG art while it runs.
///
/// The build bakes each folder of sprites on its own (`tools/bake_sprites.cpp`), so that a
/// changed picture bakes only its folder again: the folder's sprites are drawn at one raster
/// scale and packed as `SpriteAtlas` packs them, gutters included, onto pages, and an index
/// tells where each one lies. Both lie in the built root (`Resources::BuiltRoot()`):
///
///     Baked/Sprite/UI.sprites        the index of the sprites of data/Sprite/UI
///     Baked/Sprite/UI.0.page, ...    its pages
///
/// A page file is the raw premultiplied pixels behind a small header. At run time a page is
/// mapped, not read: a sprite's pixels and gutter are copied from it into the atlas's pages
/// when the sprite is first loaded, so that the game holds only the sprites it uses, packed
/// as tightly as when they were drawn as they loaded.
///
/// The index keeps a hash of each SVG's text: a sprite whose file differs from what was baked
/// (an edit since the build, another content folder's file of the same path) is drawn at run
/// time, as is one that the index lacks or that is asked for at another scale.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/image.h"

namespace engine {

class Resources;
class Sprite;
class SpriteAtlas;
struct ResourceFile;

/// Where a sprite lies in its folder's bake.
struct BakedSprite {
    /// The resource path, e.g. "Sprite/UI/Panel".
    std::string path;
    /// `BakeHash` of the SVG's text as the resources read it.
    uint64_t hash = 0;
    /// Index into `BakedFolder::pages`.
    int page = 0;
    /// As `Sprite` has them.
    Rect pixelRect;
    Vec4 border;
};

/// A folder's index.
struct BakedFolder {
    /// Texture pixels per reference pixel that the folder was drawn at.
    float scale = 1;
    /// The page files, as paths under the built root.
    std::vector<std::string> pages;
    std::vector<BakedSprite> sprites;
};

/// The index file of a folder of sprites ("Sprite/UI" → "Baked/Sprite/UI.sprites"), and of
/// its pages ("Baked/Sprite/UI.0.page").
std::string BakedIndexFile(std::string_view spriteFolder);
std::string BakedPageFile(std::string_view spriteFolder, int page);

/// A hash of a file's text that changes with any edit.
uint64_t BakeHash(std::string_view text);

/// Writes and reads the two files; false with the reason on failure.
bool WriteBakedFolder(const BakedFolder& folder, const std::filesystem::path& file, std::string& error);
bool ReadBakedFolder(const std::filesystem::path& file, BakedFolder& out, std::string& error);
bool WritePage(const Image& image, const std::filesystem::path& file, std::string& error);

/// A page file mapped read-only: its pixels come from the file as they are touched, and leave
/// the process's memory again once copied.
class BakedPage {
public:
    /// The mapped page; null with the reason when the file is not a whole page.
    static std::unique_ptr<BakedPage> Open(const std::filesystem::path& file, std::string& error);
    ~BakedPage();
    BakedPage(const BakedPage&) = delete;
    BakedPage& operator=(const BakedPage&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// A copy of the pixels of an area that lies inside the page.
    Image Copy(int x, int y, int width, int height) const;

private:
    BakedPage() = default;
    void* map_ = nullptr;
    size_t mapSize_ = 0;
    const uint8_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

/// The baked sprites, kept as `Resources::Shared<BakedSprites>()`. A folder's index is read,
/// and a page mapped, when a sprite of it is first asked for.
class BakedSprites {
public:
    BakedSprites();
    ~BakedSprites();

    /// The sprite of an SVG file at `scale`, copied from its folder's bake into `atlas`; null
    /// when it must be drawn (no bake, not in it, another scale, another text). A bake that
    /// cannot be read is logged as an error.
    std::unique_ptr<Sprite> Find(Resources& resources, const ResourceFile& file, float scale,
                                 SpriteAtlas& atlas);

private:
    struct Folder {
        BakedFolder index;
        std::map<std::string, size_t, std::less<>> byPath;
        std::vector<std::unique_ptr<BakedPage>> pages;
    };
    Folder* FolderOf(Resources& resources, std::string_view spriteFolder);
    const BakedPage* PageOf(Resources& resources, Folder& folder, int page);

    // By the index file's location, so that a change of roots reads the new root's bake; an
    // entry without a folder is a location where none could be read.
    std::map<std::filesystem::path, std::unique_ptr<Folder>> folders_;
};

}  // namespace engine
