#pragma once
/// Where the portrait logical screen lies in a window of any shape, and how points of the
/// window map onto it.
///
/// The logical screen (1080 x 1920, see `Screen`) keeps its shape: it fills the largest 9:16
/// rectangle that fits the window's drawable area, centred, and the rest is letterbox bars.
/// Window points are SDL's: origin top left, y down, in window units (which differ from
/// drawable pixels on high-density screens). Logical points have their origin bottom left, y up.
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// "540x960" (also "540X960") as a size; nothing for anything else, or for a side outside
/// 1..16384.
std::optional<PixelSize> ParseWindowSize(std::string_view text);

/// The largest 9:16 window that fits a desktop's usable area, leaving a margin round it for
/// the window's frame and the panels. Never below a small usable minimum.
PixelSize FitPortraitWindow(PixelSize usable);

/// The size asked for when it fits a desktop's usable area; else scaled down, keeping its
/// shape, to fit that area with the margin that `FitPortraitWindow` leaves.
PixelSize FitAskedWindow(PixelSize asked, PixelSize usable);

/// The letterboxed viewport of a drawable area, in whole pixels, origin bottom left.
Rect LetterboxViewport(PixelSize drawable);

/// Drawable pixels per logical pixel in that viewport.
float LetterboxScale(PixelSize drawable);

/// Maps window points onto the logical screen for one window and drawable size.
class ScreenMapping {
public:
    ScreenMapping() = default;
    ScreenMapping(PixelSize window, PixelSize drawable);

    /// The viewport in drawable pixels, origin bottom left.
    const Rect& Viewport() const { return viewport_; }
    PixelSize Window() const { return window_; }
    PixelSize Drawable() const { return drawable_; }

    /// The logical point under a window point, clamped onto the screen when it lies in a bar.
    Vec2 ToLogical(Vec2 windowPoint) const;
    /// The same point unclamped: past the screen's edge for a point in a bar.
    Vec2 ToUnclamped(Vec2 windowPoint) const;
    /// Whether the window point lies on the screen rather than in a bar (edges count).
    bool OnScreen(Vec2 windowPoint) const;

private:
    PixelSize window_;
    PixelSize drawable_;
    Rect viewport_;
};

}  // namespace engine
