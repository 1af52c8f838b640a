#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr int kMousePointer = 0;
constexpr int kFirstFingerPointer = 1;
// SDL's finger ids are never negative.
constexpr int64_t kNoFinger = -1;

// SDL names keys "Left", "Space", "F1", "A", "Left Shift": the game's names are those in lower
// case. Empty for a key SDL cannot name.
std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

PixelSize DesktopUsableSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        if (SDL_GetDisplayBounds(0, &usable) != 0) return {1920, 1080};
    }
    return {usable.w, usable.h};
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Starts SDL's video for one window; each window holds its own start, since SDL counts them.
//
// Without a display SDL falls back to drivers that draw nowhere, and the game would run unseen:
// those count only when named in SDL_VIDEODRIVER, as headless runs do.
bool StartVideo(std::string& error) {
    const bool driverNamed = IsSet("SDL_VIDEODRIVER");
    if (!driverNamed && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    // Only the display system that is named is tried, so that SDL neither warns of the other
    // nor falls back to drawing nowhere.
    if (!driverNamed) SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // The first click on a window that is not focused still counts as a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Touch comes as finger events; SDL's copies of them as mouse events are ignored below.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = fmt::format("no display: {}", SDL_GetError());
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverNamed && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "no display: cannot reach the one that DISPLAY or WAYLAND_DISPLAY names";
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (!StartVideo(error)) return nullptr;

    const PixelSize usable = DesktopUsableSize();
    const PixelSize size = options.size ? FitAskedWindow(*options.size, usable) : FitPortraitWindow(usable);
    if (options.size && size != *options.size) {
        log::Warning("a {}x{} window does not fit the desktop's {}x{} work area: opened at {}x{}",
                     options.size->width, options.size->height, usable.width, usable.height, size.width,
                     size.height);
    }
    if (options.beforeCreate) options.beforeCreate(size);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.opengl) flags |= SDL_WINDOW_OPENGL;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    std::unique_ptr<Window> made(new Window(window));
    made->SetScreenSaverAllowed(false);
    return made;
}

Window::Window(SDL_Window* window) : window_(window) { UpdateMapping(); }

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With nothing of SDL left running, let it end what the subsystems leave behind (its
    // message bus connection among them).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void Window::SetScreenSaverAllowed(bool allowed) {
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

bool Window::ScreenSaverAllowed() const { return SDL_IsScreenSaverEnabled() == SDL_TRUE; }

void Window::UpdateMapping() {
    PixelSize window, drawable;
    SDL_GetWindowSize(window_, &window.width, &window.height);
    SDL_GetWindowSizeInPixels(window_, &drawable.width, &drawable.height);
    mapping_ = ScreenMapping(window, drawable);
}

void Window::WaitForEvents(double seconds) {
    const int milliseconds = static_cast<int>(std::floor(seconds * 1000.0));
    if (milliseconds <= 0) return;
    // With no event to fill in, SDL leaves the event in the queue for `PollEvents`.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

void Window::PollEvents(World& world) {
    Input& input = world.Get<Input>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Dispatch(event, world, input);
}

void Window::Dispatch(const SDL_Event& event, World& world, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            world.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == SDL_GetWindowID(window_))
                HandleWindowEvent(event.window, world, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 point{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                pointers_.Down(kMousePointer, point, mapping_, input);
            } else {
                pointers_.Up(kMousePointer, point, mapping_, input);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            pointers_.Move(kMousePointer,
                           {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, mapping_,
                           input);
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.PushWheel({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PixelSize size = mapping_.Window();
            const Vec2 point{event.tfinger.x * static_cast<float>(size.width),
                             event.tfinger.y * static_cast<float>(size.height)};
            const int pointer = FingerPointer(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (pointer < 0) break;
            if (event.type == SDL_FINGERDOWN) pointers_.Down(pointer, point, mapping_, input);
            // A finger only counts while it is down: it has no hover.
            if (!pointers_.Holds(pointer)) {
                fingers_[static_cast<size_t>(pointer - kFirstFingerPointer)] = kNoFinger;
                break;
            }
            if (event.type == SDL_FINGERMOTION) pointers_.Move(pointer, point, mapping_, input);
            if (event.type == SDL_FINGERUP) {
                pointers_.Up(pointer, point, mapping_, input);
                fingers_[static_cast<size_t>(pointer - kFirstFingerPointer)] = kNoFinger;
            }
            break;
        }
        case SDL_TEXTINPUT:
            input.PushText(event.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;
            const std::string name = KeyName(event.key.keysym.sym);
            if (name.empty()) break;
            const auto held = std::find(keysDown_.begin(), keysDown_.end(), name);
            if (event.type == SDL_KEYDOWN) {
                if (held == keysDown_.end()) keysDown_.push_back(name);
                input.PushKeyDown(name);
            } else {
                if (held != keysDown_.end()) keysDown_.erase(held);
                input.PushKeyUp(name);
            }
            break;
        }
        default:
            break;
    }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event, World& world, Input& input) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            UpdateMapping();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            world.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            // Keys let go while another window had the keyboard would stay held for ever.
            ReleaseAll(input);
            world.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            world.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            world.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (event.event == SDL_WINDOWEVENT_SHOWN) hidden_ = false;
            if (event.event != SDL_WINDOWEVENT_SHOWN) minimised_ = false;
            if (Visible()) world.SetPaused(false);
            UpdateMapping();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            world.Quit();
            break;
        default:
            break;
    }
}

int Window::FingerPointer(int64_t fingerId, bool create) {
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == fingerId) return kFirstFingerPointer + static_cast<int>(i);
    }
    if (!create) return -1;
    // Reuse the lowest free slot, so that pointer ids stay small.
    auto free = std::find(fingers_.begin(), fingers_.end(), kNoFinger);
    if (free == fingers_.end()) free = fingers_.insert(fingers_.end(), fingerId);
    *free = fingerId;
    return kFirstFingerPointer + static_cast<int>(free - fingers_.begin());
}

void Window::ReleaseAll(Input& input) {
    for (const std::string& key : keysDown_) input.PushKeyUp(key);
    keysDown_.clear();
    pointers_.ReleaseAll(input);
    std::fill(fingers_.begin(), fingers_.end(), kNoFinger);
}

}  // namespace engine
