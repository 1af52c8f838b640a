#pragma once
/// The task windows for their tests: the lobby world of the shipped game with every table,
/// the rewarded-video entry (its paid callback run by hand), a clock that tests move, and the
/// windows bound to their shipped layouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/mgr_ref_data.h"
#include "engine/core/clock.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/view_builder.h"
#include "ui/lobby/lobby_world.h"

namespace game::tasks_test {

// Wednesday 6 January 2027, 10:00 UTC (the test clock's zone).
inline constexpr int64_t kWednesday = 1799229600;
inline constexpr int64_t kDay = 24 * 3600;

class TasksWorld {
public:
    TasksWorld() {
        MgrRefData::Instance().StartLoad2();
        SetNow(kWednesday);
        ads = &engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
        lobby.game.World().Step();
    }

    void SetNow(int64_t unixSeconds) {
        auto& clock = dynamic_cast<engine::ManualClock&>(lobby.game.World().Clock());
        clock.SetUtcMicros(unixSeconds * 1'000'000);
    }

    /// Builds a window's view from its shipped layout and binds the window to it, as the lobby
    /// does; null when the layout does not build.
    template <class Window, class View>
    View* Bind(const std::string& layout) {
        auto* view = BuildView<View>(layout, nullptr);
        if (view) Window::Instance().OnInit(&view->GameObject());
        return view;
    }

    /// Runs the paid video's callback, as a finished video does; false when none was asked for.
    bool PayVideo() {
        if (!ads->RewardCallback) return false;
        Callback<> paid = ads->RewardCallback;
        ads->RewardCallback = {};
        paid();
        return true;
    }

    /// Steps the world through `seconds` of game time.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) + 2; ++i) lobby.game.World().Step();
    }

    static int Diamonds() { return GameDataManager::PlayerCurrencyCT.Get(); }
    static int64_t Gold() { return GameDataManager::PlayerCurrencyGD.Get(); }

    lobby_test::LobbyWorld lobby;
    AdsManager* ads = nullptr;
};

using lobby_test::Tap;

}  // namespace game::tasks_test
