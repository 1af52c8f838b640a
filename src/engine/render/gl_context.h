#pragma once
/// An OpenGL ES 3 context, with or without a window.
///
/// The renderer draws into whatever context is current. The window makes one for its SDL
/// window; tools and tests that only draw into textures (previews, screenshots) make one
/// without a window. Either fails with one clear line when there is no display or no
/// OpenGL ES 3.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class GlContext {
public:
    /// While one lives, what is allocated is kept out of the leak checker's report: the GL
    /// driver keeps memory of its start-up and of the shaders it compiles for the life of the
    /// process, where the checker cannot see it. Nothing in builds without the checker.
    class DriverAllocations {
    public:
        DriverAllocations();
        // NOLINTNEXTLINE(performance-trivially-destructible): not trivial under the leak checker
        ~DriverAllocations();
        DriverAllocations(const DriverAllocations&) = delete;
        DriverAllocations& operator=(const DriverAllocations&) = delete;
    };

    /// A context for a window made with SDL_WINDOW_OPENGL, after `SetWindowAttributes`.
    static std::unique_ptr<GlContext> ForWindow(SDL_Window* window, std::string& error);
    /// A context with no window on screen; it draws only into textures, and into its own
    /// hidden buffer (framebuffer 0) of `width` x `height`.
    static std::unique_ptr<GlContext> Offscreen(std::string& error, int width = 16, int height = 16);
    /// Asks SDL for OpenGL ES 3 with depth and stencil; call before creating an OpenGL window.
    static void SetWindowAttributes();

    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    void MakeCurrent();
    /// Waits until everything asked of the GPU is drawn (for timing).
    void Finish();
    /// Shows the window's back buffer; nothing without a window.
    void Swap();
    /// Waits for the display's refresh in `Swap`; false when the driver refuses.
    bool SetVsync(bool on);
    /// The size of the drawable area in pixels (larger than the window's size on high-density
    /// screens); the offscreen context reports 0 x 0.
    void DrawableSize(int& width, int& height) const;

private:
    GlContext() = default;
    SDL_Window* window_ = nullptr;
    // Offscreen: a hidden window that the context belongs to.
    bool ownsWindow_ = false;
    void* context_ = nullptr;
};

}  // namespace engine
