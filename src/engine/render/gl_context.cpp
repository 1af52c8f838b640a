/*
 * Makes OpenGL ES 3 contexts through SDL, either for a caller's window or for a hidden window of
 * its own. Both factories create the context, wrap it in a `GlContext` and then check the version
 * the driver really gave; on failure they return null and put the reason in `error`. `ownsWindow_`
 * tells the two kinds apart afterwards: it decides whether the destructor destroys the window,
 * whether `Swap` shows anything and what `DrawableSize` reports.
 */
#include "engine/render/gl_context.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

// In epoxy's form, ten times the major version plus the minor: 30 is 3.0.
constexpr int kLeastGlesVersion = 30;

// A variable that is set but empty counts as not set.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Starts SDL's video; with no display at all, on the offscreen driver, which draws through
// EGL without a window system. Without a display to ask, the drivers that need one are not
// tried, so they print nothing.
bool StartVideo(bool allowOffscreen, std::string& error) {
    const bool offscreenFirst =
        allowOffscreen && !IsSet("SDL_VIDEODRIVER") && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
    if (offscreenFirst) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Kept now, because a second attempt would replace SDL's error text, and the first failure is
    // the one reported.
    const std::string first = SDL_GetError();
    if (offscreenFirst) SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    // Reached when a display variable is set but video did not start on it. A driver named in
    // SDL_VIDEODRIVER is the user's choice, so nothing else is tried in its place.
    if (allowOffscreen && !offscreenFirst && !IsSet("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    }
    error = "No display for OpenGL ES 3: " + first;
    return false;
}

// The context must be ES 3 or later; SDL may hand back something older.
bool CheckVersion(std::string& error) {
    // Both epoxy calls ask the current context; `SDL_GL_CreateContext` has just made the new one
    // current.
    const int version = epoxy_gl_version();
    if (!epoxy_is_desktop_gl() && version >= kLeastGlesVersion) return true;
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    error = std::string("OpenGL ES 3 is not available (the driver offers ") + (text ? text : "nothing") + ")";
    return false;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The checker counts these calls per thread, so objects may nest, but each must be destroyed on
// the thread that made it.
GlContext::DriverAllocations::DriverAllocations() { __lsan_disable(); }
GlContext::DriverAllocations::~DriverAllocations() { __lsan_enable(); }
#else
GlContext::DriverAllocations::DriverAllocations() = default;
GlContext::DriverAllocations::~DriverAllocations() = default;
#endif

// SDL reads these when it creates the window and the context; setting them later does not change a
// window that exists.
void GlContext::SetWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<GlContext> GlContext::ForWindow(SDL_Window* window, std::string& error) {
    if (!window) {
        error = "No window for OpenGL ES 3";
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("OpenGL ES 3 is not available: ") + SDL_GetError();
        return nullptr;
    }
    // Wrapped before the version check, so that a refused context is deleted by the destructor.
    // The window stays the caller's, as `ownsWindow_` is left false.
    std::unique_ptr<GlContext> result(new GlContext());
    result->window_ = window;
    result->context_ = context;
    if (!CheckVersion(error)) return nullptr;
    return result;
}

std::unique_ptr<GlContext> GlContext::Offscreen(std::string& error, int width, int height) {
    if (!StartVideo(true, error)) return nullptr;
    SetWindowAttributes();
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        error = std::string("No display for OpenGL ES 3: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlContext> result(new GlContext());
    // The window is handed over before the context is made, so each failure below destroys it too.
    result->window_ = window;
    result->ownsWindow_ = true;
    result->context_ = SDL_GL_CreateContext(window);
    if (!result->context_) {
        error = std::string("OpenGL ES 3 is not available: ") + SDL_GetError();
        return nullptr;
    }
    if (!CheckVersion(error)) return nullptr;
    return result;
}

GlContext::~GlContext() {
    // The context goes before the window it was made for; it is null when `Offscreen` failed to
    // create one.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    // SDL's video stays started: stopping it unloads the GL driver, which leaves what it
    // allocated behind, and a later context in this process would load it all again.
    if (ownsWindow_) SDL_DestroyWindow(window_);
}

void GlContext::MakeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void GlContext::Finish() { glFinish(); }

void GlContext::Swap() {
    if (!ownsWindow_) SDL_GL_SwapWindow(window_);
}

// The interval belongs to the current context, so this one must be current when it is called.
bool GlContext::SetVsync(bool on) { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

void GlContext::DrawableSize(int& width, int& height) const {
    if (ownsWindow_) {
        width = height = 0;
        return;
    }
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

}  // namespace engine
