/*
 * Holds the path from the start of a run to its loss that the playable modes share. `Init` wires
 * the mode bus to `PlayerDie` and `MonsterDie` and then calls the derived `GameStart`, which is
 * expected to call `BeginRun` and later `StartMission` for each loaded level. The hero's death
 * runs through `HeroDied`, a delayed `ReviveDecision` and, with no revive left, `EndByDeath`.
 * `ReviveCount`, the mode state and the run clock are the state these steps share. Hero, mission
 * and interface are looked up anew at each use, since each of them may be absent.
 */
#include "fight/mode/game_mode_play.h"

#include <cmath>
#include <string>

#include "config/role/ref_role_list.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/rounding.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/hero/role_strong_buff.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/sub_mission.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/main/skill_main.h"
#include "fight/stats/buffer_addition.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/layer_manager.h"
#include "foundation/timers/timer_system.h"
#include "profile/common/common_inventory.h"
#include "profile/items/role_info.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_profile.h"
#include "profile/save/keys_progress.h"
#include "services/report/event_report_manager.h"

namespace game {

namespace {

/// The hero's object name; the registry keeps it under the saved player id.
constexpr const char* kHeroObject = "MainPlayer";
constexpr const char* kHeroTag = "Player";
/// Wall-clock milliseconds from the hero's death to the revive decision, and from the game
/// over to keeping the best survival time.
constexpr int kDeathDelayMs = 1000;

}  // namespace

void GameModePlay::Init() {
    GameModeBasic::Init();
    // Set before `GameStart`, because a resumed chapter run overwrites it there with the count
    // from its snapshot.
    ReviveCount = 1;
    _playerIndex = 100;
    // The bus is cleared with the mode (`Clear`), so these never outlive it.
    FightBus<ModeMsg::PlayerDie>::Listen(
        _notify, Callback<const std::string&>::From([this](const std::string& id) { PlayerDie(id); }));
    FightBus<ModeMsg::MonsterDie>::Listen(
        _notify,
        Callback<engine::Vec3, int>::From([this](engine::Vec3 pos, int gold) { MonsterDie(pos, gold); }));
    // Comes last, so that the listeners are in place before the hero or a level can send anything.
    GameStart();
}

void GameModePlay::BeginRun() {
    GameModeBasic::GameStart();
    _gameTimeF = 0;
    // `Start` is the state in which the run clock counts.
    SetModeState(ModeState::Start);
    // The result is dropped: a hero that could not be built is logged or left out, and later code
    // finds it through `LocalPlayerInstance` with a null check.
    InitPlayer();
}

void GameModePlay::StartMission(int levelId, int level, const std::string& sceneName) {
    GameModeManager* manager = GameModeManager::Instance();
    // Found by name, so no earlier level scene may still be loaded; `GameModeSolo::EnterLevel`
    // unloads the old one first.
    engine::GameObject* holder = engine::GameObject::Find("MissionManager");
    MissionManager* mission = holder ? holder->GetComponent<MissionManager>() : nullptr;
    // Assigned even when null, so that a level without a mission manager does not leave the
    // previous one current.
    if (manager) manager->CurMission = mission;
    if (!mission) {
        engine::log::Error("level scene {} has no MissionManager", sceneName);
        return;
    }
    mission->Init(levelId, level);
}

void GameModePlay::GameCountDownEverySec(int) {
    if (_modeState == ModeState::Start)
        _gameTimeF += static_cast<float>(engine::World::Current().Time().deltaTime);
}

void GameModePlay::GameOver() {
    GameModeBasic::GameOver();
    // Drops pending mode timers, such as a revive decision, before the closing timer is added.
    if (TimerSystem* timers = TimerSystem::Find()) timers->RemoveAllModeList();
    const float runClock = _gameTimeF;
    // Added as a plain timer and not a mode timer, and it captures the clock by value, so it needs
    // neither the mode object nor the mode's timer list when it fires.
    TimerSystem::Inst().AddTimer(
        kDeathDelayMs, Callback<>::From([runClock] {
            int best = 0;
            try {
                best = std::stoi(GameDataManager::PlayerAliveTimeMax.Get());
            } catch (const std::exception&) {
                // An empty or non-numeric saved value makes `stoi` throw and counts as no best
                // time yet.
                best = 0;
            }
            // The saved value holds whole seconds, cut off and not rounded: with "95" saved, a
            // clock of 96.8 stores "96".
            if (runClock > static_cast<float>(best))
                GameDataManager::PlayerAliveTimeMax.Set(std::to_string(static_cast<int>(runClock)));
            if (LaunchManager* launcher = LaunchManager::Instance()) launcher->SetGameOverDelegate();
        }),
        false);
}

void GameModePlay::PlayerDie(const std::string& playerId) {
    // Deaths reported after the end must not start a second revive decision or reach a step.
    if (_modeState == ModeState::End) return;
    if (playerId != GameDataManager::PlayerID.Get()) {
        if (MissionManager* mission = Mission()) {
            if (SubMission* step = mission->CurSubMission()) step->PlayerDie(playerId);
        }
        return;
    }
    HeroDied();
}

void GameModePlay::HeroDied() {
    if (MgrMusic* music = MgrMusic::Instance()) {
        music->SoundAllPause();
        music->SoundPlayShot(MgrMusic::Sound_Death, 1.0f);
    }
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), true);
    ShowHeroOrbits(false);
    GameDataManager::DieWaitForAds.Set(1);
    // A mode timer, because the callback holds this mode: game over and the manager's destruction
    // both cancel it.
    TimerSystem::Inst().AddModeTimer(kDeathDelayMs, Callback<>::From([this] { ReviveDecision(); }), false);
}

void GameModePlay::ReviveDecision() {
    if (ReviveCount > 0) {
        FightInterface* ui = FightPanels::Ui();
        if (FightReviveOffer* offer = ui ? ui->ReviveOffer() : nullptr) offer->OnOpen();
        // The revive is spent by offering it, whether or not the player accepts. With a count of
        // 1, the first death opens the offer and the second goes on to `EndByDeath`.
        --ReviveCount;
        return;
    }
    EndByDeath();
}

void GameModePlay::EndByDeath() {
    if (EventReportManager* report = EventReportManager::Ins()) {
        report->ReportForReYun(ReportType_Ver2::gt_end_play, {{"ectype_name", PlayName()},
                                                              {"result", std::string("fail")},
                                                              {"duration", int64_t{PlaySeconds()}}});
    }
    GameOver();
    if (MgrMusic* music = MgrMusic::Instance()) music->SoundPlayShot("Effect_Combat_Result", 1.0f);
    OpenEndScreen();
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) {
        // The hero object outlasts the defeat, so its buffs are removed and its two rebirth
        // passives cancelled here, after the end screen has been opened.
        hero->buffManager().RemoveAllBuff(true);
        FightBus<FightMsg::CancelPassive>::Send(hero->Notify(), ConditionType::Reborn, false);
        FightBus<FightMsg::CancelPassive>::Send(hero->Notify(), ConditionType::RebornOnce, false);
    }
}

int GameModePlay::PlaySeconds() const {
    // Real time since the run's start, so it also covers the stretches outside state `Start` that
    // the run clock leaves out; 61.2 seconds give 62.
    const double now = engine::World::Current().Time().realtimeSinceStartup;
    return static_cast<int>(std::ceil(now - static_cast<double>(GameStartTime)));
}

PlayerCtrl* GameModePlay::InitPlayer() {
    RoomDataManager* room = RoomDataManager::instance();
    if (!room) {
        engine::log::Error("no fighter registry: the hero cannot be built");
        return nullptr;
    }
    engine::Ref<PlayerCtrl> hero = room->CreateCtrl(kHeroObject);
    if (!hero) return nullptr;
    hero->GameObject().SetLayer(LayerManager::LAYER_PLAYER_ROLE);
    // The camera and the level's props (healing towers, conveyors) find the hero by this tag.
    hero->GameObject().SetTag(kHeroTag);

    auto record = std::make_shared<PlayerPrivateData>();
    record->PlayerID = GameDataManager::PlayerID.Get();
    record->isRobot = false;
    record->AutoSkillAI = true;
    record->TeamID = 1;
    record->MoveSpeed = 25.0f;
    record->PassivePoint = 0;
    // The fallback health, kept when the saved role has no row or no owned entry; the fight then
    // goes on with a default record.
    record->playerMaxHealth = PlayerPrivateData::BaseHealth;

    const RoleData* row = RefRoleList::Instance().Get(GameDataManager::PlayerCurrentRole.Get());
    if (row) {
        // An empty hero map is given the starting hero first.
        const std::optional<RoleMsg> msg = CommonFunction::GetRoleMsgFromID(std::to_string(row->Id));
        if (msg) {
            const RoleInfo info(*row, *msg);
            record->playerMaxHealth = info.HP();
            record->Attack = info.Attack();
            record->Defense = info.Defence();
            // The role's values are percentages and the record holds fractions: 25 becomes 0.25.
            record->Critical = info.Crit() * 0.01f;
            record->CriticalDmg = info.CritDamage() * 0.01f;
            record->RoleId = row->Id;
            if (BufferAdditionPtr bonus = CommonFunction::GetRoleStrongBuff(info, true))
                hero->TotalAddition().AddProperty(bonus);
        }
    }
    record->PlayerScore = 0;
    record->BaseRadius = 1.5f;
    record->ModelRadius = 0.5f;

    // The record must be complete by now, since `Init` receives it; joystick and AI are attached
    // to the initialised fighter after that.
    hero->Init(record, nullptr);
    hero->BindJoyStick();
    hero->InitPlayerAI();
    hero->GameObject().SetActive(false);
    return hero.TryGet();
}

UIFightBase* GameModePlay::Ui() {
    GameModeManager* manager = GameModeManager::Instance();
    return manager ? manager->uiFightBase.TryGet() : nullptr;
}

MissionManager* GameModePlay::Mission() {
    GameModeManager* manager = GameModeManager::Instance();
    return manager ? manager->CurMission.TryGet() : nullptr;
}

void GameModePlay::ShowHeroOrbits(bool show) {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    // The cast gives null for a hero whose skill component is of another kind, and the call then
    // does nothing.
    auto* skills = hero ? dynamic_cast<SkillComponent_Normal*>(hero->SkillComponent()) : nullptr;
    if (!skills) return;
    for (SkillMainAround* ring : {skills->Around_Outside(), skills->Around_Inside(),
                                  skills->Around_Outside2.get(), skills->Around_Inside2.get()}) {
        // A hero need not carry all four rings.
        if (ring) ring->ActiveFx(show);
    }
}

}  // namespace game
