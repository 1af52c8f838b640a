#include "engine/window/letterbox.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/platform/screen.h"

namespace engine {

namespace {

constexpr int kLargestWindowSide = 16384;
// Room left round a fitted window, as a share of each side of the usable area: the title bar
// and the frame take some of it.
constexpr float kFitMarginShare = 0.08f;
constexpr int kSmallestFittedHeight = 640;

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    if (value < 1 || value > kLargestWindowSide) return std::nullopt;
    return value;
}

// A side of the usable area less the margin round a window.
int LessMargin(int side) { return side - static_cast<int>(static_cast<float>(side) * kFitMarginShare); }

// The largest 9:16 size within width x height, in whole pixels.
PixelSize LargestPortraitWithin(int width, int height) {
    // Compare in integers so that an exact fit stays exact: width * 16 against height * 9.
    if (static_cast<int64_t>(width) * kScreenHeight >= static_cast<int64_t>(height) * kScreenWidth) {
        return {static_cast<int>(static_cast<int64_t>(height) * kScreenWidth / kScreenHeight), height};
    }
    return {width, static_cast<int>(static_cast<int64_t>(width) * kScreenHeight / kScreenWidth)};
}

}  // namespace

std::optional<PixelSize> ParseWindowSize(std::string_view text) {
    const size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

PixelSize FitPortraitWindow(PixelSize usable) {
    const int height = std::max(LessMargin(usable.height), kSmallestFittedHeight);
    const int width =
        std::max(LessMargin(usable.width), kSmallestFittedHeight * kScreenWidth / kScreenHeight);
    return LargestPortraitWithin(width, height);
}

PixelSize FitAskedWindow(PixelSize asked, PixelSize usable) {
    if (asked.width <= usable.width && asked.height <= usable.height) return asked;
    const int64_t roomWidth = std::max(LessMargin(usable.width), 1);
    const int64_t roomHeight = std::max(LessMargin(usable.height), 1);
    // Whichever side is the tighter fit sets the scale; compared in integers, as above.
    if (roomWidth * asked.height <= roomHeight * asked.width) {
        return {static_cast<int>(roomWidth),
                std::max(1, static_cast<int>(roomWidth * asked.height / asked.width))};
    }
    return {std::max(1, static_cast<int>(roomHeight * asked.width / asked.height)),
            static_cast<int>(roomHeight)};
}

Rect LetterboxViewport(PixelSize drawable) {
    if (drawable.width <= 0 || drawable.height <= 0) return {};
    const PixelSize fitted = LargestPortraitWithin(drawable.width, drawable.height);
    // Bars split evenly; an odd pixel goes to the right and the top.
    const int left = (drawable.width - fitted.width) / 2;
    const int bottom = (drawable.height - fitted.height) / 2;
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(fitted.width),
            static_cast<float>(fitted.height)};
}

float LetterboxScale(PixelSize drawable) { return LetterboxViewport(drawable).height / float(kScreenHeight); }

ScreenMapping::ScreenMapping(PixelSize window, PixelSize drawable)
    : window_(window), drawable_(drawable), viewport_(LetterboxViewport(drawable)) {}

Vec2 ScreenMapping::ToUnclamped(Vec2 windowPoint) const {
    if (window_.width <= 0 || window_.height <= 0 || viewport_.width <= 0) return Vec2::Zero();
    // Window units to drawable pixels, then flip y so that the origin is at the bottom.
    const float pixelX =
        windowPoint.x * static_cast<float>(drawable_.width) / static_cast<float>(window_.width);
    const float pixelY =
        windowPoint.y * static_cast<float>(drawable_.height) / static_cast<float>(window_.height);
    const float fromBottom = static_cast<float>(drawable_.height) - pixelY;
    return {(pixelX - viewport_.x) * static_cast<float>(kScreenWidth) / viewport_.width,
            (fromBottom - viewport_.y) * static_cast<float>(kScreenHeight) / viewport_.height};
}

Vec2 ScreenMapping::ToLogical(Vec2 windowPoint) const {
    const Vec2 logical = ToUnclamped(windowPoint);
    return {std::clamp(logical.x, 0.0f, static_cast<float>(kScreenWidth)),
            std::clamp(logical.y, 0.0f, static_cast<float>(kScreenHeight))};
}

bool ScreenMapping::OnScreen(Vec2 windowPoint) const {
    if (viewport_.width <= 0) return false;
    const Vec2 logical = ToUnclamped(windowPoint);
    return logical.x >= 0 && logical.y >= 0 && logical.x <= static_cast<float>(kScreenWidth) &&
           logical.y <= static_cast<float>(kScreenHeight);
}

}  // namespace engine
