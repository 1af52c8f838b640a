// The sprites baked by the build: each must hold the pixels that drawing its SVG as it loads
// gives, and a sprite that the bake cannot answer for must still be drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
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
        // The copy goes row by row because a page's rows are longer than the sprite's, so the
        // sprite's pixels are not contiguous there. Both images are taken to have four bytes a
        // pixel.
        const uint8_t* row = sprite.SourceTexture().Pixels().At(int(r.x), int(r.y) + y);
        std::copy_n(row, size_t(out.width) * 4, out.At(0, y));
    }
    return out;
}

// Creates the missing folders and replaces the whole file. Binary mode keeps line ends as given,
// so the bytes on disk equal the string, which matters when a hash of the string is compared with
// the file.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// An 8 by 6 picture whose data-slice gives the border (1, 2, 3, 1). The tests look for this size
// and border to tell that this text was drawn and not some baked sprite.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6" data-slice="1 2 3 1">)"
    R"(<rect width="8" height="6" fill="#3080c0"/></svg>)";

}  // namespace

// Every baked sprite of the content, byte for byte, slice borders and size included.
TEST(SpriteBake, EveryBakedSpriteHoldsWhatDrawingItAtRunTimeGives) {
    Resources resources;
    // Stops at once if there is no bake, with a message that says so, before the walk below tries
    // to open its folder.
    ASSERT_FALSE(resources.Locate(BakedIndexFile("Sprite/UI")).empty()) << "the build bakes data/Sprite/UI";
    auto& bake = resources.Shared<BakedSprites>();
    auto& atlas = resources.Shared<SpriteAtlas>();
    int compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources.BuiltRoot() / "Baked")) {
        // The folder also holds other files, such as the pages; only the indexes are read here,
        // and each leads to its own sprites.
        if (entry.path().extension() != ".sprites") continue;
        BakedFolder folder;
        std::string error;
        ASSERT_TRUE(ReadBakedFolder(entry.path(), folder, error)) << entry.path() << ": " << error;
        for (const BakedSprite& sprite : folder.sprites) {
            SCOPED_TRACE(sprite.path);
            ResourceFile file;
            ASSERT_TRUE(
                resources.ReadFile(sprite.path, Sprite::kResourceKind, Sprite::kResourceExtensions, file));
            // The lookup is given the source file as read now, and the scale stored in the index,
            // since the bake answers only for the scale it was drawn at.
            const std::unique_ptr<Sprite> baked = bake.Find(resources, file, folder.scale, atlas);
            ASSERT_NE(baked, nullptr);
            Image drawn;
            Vec4 border;
            // The run-time path: the same source text decoded at the same scale, with the border
            // taken from the text as well.
            ASSERT_TRUE(DecodeSprite(file.text, folder.scale, drawn, border, error)) << error;
            const Image pixels = PixelsOf(*baked);
            // The sides are compared before the bytes because pictures of different shape can have
            // equally many: 4 by 6 and 8 by 3 both hold 24 pixels.
            ASSERT_EQ(pixels.width, drawn.width);
            ASSERT_EQ(pixels.height, drawn.height);
            EXPECT_TRUE(pixels.pixels == drawn.pixels);
            EXPECT_EQ(baked->Border(), border);
            EXPECT_EQ(baked->PixelsPerReference(), folder.scale);
            ++compared;
        }
    }
    // Without a lower bound the test would pass when the walk finds no sprites at all.
    EXPECT_GT(compared, 200) << "the content's sprites are baked";
}

// The game's loads take their sprites from the bake, and what the bake cannot answer for is
// drawn as it loads.
TEST(SpriteBake, SpritesTheBakeCannotAnswerForAreDrawnAsTheyLoad) {
    constexpr const char* kBaked = "Sprite/UI/Button_Buy";
    Resources resources;
    ResourceFile file;
    ASSERT_TRUE(resources.ReadFile(kBaked, Sprite::kResourceKind, Sprite::kResourceExtensions, file));
    // Shows first that the bake does answer for this sprite at scale 1, so that the null results
    // further on come from what was changed and not from a missing entry.
    ASSERT_NE(resources.Shared<BakedSprites>().Find(resources, file, 1, resources.Shared<SpriteAtlas>()),
              nullptr);
    EXPECT_EQ(resources.Shared<BakedSprites>().Find(resources, file, 2, resources.Shared<SpriteAtlas>()),
              nullptr)
        << "another raster scale than the bake's";
    const Sprite* baked = resources.Load<Sprite>(kBaked);
    ASSERT_NE(baked, nullptr);

    Resources dense;
    // A separate Resources has its own atlas, and the scale is set before the load because a
    // sprite is drawn at the scale in force when it loads.
    dense.Shared<SpriteAtlas>().SetRasterScale(2);
    const Sprite* sharp = dense.Load<Sprite>(kBaked);
    ASSERT_NE(sharp, nullptr);
    // Twice the pixels for the same size on screen: a denser raster must not change the layout.
    EXPECT_EQ(sharp->PixelRect().width, baked->PixelRect().width * 2);
    EXPECT_EQ(sharp->Size(), baked->Size());

    // A content folder whose file of a baked path differs from the baked one, and one that
    // the bake lacks.
    test::TempFolder folder;
    // Same path as a baked sprite but other contents. A lookup by path alone would return the
    // baked button here, so the contents have to be compared too.
    WriteText(folder.Path() / "Sprite/UI/Button_Buy.svg", kSquare);
    WriteText(folder.Path() / "Sprite/UI/Unbaked.svg", kSquare);
    Resources fixture;
    fixture.SetRoot(folder.Path());
    for (const char* path : {kBaked, "Sprite/UI/Unbaked"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(fixture.ReadFile(path, Sprite::kResourceKind, Sprite::kResourceExtensions, file));
        // The lookup must decline without an answer, and the load after it must still give the
        // sprite by drawing the SVG. The size 8 by 6 proves that the picture came from this
        // folder.
        EXPECT_EQ(fixture.Shared<BakedSprites>().Find(fixture, file, 1, fixture.Shared<SpriteAtlas>()),
                  nullptr);
        const Sprite* drawn = fixture.Load<Sprite>(path);
        ASSERT_NE(drawn, nullptr);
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
    // The entry is right in all but its page: the path and the hash match the source, so the
    // lookup gets as far as the pixels. The rectangle starts at 2, 2 to leave a gutter of 2 before
    // it.
    index.sprites = {{"Art/Square", BakeHash(kSquare), 0, {2, 2, 8, 6}, {1, 2, 3, 1}}};
    std::string error;
    const std::filesystem::path pageFile = folder.Path() / "built" / BakedPageFile("Art", 0);
    std::filesystem::create_directories(pageFile.parent_path());
    ASSERT_TRUE(WriteBakedFolder(index, folder.Path() / "built" / BakedIndexFile("Art"), error)) << error;
    // Wide enough for the sprite, but a row short of its lower gutter.
    ASSERT_TRUE(WritePage(Image(12, 9), pageFile, error)) << error;
    {
        test::ExpectError expected("Square lies outside its baked page");
        const Sprite* drawn = resources.Load<Sprite>("Art/Square");
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->Size(), Vec2(8, 6));
        // The fault is reported once for the one load, and the sprite is still delivered.
        EXPECT_EQ(expected.Count(), 1);
    }

    // Cutting the file keeps its opening bytes, so it is still recognised as a page and fails on
    // the missing pixels. The text written afterwards fails earlier, on not being a page at all,
    // and the two messages keep these faults apart.
    std::filesystem::resize_file(pageFile, 20);
    EXPECT_EQ(BakedPage::Open(pageFile, error), nullptr);
    EXPECT_EQ(error, "the pixels are cut short or run long");
    WriteText(pageFile, "not a page at all");
    EXPECT_EQ(BakedPage::Open(pageFile, error), nullptr);
    EXPECT_EQ(error, "not a page of baked sprites");
}

TEST(SpriteBake, TheIndexReadsBackAsWritten) {
    test::TempFolder folder;
    BakedFolder index;
    index.scale = 1.5f;
    index.pages = {BakedPageFile("Sprite/UI", 0), BakedPageFile("Sprite/UI", 1)};
    // The values are picked to show losses in writing: the hash uses all 64 bits with the top one
    // set, the page is not the first, and the fractions 40.5 and 0.25 are exact in binary, so they
    // can be compared for equality.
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
    // The text has no page line, so even page 0 is out of range. The sprite is on the third line,
    // after the header and the scale, and the error must name that line.
    EXPECT_FALSE(ReadBakedFolder(file, read, error));
    EXPECT_EQ(error, "line 3 is malformed");
}
