/*
 * Hooks the recording level into the lobby. Each load of the lobby scene runs AddKeyToLobby, which
 * takes back a leftover recording choice and adds a component that waits for the key; releasing
 * the key calls StartRecordingLevel. The choice travels through the shared LevelChoice, so it must
 * be set before the launcher starts the run.
 */
#include "devtools/recording/recording_tools.h"

#include <mutex>

#include "devtools/dev_tools.h"
#include "devtools/recording/wnd_movie.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "fight/mode/missions/sub_mission_movie.h"
#include "profile/launch/launch_manager.h"
#include "profile/launch/level_choice.h"
#include "profile/room/drelm_network.h"

namespace game::dev {

namespace {

/// Listens in the lobby for the key of the recording level.
class RecordingLevelKey final : public engine::Component {
protected:
    void Update() override {
        if (engine::World::Current().Get<engine::Input>().KeyReleased(kRecordingKey)) StartRecordingLevel();
    }
};

void AddKeyToLobby(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    // The handler hears of every scene load, so other scenes are left alone here; otherwise the
    // key would start a run from inside a fight.
    if (scene.Name() != Drelm::Net::DrelmNetwork::kLobbySceneName) return;
    // Back from a recording run: the next battle is the player's own level again.
    if (LevelChoice::Current().CurrentLevel == kRecordingLevelId) LevelChoice::Current().CurrentLevel = 0;
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("RecordingLevelKey");
    holder->AddComponent<RecordingLevelKey>();
}

}  // namespace

// The launcher is checked before the level choice is touched, so a failed call leaves the player's
// choice as it was.
bool StartRecordingLevel() {
    LaunchManager* launcher = LaunchManager::Instance();
    if (!launcher) {
        engine::log::Error("录制关卡: 没有出战启动器");
        return false;
    }
    LevelChoice::Current().CurrentLevel = kRecordingLevelId;
    launcher->GameStartButton(RoomType::BlateSolo, false);
    return true;
}

void RegisterRecordingComponents() {
    static std::once_flag once;
    // Repeated calls register the component types a single time.
    std::call_once(once, [] {
        RegisterMovieComponents();
        engine::RegisterComponent<WndMovie>("WndMovie");
    });
}

// Adds a handler at each call without looking for an earlier one, so call it once per world.
void InstallRecordingTools(engine::World& world) {
    world.Scenes().sceneLoaded.Add(engine::Delegate<void(engine::Scene&, engine::LoadSceneMode)>::From(
        [](engine::Scene& scene, engine::LoadSceneMode mode) { AddKeyToLobby(scene, mode); }));
}

}  // namespace game::dev
