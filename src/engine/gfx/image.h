#pragma once
/// Pixels in memory: what textures, sprites, glyph pages and screenshots are made of.
///
/// Pixels are RGBA8 with *premultiplied* alpha, rows from the top. Everything the renderer
/// draws blends as premultiplied, so one blend state serves images, text and effects, and a
/// colour with alpha 0 adds light.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    /// width * height * 4 bytes, premultiplied RGBA, top row first.
    std::vector<uint8_t> pixels;

    Image() = default;
    Image(int width_, int height_)
        : width(width_), height(height_), pixels(size_t(width_) * height_ * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
    /// The pixel as a colour with straight alpha.
    Color ColorAt(int x, int y) const;
    void Fill(Color straight);
    /// Copies `source` with its top-left corner at (x, y), clipped to this image.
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
