// The first page of the interface theme's baked sprites (data/Sprite/UI), four ways: its
// sprites copied from the mapped page into a new atlas, as the game loads them; the whole
// page read in one call; the page decoded from a PNG of the same pixels; and its sprites
// drawn from their SVGs, as a build without the bake would.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/gfx/sprite_bake.h"

namespace {

// The folder that every case reads from, so that their times are about the same art.
constexpr const char* kFolder = "Sprite/UI";

// The page's sprites' files, as the resources read them.
std::vector<engine::ResourceFile> PageSprites(engine::Resources& resources, float& scale) {
    engine::BakedFolder folder;
    std::string error;
    std::vector<engine::ResourceFile> files;
    // A folder whose index cannot be read gives an empty list and leaves `scale` as the caller set
    // it, which is 1 in both callers.
    if (!engine::ReadBakedFolder(resources.Locate(engine::BakedIndexFile(kFolder)), folder, error))
        return files;
    scale = folder.scale;
    for (const engine::BakedSprite& baked : folder.sprites) {
        // Sprites of later pages are left out, because the read and PNG cases handle page 0 alone
        // and the four times have to cover the same pixels.
        if (baked.page != 0) continue;
        files.emplace_back();
        resources.ReadFile(baked.path, engine::Sprite::kResourceKind, engine::Sprite::kResourceExtensions,
                           files.back());
    }
    return files;
}

// The sprites' files are read before the loop, so the time covers finding each sprite in the bake
// and placing it in the atlas, not reading its source.
void BM_SpritePageCopied(benchmark::State& state) {
    engine::Resources resources;
    float scale = 1;
    const std::vector<engine::ResourceFile> files = PageSprites(resources, scale);
    // An error set before the loop makes the loop run no passes, so no return is needed here.
    if (files.empty()) state.SkipWithError("no baked page");
    for (auto _ : state) {
        // The bake and the atlas are new in each pass; kept across passes, they could answer from
        // what an earlier pass left in them. Making and destroying them is part of the time.
        engine::BakedSprites bake;
        engine::SpriteAtlas atlas;
        for (const engine::ResourceFile& file : files) {
            if (!bake.Find(resources, file, scale, atlas)) state.SkipWithError(file.path.c_str());
        }
        benchmark::DoNotOptimize(atlas.Pages().data());
    }
    state.counters["sprites"] = double(files.size());
}
BENCHMARK(BM_SpritePageCopied)->Unit(benchmark::kMillisecond);

// The buffer is sized and allocated once, outside the loop, so a pass is an open, one read and a
// close. Passes after the first can be served from the system's file cache rather than the disk.
void BM_SpritePageRead(benchmark::State& state) {
    engine::Resources resources;
    const std::filesystem::path file = resources.Locate(engine::BakedPageFile(kFolder, 0));
    std::vector<char> bytes(std::filesystem::file_size(file));
    for (auto _ : state) {
        std::FILE* in = std::fopen(file.c_str(), "rb");
        // The null test comes first, so `fread` never gets a file that did not open; a short read
        // counts as a failure too.
        if (!in || std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size())
            state.SkipWithError("cannot read");
        if (in) std::fclose(in);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Bytes over 2^20: a page of 4194304 bytes shows as 4.
    state.counters["page_mib"] = double(bytes.size()) / (1 << 20);
}
BENCHMARK(BM_SpritePageRead)->Unit(benchmark::kMillisecond);

// Makes its own input: the whole mapped page is written once as a PNG, read back into memory and
// deleted. The loop then times the decoding alone, with no file access.
void BM_SpritePagePng(benchmark::State& state) {
    engine::Resources resources;
    std::string error;
    const auto page = engine::BakedPage::Open(resources.Locate(engine::BakedPageFile(kFolder, 0)), error);
    const std::filesystem::path png = std::filesystem::temp_directory_path() / "ws_sprite_page.png";
    // A page that did not open ends the test before `page` is dereferenced, and either failure
    // leaves its reason in `error`.
    if (!page || !engine::SavePng(page->Copy(0, 0, page->Width(), page->Height()), png, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::ifstream in(png, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(png);
    engine::Image decoded;
    for (auto _ : state) {
        if (!engine::DecodeImage(bytes, 1, decoded, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(decoded.pixels.data());
    }
    state.counters["png_mib"] = double(bytes.size()) / (1 << 20);
}
BENCHMARK(BM_SpritePagePng)->Unit(benchmark::kMillisecond);

// Decodes each sprite from its text at the scale that the bake records, so that the images match
// the baked ones in scale, and adds them to a new atlas in each pass.
void BM_SpritePageDrawn(benchmark::State& state) {
    engine::Resources resources;
    float scale = 1;
    const std::vector<engine::ResourceFile> files = PageSprites(resources, scale);
    std::string error;
    for (auto _ : state) {
        engine::SpriteAtlas atlas;
        for (const engine::ResourceFile& file : files) {
            // Declared inside the loop because the atlas takes the image by move; every sprite
            // needs a fresh one.
            engine::Image image;
            engine::Vec4 border;
            if (!engine::DecodeSprite(file.text, scale, image, border, error))
                state.SkipWithError(error.c_str());
            benchmark::DoNotOptimize(atlas.Add(std::move(image), border, scale));
        }
    }
    state.counters["sprites"] = double(files.size());
}
BENCHMARK(BM_SpritePageDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
