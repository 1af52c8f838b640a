#pragma once
/// The older lobby windows for their tests: the lobby world with the model table, the toast and
/// the rewarded-video entry, a recorder of warnings, and the main page bound to its layout.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "config/misc/ref_model_list.h"
#include "config/role/ref_role_list.h"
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

    template <class View, class Window>
    View* Bind(std::string_view layout, Window& window) {
        View* view = BuildView<View>(std::string("UI/Layouts/Lobby/Dormant/") + std::string(layout), nullptr);
        if (!view) return nullptr;
        view->GameObject().SetActive(false);
        window.OnInit(&view->GameObject());
        return view;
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
