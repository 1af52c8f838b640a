/*
 * Takes a run from the start button into the fight scene and handles the return to the lobby. A
 * start request saves the run type, puts the player's record into the room and waits; the
 * per-frame update then, on the room's master, writes map and start time to the room and loads the
 * fight scene. `gameRoomState` orders these steps: a start is accepted only in None, and leaving
 * the room goes back to it. When the lobby scene loads again, the scene listener runs the armed
 * game-over action once. The run clock is a separate routine.
 */
#include "profile/launch/launch_manager.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/window/screen_sleep.h"
#include "foundation/core/singleton.h"
#include "foundation/json/json_utility_plus.h"
#include "foundation/timers/mgr_time_delegate.h"
#include "profile/launch/launch_links.h"
#include "profile/launch/loading_canvas.h"
#include "profile/room/drelm_network.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_profile.h"
#include "profile/save/keys_progress.h"

namespace game {
namespace {

using Drelm::Net::DrelmNetwork;
using Drelm::Net::Room;
using Drelm::Net::RoomDataExtensions;

// The launcher's statics, kept in the running world.
class LaunchStatics final : public engine::Service {
public:
    // Build index of the scene loaded last; 0, the same as the lobby's, before the first load.
    int nowLevel = 0;
    int gameStartTime = 0;
};

LaunchStatics& Statics() { return engine::World::Current().Get<LaunchStatics>(); }

constexpr int kLobbyBuildIndex = 0;
// From this many seconds left the countdown text shows.
constexpr int kCountDownShownSeconds = 5;
constexpr int kRunClockStartSeconds = 9999;
constexpr double kTransStepSeconds = 0.1;
constexpr float kTransStep = 0.1f;

bool IsRunType(RoomType type) { return type == RoomType::BlateSolo || type == RoomType::BlateEndless; }

bool SavedTypeIsRun() { return IsRunType(GameDataManager::RoomType.Get()); }

}  // namespace

LaunchManager* LaunchManager::Instance() { return ComponentInstance<LaunchManager>::Get(); }

int LaunchManager::nowLevel() { return Statics().nowLevel; }

int LaunchManager::gameStartTime() { return Statics().gameStartTime; }

Callback<engine::Scene&, engine::LoadSceneMode> LaunchManager::SceneLoadedListener() {
    return Callback<engine::Scene&, engine::LoadSceneMode>::Bind<&LaunchManager::OnSceneLoaded>(*this);
}

void LaunchManager::Awake() {
    // The frame loop steps the game 60 times a second, the rate the launcher asks for.
    if (!ComponentInstance<LaunchManager>::RegisterFirst(*this)) {
        // A second launcher goes away before it subscribes, so its `subscribed_` stays false and
        // its OnDisable leaves the scene event alone.
        engine::Destroy(GameObject());
        return;
    }
    // Only a root object is kept across scene loads; a launcher placed under a parent shares that
    // parent's lifetime.
    if (!Transform().Parent()) GameObject().DontDestroyOnLoad();
    engine::World::Current().Scenes().sceneLoaded.Add(SceneLoadedListener());
    subscribed_ = true;
}

void LaunchManager::OnDisable() {
    if (!subscribed_) return;
    engine::World::Current().Scenes().sceneLoaded.Remove(SceneLoadedListener());
    subscribed_ = false;
}

void LaunchManager::Update() { GameStateUpdate(); }

void LaunchManager::GameStartButton(RoomType type, bool castEnergy) {
    if (gameRoomState != GameRoomState::None) return;
    if (!IsRunType(type)) {
        engine::log::Error("run type {} cannot be launched: only chapter (12) and endless (13) runs exist",
                           static_cast<int>(type));
        return;
    }
    if (!castEnergy) {
        ContinueStart(type);
        return;
    }
    LaunchEnergy* energy = LaunchLinks::Current().energy.Get();
    if (!energy) {
        engine::log::Warning("a paid run cannot start: no energy purse is connected");
        return;
    }
    // With too little energy the callback does not run, so the state stays None and the start can
    // be asked for again.
    energy->ProcessingPlayerEnergy(kRunEnergyCost, false,
                                   Callback<>::Owned(*this, [this, type] { ContinueStart(type); }));
}

void LaunchManager::ContinueStart(RoomType type) {
    // Saved before the room is set up, because OnJoinedRoom and the later steps take the run type
    // from the save and not from a parameter.
    GameDataManager::RoomType.Set(type);
    LaunchLobby* lobby = LaunchLinks::Current().lobby.Get();
    if (lobby) lobby->OnShowAds(false);
    gameRoomState = GameRoomState::WaitingPlayer;
    if (lobby) lobby->ClearBaseWnd();
    CreateRoomWithMyOptions(type);
}

// There is no wait for a room: the player's entries are written within the start call itself.
void LaunchManager::CreateRoomWithMyOptions(RoomType /*type*/) { OnJoinedRoom(); }

void LaunchManager::OnCreatedRoom() { OnJoinedRoom(); }

void LaunchManager::OnJoinedRoom() {
    gameRoomState = GameRoomState::WaitingPlayer;
    if (!SavedTypeIsRun()) return;
    if (LoadingCanvas* loading = LoadingCanvas::Instance()) loading->OnOpen();
    const std::string playerId = GameDataManager::PlayerID.Get();
    SendPPDataToRoomData(playerId, DrelmNetwork::NickName(), 0, false,
                         GameDataManager::PlayerCurrModelId.Get(), 0, "", "", "", 0, 1, true);
    DrelmNetwork::CurrentRoom().SetCustomProperties(std::string(kPartnerEntryPrefix) + playerId, "0");
}

// Builds one fighter's record and, with `needSend`, also stores it in the room under the entry
// prefix and the player's id. A second send for the same id uses the same key.
LaunchFighterRecord LaunchManager::SendPPDataToRoomData(std::string_view playerId, std::string_view nickName,
                                                        int /*worldRankScore*/, bool isRobot, int modelId,
                                                        int skillId, std::string_view runeSkillId1,
                                                        std::string_view runeSkillId2,
                                                        std::string_view runeSkillId3, int /*ping*/,
                                                        int teamId, bool needSend) {
    LaunchFighterRecord record;
    record.NickName = std::string(nickName);
    record.PlayerID = std::string(playerId);
    record.isRobot = isRobot;
    record.ModelId = modelId;
    record.TeamID = teamId;
    record.SkillIDList.push_back(skillId);
    record.RuneSkillIDList = {std::string(runeSkillId1), std::string(runeSkillId2),
                              std::string(runeSkillId3)};
    if (needSend) {
        const std::string text = JsonUtilityPlus::ToString(record.ToJson());
        // The JSON text is stored escaped; StartLevel has to undo this before it parses, so the
        // two must change together.
        RoomDataExtensions::SetJson(DrelmNetwork::CurrentRoom(),
                                    std::string(kRoomEntryPrefix) + record.PlayerID,
                                    JsonUtilityPlus::EscapeJavascriptString(text));
    }
    return record;
}

void LaunchManager::GameStateUpdate() {
    if (gameRoomState == GameRoomState::None) return;
    // Comparing the truncated counter before and after the step finds the frame in which a new
    // second begins: 0.99 plus 0.02 goes from 0 to 1 and fires once, whatever the frame length.
    const int secondsBefore = static_cast<int>(gameStateTimeCounter);
    gameStateTimeCounter += engine::World::Current().Time().deltaTime;
    const int seconds = static_cast<int>(gameStateTimeCounter);
    if (LaunchWait* wait = LaunchLinks::Current().wait.Get()) wait->SetTextInfo(fmt::format("{}", seconds));
    if (gameRoomState != GameRoomState::WaitingPlayer || !DrelmNetwork::IsMasterClient) return;
    // The first whole second of waiting as the room's master starts the run.
    if (seconds != secondsBefore && SavedTypeIsRun()) {
        // Leaving WaitingPlayer first keeps the next whole second from starting the level again,
        // even when StartLevel returns early.
        gameRoomState = GameRoomState::PrepareData;
        StartLevel();
    }
    if (gameStateTimeCounter > kGiveUpWaitingSeconds) {
        if (DrelmNetwork::InRoom) DrelmNetwork::LeaveRoom();
        gameRoomState = GameRoomState::None;
    }
}

void LaunchManager::StartLevel() {
    // During a reconnect nothing is written to the room and no scene load is started.
    if (onReconnect) return;
    Room& room = DrelmNetwork::CurrentRoom();
    // Every fighter of the room, read back as the fight reads them; the launcher keeps none.
    std::vector<LaunchFighterRecord> fighters;
    for (const auto& [key, value] : room.CustomProperties) {
        if (!key.starts_with(kRoomEntryPrefix)) continue;
        fighters.emplace_back(JsonUtilityPlus::ToObject(JsonUtilityPlus::UnEscapeJavascriptString(value)));
    }
    // Map name and start time must be in the room before EnterGameRoom, which reads both back from
    // there.
    RoomDataExtensions::SetRoomMapName(room, TargetMapName);
    RoomDataExtensions::SetRoomStartTime(room, GameDataManager::LocalServerTime());
    EnterGameRoom();
}

void LaunchManager::EnterGameRoom() {
    gameRoomState = GameRoomState::EnterGame;
    Room& room = DrelmNetwork::CurrentRoom();
    Statics().gameStartTime = RoomDataExtensions::GetRoomStartTime(room);
    TargetMapName = RoomDataExtensions::GetRoomMapName(room);
    if (!SavedTypeIsRun()) {
        engine::log::Error("{}", kBadRoomTypeMessage);
        return;
    }
    engine::World& world = engine::World::Current();
    GameDataManager::GameTime() = static_cast<float>(world.Time().realtimeSinceStartup);
    // The launcher does not wait for the load here; OnSceneLoaded picks up when the scene is in.
    StartRoutine(DrelmNetwork::LoadLevel(std::string(kFightSceneName)));
}

// Makes the launcher ready for another run: state None lets GameStartButton through, and the
// zeroed counter gives the next wait its full first second. The clock's handle is cleared after
// the stop, so that it is not stopped twice.
void LaunchManager::OnLeftRoom() {
    gameRoomState = GameRoomState::None;
    gameStateTimeCounter = 0;
    if (gameTimeCountDown_) StopRoutine(gameTimeCountDown_);
    gameTimeCountDown_ = nullptr;
    TargetMapName.clear();
}

void LaunchManager::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    Statics().nowLevel = scene.BuildIndex();
    const bool inLobby = scene.BuildIndex() == kLobbyBuildIndex;
    if (inLobby) {
        if (LaunchLobby* lobby = LaunchLinks::Current().lobby.Get()) lobby->EnableUIListener();
        if (GameOverDelegate) {
            // Cleared first: the action may arm the next one.
            Callback<> action = std::move(GameOverDelegate);
            GameOverDelegate = {};
            action();
        }
    }
    // The screen may sleep in the lobby only; any other scene keeps it awake.
    engine::World::Current().Get<engine::ScreenSleep>().SetAllowed(inLobby);
}

// Arms the action for the next load of the lobby scene; arming again replaces the earlier action,
// and ClearGameOverDelegate drops it.
void LaunchManager::SetGameOverDelegate() {
    GameOverDelegate = Callback<>::Bind<&LaunchManager::GameOverCallBack>(*this);
}

void LaunchManager::ClearGameOverDelegate() { GameOverDelegate = {}; }

void LaunchManager::GameOverCallBack() {
    // An earlier wait is stopped first, so that the rank is not posted twice for one return to the
    // lobby.
    if (waitingForMainInit_) StopRoutine(waitingForMainInit_);
    waitingForMainInit_ = StartRoutine(WaitingForMainInitCallBack());
}

engine::Routine LaunchManager::WaitingForMainInitCallBack() {
    // Looks once a frame, with no time limit, until the lobby's windows are bound. The link is
    // fetched anew each time, since the lobby may connect only after its scene has loaded. With a
    // saved type that is not a run, the wait ends without posting a rank.
    while (true) {
        co_await engine::WaitEndOfFrame{};
        LaunchLobby* lobby = LaunchLinks::Current().lobby.Get();
        if (!lobby || !lobby->InitDown()) continue;
        if (SavedTypeIsRun()) lobby->OnUpdatePlayerRankData();
        co_return;
    }
}

void LaunchManager::ShowTime() {
    // The width of two is a minimum: 125 seconds show as 02:05, and 9999 as 166:39.
    if (timeText) timeText->SetText(fmt::format("{:02}:{:02}", gameTimeInt / 60, gameTimeInt % 60));
    // Above five seconds only the clock text changes; from five down the bare number is shown as
    // well, and its object is switched on at the first need.
    if (gameTimeInt > kCountDownShownSeconds || !countDownText) return;
    engine::GameObject& shown = countDownText->GameObject();
    if (!shown.ActiveSelf()) shown.SetActive(true);
    countDownText->SetText(fmt::format("{}", gameTimeInt));
}

void LaunchManager::BeginGameTimeCountDown(engine::Label* tText, engine::Label* cdText) {
    gameTimeInt = kRunClockStartSeconds;
    timeText = tText;
    countDownText = cdText;
    // Two clock routines would both count `gameTimeInt` down, so the old one ends first. The start
    // value is set above because the new routine derives its float counter from it.
    if (gameTimeCountDown_) StopRoutine(gameTimeCountDown_);
    gameTimeCountDown_ = StartRoutine(gameTimeCountDown());
}

engine::Routine LaunchManager::gameTimeCountDown() {
    allPlayerDataList.clear();
    // One second is added because the loop floors: from 9999 the float starts at 10000, floors to
    // 9999 during the first second, and 9998 is reported only once it drops below 9999.
    gameTimeFloat = static_cast<float>(gameTimeInt + 1);
    while (gameTimeInt > 0) {
        co_await engine::WaitEndOfFrame{};
        gameTimeFloat -= engine::World::Current().Time().deltaTime;
        const int whole = static_cast<int>(std::floor(gameTimeFloat));
        // Passes on a change of the whole second only, so the fight hears of each value at most
        // once; a frame longer than a second skips the values between.
        if (whole == gameTimeInt) continue;
        gameTimeInt = whole;
        if (LaunchFight* fight = LaunchLinks::Current().fight.Get())
            fight->GameModeCountDownEverySec(gameTimeInt);
    }
}

void LaunchManager::CalculateFightTask(const FightTaskInfoBase& info) {
    AddFightTask(fightTaskManager, info);
}

// Asks the timer for one call of AddTransValue in 0.1 seconds; that method asks again for the
// next, so the pair forms a chain.
void LaunchManager::RefreshUpdateTrans() {
    MgrTimeDelegate::Instance().OnReginTimeDelegate(TimeDelegateType::UIChangeScenceRefreshPlayInfo,
                                                    Callback<>::Bind<&LaunchManager::AddTransValue>(*this),
                                                    kTransStepSeconds, false);
}

void LaunchManager::AddTransValue() {
    transValue += kTransStep;
    // The chain ends by not asking again: 0.85 becomes 0.95 and goes on, then 1.05 stops it.
    if (transValue < 1) RefreshUpdateTrans();
}

}  // namespace game
