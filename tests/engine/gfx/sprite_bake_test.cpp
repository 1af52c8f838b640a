// The sprites baked by the build: each must hold the pixels that drawing its SVG as it loads
// gives, and a sprite that the bake cannot answer for must still be drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/resources.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_atlas.h"
#include "engine/gfx/sprite_bake.h"
#include "engine/gfx/texture.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

// The sprite's pixels, without its gutter.
Image PixelsOf(const Sprite& sprite) {
    const Rect r = sprite.PixelRect();
    Image out(int(r.width), int(r.height));
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* row = sprite.SourceTexture().Pixels().At(int(r.x), int(r.y) + y);
        std::copy_n(row, size_t(out.width) * 4, out.At(0, y));
    }
    return out;
}

bool OnAtlasPage(Resources& resources, const Sprite& sprite) {
    for (const auto& page : resources.Shared<SpriteAtlas>().Pages())
        if (page == sprite.SharedTexture()) return true;
    return false;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" data-slice="1 2 3 1">)"
    R"(<rect width="8" height="6" fill="#3080c0"/></svg>)";

}  // namespace

// Every baked sprite of the content, byte for byte, slice borders and size included.
TEST(SpriteBake, EveryBakedSpriteHoldsWhatDrawingItAtRunTimeGives) {
    Resources resources;
    const std::filesystem::path baked = resources.BuiltRoot() / "Baked";
    ASSERT_TRUE(std::filesystem::is_regular_file(resources.Locate(BakedIndexFile("Sprite/UI"))))
        << "the build bakes data/Sprite/UI";
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(baked)) {
        if (entry.path().extension() != ".sprites") continue;
        BakedFolder folder;
        std::string error;
        ASSERT_TRUE(ReadBakedFolder(entry.path(), folder, error)) << entry.path() << ": " << error;
        for (const BakedSprite& sprite : folder.sprites) {
            SCOPED_TRACE(sprite.path);
            const Sprite* loaded = resources.Load<Sprite>(sprite.path);
            ASSERT_NE(loaded, nullptr);
            EXPECT_FALSE(OnAtlasPage(resources, *loaded)) << "read from its baked page";
            ResourceFile file;
            ASSERT_TRUE(resources.ReadFile(sprite.path, Sprite::kResourceKind, Sprite::kResourceExtensions, file));
            Image drawn;
            Vec4 border;
            ASSERT_TRUE(DecodeSprite(file.text, folder.scale, drawn, border, error)) << error;
            const Image pixels = PixelsOf(*loaded);
            ASSERT_EQ(pixels.width, drawn.width);
            ASSERT_EQ(pixels.height, drawn.height);
            EXPECT_TRUE(pixels.pixels == drawn.pixels);
            EXPECT_EQ(loaded->Border(), border);
            EXPECT_EQ(loaded->PixelsPerReference(), folder.scale);
            ++compared;
        }
    }
    EXPECT_GT(compared, 200) << "the content's sprites are baked";
}

// What the bake cannot answer for is drawn as it loads, onto the atlas's pages.
TEST(SpriteBake, SpritesTheBakeCannotAnswerForAreDrawnAsTheyLoad) {
    Resources resources;
    const Sprite* baked = resources.Load<Sprite>("Sprite/UI/Button_Buy");
    ASSERT_NE(baked, nullptr);
    ASSERT_FALSE(OnAtlasPage(resources, *baked));

    // A larger raster scale than the bake's.
    Resources dense;
    dense.Shared<SpriteAtlas>().SetRasterScale(2);
    const Sprite* sharp = dense.Load<Sprite>("Sprite/UI/Button_Buy");
    ASSERT_NE(sharp, nullptr);
    EXPECT_TRUE(OnAtlasPage(dense, *sharp));
    EXPECT_EQ(sharp->PixelRect().width, baked->PixelRect().width * 2);

    // A content folder whose file of a baked path differs from the baked one, and one that
    // the bake lacks.
    test::TempFolder folder;
    WriteText(folder.Path() / "Sprite/UI/Button_Buy.svg", kSquare);
    WriteText(folder.Path() / "Sprite/UI/Unbaked.svg", kSquare);
    Resources fixture;
    fixture.SetRoot(folder.Path());
    for (const char* path : {"Sprite/UI/Button_Buy", "Sprite/UI/Unbaked"}) {
        SCOPED_TRACE(path);
        const Sprite* drawn = fixture.Load<Sprite>(path);
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(OnAtlasPage(fixture, *drawn));
        EXPECT_EQ(drawn->Size(), Vec2(8, 6));
        EXPECT_EQ(drawn->Border(), Vec4(1, 2, 3, 1));
    }
}

// A bake that cannot be read is a fault of the build, named, and its sprites are drawn.
TEST(SpriteBake, ABrokenBakeIsNamedAndItsSpritesAreDrawn) {
    test::TempFolder folder;
    WriteText(folder.Path() / "data/Art/Square.svg", kSquare);
    Resources resources;
    resources.SetRoot(folder.Path() / "data");
    resources.SetBuiltRoot(folder.Path() / "built");

    BakedFolder index;
    index.pages = {BakedPageFile("Art", 0)};
    index.sprites = {{"Art/Square", BakeHash(kSquare), 0, {2, 2, 8, 6}, {1, 2, 3, 1}}};
    std::string error;
    std::filesystem::create_directories(folder.Path() / "built/Baked");
    ASSERT_TRUE(WriteBakedFolder(index, folder.Path() / "built" / BakedIndexFile("Art"), error)) << error;
    Image cut(12, 4);
    ASSERT_TRUE(WritePage(cut, folder.Path() / "built" / BakedPageFile("Art", 0), error)) << error;

    test::ExpectError expected("Square lies outside its baked page");
    const Sprite* drawn = resources.Load<Sprite>("Art/Square");
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(OnAtlasPage(resources, *drawn));
    EXPECT_EQ(expected.Count(), 1);

    // A page file cut short.
    std::filesystem::resize_file(folder.Path() / "built" / BakedPageFile("Art", 0), 20);
    Image page;
    EXPECT_FALSE(ReadPage(folder.Path() / "built" / BakedPageFile("Art", 0), page, error));
    EXPECT_EQ(error, "the pixels are cut short or run long");
}

TEST(SpriteBake, TheIndexReadsBackAsWritten) {
    test::TempFolder folder;
    BakedFolder index;
    index.scale = 1.5f;
    index.pages = {BakedPageFile("Sprite/UI", 0), BakedPageFile("Sprite/UI", 1)};
    index.sprites = {{"Sprite/UI/Panel", 0xfedcba9876543210ull, 1, {2, 130, 96, 41}, {40.5f, 52, 40, 0.25f}}};
    std::string error;
    const std::filesystem::path file = folder.Path() / "UI.sprites";
    ASSERT_TRUE(WriteBakedFolder(index, file, error)) << error;
    BakedFolder read;
    ASSERT_TRUE(ReadBakedFolder(file, read, error)) << error;
    EXPECT_EQ(read.scale, index.scale);
    EXPECT_EQ(read.pages, index.pages);
    ASSERT_EQ(read.sprites.size(), 1u);
    EXPECT_EQ(read.sprites[0].path, "Sprite/UI/Panel");
    EXPECT_EQ(read.sprites[0].hash, index.sprites[0].hash);
    EXPECT_EQ(read.sprites[0].page, 1);
    EXPECT_EQ(read.sprites[0].pixelRect.y, 130);
    EXPECT_EQ(read.sprites[0].border, index.sprites[0].border);

    // A sprite on a page that the index does not list.
    WriteText(file, "whirlsteel sprites 1\nscale 1\nsprite 0 0 2 2 8 6 0 0 0 0 Art/Square\n");
    EXPECT_FALSE(ReadBakedFolder(file, read, error));
    EXPECT_EQ(error, "line 3 is malformed");
}
