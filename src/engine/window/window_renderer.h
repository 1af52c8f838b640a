#pragma once
/// The game's window with its OpenGL ES 3 context and renderer: what the frame loop draws
/// the world with.
///
/// Each frame draws the world letterboxed into the window's drawable area and shows it,
/// waiting for the display's refresh where the driver allows.
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/window/frame_loop.h"
#include "engine/window/window.h"

namespace engine {

class GlContext;

class WindowRenderer final : public FrameDrawer {
public:
    /// Null with one line saying why when there is no display or no OpenGL ES 3.
    static std::unique_ptr<WindowRenderer> Open(WindowOptions options, RenderSettings settings,
                                                std::string& error);
    ~WindowRenderer() override;

    engine::Window& Window() { return *window_; }
    engine::Renderer& Renderer() { return *renderer_; }
    /// The window's drawable pixels per logical pixel, in its letterboxed viewport now.
    float PixelScale() const;
    /// Whether the swap waits for the display's refresh.
    bool Vsync() const { return vsync_; }

    void DrawFrame(World& world) override;
    /// Draws the frame into the back buffer and leaves it unshown: the next frame draws over it.
    void WarmUp(World& world) override;

private:
    WindowRenderer() = default;
    /// The drawable's size and the world's viewport in it; sets the glyphs' raster scale.
    Rect Prepare(World& world, int& width, int& height);

    // Ends in reverse: the renderer, its context, then the window they draw into.
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<engine::Renderer> renderer_;
    bool vsync_ = false;
};

}  // namespace engine
