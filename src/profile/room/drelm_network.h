#pragma once
/// The offline room layer. The fight speaks to a networked room (rooms, a master client, views
/// and their owners, room-wide properties, network instantiation); every run is single-player,
/// so this layer answers it inside the process: one room, and a player who is always connected,
/// always in it, always its master and the owner of every view.
///
///     Room& room = DrelmNetwork::CurrentRoom();
///     RoomDataExtensions::SetJson(room, "ID_" + playerId, entry);
///
/// What would be static in a networked client lives in the running world (`DrelmNetwork`'s
/// state is a world service), so a restarted game starts with a fresh room.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
}

namespace game::Drelm::Net {

/// The target set of a remote call; remote calls are plain local calls here.
enum class RpcTarget {
    All = 0,
    Others = 1,
    MasterClient = 2,
    AllBuffered = 3,
    OthersBuffered = 4,
    AllViaServer = 5,
    AllBufferedViaServer = 6,
};

/// The one room of a run. Its entries are written at each launch and outlive the run: the next
/// launch overwrites them.
class Room {
public:
    /// Room capacity, shown by the room-wait window.
    int MaxPlayers = 1;
    int RobotNum = 0;
    int PlanIndex = 0;
    int CurAreaIndex = 0;
    /// Start countdown, seconds.
    int StartCountDown = 0;
    /// Start of the run, whole seconds since the program started.
    int RoomStartTime = 0;
    int BossCreatedTimes = 0;
    int MapIndex = 1;
    /// Room properties, in the order they were first written.
    engine::OrderedMap<std::string, std::string> CustomProperties;
    /// Deaths per fighter id.
    engine::OrderedMap<std::string, int> DeadIdList;

    /// Replaces the value of `key`, or adds it.
    void SetCustomProperties(const std::string& key, std::string value);
    /// Counters and both maps back to empty; `MaxPlayers` and `MapIndex` stay.
    void ClearData();
};

/// Accessors on the room, as a room game keeps its state.
struct RoomDataExtensions {
    static constexpr uint8_t TeamMax = 5;
    static constexpr uint8_t TeamRoomMaxPlayer = 15;

    // The property names of a room game. Only `RoomMap` is a key of `CustomProperties`; the
    // others name fields of `Room`.
    static constexpr std::string_view RoomType = "RoomType";
    static constexpr std::string_view RoomLevel = "RoomLevel";
    static constexpr std::string_view RoomMap = "RoomMap";
    static constexpr std::string_view BossCreatedTimes = "BossCreatedTimes";
    static constexpr std::string_view NeedCreateRoomRobotNum = "NeedCreateRoomRobotNum";
    static constexpr std::string_view RoomLavaPlan = "RoomLavaPlan";
    static constexpr std::string_view StartCountDown = "StartCountDown";
    static constexpr std::string_view WaitingTimeCount = "WaitingTimeCount";
    static constexpr std::string_view DeadCount = "DeadCount";
    static constexpr std::string_view CurAreaIndex = "CurAreaIndex";
    static constexpr std::string_view RoomStartTime = "RoomStartTime";
    static constexpr std::string_view RoomMasterStep = "RoomMasterStep";
    static constexpr std::string_view TeamID_Dic = "TeamID_Dic";
    static constexpr std::string_view TeamPosID_Dic = "TeamPosID_Dic";
    static constexpr std::string_view CaptureFlagTime_Dic_1 = "CaptureFlagTime_Dic_1";
    static constexpr std::string_view CaptureFlagTime_Dic_2 = "CaptureFlagTime_Dic_2";
    static constexpr std::string_view CaptureFlagTime_Dic_3 = "CaptureFlagTime_Dic_3";
    static constexpr std::string_view CaptureFlagBelongTo_Dic = "CaptureFlagBelongTo_Dic";
    static constexpr std::string_view TeamPassive_Dic = "TeamPassive_Dic";
    static constexpr std::string_view TeamFlagTimesCount_Dic = "TeamFlagTimesCount_Dic";
    static constexpr std::string_view VacantSeatTwo = "VacantSeatTwo";
    static constexpr std::string_view VacantSeatThree = "VacantSeatThree";

    static int GetRoomRobotNum(const Room& room) { return room.RobotNum; }
    static void SetRoomRobotNum(Room& room, int robotNum) { room.RobotNum = robotNum; }
    static int GetRoomLavaPlan(const Room& room) { return room.PlanIndex; }
    static void SetRoomLavaPlan(Room& room, int planIndex) { room.PlanIndex = planIndex; }
    static int GetCurAreaIndex(const Room& room) { return room.CurAreaIndex; }
    static void SetCurAreaIndex(Room& room, int index) { room.CurAreaIndex = index; }
    static int GetStartCountDown(const Room& room) { return room.StartCountDown; }
    static void SetStartCountDown(Room& room, int second) { room.StartCountDown = second; }
    /// The map itself, not a copy.
    static engine::OrderedMap<std::string, int>& GetModeDeadCount(Room& room) { return room.DeadIdList; }
    static void SetModeDeadCount(Room& room, engine::OrderedMap<std::string, int> deadIdList) {
        room.DeadIdList = std::move(deadIdList);
    }
    static int GetRoomStartTime(const Room& room) { return room.RoomStartTime; }
    static void SetRoomStartTime(Room& room, int startTime) { room.RoomStartTime = startTime; }
    static int GetRoomBossCreatedTimes(const Room& room) { return room.BossCreatedTimes; }
    /// Adds to the count.
    static void SetRoomBossCreatedTimes(Room& room, int times) { room.BossCreatedTimes += times; }
    /// The property "RoomMap". Every read in the game follows a write of the same launch; one
    /// that does not is logged and reads as "".
    static std::string GetRoomMapName(const Room& room);
    static void SetRoomMapName(Room& room, std::string mapName);
    /// The property `id`; never written: logged, and "".
    static std::string GetJson(const Room& room, std::string_view id);
    static void SetJson(Room& room, std::string_view id, std::string text);
};

/// The player's link to the room. Every flag is true from the first use, before any room is
/// joined, and nothing changes them, so every "am I the master, do I own it" branch of the fight
/// takes the owner's way.
class DrelmNetwork {
public:
    static constexpr bool IsConnected = true;
    static constexpr bool InRoom = true;
    static constexpr bool IsMasterClient = true;
    static constexpr bool IsMine = true;
    static constexpr std::string_view CloudRegion = "Drelm";
    static constexpr float BeanYaxisFloat = 0.5f;
    /// Answered whatever the conditions, milliseconds.
    static constexpr int kPingMilliseconds = 30;
    /// The scene that leaving the room returns to.
    static constexpr std::string_view kLobbySceneName = "Scene_Ui_New";

    /// The one room, made at first use and kept for the running game.
    static Room& CurrentRoom();
    static engine::GameObject* MasterClient();
    static void SetMasterClient(engine::GameObject* master);
    /// The saved nickname.
    static std::string NickName();
    static int GetPing() { return kPingMilliseconds; }

    /// Loads `sceneName` asynchronously in place of the current scene; the routine ends once
    /// the load is done. Start it on a component that outlives the load.
    static engine::Routine LoadLevel(std::string sceneName);
    /// Ends the run: the saved run is dropped, the game-mode manager's object destroyed, the
    /// lobby scene loaded in place of the fight, and the launcher goes back to idle. The room
    /// keeps its entries.
    static void LeaveRoom();

    /// A copy of the packaged template `resourceName` at `position` with `rotation`; null (and
    /// a line in the game's debug log) when the template does not resolve.
    static engine::Ref<engine::GameObject> Instantiate(std::string_view resourceName, engine::Vec3 position,
                                                       engine::Quat rotation, int type = 0);
    static engine::Ref<engine::GameObject> InstantiateSceneObject(std::string_view resourceName,
                                                                  engine::Vec3 position,
                                                                  engine::Quat rotation, int type = 0);
    static void Destroy(engine::GameObject* go);
};

/// A view of a networked object: always this player's.
class DRView {
public:
    explicit DRView(engine::GameObject* owner) : Owner(owner) {}

    engine::Ref<engine::GameObject> Owner;
    bool IsMine() const { return DrelmNetwork::IsMine; }
};

/// The room layer's scene component; with no server to speak to, it has nothing to do.
class Drelm_Net final : public engine::Component {};

}  // namespace game::Drelm::Net
