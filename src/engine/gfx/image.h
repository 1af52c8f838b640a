#pragma once
/// Pixels in memory: what textures, sprites, glyph pages and screenshots are made of.
///
/// Pixels are RGBA8 with *premultiplied* alpha, rows from the top. Everything the renderer
/// draws blends as premultiplied, so one blend state serves images, text and effects, and a
/// colour with alpha 0 adds light. Pixels that only ever hold two values (the glyph pages'
/// coverages) may be RG8 instead, two bytes a pixel; sampled, such a texture reads 0 in blue
/// and 1 in alpha.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PixelFormat : uint8_t { Rgba8, Rg8 };

constexpr int BytesPerPixel(PixelFormat format) { return format == PixelFormat::Rg8 ? 2 : 4; }

struct Image {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba8;
    /// width * height * `BytesPerPixel(format)` bytes, top row first.
    std::vector<uint8_t> pixels;

    Image() = default;
    Image(int width_, int height_, PixelFormat format_ = PixelFormat::Rgba8)
        : width(width_),
          height(height_),
          format(format_),
          pixels(size_t(width_) * height_ * size_t(BytesPerPixel(format_)), 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    int PixelBytes() const { return BytesPerPixel(format); }
    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * width + x) * size_t(PixelBytes())]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * size_t(PixelBytes())]; }
    /// The pixel as a colour with straight alpha (an RG8 pixel: blue 0, alpha 1).
    Color ColorAt(int x, int y) const;
    /// Every pixel `straight`, premultiplied; an RG8 image takes its red and green.
    void Fill(Color straight);
    /// Copies `source`, of the same format, with its top-left corner at (x, y), clipped to
    /// this image.
    void Blit(const Image& source, int x, int y);
};

/// Packs a straight-alpha colour as premultiplied RGBA8, in memory order r, g, b, a.
uint32_t PackPremultiplied(Color c);

/// Reads a PNG or SVG file. An SVG is drawn at `scale` times its own size (its width and
/// height, or its view box). False with the reason on failure.
bool LoadImageFile(const std::filesystem::path& file, float scale, Image& out, std::string& error);
/// Decodes the bytes of a PNG or SVG file, as `LoadImageFile` does.
bool DecodeImage(const std::string& bytes, float scale, Image& out, std::string& error);
/// Draws SVG text at `scale` times its own size.
bool RasterizeSvg(const std::string& svg, float scale, Image& out, std::string& error);
/// Writes a PNG (straight alpha, as viewers expect). False with the reason on failure.
bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace engine
