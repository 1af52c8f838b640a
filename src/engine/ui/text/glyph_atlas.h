#pragma once
/// Font faces and the glyph pages they are drawn into.
///
/// Metrics are read unscaled and given as shares of the em, so that a layout at any size, and
/// the many sizes that shrinking to fit tries, costs no drawing. Glyphs are drawn at a few
/// pixel sizes only (`SizeBucket`) and scaled to the size wanted, so that pages stay few.
///
/// A page is an RG8 texture, two bytes a pixel: red holds the fill's coverage, green the
/// outline's (the fill widened by the outline width, so it lies under the fill as well).
/// Glyphs are packed in rows. The top-left corner of every page holds a small solid
/// block, for lines drawn with the text (strike-through).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct FaceMetrics {
    /// Above and below the baseline, and from one baseline to the next, in ems.
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

/// A glyph as drawn into a page.
struct GlyphImage {
    /// Offset of the bitmap's left edge from the pen, and of its bottom edge from the baseline
    /// (y up), and its size, in pixels of the glyph's size bucket.
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;
    /// (u0, v0) top left, (u1, v1) bottom right; unset when the glyph draws nothing (a space).
    Vec4 uv;
    const Texture* page = nullptr;
};

class GlyphAtlas {
public:
    /// Pages are square, this many pixels a side.
    explicit GlyphAtlas(int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Opens a face of a font file; its index, or -1 with the reason in `error`.
    int OpenFace(const std::filesystem::path& file, int faceIndex, std::string& error);
    const FaceMetrics& Metrics(int face) const;

    /// The face's glyph for a character; 0 when it has none.
    uint32_t GlyphIndex(int face, char32_t character);
    /// Advance width, in ems.
    float Advance(int face, uint32_t glyph);
    /// Kerning between two glyphs of a face, in ems (usually negative or 0).
    float Kerning(int face, uint32_t left, uint32_t right);

    /// The pixel size that glyphs wanted at `pixels` are drawn at: the next of a few sizes,
    /// 12% apart, at least as large.
    static int SizeBucket(float pixels);

    /// The glyph drawn at `bucket` pixels, its strokes `embolden` pixels thicker and with an
    /// outline `outline` pixels wide (both rounded to a quarter pixel). Drawn at first use.
    const GlyphImage& Glyph(int face, uint32_t glyph, int bucket, float embolden, float outline);
    /// The solid block of a page, as texture coordinates of its inside.
    Vec4 SolidUv() const;

    /// Hands the pixels drawn since the last call to the pages' textures.
    void Flush();

    int PageCount() const;
    size_t GlyphCount() const { return glyphs_.size(); }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unordered_map<uint64_t, GlyphImage> glyphs_;
};

}  // namespace engine
