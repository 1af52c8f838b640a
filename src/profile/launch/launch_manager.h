#pragma once
/// The run launcher: takes the player from the lobby into a run and back.
///
/// One launcher is kept across scene loads from the first lobby on; the copy in a reloaded
/// lobby scene removes itself. A lobby window calls `GameStartButton` with the run type; the
/// launcher spends the energy, saves the run type, writes the hero's entry into the offline room,
/// waits one second as the room's master and loads the fight scene "Fight". It hears every scene
/// load: when the lobby comes back it switches the lobby's audio listener on and runs the
/// pending end-of-run action, which posts the player's rank. In the lobby the platform's own
/// screen-sleep setting applies; in every other scene the screen stays on.
///
/// The launcher keeps the words of a networked room game (room, master, waiting for players);
/// the room is the offline room of `profile/room/`, in which the player is always alone and
/// always the master.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "foundation/events/callback.h"
#include "foundation/json/json_value.h"
#include "profile/launch/fight_task_info.h"
#include "profile/save/pref_kinds.h"

namespace engine {
class Label;
}

namespace game {

/// Where the launcher is between the lobby and a run.
enum class GameRoomState {
    None = 0,
    /// Not used.
    JustWaiting = 1,
    WaitingPlayer = 2,
    PrepareData = 3,
    EnterGame = 4,
    InGame = 5,
};

/// The part of the fight's fighter record (`PlayerPrivateData`) that the launcher fills for the
/// room. Its text form is that record's: the record gives no JSON node, so the room entry is the
/// empty text, and a record read back from an entry starts from the defaults whatever it holds.
/// What a run takes from the room is therefore the set of "ID_" keys.
struct LaunchFighterRecord {
    std::string PlayerID;
    std::string NickName;
    bool isRobot = false;
    int ModelId = 0;
    int TeamID = 0;
    std::vector<int> SkillIDList;
    std::vector<std::string> RuneSkillIDList;

    LaunchFighterRecord() = default;
    /// The fight record's constructor from a node, which ignores the node.
    explicit LaunchFighterRecord(const JsonPtr& /*node*/) {}
    /// No node.
    JsonPtr ToJson() const { return nullptr; }
};

class LaunchManager final : public engine::Component {
public:
    /// The scene that a run is played in.
    static constexpr std::string_view kFightSceneName = "Fight";
    /// The energy a run costs when it is paid for.
    static constexpr int kRunEnergyCost = 5;
    /// Seconds after which a launch that never started gives the room up.
    static constexpr float kGiveUpWaitingSeconds = 30;
    static constexpr std::string_view kRoomEntryPrefix = "ID_";
    static constexpr std::string_view kPartnerEntryPrefix = "Partner_";
    /// "Error loading the room type!", logged when a room holds no run to enter.
    static constexpr std::string_view kBadRoomTypeMessage = "加载房间类型出错！";

    /// The kept launcher, or null before the first lobby.
    static LaunchManager* Instance();
    /// Build index of the last loaded scene (0 is the lobby).
    static int nowLevel();
    /// The room's start time (whole seconds since the program started) at the last run start.
    static int gameStartTime();

    GameRoomState gameRoomState = GameRoomState::None;
    /// Seconds spent in the current room; reset only when the room is left, so it covers the
    /// launch wait and the whole run.
    float gameStateTimeCounter = 0;
    /// Revives by video still allowed in this run; the room-wait window resets it, the revive
    /// window reads it.
    int gameRoomCanReviveForAdsNum = 3;
    /// The run clock, in whole and in fractional seconds.
    int gameTimeInt = 30;
    float gameTimeFloat = 30;
    /// Where the run clock is shown.
    engine::Ref<engine::Label> timeText;
    engine::Ref<engine::Label> countDownText;
    /// Run once at the next lobby load, then cleared.
    Callback<> GameOverDelegate;
    /// The map name copied into the room ("" in this game).
    std::string TargetMapName;
    /// Cleared when the run clock starts; nothing fills it.
    std::vector<LaunchFighterRecord> allPlayerDataList;
    /// Per-run fight task tallies; nothing feeds them.
    FightTaskDic fightTaskManager;
    /// Progress of the scene-change refresh.
    float transValue = 0;
    /// When set, `StartLevel` does nothing; nothing sets it.
    bool onReconnect = false;
    /// Locks the lobby's name input; set by the fight scene's legacy manager.
    bool isReadOnly = false;
    /// Whether the pre-run battle buff was taken by video; the lobby's battle-buff offer owns it.
    bool HadBattleBuffFormAds = false;

    /// Starts a run of `type`, paying `kRunEnergyCost` energy when `castEnergy`. Ignored while a
    /// run is being launched or played, and refused (logged) for a type that is not a run.
    void GameStartButton(RoomType type, bool castEnergy);
    void CreateRoomWithMyOptions(RoomType type);
    void OnCreatedRoom();
    /// Writes the hero's room entries and opens the loading overlay.
    void OnJoinedRoom();
    /// Builds a fighter record and, when `needSend`, stores its text under "ID_" + `playerId`.
    LaunchFighterRecord SendPPDataToRoomData(std::string_view playerId, std::string_view nickName,
                                             int worldRankScore, bool isRobot, int modelId, int skillId,
                                             std::string_view runeSkillId1, std::string_view runeSkillId2,
                                             std::string_view runeSkillId3, int ping, int teamId,
                                             bool needSend);
    void StartLevel();
    void EnterGameRoom();
    /// Back to idle once the room is left.
    void OnLeftRoom();
    /// Arms the rank upload for the next lobby load (a lost chapter run, an ended endless run).
    void SetGameOverDelegate();
    void ClearGameOverDelegate();
    /// The run clock as "mm:ss"; the countdown text shows from 5 s down.
    void ShowTime();
    void BeginGameTimeCountDown(engine::Label* tText, engine::Label* cdText);
    void RefreshUpdateTrans();
    /// Tallies `info` in `fightTaskManager` (`AddFightTask`).
    void CalculateFightTask(const FightTaskInfoBase& info);
    /// The per-frame step.
    void GameStateUpdate();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void ContinueStart(RoomType type);
    void GameOverCallBack();
    engine::Routine WaitingForMainInitCallBack();
    engine::Routine gameTimeCountDown();
    void AddTransValue();
    Callback<engine::Scene&, engine::LoadSceneMode> SceneLoadedListener();

    engine::Ref<engine::RoutineState> waitingForMainInit_;
    engine::Ref<engine::RoutineState> gameTimeCountDown_;
    bool subscribed_ = false;
};

}  // namespace game
