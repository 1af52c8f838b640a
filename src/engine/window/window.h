#pragma once
/// The desktop window: an SDL window sized for the portrait screen, its events, and where the
/// logical screen lies in it.
///
/// - Opened at the size asked for, or the largest 9:16 size that fits the desktop. An asked size
///   that would not fit the desktop's work area is scaled down to fit, keeping its shape, with
///   a warning that says so. Resizable;
///   the logical screen is letterboxed into whatever shape it is given (`ScreenMapping`).
/// - High-density aware: the viewport is in drawable pixels, pointers in window units.
/// - Events go to the world: the left mouse button (pointer 0) and each finger (pointers 1 and
///   up) as pointers, the wheel in notches (fractions on smooth wheels), keys by lower-case
///   name and typed text (UTF-8) into `Input`; focus as
///   `World::SetFocused`; minimised or hidden as `World::SetPaused`; closing as `World::Quit`.
/// - Pointers in the letterbox bars are handled as `WindowPointers` says: a tap in a bar
///   presses nothing, a drag from a bar steers as one on the screen does.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/window/letterbox.h"
#include "engine/window/window_pointers.h"

struct SDL_Window;
union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

class World;
class Input;

struct WindowOptions {
    std::string title;
    /// In window units; fitted to the desktop when empty or too large for it.
    std::optional<PixelSize> size;
    /// Made for an OpenGL context.
    bool opengl = true;
    /// Runs once the video system has started and the window's size is settled, just before
    /// the window is made: where an OpenGL context's attributes are set. `size` is in window
    /// units, which are the drawable's pixels but on high-density screens.
    std::function<void(PixelSize size)> beforeCreate;
};

class Window {
public:
    /// Null with one line saying why when there is no display or the window cannot be made. A
    /// driver that shows nothing (offscreen) is taken only when SDL_VIDEODRIVER names it.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    const ScreenMapping& Mapping() const { return mapping_; }

    /// Reads every pending event and hands it to `world`.
    void PollEvents(World& world);
    /// Sleeps until an event arrives or `seconds` pass.
    void WaitForEvents(double seconds);

    /// Neither minimised nor hidden: worth drawing.
    bool Visible() const { return !minimised_ && !hidden_; }
    bool Focused() const { return focused_; }

    /// Lets the screen saver and display sleep run, or holds them off.
    void SetScreenSaverAllowed(bool allowed);
    bool ScreenSaverAllowed() const;

private:
    explicit Window(SDL_Window* window);

    void Dispatch(const SDL_Event& event, World& world, Input& input);
    void HandleWindowEvent(const SDL_WindowEvent& event, World& world, Input& input);
    int FingerPointer(int64_t fingerId, bool create);
    void ReleaseAll(Input& input);
    void UpdateMapping();

    SDL_Window* window_ = nullptr;
    ScreenMapping mapping_;
    bool minimised_ = false;
    bool hidden_ = false;
    bool focused_ = true;

    // What this window has pressed and not yet let go, so that losing focus releases what the
    // player let go elsewhere.
    WindowPointers pointers_;
    std::vector<std::string> keysDown_;
    // Fingers by SDL's id; their pointer is 1 + the index here.
    std::vector<int64_t> fingers_;
};

}  // namespace engine
