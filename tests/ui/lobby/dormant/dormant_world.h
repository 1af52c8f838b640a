#pragma once
/// The older lobby windows for their tests: the lobby test world, with the view of a window
/// built from its layout and bound as the window manager would bind it, and the warnings that
/// the framework logs.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/lobby_world.h"

namespace game::dormant_test {

/// Builds `View` from `layout` and binds `Window` to it.
template <class Window, class View>
View* Bind(std::string_view layout) {
    View* view = BuildView<View>(layout, nullptr);
    if (view) Window::Instance().OnInit(&view->GameObject());
    return view;
}

/// Keeps the warnings logged while it lives.
class Warnings {
public:
    Warnings() {
        id_ = engine::log::AddSink([this](engine::log::Level level, std::string_view message) {
            if (level == engine::log::Level::Warning) seen.emplace_back(message);
        });
    }
    ~Warnings() { engine::log::RemoveSink(id_); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    std::vector<std::string> seen;

private:
    int id_ = 0;
};

inline engine::ManualClock& Clock(lobby_test::LobbyWorld& lobby) {
    return dynamic_cast<engine::ManualClock&>(lobby.game.World().Clock());
}

/// Steps the world until `done` holds, for at most ten seconds of real time (the network
/// answers on its own threads).
inline bool StepUntil(lobby_test::LobbyWorld& lobby, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        lobby.game.World().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Steps for a while of real time.
inline void StepFor(lobby_test::LobbyWorld& lobby, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    StepUntil(lobby, [&] { return std::chrono::steady_clock::now() >= end; });
}

}  // namespace game::dormant_test
