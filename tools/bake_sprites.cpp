// Bakes one folder of SVG sprites into pages at build time, with the engine's own rasteriser
// and packing, so that a baked sprite holds the pixels that the game would draw as it loads:
//   bake_sprites DATA_DIR OUT_DIR SCALE FOLDER NAME.svg...
// writes OUT_DIR/Baked/FOLDER.sprites and its pages (engine/gfx/sprite_bake.h).
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/gfx/sprite_bake.h"
#include "engine/gfx/texture.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "bake_sprites: %s\n", message.c_str());
    return 1;
}

// The page down to its lowest sprite: an atlas page is made whole, and what lies below is empty.
engine::Image UsedRows(const engine::Image& page, int height) {
    engine::Image used(page.width, height);
    std::copy_n(page.pixels.begin(), used.pixels.size(), used.pixels.begin());
    return used;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) return Fail("usage: bake_sprites DATA_DIR OUT_DIR SCALE FOLDER NAME.svg...");
    const std::filesystem::path data = argv[1];
    const std::filesystem::path out = argv[2];
    const std::string_view scaleText = argv[3];
    const std::string folder = argv[4];
    float scale = 0;
    const auto [end, fault] = std::from_chars(scaleText.data(), scaleText.data() + scaleText.size(), scale);
    if (fault != std::errc() || end != scaleText.data() + scaleText.size() || !(scale >= 1)) {
        return Fail(std::string("\"") + argv[3] + "\" is not a raster scale");
    }

    // Read as the game reads them, so that the hash is of the same text.
    engine::Resources resources;
    resources.SetRoot(data);
    resources.SetBuiltRoot({});
    std::vector<std::string> names(argv + 5, argv + argc);
    std::sort(names.begin(), names.end());

    engine::SpriteAtlas atlas;
    engine::BakedFolder index;
    index.scale = scale;
    std::vector<std::shared_ptr<engine::Texture>> pages;
    std::vector<int> usedHeights;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + std::filesystem::path(name).stem().string();
        engine::ResourceFile file;
        if (!resources.ReadFile(path, engine::Sprite::kResourceKind, engine::Sprite::kResourceExtensions,
                                file)) {
            return Fail(path + ": cannot read it");
        }
        if (!engine::IsSvgSprite(file.text)) continue;
        engine::Image image;
        engine::Vec4 border;
        std::string error;
        if (!engine::DecodeSprite(file.text, scale, image, border, error))
            return Fail(file.name + ": " + error);
        const std::unique_ptr<engine::Sprite> sprite = atlas.Add(std::move(image), border, scale);
        auto page = std::find(pages.begin(), pages.end(), sprite->SharedTexture());
        if (page == pages.end()) {
            pages.push_back(sprite->SharedTexture());
            usedHeights.push_back(0);
            page = pages.end() - 1;
        }
        const auto pageIndex = size_t(page - pages.begin());
        const engine::Rect rect = sprite->PixelRect();
        usedHeights[pageIndex] =
            std::max(usedHeights[pageIndex], int(rect.y + rect.height) + engine::SpriteAtlas::kGutterPixels);
        index.sprites.push_back({path, engine::BakeHash(file.text), int(pageIndex), rect, border});
    }

    const std::filesystem::path indexFile = out / engine::BakedIndexFile(folder);
    std::error_code ignored;
    std::filesystem::create_directories(indexFile.parent_path(), ignored);
    for (size_t i = 0; i < pages.size(); ++i) {
        const engine::Image& pixels = pages[i]->Pixels();
        const int height = std::min(pixels.height, usedHeights[i]);
        index.pages.push_back(engine::BakedPageFile(folder, int(i)));
        std::string error;
        if (!engine::WritePage(UsedRows(pixels, height), out / index.pages.back(), error)) {
            return Fail(index.pages.back() + ": " + error);
        }
    }
    // Pages of an earlier bake past the last one: the index no longer lists them, and the
    // install ships the folder whole.
    for (int stale = int(pages.size());
         std::filesystem::remove(out / engine::BakedPageFile(folder, stale), ignored); ++stale) {
    }
    std::string error;
    if (!engine::WriteBakedFolder(index, indexFile, error)) return Fail(indexFile.string() + ": " + error);
    return 0;
}
