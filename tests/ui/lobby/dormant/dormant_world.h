#pragma once
/// The older lobby windows for their tests: the lobby world with the model table, the toast and
/// the rewarded-video entry, a recorder of warnings, a window's view built from its layout and
/// bound as the window manager would bind it, and the main page bound to its layout.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "config/misc/ref_model_list.h"
#include "config/role/ref_role_list.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/lobby_world.h"
#include "ui/lobby/wnd_new_main.h"

namespace game::dormant_test {

/// The warnings logged while it lives.
class WarningRecorder {
public:
    WarningRecorder()
        : id_(engine::log::AddSink([this](engine::log::Level level, std::string_view message) {
              if (level == engine::log::Level::Warning) lines.emplace_back(message);
          })) {}
    ~WarningRecorder() { engine::log::RemoveSink(id_); }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    int Count(std::string_view text) const {
        int n = 0;
        for (const std::string& line : lines) n += line == text;
        return n;
    }

    std::vector<std::string> lines;

private:
    int id_;
};

/// Builds `View` from `layout` and binds `Window` to it; `hidden` leaves the view shut, as a
/// window's view is until it opens.
template <class Window, class View>
View* Bind(std::string_view layout, bool hidden = false) {
    View* view = BuildView<View>(layout, nullptr);
    if (!view) return nullptr;
    if (hidden) view->GameObject().SetActive(false);
    Window::Instance().OnInit(&view->GameObject());
    return view;
}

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

class DormantWorld : public ::testing::Test {
protected:
    void SetUp() override {
        RefModelList::Instance().Init();
        RefRoleList::Instance().Init();
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        hint = BuildView<WneNewHintMono>("UI/Layouts/WndNewHint", nullptr);
        ASSERT_NE(hint, nullptr);
        WndNewHint::Instance().OnInit(&hint->GameObject());
    }

    /// The main page bound to its layout and opened.
    WndNewMainMono* BindMainPage() {
        auto* view = BuildView<WndNewMainMono>("UI/Layouts/Lobby/WndNewMain", nullptr);
        if (!view) return nullptr;
        WndNewMain::Instance().OnInit(&view->GameObject());
        WndNewMain::Instance().OnOpen();
        return view;
    }

    /// A window of the older family bound to its layout under Lobby/Dormant/, shut.
    template <class View, class Window>
    View* Bind(std::string_view layout, Window& /*window*/) {
        return dormant_test::Bind<Window, View>(
            std::string("UI/Layouts/Lobby/Dormant/") + std::string(layout), true);
    }

    std::string Toast() const {
        return WndNewHint::Instance().isOpen ? hint->txtMessage->Text() : std::string();
    }
    void Step(float seconds) {
        const int steps = static_cast<int>(seconds * 60) + 1;
        for (int i = 0; i < steps; ++i) lobby.game.World().Step();
    }
    static bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }

    lobby_test::LobbyWorld lobby;
    AdsManager* ads = nullptr;
    WneNewHintMono* hint = nullptr;
};

}  // namespace game::dormant_test
