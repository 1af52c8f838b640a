#include "engine/gfx/sprite_atlas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/gfx/shelf_packer.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

struct Block {
    int page, x, y, width, height;
};

bool Overlap(const Block& a, const Block& b) {
    return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

TEST(ShelfPacker, BlocksStayInsideTheirPagesAndNeverOverlap) {
    constexpr int kPage = 256, kReserved = 5;
    ShelfPacker packer(kPage, kPage, kReserved);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 90);
    std::vector<Block> placed;
    for (int i = 0; i < 400; ++i) {
        const int width = side(random);
        const int height = side(random);
        const int pagesBefore = packer.PageCount();
        const auto place = packer.Add(width, height);
        ASSERT_TRUE(place) << i;
        EXPECT_LE(place->page, pagesBefore) << "a new page comes after the others";
        EXPECT_GE(place->x, 0);
        EXPECT_GE(place->y, kReserved) << "the reserved rows stay free";
        EXPECT_LE(place->x + width, kPage);
        EXPECT_LE(place->y + height, kPage);
        placed.push_back({place->page, place->x, place->y, width, height});
    }
    EXPECT_GT(packer.PageCount(), 1) << "the case fills more than a page";
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b)
            ASSERT_FALSE(Overlap(placed[a], placed[b])) << a << " " << b;
}

TEST(ShelfPacker, RefusesWhatNoPageCanHold) {
    ShelfPacker packer(64, 64, 4);
    EXPECT_FALSE(packer.Add(65, 10));
    EXPECT_FALSE(packer.Add(10, 61)) << "taller than the page below its reserved rows";
    EXPECT_FALSE(packer.Add(0, 10));
    EXPECT_TRUE(packer.Add(64, 60));
    EXPECT_EQ(packer.PageCount(), 1);
}

// A w x h picture whose every pixel is distinct, so that a copy from the wrong place shows.
Image Numbered(int width, int height, uint8_t tag) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = tag;
            p[3] = 255;
        }
    return image;
}

bool SamePixel(const Image& a, int ax, int ay, const Image& b, int bx, int by) {
    return std::memcmp(a.At(ax, ay), b.At(bx, by), 4) == 0;
}

TEST(SpriteAtlas, SpritesShareAPageWithGuttersOfTheirEdgePixels) {
    SpriteAtlas atlas;
    const struct {
        int width, height;
    } sizes[] = {{100, 50}, {37, 120}, {1, 1}, {300, 8}, {64, 64}, {90, 51}};
    std::vector<Image> pictures;
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (const auto& size : sizes) {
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
        blocks.push_back({0, x0 - g, y0 - g, w + 2 * g, h + 2 * g});
        // The picture itself, and around it each gutter pixel repeats the nearest edge pixel.
        for (int y = -g; y < h + g; ++y)
            for (int x = -g; x < w + g; ++x) {
                const int sx = std::clamp(x, 0, w - 1), sy = std::clamp(y, 0, h - 1);
                ASSERT_TRUE(SamePixel(page.Pixels(), x0 + x, y0 + y, picture, sx, sy)) << x << "," << y;
            }
        const Vec4 uv = sprite.Uv();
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
    const Rect firstRect = first->PixelRect();
    std::vector<std::unique_ptr<Sprite>> more;
    more.reserve(4);
    for (int i = 0; i < 4; ++i) more.push_back(atlas.Add(Numbered(side, side, uint8_t(2 + i)), {}, 1.0f));
    EXPECT_EQ(atlas.Pages().size(), 2u);
    EXPECT_EQ(first->PixelRect(), firstRect) << "placed sprites never move";
    EXPECT_EQ(&more[2]->SourceTexture(), &first->SourceTexture());
    EXPECT_NE(&more[3]->SourceTexture(), &first->SourceTexture());

    auto huge = atlas.Add(Numbered(side + 1, 10, 9), {}, 1.0f);
    EXPECT_EQ(huge->SourceTexture().Width(), side + 1) << "a texture of its own";
    EXPECT_EQ(huge->PixelRect(), (Rect{0, 0, float(side + 1), 10}));
    EXPECT_EQ(atlas.Pages().size(), 2u);
}

}  // namespace
}  // namespace engine
