/*
 * Turns PNG or SVG bytes into premultiplied images, edits and reads their pixels, and writes them
 * out as PNGs. `LoadImageFile` reads the whole file and hands it to `DecodeImage`, which sends SVG
 * text to `RasterizeSvg` and the rest to SDL_image. Both paths end in `FromSurface`, where loaded
 * pixels are premultiplied.
 */
#include "engine/gfx/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The SVG loaders read from a stream but never close it, unlike IMG_Load_RW with freesrc.
struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using StreamPtr = std::unique_ptr<SDL_RWops, StreamCloser>;

uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The pixel as premultiplied RGBA8, as the renderer samples it: an RG8 pixel reads 0 in blue
// and 255 in alpha.
std::array<uint8_t, 4> Rgba8At(const Image& image, int x, int y) {
    const uint8_t* px = image.At(x, y);
    if (image.format == PixelFormat::Rg8) return {px[0], px[1], 0, 255};
    return {px[0], px[1], px[2], px[3]};
}

// Straight RGBA32 surface pixels into a premultiplied image.
bool FromSurface(SDL_Surface* loaded, Image& out, std::string& error) {
    // Conversion makes a new surface, so `loaded` stays the caller's to free; `out` is replaced
    // only once this has succeeded.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out = Image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than width * 4.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* in = row + x * 4;
            uint8_t* px = out.At(x, y);
            const unsigned a = in[3];
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            px[0] = uint8_t((in[0] * a + 127) / 255);
            px[1] = uint8_t((in[1] * a + 127) / 255);
            px[2] = uint8_t((in[2] * a + 127) / 255);
            px[3] = uint8_t(a);
        }
    }
    return true;
}

// The stream reads the string's own bytes without copying them, so the string must outlive it.
SDL_RWops* ReadOnly(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), int(bytes.size())); }

// Looks for a marker in the first 512 bytes only; a file without one there goes to the general
// loader.
bool IsSvg(const std::string& bytes) {
    const auto head = bytes.substr(0, std::min<size_t>(bytes.size(), 512));
    return head.find("<svg") != std::string::npos || head.find("<?xml") != std::string::npos;
}

}  // namespace

Color Image::ColorAt(int x, int y) const {
    const std::array<uint8_t, 4> px = Rgba8At(*this, x, y);
    const float a = px[3] / 255.0f;
    // Alpha 0 leaves nothing to divide by, so a pixel that only adds light reads as clear too.
    if (a <= 0) return Color::Clear();
    return {px[0] / 255.0f / a, px[1] / 255.0f / a, px[2] / 255.0f / a, a};
}

void Image::Fill(Color straight) {
    const uint32_t packed = PackPremultiplied(straight);
    const auto step = size_t(PixelBytes());
    for (size_t i = 0; i + step <= pixels.size(); i += step) std::memcpy(&pixels[i], &packed, step);
}

void Image::Blit(const Image& source, int x, int y) {
    assert(source.format == format);
    for (int row = 0; row < source.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= height) continue;
        // The source columns that land inside: at x = -3, a source 10 wide on an image 5 wide
        // copies columns 3 to 7, starting at column 0.
        const int from = std::max(0, -x);
        const int to = std::min(source.width, width - x);
        if (to <= from) continue;
        std::memcpy(At(x + from, ty), source.At(from, row), size_t(to - from) * size_t(PixelBytes()));
    }
}

uint32_t PackPremultiplied(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    // Colour is clamped after the multiplication, so red 2 at alpha 0.5 packs as 255 beside alpha
    // 128.
    const uint8_t bytes[4] = {ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a)};
    uint32_t packed;
    std::memcpy(&packed, bytes, 4);
    return packed;
}

bool RasterizeSvg(const std::string& svg, float scale, Image& out, std::string& error) {
    // Drawn first at its own size, from which the scaled size is worked out. The temporary
    // `StreamPtr` closes the stream at the end of the statement, after the load.
    SurfacePtr natural(IMG_LoadSVG_RW(StreamPtr(ReadOnly(svg)).get()));
    if (!natural) {
        error = std::string("cannot draw the SVG: ") + IMG_GetError();
        return false;
    }
    if (scale == 1.0f) return FromSurface(natural.get(), out, error);
    // At least one pixel a side: 10 * 0.01 rounds to 0 and becomes 1.
    const int width = std::max(1, int(std::lround(natural->w * scale)));
    const int height = std::max(1, int(std::lround(natural->h * scale)));
    SurfacePtr sized(IMG_LoadSizedSVG_RW(StreamPtr(ReadOnly(svg)).get(), width, height));
    if (!sized) {
        error = std::string("cannot draw the SVG: ") + IMG_GetError();
        return false;
    }
    return FromSurface(sized.get(), out, error);
}

bool LoadImageFile(const std::filesystem::path& file, float scale, Image& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImage(bytes, scale, out, error);
}

bool DecodeImage(const std::string& bytes, float scale, Image& out, std::string& error) {
    if (IsSvg(bytes)) return RasterizeSvg(bytes, scale, out, error);
    // The 1 makes SDL_image close the stream itself, even on failure, so no `StreamPtr` holds it.
    SurfacePtr loaded(IMG_Load_RW(ReadOnly(bytes), 1));
    if (!loaded) {
        error = std::string("cannot read the image: ") + IMG_GetError();
        return false;
    }
    return FromSurface(loaded.get(), out, error);
}

bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    if (image.Empty()) {
        error = "the image is empty";
        return false;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    for (int y = 0; y < image.height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
        for (int x = 0; x < image.width; ++x) {
            const std::array<uint8_t, 4> px = Rgba8At(image, x, y);
            uint8_t* o = row + x * 4;
            const unsigned a = px[3];
            // Undoes the premultiplication, rounded: 100 at alpha 128 gives 199. A colour above
            // its alpha, as in glows, would pass 255 and is capped; at alpha 0 it is written as
            // black.
            for (int c = 0; c < 3; ++c) o[c] = a ? uint8_t(std::min(255u, (px[c] * 255u + a / 2) / a)) : 0;
            o[3] = uint8_t(a);
        }
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        error = std::string("cannot write the PNG: ") + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
