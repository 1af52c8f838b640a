#pragma once
/// The screen as the game sees it: always portrait, 1080 x 1920 pixels, whatever the window.
///
/// Positions on it are in these logical pixels, origin at the bottom left, y up. The window
/// maps its own pixels onto this rectangle, so layout, hit tests, drag distances and every
/// "is it on screen" rule come out the same with or without a window, at any window size.
#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;

class Screen final : public Service {
public:
    int Width() const { return kScreenWidth; }
    int Height() const { return kScreenHeight; }
    Vec2 Size() const { return {static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)}; }
    /// The whole screen, in logical pixels.
    Rect Bounds() const {
        return {0, 0, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)};
    }
    /// The part that no notch or rounded corner covers; the whole screen on the desktop.
    Rect SafeArea() const { return Bounds(); }
};

}  // namespace engine
