/*
 * Runs an endless fight as a loop driven by a level counter and a health budget, TotalHp. Update
 * counts down to a warning and has ConfigureWave load the level's row and fill the budget;
 * SpawnMonster spends it, and PlayerDie notices when it is spent and the last enemy falls. A timer
 * then calls LevelUp, which raises the level and either re-arms the warning or wins the run. The
 * row copy in ecData feeds every scaling formula, so TakeRow has to succeed before anything else
 * uses it. The boss wave shares the same scaling but keeps its own saved boss id.
 */
#include "fight/mode/missions/endless_mission.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "config/level/global_params.h"
#include "config/monster/ref_monster_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/text/ref_language_list.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/mode/skill_choose_data.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/component/skill_component_base.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/random_tool.h"
#include "foundation/json/json_helper.h"
#include "foundation/timers/timer.h"
#include "foundation/timers/timer_system.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/keys_progress.h"
#include "profile/snapshot/game_progress_data.h"
#include "services/report/event_report_manager.h"

namespace game {

namespace {

/// The boss rises facing −x.
constexpr float kBossYaw = -90.0f;

// Null while there is no fight panel, so callers test the result before adding gold or opening it.
FightEndlessResult* Result() {
    FightInterface* ui = FightPanels::Ui();
    return ui ? ui->EndlessResult() : nullptr;
}

/// The choices taken so far in the run, or none when nothing was recorded.
std::optional<SkillChooseData> ChosenRecord() {
    // An unreadable record is logged and then treated as no record at all, so a resumed run offers
    // the choices of all its levels again instead of stopping.
    const std::string saved = GameDataManager::EndlessHaveChoosen.Get();
    if (saved.empty()) return std::nullopt;
    try {
        return JsonHelperPlus::FromJson<SkillChooseData>(saved);
    } catch (const std::exception& e) {
        engine::log::Error("无尽已选技能无法解析: {} ({})", saved, e.what());
        return std::nullopt;
    }
}

}  // namespace

void SubMission_Endless::Fields(engine::FieldVisitor& v) {
    SubMission::Fields(v);
    v("BossSpawnTrans", BossSpawnTrans);
}

void SubMission_Endless::Init(const std::string& monsterIds, float maxRange, const std::string& spawnTime) {
    SetBasicConfig(monsterIds, maxRange, spawnTime);
}

// The cast yields null under any other game mode as well as when there is no manager, which is why
// each caller tests the pointer.
GameModeEndless* SubMission_Endless::Mode() {
    GameModeManager* manager = GameModeManager::Instance();
    return manager ? dynamic_cast<GameModeEndless*>(manager->GameMode()) : nullptr;
}

const GlobalParams& SubMission_Endless::Params() {
    // Default-constructed parameters stand in when none are loaded, so the scaling formulas can
    // read them without a null test.
    static const GlobalParams defaults;
    const GlobalParams* params = MgrNewMain::CurrentParams();
    return params ? *params : defaults;
}

// On failure the run has already been left when this returns, so callers must return at once.
// ecData and _ecId keep their previous values in that case.
bool SubMission_Endless::TakeRow(int id) {
    const EndlessConfigData* row = RefEndlessConfigList::Instance().Get(id);
    if (!row) {
        engine::log::Error("无尽配置不存在,id:{}", id);
        LeaveRun();
        return false;
    }
    // The row is copied, so the scaling, the report and the result panel read the step's own data
    // and not the table's.
    ecData = *row;
    _ecId = row->Id;
    return true;
}

void SubMission_Endless::LeaveRun() {
    // The saved run is cleared before leaving, so a run whose row is missing is not resumed into
    // the same failure. Callers return before their SaveSnapshot, which would otherwise write it
    // back.
    MgrNewMain::ClearSavedRun(true);
    if (GameModeEndless* mode = Mode()) mode->ExitGame();
}

void SubMission_Endless::SubMissionStart() {
    const auto& snapshot = MgrNewMain::GameProgressData();
    if (snapshot) {
        // Gold earned before the interruption goes only into the result total. PayGold is not used
        // here because it would also send the coins to the head-up counter.
        if (FightEndlessResult* result = Result()) result->AddGold(snapshot->Gold);
        if (!TakeRow(snapshot->LevelId)) return;
        _diffcultLevel = ecData.Level;
        if (GameModeEndless* mode = Mode()) mode->DiffultLevel = _diffcultLevel;
        const std::optional<SkillChooseData> chosen = ChosenRecord();
        // Only the choices not yet taken are owed: resuming at level 7 with a record made at level
        // 5 offers 2. Without a record all 7 are offered, and a difference of zero or less offers
        // none.
        OfferChoices(chosen ? _diffcultLevel - chosen->Level : _diffcultLevel);
    } else {
        if (!TakeRow(GameDataManager::CurrentEcId.Get())) return;
        _diffcultLevel = ecData.Level;
        if (GameModeEndless* mode = Mode()) mode->DiffultLevel = _diffcultLevel;
        // A run that starts above level 1 is compensated for the levels it skips: starting at
        // level 5 offers 5 choices and pays 5 times the endless reward gold.
        OfferChoices(ecData.Level);
        PayGold(_diffcultLevel * Params().EndlessRewardGold);
    }
    if (FightConsole* hud = FightPanels::Console()) hud->SetEndlessLevelText(_diffcultLevel);

    ShowWarnning = false;
    SubMission::SubMissionStart();
    // The budget is emptied after the base start, and SpawnMonster creates nothing at zero, so no
    // monster appears until the warning has run and ConfigureWave has filled it.
    TotalHp = 0;
    needWarnning = true;
    SaveSnapshot();
    ApplyChosenPassives();
}

void SubMission_Endless::OfferChoices(int count) {
    // A resumed run can owe nothing, and then the choice panel must not be opened.
    if (count <= 0) return;
    if (GameModeEndless* mode = Mode()) mode->OpenSkillChoice(count);
}

// The head-up counter and the result total are separate tallies, so both are fed here to stay in
// step.
void SubMission_Endless::PayGold(int gold) {
    if (FightConsole* hud = FightPanels::Console()) hud->AddGold(RewardType::Gold, {}, gold, kGoldCoins);
    if (FightEndlessResult* result = Result()) result->AddGold(gold);
}

void SubMission_Endless::SaveSnapshot() {
    GameProgressData snapshot;
    snapshot.SaveData();
    snapshot.Save();
}

// Works in two passes: the first gives the passives to the hero's skill component, the second
// lists them in the fight panel. A missing hero skips only the first pass, and a missing panel
// only the second.
void SubMission_Endless::ApplyChosenPassives() {
    const std::optional<SkillChooseData> chosen = ChosenRecord();
    if (!chosen) return;
    std::vector<std::string> ids;
    // Blank parts are dropped, so "12||15|" yields just 12 and 15.
    for (std::string_view id : engine::Split(chosen->Passives, '|'))
        if (!engine::Trim(id).empty()) ids.emplace_back(engine::Trim(id));
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (hero && hero->SkillComponent()) {
        for (const std::string& id : ids) hero->SkillComponent()->AddPassive(id);
    }
    FightInterface* ui = FightPanels::Ui();
    if (!ui) return;
    for (const std::string& id : ids) {
        // An id without a table row is logged and left out of the panel, while the rest are still
        // listed.
        if (const PassiveData* row = RefPassiveList::Instance().Get(id)) {
            ui->AddDic(*row, 1);
        } else {
            engine::log::Error("无尽已选技能不存在: {}", id);
        }
    }
}

void SubMission_Endless::Update() {
    if (_missionState != MissionState::Start) return;
    if (needWarnning) {
        // The countdown is not refilled after it runs out. It delays the first wave only; for
        // later waves LevelUp sets the flag again and the next Update in play warns at once.
        warnCountDown -= engine::World::Current().Time().deltaTime;
        if (warnCountDown < 0) {
            // Cleared before the wave is configured, so each level is warned about and budgeted
            // once.
            needWarnning = false;
            ShowWarningUI(kWarningTime, kWarningMoveTime);
            ConfigureWave();
        }
    }
    CheckTime();
}

void SubMission_Endless::ConfigureWave() {
    // LevelUp has only advanced _ecId; the row itself is loaded here. If it is missing the run is
    // being left, so neither the snapshot nor the budget is touched.
    if (!TakeRow(_ecId)) return;
    SaveSnapshot();
    // The budget grows linearly with the level and is rounded up. With EndlessLevelAdd 0.5 and a
    // row total of 1000, level 1 gets 1000 and level 3 gets (0.5 * 2 + 1) * 1000 = 2000.
    TotalHp =
        static_cast<int>(std::ceil((Params().EndlessLevelAdd * static_cast<float>(_diffcultLevel - 1) + 1) *
                                   static_cast<float>(ecData.TotalHp)));
    try {
        RegionIds = RefEndlessConfigList::Instance().GetRegionByDayTime(ecData);
    } catch (const std::out_of_range& e) {
        // Monster 1 fills the budget.
        engine::log::Error("无尽配置{}的怪物池无法解析: {}", ecData.Id, e.what());
        RegionIds.clear();
    }
}

void SubMission_Endless::ShowWarningUI(float warningTm, float /*moveTm*/) {
    if (FightConsole* hud = FightPanels::Console())
        hud->ShowWarning(true, RefLanguageList::Instance().GetNewLanguage(kWarningText, _diffcultLevel));
    if (MgrMusic* music = MgrMusic::Instance())
        music->PlaySound({}, "Effect_Combat_Warning", 1, SoundType::Sound2D, 1);
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance()) buttons->SetActive(false);
    // The timer counts milliseconds, while warningTm is in seconds.
    TimerSystem::Inst().AddTimer(static_cast<int>(warningTm * 1000),
                                 Callback<>::Bind<&SubMission_Endless::HideWarning>(*this), false);
}

int SubMission_Endless::ScaledHp(int cost) const {
    // Level 1 leaves the cost unchanged. With EndlessAdd 0.25, a cost of 101 at level 3 becomes
    // 1.5 * 101 = 151.5, rounded up to 152.
    return static_cast<int>(std::ceil((Params().EndlessAdd * static_cast<float>(_diffcultLevel - 1) + 1) *
                                      static_cast<float>(cost)));
}

int SubMission_Endless::ScaledAttack() const {
    // Growth is added to the row's attack, not multiplied: with EndlessAtkAdd 1.5, level 4 adds
    // 4.5 rounded up, which is 5.
    return ecData.LevelAttack +
           static_cast<int>(std::ceil(Params().EndlessAtkAdd * static_cast<float>(_diffcultLevel - 1)));
}

// hp is an output: it stays 0 when nothing can be spawned, and otherwise holds the scaled health
// of the monster.
engine::Ref<PlayerCtrl> SubMission_Endless::SpawnMonster(engine::Vec3 spawnPoint, int& hp) {
    hp = 0;
    if (TotalHp <= 0) return {};
    MonsterData* row = RefMonsterList::Instance().Get(RegionIds);
    RoomDataManager* room = RoomDataManager::instance();
    if (!row || !room) return {};
    const int cost = RandomTool::Range(row->Hp, row->TopHp) + ecData.BaseHp;
    // The budget is charged the unscaled cost, so the growth in ScaledHp makes monsters tougher
    // without making them fewer. The last monster may cost more than is left: with 50 remaining
    // and a cost of 80 it still spawns at full health, and the clamp leaves exactly 0.
    TotalHp = std::max(0, TotalHp - cost);
    hp = ScaledHp(cost);
    const float yaw = SpawnYaw(spawnPoint);
    engine::Ref<PlayerCtrl> monster =
        room->CreateMonster(*row, spawnPoint, {0, yaw, 0}, hp, false, MonsterGroupType::Normal);
    if (!monster) return monster;
    // One point per started thousand of scaled health, and at least 1: 2500 health scores 3.
    monster->ppData->PlayerScore = std::max(1, static_cast<int>(std::ceil(hp / 1000.0)));
    monster->ppData->Attack = ScaledAttack();
    return monster;
}

void SubMission_Endless::PlayerDie(const std::string& playerId) {
    // A death matters only once the budget is spent, since more monsters are still to come before
    // that. The pending flag keeps further deaths during the delay from arming a second level-up.
    if (_missionState != MissionState::Start || TotalHp > 0 || _levelUpPending) return;
    // Only the hero's enemies count: a summon or a ghost of the hero's side clears nothing.
    const RoomDataManager* room = RoomDataManager::instance();
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const CharacterBaseCtrl* dead = room ? room->GetPlayerCtrl(playerId) : nullptr;
    if (!dead || !hero || dead->SideID() == hero->SideID()) return;
    // The dying monster is still registered.
    if (EnemiesOfHero() > 1) return;
    // Set before the timer is armed and cleared first thing in LevelUp, so each cleared wave
    // raises the level once.
    _levelUpPending = true;
    TimerSystem::Inst().AddModeTimer(kLevelUpDelayMs, Callback<>::Bind<&SubMission_Endless::LevelUp>(*this),
                                     false);
}

void SubMission_Endless::LevelUp() {
    _levelUpPending = false;
    ++_diffcultLevel;
    // Paid before the win test, so clearing the last level earns its gold too.
    PayGold(Params().EndlessRewardGold);
    if (GameModeEndless* mode = Mode()) mode->DiffultLevel = _diffcultLevel;
    if (FightConsole* hud = FightPanels::Console()) hud->SetEndlessLevelText(_diffcultLevel);
    // Tested after the increment: clearing level 20 makes the counter 21 and wins. The early
    // return leaves the warning unarmed, so no further wave follows.
    if (_diffcultLevel > NewMaxLevel) {
        Win();
        return;
    }
    // Forgets the saved boss, so SpawnBoss draws a new one for the new level instead of repeating
    // the last.
    GameDataManager::EndlessBossId.Set(0);
    // The level's row is found by stepping the id, so rows of successive levels need successive
    // ids in the endless table.
    ++_ecId;
    OfferChoices(1);
    needWarnning = true;
}

void SubMission_Endless::Win() {
    GameModeEndless* mode = Mode();
    if (mode) mode->GameOver();
    if (EventReportManager* report = EventReportManager::Ins()) {
        report->ReportForReYun(ReportType_Ver2::gt_end_play,
                               {{"ectype_name", std::to_string(ecData.DayOfWeek + 10000) + "章" +
                                                    std::to_string(NewMaxLevel) + "关卡"},
                                {"result", std::string("success")},
                                {"duration", int64_t{mode ? mode->PlaySeconds() : 0}}});
    }
    if (MgrMusic* music = MgrMusic::Instance()) music->SoundPlayShot("Effect_Combat_Result", 1.0f);
    if (FightEndlessResult* result = Result()) result->OnOpen(&ecData);
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) hero->buffManager().RemoveAllBuff(false);
}

void SubMission_Endless::SubMissionEnd() {
    // Calling this again after the step has ended does nothing, so the buff removal below runs
    // once.
    if (_missionState == MissionState::End) return;
    SubMission::SubMissionEnd();
    if (!IsGoldMission) return;
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        hero->buffManager().RemoveBuffByType(SkillEffectType::Invincible);
}

// --- The boss wave ---------------------------------------------------------------------------

void SubMission_Endless::SpawnBoss() {
    RoomDataManager* room = RoomDataManager::instance();
    if (!room || !BossSpawnTrans) return;
    // The flag limits this to one registration however often a boss is spawned, and tells
    // OnDestroy whether there is anything to release.
    if (GameModeEndless* mode = Mode(); mode && !_listening) {
        FightBus<FightMsg::BossHpChange>::Listen(
            mode->Notify(), Callback<int>::Bind<&SubMission_Endless::OnBossHpChange>(*this));
        _listening = true;
    }
    RefMonsterList& monsters = RefMonsterList::Instance();
    int bossId = GameDataManager::EndlessBossId.Get();
    const MonsterData* row = nullptr;
    // A nonzero id means a boss was already chosen for this level, and it is used again. A saved
    // id whose row is gone falls back to kFallbackBoss.
    if (bossId != 0) {
        row = monsters.Get(bossId);
        if (!row) row = monsters.Get(kFallbackBoss);
    } else {
        try {
            row = &monsters.GetRandomBoss(false);
        } catch (const std::out_of_range& e) {
            engine::log::Error("无尽没有可用的首领: {}", e.what());
        }
    }
    if (!row) return;
    // The id is read back from the row actually used, so a fallback or random pick is what gets
    // saved, and the entrance and health bar below use the same id.
    bossId = row->ID;
    GameDataManager::EndlessBossId.Set(bossId);

    const int cost = RandomTool::Range(row->Hp, row->TopHp) + ecData.BaseHp;
    TotalHp += cost;
    _boss = room->CreateMonster(*row, BossSpawnTrans->Position(), {0, kBossYaw, 0}, ScaledHp(cost), false,
                                MonsterGroupType::Normal);
    if (!_boss) return;
    _boss->ppData->Attack = ScaledAttack();

    // Still and invincible through its entrance, as a boss step's boss.
    const float showTime = SubMission_Boss::BeginEntrance(*_boss, bossId);
    // The callback holds its own reference, so it ends the entrance of this boss even if _boss is
    // later assigned another.
    engine::Ref<PlayerCtrl> boss = _boss;
    Timer::AddTimer(showTime, "boss")->OnCompleted(Callback<>::From([boss] {
        SubMission_Boss::EndEntrance(boss.TryGet());
    }));

    // A combined boss's bar holds its parts' health, scaled as the wave's.
    const std::optional<int> parts = SubMission_Boss::PartsHealth(bossId);
    SubMission_Boss::PrepareBossBar(bossId, parts ? ScaledHp(*parts) : _boss->MaxHealth,
                                    static_cast<Element>(row->Attribute));
}

void SubMission_Endless::OnBossHpChange(int hp) {
    if (FightBossBar* bar = SubMission_Boss::bossBar()) bar->SetValue(hp);
}

void SubMission_Endless::OnDestroy() {
    if (!_listening) return;
    // Release binds the same method and object as Listen did. When the mode is already gone there
    // is no bus to release from, and only the flag is cleared.
    if (GameModeEndless* mode = Mode())
        FightBus<FightMsg::BossHpChange>::Release(
            mode->Notify(), Callback<int>::Bind<&SubMission_Endless::OnBossHpChange>(*this));
    _listening = false;
}

}  // namespace game
