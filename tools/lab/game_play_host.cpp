/*
 * Builds a world, connects the game to it and steps it once to bring up the lobby scene, then lets
 * a caller look objects up by name and enter the endless mode. Start keeps the environment and
 * Restart builds from that same copy, so both go through one sequence with the same clock, store
 * and seed. Find searches the world this leaves behind and returns null before there is one.
 */
#include "game_play_host.h"

#include "app/setup/game_setup.h"
#include "devtools/dev_tools.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "foundation/core/prefs.h"
#include "lab_world.h"
#include "profile/launch/launch_manager.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/mgr_new_ui.h"

namespace lab {
namespace {

// Depth first, and the first match wins: a child's whole subtree is searched before its next
// sibling. `under` itself is not a candidate.
engine::GameObject* FindBelow(engine::Transform& under, std::string_view name) {
    for (engine::Transform* child : under.Children()) {
        if (child->GameObject().Name() == name) return &child->GameObject();
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

GamePlayHost::GamePlayHost() = default;
GamePlayHost::~GamePlayHost() = default;

bool GamePlayHost::Start(const PlayEnvironment& environment) {
    environment_ = environment;
    return Build();
}

bool GamePlayHost::Restart() {
    // Destroys the old world first; the assignment in Build alone would have both alive while the
    // new one is constructed.
    world_.reset();
    return Build();
}

bool GamePlayHost::Build() {
    world_ = std::make_unique<engine::World>(
        engine::WorldOptions{.clock = environment_.clock, .seed = environment_.seed});
    engine::World& world = *world_;
    if (engine::PreferenceStore* store = environment_.store) {
        // The hook runs ahead of Commit in the same call, so what it writes to the store goes out
        // with that commit.
        world.AddToPhase(engine::StepPhase::Commit, engine::Delegate<void()>::From([this, store] {
                             if (environment_.beforeCommit) environment_.beforeCommit(*world_, *store);
                             store->Commit();
                         }));
        game::PlayerPrefs::Attach(*store);
    }
    PrepareLabWorld(world, environment_.dataDir);
    if (environment_.worldBuilt) environment_.worldBuilt(world);
    world.Get<engine::Input>();
    world.Get<engine::EventSystem>();
    world.Get<engine::UiSystem>();
    game::ConnectGame();
    if (environment_.dev) game::dev::InstallDevTools(world);
    world.Scenes().SetBuildList(game::GameScenes());
    world.Scenes().LoadScene(game::kFirstScene);
    world.Step();
    // Looked up only after the step that follows LoadScene. On failure the world stays in place
    // and the caller just gets false.
    if (!world.Scenes().SceneByName(game::kFirstScene)) {
        engine::log::Error("Scenes/{}: the lobby did not load", game::kFirstScene);
        return false;
    }
    return true;
}

bool GamePlayHost::LaunchEndless() {
    game::LaunchManager* launcher = game::LaunchManager::Instance();
    if (!launcher) return false;
    launcher->GameStartButton(game::RoomType::BlateEndless, false);
    // The outcome of the call above is read from the room state: None means nothing was launched.
    return launcher->gameRoomState != game::GameRoomState::None;
}

engine::GameObject* GamePlayHost::Find(std::string_view name) {
    if (!world_) return nullptr;
    const size_t dot = name.find('.');
    const size_t slash = name.find('/');
    // `WndNewMain.btnBattle` is split at its first dot into window and node; a name with a slash
    // is a path even if it has dots too. An unbound window, or one without a view, gives null with
    // no search of the scenes.
    if (dot != std::string_view::npos && slash == std::string_view::npos) {
        const game::WndBinding* binding = game::MgrNewUI::Instance().Binding(name.substr(0, dot));
        game::BaseMono* view = binding ? binding->view() : nullptr;
        return view ? FindBelow(view->Transform(), name.substr(dot + 1)) : nullptr;
    }
    engine::SceneManager& scenes = world_->Scenes();
    auto findIn = [&](const engine::Scene& scene) -> engine::GameObject* {
        for (const auto& root : scene.Roots()) {
            if (slash == std::string_view::npos) {
                if (root->Name() == name) return root.get();
                continue;
            }
            // For `Canvas/Ui_Offline` the root must be `Canvas`, and the rest is looked up below
            // it. When that fails the loop goes on, since another root can have the same name.
            if (name.substr(0, slash) != root->Name()) continue;
            if (engine::Transform* found = root->Transform().Find(name.substr(slash + 1)))
                return &found->GameObject();
        }
        return nullptr;
    };
    for (int i = 0; i < scenes.SceneCount(); ++i)
        if (engine::GameObject* found = findIn(scenes.SceneAt(i))) return found;
    // Then what is kept across scenes (the developer tools among it).
    return findIn(scenes.KeptScene());
}

}  // namespace lab
