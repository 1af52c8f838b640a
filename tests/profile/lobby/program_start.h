#pragma once
/// One start of the program on a save file, as the program starts it, for the tests of the
/// lobby's start.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/clock.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/setup/engine_setup.h"
#include "engine/store/preference_store.h"
#include "foundation/core/prefs.h"
#include "foundation/foundation_components.h"
#include "profile/launch/launch_components.h"
#include "profile/lobby/startup_components.h"

namespace game::test_lobby {

/// 2027-03-14 09:30 UTC.
constexpr int64_t kNowMicros = 1'805'016'600'000'000;

/// The window layer's components of the lobby scene, which this layer's tests do not link:
/// empty stand-ins under their names, so that the scene file loads.
struct StandInComponent final : engine::Component {};

inline void RegisterWindowStandIns() {
    static const bool registered = [] {
        engine::RegisterComponent<StandInComponent>("MgrUIText");
        engine::RegisterComponent<StandInComponent>("UITextCollecter");
        engine::RegisterComponent<StandInComponent>("WndNewMono");
        engine::RegisterComponent<StandInComponent>("BackKey");
        return true;
    }();
    (void)registered;
}

/// One start of the program on a save file, as the program starts: the store, a world that
/// commits the store once a step, the shipped content and the lobby scene first.
class ProgramStart {
public:
    explicit ProgramStart(const std::string& savePath) {
        engine::StoreOpenResult opened = engine::PreferenceStore::Open({.path = savePath});
        store_ = std::move(opened.store);
        clock_ = std::make_shared<engine::ManualClock>(kNowMicros);
        world_ = std::make_unique<engine::World>(engine::WorldOptions{.clock = clock_, .seed = 7});
        engine::PreferenceStore& store = *store_;
        world_->AddToPhase(engine::StepPhase::Commit,
                           engine::Delegate<void()>::Owned(store, [&store] { store.Commit(); }));
        PlayerPrefs::Attach(store);
        RegisterFoundationComponents();
        RegisterLaunchComponents();
        RegisterStartupComponents();
        RegisterWindowStandIns();
        engine::PrepareWorld(*world_);
    }
    ~ProgramStart() {
        world_.reset();
        store_->Commit();
    }

    /// Steps until `done` holds; the bound only keeps a broken build from hanging.
    void StepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            world_->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    /// Steps for a while of real time.
    void StepFor(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        StepUntil([&] { return std::chrono::steady_clock::now() >= end; });
    }

    /// Loads the lobby and runs its first frames.
    void OpenLobby() {
        world_->Scenes().SetBuildList({"Scene_Ui_New"});
        world_->Scenes().LoadScene("Scene_Ui_New");
        Steps(3);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world_->Step();
    }
    engine::World& World() { return *world_; }
    engine::PreferenceStore& Store() { return *store_; }
    engine::ManualClock& Clock() { return *clock_; }

private:
    std::unique_ptr<engine::PreferenceStore> store_;
    std::shared_ptr<engine::ManualClock> clock_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace game::test_lobby
