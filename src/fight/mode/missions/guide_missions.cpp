/*
 * Drives the tutorial as a chain of small steps over a common base. Each step shows a tip on
 * start, watches for its own condition (a position reached, an enemy killed, a budget spent, a
 * button pressed) and calls SubMissionEnd. The base then shows the closing tip, waits EndDelayTime
 * if there is one, and in FinishStep moves the mission on and records the progress. Overrides of
 * SubMissionEnd repeat the base's test for an ended step, because the base's early return would
 * not stop their own code from running twice.
 */
#include "fight/mode/missions/guide_missions.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "config/monster/ref_monster_list.h"
#include "config/role/ref_role_list.h"
#include "config/text/ref_language_list.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/controls/krpd_joy_stick.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/controls/player_move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/skill/component/skill_component_base.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "services/report/event_report_manager.h"

namespace game {

namespace {

float Delta() { return engine::World::Current().Time().deltaTime; }

/// The guide's monster faces down the field as it walks in.
constexpr engine::Vec3 kEnemyEuler{0, 270, 0};

/// The current hero's table row ("PrefKey_PlayerCurrentRole").
const RoleData* CurrentHeroRow() {
    return RefRoleList::Instance().Get(GameDataManager::PlayerCurrentRole.Get());
}

// Blank parts are dropped and the rest trimmed, so "7| 9|" gives "7" and "9". The copies do not
// depend on the text passed in.
std::vector<std::string> SplitIds(std::string_view list) {
    std::vector<std::string> ids;
    for (std::string_view part : engine::Split(list, '|')) {
        part = engine::Trim(part);
        if (!part.empty()) ids.emplace_back(part);
    }
    return ids;
}

// Ignores height and returns the square of the distance, so limits compared with it must be
// squared too.
float FlatSqrDistance(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

// --- Guide base ------------------------------------------------------------------------------

void SubMission_GuideBase::Fields(engine::FieldVisitor& v) {
    SubMission::Fields(v);
    v("GuideStep", GuideStep)("LanguageId", LanguageId)("EndLanguageId", EndLanguageId)("EndDelayTime",
                                                                                        EndDelayTime);
}

FightGuide* SubMission_GuideBase::Guide() {
    FightInterface* ui = FightPanels::Ui();
    return ui ? ui->Guide() : nullptr;
}

std::string SubMission_GuideBase::TipText(int languageId) {
    // Id 0 means no text, and setting the resulting empty string clears the previous tip.
    return languageId != 0 ? RefLanguageList::Instance().GetNewLanguage(languageId) : std::string();
}

void SubMission_GuideBase::SubMissionStart() {
    SubMission::SubMissionStart();
    if (FightGuide* guide = Guide()) guide->SetTips(TipText(LanguageId));
}

void SubMission_GuideBase::OnDestroy() {
    SubMission::OnDestroy();
    // Clears the shared guide panel, so a step destroyed halfway does not leave its tip or hand on
    // screen.
    if (FightGuide* guide = Guide()) {
        guide->SetTips("");
        guide->ActiveHand(false);
    }
}

void SubMission_GuideBase::SubMissionEnd() {
    if (_missionState == MissionState::End) return;
    if (FightGuide* guide = Guide()) guide->SetTips(TipText(EndLanguageId));
    // Set before the delay begins: the Update methods here run only in the Start state, so the
    // step stays idle while the closing tip is shown and cannot end twice.
    _missionState = MissionState::End;
    if (EndDelayTime <= 0) {
        FinishStep();
        return;
    }
    // The step may be destroyed during the delay. The callback therefore holds a reference and
    // tests it before use.
    engine::Ref<SubMission_GuideBase> self = this;
    // Seconds become rounded milliseconds: a delay of 1.5 gives 1500.
    TimerSystem::Inst().AddModeTimer(static_cast<int>(std::lround(EndDelayTime * 1000.0f)),
                                     Callback<>::From([self] {
                                         if (self) self->FinishStep();
                                     }),
                                     true);
}

void SubMission_GuideBase::FinishStep() {
    if (FightConsole* hud = IsLastMap ? FightPanels::Console() : nullptr)
        hud->SetAbsSlider(StartExpPercent + ExpPercent, 0);
    if (MissionManager* mission = Mission()) mission->NextSubStep();
    // Progress is recorded only here, so leaving during the closing delay keeps the earlier value.
    // GuideStep is read after NextSubStep, so this object has to outlive that call.
    GameDataManager::HandGuideLevel.Set(GuideStep);
}

// --- Move to a marker ------------------------------------------------------------------------

void SubMission_GuideMove::Fields(engine::FieldVisitor& v) {
    SubMission_GuideBase::Fields(v);
    v("Destination", Destination)("FxName", FxName);
}

engine::Vec3 SubMission_GuideMove::DestinationPos() const {
    // Without a destination the step's own position serves as the goal.
    return Destination ? Destination->Position() : Transform().Position();
}

void SubMission_GuideMove::SubMissionStart() {
    SubMission_GuideBase::SubMissionStart();
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (GamePool* pool = GamePool::instance()) {
        _fx = pool->GetGO(kMarkerFx, true, PoolType::Effect);
        // The marker is placed before the destination is moved to the hero's height below, so it
        // keeps the height set in the level.
        if (_fx) _fx->Transform().SetPosition(DestinationPos());
    }
    if (hero && Destination) {
        engine::Vec3 at = Destination->Position();
        // HeroArrived measures in three dimensions, so a difference in height would count against
        // the hero. Levelling the destination leaves only the ground distance to cover.
        at.y = hero->Transform().Position().y;
        Destination->SetPosition(at);
    }
    if (FightGuide* guide = Guide()) guide->GotoPos(DestinationPos());
    if (hero) RemoveHeroPassives(*hero);
}

void SubMission_GuideMove::RemoveHeroPassives(PlayerCtrl& hero) {
    const RoleData* row = CurrentHeroRow();
    SkillComponentBase* skills = hero.SkillComponent();
    if (!row || !skills) return;
    // Each id is removed both as a skill and as a passive, since the list does not tell which form
    // the hero holds. GrantHeroSkills works from the same list in the scrolling step.
    for (const std::string& id : SplitIds(row->PassiveSkill_IDs)) {
        skills->RemoveSkill(id);
        skills->RemovePassive(id);
    }
}

bool SubMission_GuideMove::HeroArrived() const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero) return false;
    const engine::Vec3 d = DestinationPos() - hero->Transform().Position();
    // Compares squared lengths, which avoids a square root; kArrived is therefore a squared
    // distance.
    return d.x * d.x + d.y * d.y + d.z * d.z < kArrived;
}

void SubMission_GuideMove::Update() {
    if (_missionState != MissionState::Start) return;
    if (HeroArrived()) SubMissionEnd();
}

void SubMission_GuideMove::SubMissionEnd() {
    if (_missionState == MissionState::End) return;
    SubMission_GuideBase::SubMissionEnd();
    // The marker goes back to the pool as soon as the goal is met, without waiting for the closing
    // delay to pass.
    ReturnToPool(_fx);
    if (FightGuide* guide = Guide()) guide->ActiveHand(false);
}

// --- Move and kill ---------------------------------------------------------------------------

void SubMission_GuideMoveKillEnemy::Fields(engine::FieldVisitor& v) {
    SubMission_GuideMove::Fields(v);
    v("MonsterId", MonsterId)("MonsterHp", MonsterHp);
}

void SubMission_GuideMoveKillEnemy::SubMissionStart() {
    SubMission_GuideMove::SubMissionStart();
    _time = 0;
    const MonsterData* row = RefMonsterList::Instance().Get(MonsterId);
    RoomDataManager* room = RoomDataManager::instance();
    // Returning here leaves _enemy empty, and the next Update then ends the step, so a missing row
    // or spawn point does not block the tutorial.
    if (!row || !room || SpawnPoints.empty() || !SpawnPoints[0]) return;
    _enemy = room->CreateMonster(*row, SpawnPoints[0]->Position(), kEnemyEuler, MonsterHp, false,
                                 MonsterGroupType::Normal);
    if (!_enemy) return;
    _enemy->ppData->PlayerScore = 0;
    // The single enemy carries the whole of the step's experience, and no score.
    _enemy->ppData->ExpPercent = ExpPercent;
}

void SubMission_GuideMoveKillEnemy::Update() {
    if (_missionState != MissionState::Start) return;
    _time += Delta();
    // Only the enemy's death or absence ends this step. The arrival test of the plain move step is
    // not called, so reaching the marker is not enough.
    if (!_enemy || _enemy->HasDead) {
        SubMissionEnd();
        return;
    }
    if (SpawnPoints.empty() || !SpawnPoints[0]) return;
    const engine::Vec3 from = SpawnPoints[0]->Position();
    // The walk lasts one second: after 0.25 s the enemy is a quarter of the way. From then on t
    // stays at 1 and each update holds the enemy at the destination until it dies.
    const float t = std::min(_time, 1.0f);
    _enemy->Transform().SetPosition(from + (DestinationPos() - from) * t);
}

// --- Move and let go -------------------------------------------------------------------------

void SubMission_GuideMoveUnlockSkill::Update() {
    if (_missionState != MissionState::Start) return;
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const auto* move = hero ? dynamic_cast<const PlayerMoveComponent*>(hero->moveComponent()) : nullptr;
    // Both conditions must hold in the same update: standing on the marker with the stick still
    // held does not count. Without a PlayerMoveComponent the step stays open.
    if (move && move->JoystickStop() && HeroArrived()) SubMissionEnd();
}

void SubMission_GuideMoveUnlockSkill::SubMissionEnd() {
    if (_missionState == MissionState::End) return;
    SubMission_GuideMove::SubMissionEnd();
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), false);
}

// --- Scroll ----------------------------------------------------------------------------------

void SubMission_GuideReachPos::Awake() {
    SubMission_GuideBase::Awake();
    _selfTrans = engine::Ref<engine::Transform>(&Transform());
}

void SubMission_GuideReachPos::Init(engine::Vec3 pos, const std::string& monsterIds, float maxRange,
                                    const std::string& spawnTime) {
    // The step's own position doubles as the scroll target, which is how Target finds it later.
    if (_selfTrans) _selfTrans->SetPosition(pos);
    SetBasicConfig(monsterIds, maxRange, spawnTime);
}

engine::Vec3 SubMission_GuideReachPos::Target() const {
    return _selfTrans ? _selfTrans->Position() : engine::Vec3{};
}

void SubMission_GuideReachPos::SubMissionStart() {
    SubMission_GuideBase::SubMissionStart();
    const MissionManager* mission = Mission();
    // This is the mission's own start point, not a copy, so scrolling it in Update moves it for
    // everything that uses it.
    _trans = mission ? mission->StartPoint : engine::Ref<engine::Transform>();
    if (_trans) {
        engine::Vec3 dir = Target() - _trans->Position();
        // The length test avoids dividing by zero when the start point already lies on the target.
        if (dir.Magnitude() > 0) dir = dir / dir.Magnitude();
        // Height is dropped after normalising, so a sloped path scrolls more slowly: an offset of
        // 3 along x and 4 up gives a direction of 0.6 along x.
        dir.y = 0;
        _dir = dir;
    }
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) GrantHeroSkills(*hero);
}

void SubMission_GuideReachPos::GrantHeroSkills(PlayerCtrl& hero) {
    const RoleData* row = CurrentHeroRow();
    SkillComponentBase* skills = hero.SkillComponent();
    if (!row || !skills) return;
    const std::optional<RoleMsg> saved = CommonFunction::GetRoleMsgFromID(std::to_string(row->Id));
    if (!saved) return;
    const std::vector<std::string> ids = SplitIds(row->PassiveSkill_IDs);
    const std::vector<int> unlocks = ValueParseTool::ToInts(row->PassiveSkill_UnlockImprove, '|');
    // Ids and unlock levels are paired by position. With unlocks 1|3|5 and a saved level of 3, the
    // first two skills are granted. An id without an unlock level is not granted.
    for (size_t i = 0; i < ids.size() && i < unlocks.size(); ++i) {
        if (saved->ImproveLevel >= unlocks[i]) skills->AddSkill(ids[i], true);
    }
}

void SubMission_GuideReachPos::Update() {
    if (_missionState != MissionState::Start || !InMissionStart()) return;
    // Monsters keep spawning while the field scrolls.
    CheckTime();
    if (!_trans) return;
    _trans->SetPosition(_trans->Position() + _dir * (kSpeed * Delta()));
    // Height is left out of the test because _dir has no vertical part, so a difference in height
    // could never be closed by scrolling.
    if (FlatSqrDistance(_trans->Position(), Target()) < kArrived) SubMissionEnd();
}

// --- Spawn -----------------------------------------------------------------------------------

void SubMission_GuideSpawn::Update() {
    if (_missionState != MissionState::Start) return;
    CheckTime();
    // Ends as soon as the budget is spent, without waiting for the spawned monsters to die.
    if (TotalHp <= 0) SubMissionEnd();
}

engine::Ref<PlayerCtrl> SubMission_GuideSpawn::SpawnMonster(engine::Vec3 spawnPoint, int& hp) {
    hp = 0;
    if (TotalHp <= 0) return {};
    MonsterData* row = RefMonsterList::Instance().Get(RegionIds);
    RoomDataManager* room = RoomDataManager::instance();
    if (!row || !room) return {};
    hp = row->Hp;
    // The last monster may cost more than is left. It still spawns with its full health, and the
    // budget stops at 0.
    TotalHp = std::max(0, TotalHp - hp);
    engine::Ref<PlayerCtrl> monster =
        room->CreateMonster(*row, spawnPoint, kEnemyEuler, hp, false, _monsterGroupType);
    if (!monster) return monster;
    monster->ppData->PlayerScore = 0;
    // Experience follows health: 200 out of a starting budget of 1000 with ExpPercent 0.5 gives
    // 0.1. A starting budget of zero gives no share instead of a division by zero.
    const double share = _bakeupTotalHp > 0 ? static_cast<double>(hp) / _bakeupTotalHp : 0.0;
    monster->ppData->ExpPercent = static_cast<float>(ExpPercent * share);
    return monster;
}

// --- Use a skill -----------------------------------------------------------------------------

void SubMission_GuideUseSkill::Fields(engine::FieldVisitor& v) {
    SubMission_GuideBase::Fields(v);
    v("ShowMasterSkillBtn", ShowMasterSkillBtn);
}

void SubMission_GuideUseSkill::SubMissionStart() {
    SubMission_GuideBase::SubMissionStart();
    // Play freezes until SubMissionEnd restores the scale, which the two button handlers below
    // bring about.
    engine::World::Current().SetTimeScale(0.0f);
    if (const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        if (KRPD_JoyStick* stick = hero->JoyStick()) stick->ResetMoveStick();
}

void SubMission_GuideUseSkill::SubMissionEnd() {
    if (_missionState == MissionState::End) return;
    // Restored before the base end, because with no EndDelayTime that call moves straight on, and
    // the next step would otherwise start in frozen time.
    engine::World::Current().SetTimeScale(1.0f);
    SubMission_GuideBase::SubMissionEnd();
}

namespace {
void ReportGuide(std::string_view id) {
    if (EventReportManager* report = EventReportManager::Ins())
        report->ReportForReYun(ReportType_Ver2::guide, {{"guide_id", std::string(id)}});
}
}  // namespace

void SubMission_GuideUseSkill::OnMasterBtnClick() {
    // The click is passed on to the real button handler first, while time still stands still. The
    // step ends even when that handler is absent, so the freeze is lifted either way.
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance()) buttons->OnMasterBtnClick();
    ReportGuide("新手战斗点击技能");
    SubMissionEnd();
}

void SubMission_GuideUseSkill::OnExtraBtnClick() {
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance()) buttons->OnExtraBtnClick();
    ReportGuide("新手战斗点击大招");
    // Ending last means the press is handled and reported before the mission can move on.
    SubMissionEnd();
}

}  // namespace game
