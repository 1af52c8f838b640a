// Draws the desktop icon's SVG as a square PNG of a given size, with the engine's own SVG
// rasteriser, so that the icon shows what the game's art would:
//   render_icon ICON.svg SIZE OUT.png
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/gfx/image.h"

namespace {

constexpr int kLargestSize = 1024;

bool ParseSize(std::string_view text, int& size) {
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), size);
    return fault == std::errc() && end == text.data() + text.size() && size > 0 && size <= kLargestSize;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "render_icon: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: render_icon ICON.svg SIZE OUT.png");
    const std::filesystem::path svg = argv[1];
    int size = 0;
    if (!ParseSize(argv[2], size)) return Fail(std::string("\"") + argv[2] + "\" is not a size in pixels");
    const std::filesystem::path out = argv[3];

    // Measured at its own size first: the icon is square, and its size sets the scale.
    engine::Image own;
    std::string error;
    if (!engine::LoadImageFile(svg, 1.0f, own, error)) return Fail(svg.string() + ": " + error);
    if (own.width != own.height) return Fail(svg.string() + ": is not square");
    engine::Image picture;
    if (!engine::LoadImageFile(svg, float(size) / float(own.width), picture, error)) {
        return Fail(svg.string() + ": " + error);
    }
    if (picture.width != size || picture.height != size) {
        return Fail(svg.string() + ": drew " + std::to_string(picture.width) + "x" +
                    std::to_string(picture.height) + ", not " + std::to_string(size) + "x" +
                    std::to_string(size));
    }
    std::error_code ignored;
    std::filesystem::create_directories(out.parent_path(), ignored);
    if (!engine::SavePng(picture, out, error)) return Fail(out.string() + ": " + error);
    return 0;
}
