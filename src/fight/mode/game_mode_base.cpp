/*
 * Keeps the state, message bus and counters of a fight mode and passes state changes on to the
 * fighters. Init wires the bus, so that a GameStart message stamps the start time and reports the
 * hero's figures. OnUpdate repeats the current state once the hero is ready, since an earlier
 * notice reached only the fighters registered by then. GameOver announces the end and drops the
 * timers, and Clear empties the bus.
 */
#include "fight/mode/game_mode_base.h"

#include <limits>
#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_hud_link.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/fight_task_manager.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/missions/boss_mission.h"
#include "foundation/timers/timer_system.h"
#include "profile/items/equip_info.h"
#include "profile/room/drelm_network.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_profile.h"
#include "profile/save/keys_progress.h"
#include "profile/save/saved_json.h"
#include "services/report/event_report_manager.h"

namespace game {

namespace {

/// The hero's health and attack as the equipment page sums them: the base health plus what
/// every worn piece adds. A slot naming a piece that is gone or unreadable adds nothing.
struct EquipPageStats {
    int hp = PlayerPrivateData::BaseHealth;
    int atk = 0;
};

// Joins two saved tables: one maps a slot to a piece id, the other a piece id to its record. If
// either is missing, the result is the base health and 0 attack.
EquipPageStats ReadEquipPageStats() {
    EquipPageStats stats;
    const JsonPtr worn = ReadSavedJson(GameDataManager::PlayerEquips.key);
    const JsonPtr owned = ReadSavedJson(GameDataManager::PlayerEquipData.key);
    if (!worn || !owned) return stats;
    for (const std::string& slot : worn->GetKeys()) {
        const JsonPtr id = worn->Get(slot);
        const JsonPtr record = id ? owned->Get(id->GetString()) : nullptr;
        if (!record || record->IsNull()) continue;
        // A damaged record is logged by its reader and adds nothing.
        const std::unique_ptr<EquipInfo> piece = EquipInfo::Create(record);
        if (!piece) continue;
        stats.hp += piece->Hp();
        stats.atk += piece->Attack();
    }
    return stats;
}

}  // namespace

// --- GameModeBase -----------------------------------------------------------------------

GameModeBase::~GameModeBase() = default;

void GameModeBase::SetModeState(ModeState state) {
    _modeState = state;
    NotifyModeState();
}

void GameModeBase::NotifyModeState() {
    RoomDataManager* room = RoomDataManager::instance();
    if (!room) return;
    // A state change may kill or spawn: walk the list as it was.
    const std::vector<PlayerPrivateDataPtr> records = room->GetAllPlayerData();
    for (const PlayerPrivateDataPtr& record : records) {
        if (!record) continue;
        CharacterBaseCtrl* ctrl = record->BaseCtrl.TryGet();
        if (!ctrl) continue;
        // _modeState is read anew for each fighter, so if a receiver changes the state, the
        // fighters after it get the new one.
        FightBus<ModeMsg::GameModeStateChange>::Send(ctrl->Notify(), _modeState);
    }
}

int GameModeBase::GetPlayerIndex() {
    int next = _playerIndex + 1;
    // The largest int is not handed out: the counter jumps to 100 there, so the addition above
    // does not overflow on the next call.
    if (next == std::numeric_limits<int>::max()) next = 100;
    _playerIndex = next;
    return next;
}

int GameModeBase::GetRenderQ() {
    int next = _renderQ + 1;
    if (next > 2900) next = 2500;
    _renderQ = next;
    return next;
}

void GameModeBase::ExitGame() {
    engine::World::Current().SetTimeScale(1.0f);
    if (FightHud* hud = FightLinks::Hud()) hud->HideFightButtons();
    if (engine::GameObject* bar = SubMission_Boss::BossBarObject()) bar->SetActive(false);
    // Has to come last: leaving the room destroys the mode manager, so this object may be gone
    // afterwards.
    Drelm::Net::DrelmNetwork::LeaveRoom();
}

// --- GameModeBasic ----------------------------------------------------------------------

GameModeBasic::GameModeBasic() = default;

// Defined here, where FightTaskManager is a complete type, as the unique_ptr needs. _taskManger is
// destroyed before the base's _notify, so the counter's destructor still releases its listeners
// from a live bus.
GameModeBasic::~GameModeBasic() = default;

void GameModeBasic::Init() {
    GameDataManager::DieWaitForAds.Set(0);
    // Emptied before listening, so a second Init does not leave GameStart registered twice.
    _notify.CleanUp();
    // The bus is cleared with the mode (`Clear`), so the listener never outlives it.
    FightBus<ModeMsg::GameStart>::Listen(_notify, Callback<>::From([this] { GameStart(); }));
    _taskManger = std::make_unique<FightTaskManager>();
    _taskManger->Init(_notify);
}

void GameModeBasic::GameStart() {
    GameStartTime = static_cast<float>(engine::World::Current().Time().realtimeSinceStartup);
    if (EventReportManager* report = EventReportManager::Ins()) {
        const EquipPageStats stats = ReadEquipPageStats();
        report->ReportTapDB("Data_PlayerAttr", {{"Lv", int64_t{GameDataManager::PlayerLevel()}},
                                                {"Gold", int64_t{GameDataManager::PlayerCurrencyGD.Get()}},
                                                {"Diamond", int64_t{GameDataManager::PlayerCurrencyCT.Get()}},
                                                {"Hp", int64_t{stats.hp}},
                                                {"Atk", int64_t{stats.atk}}});
    }
}

void GameModeBasic::OnUpdate() {
    if (HasInit) return;
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    // HasInit stays false while the hero is missing or not ready, so the check repeats on the next
    // call.
    if (!hero || !hero->InitDown) return;
    NotifyModeState();
    HasInit = true;
}

void GameModeBasic::GameOver() {
    _modeState = ModeState::End;
    NotifyModeState();
    // Done after the End notice, so timers that receivers start while handling it are removed as
    // well.
    if (TimerSystem* timers = TimerSystem::Find()) timers->RemoveAll();
}

// Drops the GameStart listener, which captures this object, along with those of the task counter.
void GameModeBasic::Clear() { _notify.CleanUp(); }

}  // namespace game
