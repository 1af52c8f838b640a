/*
 * Answers the room calls of a networked game from local state. One Room and one master client
 * reference sit in a world service, so they last as long as the world and not just one scene. Map
 * name and JSON texts share the room's string properties, written through SetCustomProperties and
 * read back through ReadProperty. Scene changes, spawning and destroying go straight to the
 * engine, and LeaveRoom ties together the lobby, the fight and the launcher.
 */
#include "profile/room/drelm_network.h"

#include <utility>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "foundation/core/debug_game.h"
#include "profile/launch/launch_links.h"
#include "profile/launch/launch_manager.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_profile.h"

namespace game::Drelm::Net {
namespace {

// What a networked client would keep in statics: the room and the master client.
class NetworkState final : public engine::Service {
public:
    Room room;
    engine::Ref<engine::GameObject> masterClient;
};

NetworkState& State() { return engine::World::Current().Get<NetworkState>(); }

// A missing key is logged and gives an empty string, while a key stored with empty text gives the
// same result without a log.
std::string ReadProperty(const Room& room, std::string_view key) {
    if (const std::string* value = room.CustomProperties.Find(std::string(key))) return *value;
    engine::log::Error("room property \"{}\" is read before it was written; it reads as empty", key);
    return {};
}

}  // namespace

void Room::SetCustomProperties(const std::string& key, std::string value) {
    CustomProperties.InsertOrAssign(key, std::move(value));
}

// The Room outlives a scene change, so a per-run field added to it must be reset here too, or its
// value carries into the next run.
void Room::ClearData() {
    CurAreaIndex = 0;
    StartCountDown = 0;
    RobotNum = 0;
    PlanIndex = 0;
    RoomStartTime = 0;
    BossCreatedTimes = 0;
    CustomProperties.Clear();
    DeadIdList.Clear();
}

std::string RoomDataExtensions::GetRoomMapName(const Room& room) { return ReadProperty(room, RoomMap); }

void RoomDataExtensions::SetRoomMapName(Room& room, std::string mapName) {
    room.SetCustomProperties(std::string(RoomMap), std::move(mapName));
}

std::string RoomDataExtensions::GetJson(const Room& room, std::string_view id) {
    return ReadProperty(room, id);
}

// Ids share one map with the map name: an id equal to RoomMap would replace it.
void RoomDataExtensions::SetJson(Room& room, std::string_view id, std::string text) {
    room.SetCustomProperties(std::string(id), std::move(text));
}

Room& DrelmNetwork::CurrentRoom() { return State().room; }

engine::GameObject* DrelmNetwork::MasterClient() { return State().masterClient.TryGet(); }

void DrelmNetwork::SetMasterClient(engine::GameObject* master) { State().masterClient = master; }

std::string DrelmNetwork::NickName() { return GameDataManager::PlayerNickname.Get(); }

// The name is taken by value because the coroutine outlives the call. Its end does not prove that
// a scene was loaded.
engine::Routine DrelmNetwork::LoadLevel(std::string sceneName) {
    engine::Ref<engine::AsyncOperation> loading = engine::World::Current().Scenes().LoadSceneAsync(sceneName);
    // A scene that is not in the build has been logged by the scene manager; nothing loads.
    while (loading && !loading->IsDone()) co_await engine::WaitFrame{};
}

void DrelmNetwork::LeaveRoom() {
    LaunchLinks& links = LaunchLinks::Current();
    // From a fight the lobby is not loaded: the snapshot is dropped all the same.
    if (LaunchLobby* lobby = links.lobby.Get())
        lobby->ClearProgressData();
    else
        MgrNewMain::ClearSavedRun(false);
    // The fight's manager is torn down before the lobby scene is requested, and the launcher is
    // told last. The Room itself keeps its data.
    if (LaunchFight* fight = links.fight.Get()) fight->DestroyGameModeManager();
    engine::World::Current().Scenes().LoadScene(kLobbySceneName);
    if (LaunchManager* launcher = LaunchManager::Instance()) launcher->OnLeftRoom();
}

// A missing template and a failed instantiation end in the same log and an empty reference, so
// callers must test the result.
engine::Ref<engine::GameObject> DrelmNetwork::Instantiate(std::string_view resourceName,
                                                          engine::Vec3 position, engine::Quat rotation,
                                                          int /*type*/) {
    const auto* original = engine::Resources::Current().Load<engine::Template>(resourceName);
    engine::Ref<engine::GameObject> made;
    if (original) made = original->Instantiate(position, rotation);
    if (!made) DebugGame::LogError(fmt::format("资源加载失败:{}", resourceName));
    return made;
}

engine::Ref<engine::GameObject> DrelmNetwork::InstantiateSceneObject(std::string_view resourceName,
                                                                     engine::Vec3 position,
                                                                     engine::Quat rotation, int type) {
    return Instantiate(resourceName, position, rotation, type);
}

void DrelmNetwork::Destroy(engine::GameObject* go) {
    if (go) engine::Destroy(*go);
}

}  // namespace game::Drelm::Net
