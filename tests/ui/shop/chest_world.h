#pragma once
/// The chest, daily shop, energy and exchange windows for their tests: the lobby world of the
/// shipped game with every table loaded, the windows bound to views built from their shipped
/// layouts, the shared dialog and toast, and the rewarded-video entry.
#include <cmath>
#include <string>

#include "config/mgr_ref_data.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/dialogs/wnd_new_confirmation.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/lobby_world.h"

namespace game::chest_test {

class ChestWorld {
public:
    ChestWorld() {
        MgrRefData::Instance().StartLoad2();
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        hint = Bind<WndNewHint, WneNewHintMono>("UI/Layouts/WndNewHint");
        dialog = Bind<WndNewConfirmation3, WndNewConfirmation3Mono>("UI/Layouts/WndNewConfirmation3");
        lobby.game.World().Step();
    }

    /// Builds a window's view from its shipped layout (null when it does not build) and binds
    /// the window to it, as the lobby does.
    template <class Window, class View>
    View* Bind(const std::string& layout) {
        auto* view = BuildView<View>(layout, nullptr);
        if (view) Window::Instance().OnInit(&view->GameObject());
        return view;
    }

    engine::ManualClock& Clock() { return dynamic_cast<engine::ManualClock&>(lobby.game.World().Clock()); }
    void SetNow(int64_t unixSeconds) { Clock().SetUtcMicros(unixSeconds * 1'000'000); }
    /// Lets `seconds` of game pass, a world step each sixtieth, the clock along with it.
    void Play(double seconds) {
        const int steps = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < steps; ++i) {
            Clock().Advance(1.0 / 60);
            lobby.game.World().Step();
        }
    }
    /// Pays the video asked for last; false when none was asked for.
    bool PayVideo() {
        if (!ads->RewardCallback) return false;
        Callback<> paid = ads->RewardCallback;
        ads->RewardCallback = {};
        paid();
        return true;
    }
    std::string Toast() const {
        return WndNewHint::Instance().isOpen ? hint->txtMessage->Text() : std::string();
    }

    lobby_test::LobbyWorld lobby;
    AdsManager* ads = nullptr;
    WneNewHintMono* hint = nullptr;
    WndNewConfirmation3Mono* dialog = nullptr;
};

}  // namespace game::chest_test
