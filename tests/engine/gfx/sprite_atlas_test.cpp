/*
 * Checks how rectangles are packed into fixed-size pages, and how the sprite atlas uses that to
 * share textures. The two packers go through the same random fill, which tests each returned place
 * against the page bounds and against the other blocks. Further tests pin down refusals, exact
 * fits and the room beside a tall block. The atlas tests then add pictures and read the page
 * textures back, checking page counts, gutters, texture coordinates and that earlier sprites stay
 * put. Order matters throughout, since blocks are placed one at a time as they arrive.
 */
#include "engine/gfx/sprite_atlas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/gfx/rect_packer.h"
#include "engine/gfx/shelf_packer.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

// A placed rectangle in pixels of its page. The atlas tests store it with the gutters included.
struct Block {
    int page, x, y, width, height;
};

// The comparisons are strict, so blocks that merely touch do not overlap: one at x 0 of width 10
// and one at x 10 are neighbours. Blocks on different pages never overlap, whatever their
// coordinates.
bool Overlap(const Block& a, const Block& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Adds 400 blocks of random sides to `packer`'s pages of `kPage` and checks each place: on a
// page that exists or the next, inside the page below its `reservedTop` rows, overlapping no
// other. The blocks, as placed.
template <class Packer>
std::vector<Block> FillAtRandom(Packer& packer, int reservedTop) {
    // The packer handed in must have been made with pages of this size, because the bounds below
    // are checked against it.
    constexpr int kPage = 256;
    EXPECT_EQ(packer.PageWidth(), kPage);
    EXPECT_EQ(packer.PageHeight(), kPage);
    // A fixed seed repeats the same sizes on each run with the same standard library, so a failure
    // can be reproduced by its block number.
    std::mt19937 random(7);
    // The largest side, 90, is far below the page side, so each block fits an empty page even
    // below a few reserved rows. A refusal is therefore a failure.
    std::uniform_int_distribution<int> side(1, 90);
    std::vector<Block> placed;
    for (int i = 0; i < 400; ++i) {
        const int width = side(random);
        const int height = side(random);
        const int pagesBefore = packer.PageCount();
        const auto place = packer.Add(width, height);
        EXPECT_TRUE(place) << i;
        // EXPECT_TRUE records the failure but carries on, so without this return the empty place
        // would be dereferenced below.
        if (!place) return placed;
        // Pages are numbered from 0, so with 3 pages a block may land on 0 to 2 or open page 3,
        // but not skip to 4.
        EXPECT_LE(place->page, pagesBefore) << "a new page comes after the others";
        EXPECT_GE(place->x, 0);
        EXPECT_GE(place->y, reservedTop) << "the reserved rows stay free";
        EXPECT_LE(place->x + width, kPage);
        EXPECT_LE(place->y + height, kPage);
        placed.push_back({place->page, place->x, place->y, width, height});
    }
    // Sides average 45.5, so 400 blocks cover roughly 828,000 pixels against 65,536 in a page.
    // This makes sure that the opening of new pages was exercised.
    EXPECT_GT(packer.PageCount(), 1) << "the case fills more than a page";
    // Compares each pair once, about 80,000 in all, which is cheap enough to do without a cleverer
    // search.
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b)
            EXPECT_FALSE(Overlap(placed[a], placed[b])) << a << " " << b;
    return placed;
}

TEST(ShelfPacker, BlocksStayInsideTheirPagesAndNeverOverlap) {
    ShelfPacker packer(256, 256, 5);
    FillAtRandom(packer, 5);
}

TEST(ShelfPacker, RefusesWhatNoPageCanHold) {
    ShelfPacker packer(64, 64, 4);
    EXPECT_FALSE(packer.Add(65, 10));
    // With 4 of the 64 rows reserved, 60 are left: 61 is one too many, while the 64 by 60 block
    // below fits exactly.
    EXPECT_FALSE(packer.Add(10, 61)) << "taller than the page below its reserved rows";
    EXPECT_FALSE(packer.Add(0, 10));
    EXPECT_TRUE(packer.Add(64, 60));
    EXPECT_EQ(packer.PageCount(), 1);
}

TEST(RectPacker, BlocksStayInsideTheirPagesNeverOverlapAndAreCounted) {
    RectPacker packer(256, 256);
    const std::vector<Block> placed = FillAtRandom(packer, 0);
    // Sums the block areas page by page apart from the packer, so that its own count can be held
    // against them. The vector is sized after filling, when the number of pages is final.
    std::vector<int64_t> used(size_t(packer.PageCount()));
    for (const Block& block : placed) used[size_t(block.page)] += int64_t(block.width) * block.height;
    for (int page = 0; page < packer.PageCount(); ++page)
        EXPECT_EQ(packer.UsedPixels(page), used[size_t(page)]);
}

TEST(RectPacker, RefusesWhatNoPageCanHoldAndFillsAPageExactly) {
    RectPacker packer(64, 64);
    EXPECT_FALSE(packer.Add(65, 10));
    EXPECT_FALSE(packer.Add(10, 65));
    EXPECT_FALSE(packer.Add(0, 10));
    EXPECT_FALSE(packer.Add(10, -1));
    // A refused block must not leave an empty page behind.
    EXPECT_EQ(packer.PageCount(), 0);
    // Sixteen quarters of a quarter tile a page to the last pixel.
    for (int i = 0; i < 16; ++i) {
        const auto place = packer.Add(16, 16);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->page, 0) << i;
    }
    EXPECT_EQ(packer.UsedPixels(0), 64 * 64);
    // Even one pixel has to go to a new page, which shows that the first has no room left.
    EXPECT_EQ(packer.Add(1, 1)->page, 1);
}

// What the rows wasted: a tall block first, then small ones, which no row as tall as theirs
// could hold beside it.
TEST(RectPacker, FillsTheRoomBesideATallBlock) {
    // Whole divisions drop the remainder: (256 - 60) / 40 = 4 columns and 256 / 40 = 6 rows, so 24
    // small blocks fit beside the tall one.
    constexpr int kPage = 256, kTallWidth = 60, kTallHeight = 250, kSmall = 40;
    // Beside the tall block: four columns of six.
    constexpr int kBeside = (kPage - kTallWidth) / kSmall * (kPage / kSmall);
    RectPacker packer(kPage, kPage);
    ShelfPacker rows(kPage, kPage);
    ASSERT_TRUE(packer.Add(kTallWidth, kTallHeight));
    ASSERT_TRUE(rows.Add(kTallWidth, kTallHeight));
    for (int i = 0; i < kBeside; ++i) {
        EXPECT_EQ(packer.Add(kSmall, kSmall)->page, 0) << i;
        // The shelf packer gets the same blocks for comparison. Its tall row leaves only 6 rows of
        // the page beneath it, too few for a block of 40, so most of the small ones must go to a
        // second page.
        rows.Add(kSmall, kSmall);
    }
    EXPECT_EQ(rows.PageCount(), 2) << "the rows' packing opened a page for them";
    // The 24 blocks before this one used up the columns beside the tall block; the strips left
    // over are 36 pixels wide or 16 high, too narrow for a 25th.
    EXPECT_EQ(packer.Add(kSmall, kSmall)->page, 1) << "the first page is full";
}

// The sprites that the fight and the lobby of the benchmarks load, at their sizes in their
// order, as measured: sprites come in the order the windows load them, largest or not, and
// rows filled the fight's three pages to 51, 62 and 40 %, the lobby's four as poorly.
TEST(SpriteAtlas, TheBenchmarksSpritesInTheirLoadingOrderFillFewPages) {
    struct Size {
        int width, height;
    };
    // Keep the entries in this order and keep the repeats: sorting or merging them would change
    // the packing, and the page counts expected below hold for this sequence.
    const std::vector<Size> fight = {
        {270, 480}, {160, 168}, {96, 96},   {120, 48},  {80, 40},   {112, 128}, {200, 64},  {72, 72},
        {120, 64},  {64, 64},   {64, 64},   {640, 184}, {256, 256}, {160, 160}, {128, 134}, {128, 128},
        {80, 40},   {160, 168}, {160, 208}, {512, 512}, {240, 320}, {128, 134}, {128, 128}, {128, 134},
        {240, 320}, {128, 134}, {128, 128}, {240, 320}, {128, 134}, {128, 128}, {160, 168}, {160, 167},
        {160, 166}, {160, 167}, {96, 96},   {160, 166}, {160, 166}, {160, 168}, {160, 168}, {8, 8},
        {96, 96},   {128, 128}, {96, 96},   {128, 128}, {160, 167}, {96, 96},   {128, 134}, {64, 64},
        {128, 134}, {128, 134}, {128, 134}, {128, 128}, {72, 72},   {160, 168}, {96, 96},   {128, 134},
        {160, 160}, {96, 96},   {160, 160}, {160, 160}, {160, 160}, {160, 160}, {160, 160}, {160, 160},
        {60, 20},   {54, 14},   {300, 300}, {140, 147}, {80, 40},   {54, 14},   {54, 14},
    };
    const std::vector<Size> lobby = {
        {108, 192}, {256, 256}, {512, 512}, {128, 128}, {160, 190}, {200, 220}, {50, 52},   {96, 96},
        {120, 64},  {334, 728}, {192, 160}, {160, 168}, {96, 96},   {334, 728}, {160, 160}, {334, 728},
        {334, 728}, {256, 224}, {256, 224}, {160, 168}, {256, 224}, {160, 168}, {192, 160}, {160, 192},
        {160, 167}, {160, 168}, {640, 184}, {96, 96},   {128, 134}, {64, 64},   {72, 72},   {160, 168},
        {128, 128}, {8, 8},     {36, 38},   {160, 160}, {128, 134}, {96, 96},   {96, 96},   {112, 128},
        {160, 168}, {120, 48},  {80, 40},   {80, 40},   {128, 134}, {120, 120}, {80, 40},   {128, 128},
        {128, 128}, {128, 128}, {200, 64},  {128, 128}, {860, 660}, {120, 64},  {64, 68},   {120, 64},
        {96, 96},   {160, 168}, {128, 128}, {64, 64},   {64, 64},   {64, 64},   {64, 64},   {64, 64},
        {128, 128}, {128, 134}, {128, 128}, {128, 134}, {160, 166}, {72, 72},   {128, 134}, {480, 180},
        {96, 96},   {200, 200}, {112, 128}, {96, 96},   {240, 200}, {240, 200}, {128, 134}, {320, 320},
        {160, 200}, {160, 200}, {140, 134}, {140, 134}, {140, 134}, {140, 134}, {150, 150}, {220, 230},
        {128, 134}, {340, 440}, {440, 170}, {160, 128}, {128, 128}, {160, 208}, {128, 134}, {64, 64},
        {64, 64},   {128, 134}, {64, 64},   {64, 64},   {128, 128}, {64, 64},   {64, 64},   {64, 64},
        {64, 64},   {128, 128}, {128, 128}, {128, 128}, {128, 128}, {128, 128}, {128, 128}, {128, 128},
        {128, 128}, {128, 128}, {128, 128}, {128, 128}, {128, 128}, {128, 128}, {128, 128}, {36, 38},
    };
    // The page count is exact, so a packing that gets better fails here as well as one that gets
    // worse, and the number then has to be updated.
    const struct {
        const char* name;
        const std::vector<Size>& sizes;
        size_t pages;
    } cases[] = {{"the fight", fight, 2}, {"the lobby", lobby, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteAtlas atlas;
        std::vector<std::unique_ptr<Sprite>> sprites;
        // Only the sizes matter here, so the pictures are left blank. They have no slice border
        // and are drawn at scale 1.
        for (const Size& size : c.sizes)
            sprites.push_back(atlas.Add(Image(size.width, size.height), {}, 1.0f));
        EXPECT_EQ(atlas.Pages().size(), c.pages);
        // The page count alone would not show how well the pages are used, so the share of them
        // that is filled must also stay above 70 %.
        EXPECT_GT(atlas.FilledShare(), 0.7);
    }
}

// A w x h picture whose every pixel is distinct, so that a copy from the wrong place shows.
Image Numbered(int width, int height, uint8_t tag) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.At(x, y);
            // Red and green carry the position, modulo 256 as they are bytes, and blue tells one
            // picture from another. Full alpha keeps these values the same whether or not colour
            // is premultiplied.
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = tag;
            p[3] = 255;
        }
    return image;
}

// Compares four bytes, so both images must have four-byte pixels.
bool SamePixel(const Image& a, int ax, int ay, const Image& b, int bx, int by) {
    return std::memcmp(a.At(ax, ay), b.At(bx, by), 4) == 0;
}

TEST(SpriteAtlas, SpritesShareAPageWithGuttersOfTheirEdgePixels) {
    SpriteAtlas atlas;
    // A mix of wide, tall and tiny pictures; the single pixel is the extreme case, where the whole
    // gutter repeats one colour.
    const struct {
        int width, height;
    } sizes[] = {{100, 50}, {37, 120}, {1, 1}, {300, 8}, {64, 64}, {90, 51}};
    std::vector<Image> pictures;
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (const auto& size : sizes) {
        // Tags run from 1 to 6, because the size is read before the push. None is 0.
        pictures.push_back(Numbered(size.width, size.height, uint8_t(pictures.size() + 1)));
        sprites.push_back(atlas.Add(pictures.back(), {1, 2, 3, 4}, 1.0f));
    }
    ASSERT_EQ(atlas.Pages().size(), 1u);
    const Texture& page = *atlas.Pages()[0];
    EXPECT_EQ(page.Width(), SpriteAtlas::kPagePixels);
    constexpr int g = SpriteAtlas::kGutterPixels;
    std::vector<Block> blocks;
    for (size_t i = 0; i < sprites.size(); ++i) {
        SCOPED_TRACE(i);
        const Sprite& sprite = *sprites[i];
        const Image& picture = pictures[i];
        EXPECT_EQ(&sprite.SourceTexture(), &page);
        EXPECT_EQ(sprite.Size().x, float(picture.width));
        EXPECT_EQ(sprite.Border().w, 4.0f);
        const Rect r = sprite.PixelRect();
        const int x0 = int(r.x), y0 = int(r.y), w = int(r.width), h = int(r.height);
        ASSERT_EQ(w, picture.width);
        ASSERT_EQ(h, picture.height);
        // The block is the picture widened by the gutter on all four sides. Checking these instead
        // of the bare pictures proves that no gutter is shared or overwritten by a neighbour.
        blocks.push_back({0, x0 - g, y0 - g, w + 2 * g, h + 2 * g});
        // The picture itself, and around it each gutter pixel repeats the nearest edge pixel.
        for (int y = -g; y < h + g; ++y)
            for (int x = -g; x < w + g; ++x) {
                // Clamping finds the nearest edge pixel: in a picture 37 wide, x = -1 reads column
                // 0 and x = 37 reads column 36, and corners clamp both ways. Without such copies,
                // filtering at the sprite's edge would blend in whatever lies beside it on the
                // page.
                const int sx = std::clamp(x, 0, w - 1), sy = std::clamp(y, 0, h - 1);
                ASSERT_TRUE(SamePixel(page.Pixels(), x0 + x, y0 + y, picture, sx, sy)) << x << "," << y;
            }
        const Vec4 uv = sprite.Uv();
        // The coordinates span the picture without its gutter, as a share of the page: x is the
        // left edge and w the far vertical edge.
        EXPECT_FLOAT_EQ(uv.x, r.x / float(page.Width()));
        EXPECT_FLOAT_EQ(uv.w, (r.y + r.height) / float(page.Height()));
    }
    for (size_t a = 0; a < blocks.size(); ++a)
        for (size_t b = a + 1; b < blocks.size(); ++b)
            EXPECT_FALSE(Overlap(blocks[a], blocks[b])) << a << " " << b;
}

TEST(SpriteAtlas, GrowsByPagesAndLeavesHugePicturesAlone) {
    SpriteAtlas atlas;
    const int side = SpriteAtlas::kLargestPackedPixels;
    // Four such blocks, gutters and all, fill a page; the fifth opens another.
    auto first = atlas.Add(Numbered(side, side, 1), {}, 1.0f);
    // Copied by value before more sprites are added, so that it can show whether the first one
    // moved.
    const Rect firstRect = first->PixelRect();
    std::vector<std::unique_ptr<Sprite>> more;
    more.reserve(4);
    for (int i = 0; i < 4; ++i) more.push_back(atlas.Add(Numbered(side, side, uint8_t(2 + i)), {}, 1.0f));
    EXPECT_EQ(atlas.Pages().size(), 2u);
    EXPECT_EQ(first->PixelRect(), firstRect) << "placed sprites never move";
    // With the first sprite, more[0] to more[2] make up the four on the first page; more[3] is the
    // fifth and must be on the second.
    EXPECT_EQ(&more[2]->SourceTexture(), &first->SourceTexture());
    EXPECT_NE(&more[3]->SourceTexture(), &first->SourceTexture());

    // One side over the limit is enough, even though the picture is only 10 pixels high. Its
    // rectangle starts at 0, 0 with no gutter, and its texture is not counted among the pages.
    auto huge = atlas.Add(Numbered(side + 1, 10, 9), {}, 1.0f);
    EXPECT_EQ(huge->SourceTexture().Width(), side + 1) << "a texture of its own";
    EXPECT_EQ(huge->PixelRect(), (Rect{0, 0, float(side + 1), 10}));
    EXPECT_EQ(atlas.Pages().size(), 2u);
}

}  // namespace
}  // namespace engine
