#include "engine/ui/text/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/gfx/shelf_packer.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

// FreeType's 26.6 fixed point.
constexpr float kFixedOne = 64.0f;
// Empty pixels around each glyph, so that filtering never reads a neighbour.
constexpr int kGlyphPadding = 1;
// The solid block in each page's corner, and the margin inside it that filtering may read.
constexpr int kSolidBlockSize = 4;
constexpr float kSolidBlockInset = 1.5f;
constexpr int kSmallestBucket = 8;
constexpr int kLargestBucket = 512;
// Sizes step by 2^(1/6), about 12%: a glyph is at most that much smaller than drawn.
constexpr float kBucketStep = 1.122462f;
// Quarter pixels, for the keys of emboldening and outline widths.
constexpr float kKeySteps = 4.0f;
constexpr int kLargestKeyedWidth = 255;

struct Face {
    FT_Face face = nullptr;
    FaceMetrics metrics;
    float unitsPerEm = 1;
    bool kerning = false;
    int currentPixels = 0;
};

// The texture holds what was handed to it; glyphs drawn since wait as blocks of their own, so
// that only they are copied (and, once the renderer holds the page, uploaded).
struct Page {
    std::unique_ptr<Texture> texture;
    std::vector<Texture::Region> drawn;
};

uint64_t GlyphKey(int face, uint32_t glyph, int bucket, int embolden, int outline) {
    return (uint64_t(face) << 56) | (uint64_t(glyph & 0xFFFFFF) << 32) | (uint64_t(bucket & 0x3FF) << 16) |
           (uint64_t(embolden & 0xFF) << 8) | uint64_t(outline & 0xFF);
}

int KeyedWidth(float pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels * kKeySteps)), 0, kLargestKeyedWidth);
}

// A rendered coverage bitmap with its place relative to the pen (top is y up from the baseline).
struct Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<uint8_t> pixels;
};

// Draws a copy of the glyph; the glyph itself stays an outline.
Coverage Render(FT_Glyph shape) {
    Coverage out;
    FT_Glyph glyph = shape;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 0) != 0) return out;
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    out.left = bitmap->left;
    out.top = bitmap->top;
    out.width = static_cast<int>(bitmap->bitmap.width);
    out.rows = static_cast<int>(bitmap->bitmap.rows);
    out.pixels.resize(size_t(out.width) * out.rows);
    const int pitch = bitmap->bitmap.pitch;
    for (int y = 0; y < out.rows; ++y) {
        const uint8_t* row = pitch >= 0 ? bitmap->bitmap.buffer + size_t(y) * pitch
                                        : bitmap->bitmap.buffer + size_t(out.rows - 1 - y) * -pitch;
        std::copy(row, row + out.width, out.pixels.begin() + size_t(y) * out.width);
    }
    FT_Done_Glyph(glyph);
    return out;
}

}  // namespace

struct GlyphAtlas::Impl {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<Face> faces;
    std::vector<std::unique_ptr<Page>> pages;
    std::unordered_map<uint64_t, float> advances;
    int pageSize = 1024;
    // Below the solid block of each page.
    ShelfPacker packer{pageSize, pageSize, kSolidBlockSize + kGlyphPadding};

    ~Impl() {
        for (auto& face : faces) FT_Done_Face(face.face);
        if (stroker) FT_Stroker_Done(stroker);
        if (library) FT_Done_FreeType(library);
    }

    Page& NewPage() {
        auto page = std::make_unique<Page>();
        Image pixels(pageSize, pageSize, PixelFormat::Rg8);
        for (int y = 0; y < kSolidBlockSize; ++y)
            for (int x = 0; x < kSolidBlockSize; ++x) {
                uint8_t* p = pixels.At(x, y);
                p[0] = p[1] = 255;
            }
        page->texture = std::make_unique<Texture>(std::move(pixels));
        // Only the renderer reads the pages once they are drawn.
        page->texture->keepPixels = false;
        pages.push_back(std::move(page));
        return *pages.back();
    }

    // Finds room for a w x h block, on a new page when the others are full. Gives the page and
    // the block's top-left corner; null when the block is larger than a page.
    Page* Place(int w, int h, int& x, int& y) {
        const auto place = packer.Add(w, h);
        if (!place) return nullptr;
        if (place->page == int(pages.size())) NewPage();
        x = place->x;
        y = place->y;
        return pages[size_t(place->page)].get();
    }
};

GlyphAtlas::GlyphAtlas(int pageSize) : impl_(std::make_unique<Impl>()) {
    impl_->pageSize = pageSize;
    impl_->packer = ShelfPacker(pageSize, pageSize, kSolidBlockSize + kGlyphPadding);
    if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("the font library does not start");
    if (FT_Stroker_New(impl_->library, &impl_->stroker) != 0)
        throw std::runtime_error("the font library has no stroker");
}

GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::OpenFace(const std::filesystem::path& file, int faceIndex, std::string& error) {
    Face face;
    if (FT_New_Face(impl_->library, file.c_str(), faceIndex, &face.face) != 0) {
        error = "not a font file, or no face " + std::to_string(faceIndex) + " in it";
        return -1;
    }
    if (!FT_IS_SCALABLE(face.face)) {
        FT_Done_Face(face.face);
        error = "not an outline font";
        return -1;
    }
    face.unitsPerEm = face.face->units_per_EM;
    face.metrics.ascender = face.face->ascender / face.unitsPerEm;
    face.metrics.descender = -face.face->descender / face.unitsPerEm;
    face.metrics.lineHeight = face.face->height / face.unitsPerEm;
    face.kerning = FT_HAS_KERNING(face.face);
    impl_->faces.push_back(face);
    return static_cast<int>(impl_->faces.size() - 1);
}

const FaceMetrics& GlyphAtlas::Metrics(int face) const { return impl_->faces.at(face).metrics; }

uint32_t GlyphAtlas::GlyphIndex(int face, char32_t character) {
    return FT_Get_Char_Index(impl_->faces.at(face).face, character);
}

float GlyphAtlas::Advance(int face, uint32_t glyph) {
    const uint64_t key = (uint64_t(face) << 32) | glyph;
    auto it = impl_->advances.find(key);
    if (it != impl_->advances.end()) return it->second;
    Face& f = impl_->faces.at(face);
    float advance = 0;
    if (FT_Load_Glyph(f.face, glyph, FT_LOAD_NO_SCALE) == 0)
        advance = f.face->glyph->advance.x / f.unitsPerEm;
    impl_->advances.emplace(key, advance);
    return advance;
}

float GlyphAtlas::Kerning(int face, uint32_t left, uint32_t right) {
    Face& f = impl_->faces.at(face);
    if (!f.kerning || left == 0 || right == 0) return 0;
    FT_Vector kern{};
    if (FT_Get_Kerning(f.face, left, right, FT_KERNING_UNSCALED, &kern) != 0) return 0;
    return kern.x / f.unitsPerEm;
}

int GlyphAtlas::SizeBucket(float pixels) {
    static const std::vector<int> buckets = [] {
        std::vector<int> out;
        for (float bucket = kSmallestBucket; bucket < kLargestBucket;
             bucket = std::round(bucket * kBucketStep))
            out.push_back(static_cast<int>(bucket));
        out.push_back(kLargestBucket);
        return out;
    }();
    auto it = std::lower_bound(buckets.begin(), buckets.end(), pixels - 0.01f,
                               [](int bucket, float wanted) { return static_cast<float>(bucket) < wanted; });
    return it == buckets.end() ? kLargestBucket : *it;
}

Vec4 GlyphAtlas::SolidUv() const {
    const float size = static_cast<float>(impl_->pageSize);
    return {kSolidBlockInset / size, kSolidBlockInset / size, (kSolidBlockSize - kSolidBlockInset) / size,
            (kSolidBlockSize - kSolidBlockInset) / size};
}

const GlyphImage& GlyphAtlas::Glyph(int face, uint32_t glyph, int bucket, float embolden, float outline) {
    const int emboldenKey = KeyedWidth(embolden);
    const int outlineKey = KeyedWidth(outline);
    const uint64_t key = GlyphKey(face, glyph, bucket, emboldenKey, outlineKey);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;

    GlyphImage& image = glyphs_[key];
    Face& f = impl_->faces.at(face);
    if (f.currentPixels != bucket) {
        FT_Set_Pixel_Sizes(f.face, 0, static_cast<FT_UInt>(bucket));
        f.currentPixels = bucket;
    }
    // Unhinted: glyphs are drawn at one size and shown at many.
    if (FT_Load_Glyph(f.face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return image;
    FT_GlyphSlot slot = f.face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return image;
    if (emboldenKey > 0) {
        const FT_Pos strength = static_cast<FT_Pos>(emboldenKey / kKeySteps * kFixedOne);
        FT_Outline_Embolden(&slot->outline, strength);
        // It grows both ways; the layout adds the strength to the advance, so keep the left side.
        FT_Outline_Translate(&slot->outline, strength / 2, 0);
    }
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(slot, &shape) != 0) return image;
    Coverage fill = Render(shape);
    Coverage stroke;
    if (outlineKey > 0) {
        FT_Stroker_Set(impl_->stroker, static_cast<FT_Fixed>(outlineKey / kKeySteps * kFixedOne),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph stroked = nullptr;
        if (FT_Glyph_Copy(shape, &stroked) == 0) {
            if (FT_Glyph_Stroke(&stroked, impl_->stroker, 1) == 0) stroke = Render(stroked);
            FT_Done_Glyph(stroked);
        }
    }
    FT_Done_Glyph(shape);
    if (fill.width == 0 && stroke.width == 0) return image;

    // The union of both bitmaps, in pixels relative to the pen, y up.
    int left = fill.left, top = fill.top, right = fill.left + fill.width, bottom = fill.top - fill.rows;
    if (stroke.width > 0) {
        if (fill.width == 0) left = stroke.left, top = stroke.top, right = left, bottom = top;
        left = std::min(left, stroke.left);
        top = std::max(top, stroke.top);
        right = std::max(right, stroke.left + stroke.width);
        bottom = std::min(bottom, stroke.top - stroke.rows);
    }
    const int width = right - left + 2 * kGlyphPadding;
    const int height = top - bottom + 2 * kGlyphPadding;
    int x = 0, y = 0;
    Page* placed = impl_->Place(width, height, x, y);
    // Only a huge outline makes a glyph outgrow a page; it is left undrawn.
    if (!placed) return image;
    Page& page = *placed;
    // The packer gives each glyph its own block, so the block starts clear as the page is there.
    Texture::Region block{x, y, Image(width, height, PixelFormat::Rg8)};
    auto blit = [&](const Coverage& coverage, int channel) {
        const int offsetX = kGlyphPadding + coverage.left - left;
        const int offsetY = kGlyphPadding + top - coverage.top;
        for (int row = 0; row < coverage.rows; ++row)
            for (int column = 0; column < coverage.width; ++column) {
                uint8_t* p = block.pixels.At(offsetX + column, offsetY + row);
                const uint8_t value = coverage.pixels[size_t(row) * coverage.width + column];
                p[channel] = std::max(p[channel], value);
            }
    };
    blit(fill, 0);
    if (stroke.width > 0) {
        // The stroke is a ring around the edge; the outline also lies under the fill.
        blit(stroke, 1);
        blit(fill, 1);
    }
    page.drawn.push_back(std::move(block));

    const float size = static_cast<float>(impl_->pageSize);
    image.left = static_cast<float>(left - kGlyphPadding);
    image.bottom = static_cast<float>(bottom - kGlyphPadding);
    image.width = static_cast<float>(width);
    image.height = static_cast<float>(height);
    image.uv = {x / size, y / size, (x + width) / size, (y + height) / size};
    image.page = page.texture.get();
    return image;
}

void GlyphAtlas::Flush() {
    for (auto& page : impl_->pages) {
        for (const Texture::Region& block : page->drawn)
            page->texture->CopyPixels(block.pixels, block.x, block.y);
        page->drawn.clear();
    }
}

int GlyphAtlas::PageCount() const { return static_cast<int>(impl_->pages.size()); }

}  // namespace engine
