/*
 * Runs one level from the hero's landing to the way out. Init loads the level row, builds the step
 * list from the mission table or keeps the steps laid out in the scene, and lifts the hero above
 * the start point. FixedUpdate then counts the landing time and calls StartGame once, which starts
 * the first step. NextSubStep moves through the list and, past its end, EndSteps hands out
 * leftover drops and leads to the lottery pickup, the door or the mode's MissionEnd. Kills ask the
 * drop methods here for loot, which is limited by caps per level and per chapter.
 */
#include "fight/mode/mission_manager.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string_view>

#include "config/level/ref_mission_config_list.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/nav/navigation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/window/draw_warm_up.h"
#include "fight/camera/game_camera.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/door.h"
#include "fight/mode/events/lottery_model.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/mode/missions/adventure_mission.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/mode/missions/clear_missions.h"
#include "fight/mode/missions/clock_missions.h"
#include "fight/mode/missions/reach_pos_mission.h"
#include "fight/mode/missions/sub_mission.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/main/skill_main.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/pool/game_pool.h"
#include "profile/items/talent_reference_gold.h"
#include "profile/launch/loading_canvas.h"
#include "profile/save/keys_progress.h"
#include "profile/snapshot/game_progress_data.h"
#include "profile/snapshot/run_snapshot_source.h"

namespace game {

namespace {

/// Scenes whose names hold one of these keep the steps laid out in them.
constexpr std::string_view kSceneStepMarks[] = {"Endless", "ads", "Test", "_Guide", "_TD", "_Gold"};
// Together with FirstRowId this gives a level ten ids of its own: chapter 2, level 3 owns 2031 to
// 2040, and level 4 begins at 2041.
constexpr int kRowsPerLevel = 10;
/// The part of the run experience that all steps but the last share.
constexpr float kEarlyShare = 0.75f;
// Damage that EndSteps deals to the hero's living teammates before the way out opens.
constexpr int kDoorKill = 999999;
/// The grid's nearest-node search distance in a level.
constexpr float kNearestNodeDistance = 5.0f;
// Also the finest step a drop rate can have: the product is cut to a whole number, so a rate below
// 0.001 never drops.
constexpr int kDropDraws = 1000;
/// The hero's drop-rate state makes drops this much likelier.
constexpr float kDropBoost = 1.5f;
/// Kills drop nothing before this tutorial step.
constexpr int kDropTutorialStep = 5;

// Chapter 2, level 3 gives 2 * 1000 + 3 * 10 + 1 = 2031. From level 101 on, the ids would run into
// those of the next chapter.
int FirstRowId(const LevelData& level) { return level.Chapter * 1000 + level.Level * 10 + 1; }

// The marks match anywhere in the name and by exact case, so "Cave_TD_2" keeps its steps and
// "Cave_td_2" is built from the table. A new scene name must not contain a mark by accident.
bool KeepsSceneSteps(const std::string& resName) {
    for (std::string_view mark : kSceneStepMarks)
        if (resName.find(mark) != std::string::npos) return true;
    return false;
}

// Text that makes the parser throw is logged and becomes the origin, so one bad cell moves a point
// to (0, 0, 0) instead of stopping the level from loading.
engine::Vec3 ParseVector(const std::string& text, char separator) {
    try {
        return ValueParseTool::ToVector(text, separator);
    } catch (const std::exception& e) {
        engine::log::Error("坐标无法解析: {} ({})", text, e.what());
        return {};
    }
}

/// "rate|max" into the two values; a failure keeps what was read so far.
void ParseDrop(const std::string& cell, int level, float& rate, int& max) {
    if (cell.empty()) return;
    try {
        const std::vector<std::string> parts = ValueParseTool::ToStrs(cell, '|');
        // The rate is stored before the maximum is parsed. If the second part throws, the rate
        // stays but the maximum keeps the 0 set by InitMissions, and DropRoll refuses every drop
        // with a maximum of 0.
        if (!parts.empty()) rate = ValueParseTool::ToFloat(parts[0]);
        if (parts.size() > 1) max = ValueParseTool::ToInt(parts[1]);
    } catch (const std::exception& e) {
        engine::log::Error("关卡{}掉落参数初始化报错：{}", level, e.what());
    }
}

/// The level's rows of the mission table in id order, without the missing and the skipped ones.
std::vector<const MissionConfigData*> LevelRows(const LevelData& level) {
    std::vector<const MissionConfigData*> rows;
    const int first = FirstRowId(level);
    for (int id = first; id < first + kRowsPerLevel; ++id) {
        const MissionConfigData* mission = RefMissionConfigList::Instance().Get(id);
        // Gaps are skipped, not treated as the end: with rows 2031 and 2033 present, both are
        // returned in that order.
        if (mission && mission->MissonType != static_cast<int>(MissionKind::None)) rows.push_back(mission);
    }
    return rows;
}

/// The adventure of an event row: its only id, or one of several drawn uniformly. 0 without
/// ids, for the step to draw one itself. A single id draws nothing, which the seeded runs rely on.
int PickEvent(const std::vector<int>& ids) {
    if (ids.empty()) return 0;
    if (ids.size() == 1) return ids[0];
    // The upper bound is exclusive, so three ids give index 0, 1 or 2.
    const int index = engine::World::Current().Random().Range(0, static_cast<int>(ids.size()));
    return ids[static_cast<size_t>(index)];
}

/// Adds a step of kind `T` that pays `goldPerStep`, set before the step initialises.
template <class T>
T& AddPayingStep(engine::GameObject& object, int goldPerStep) {
    auto& step = object.AddComponent<T>();
    step.MaxGold = goldPerStep;
    return step;
}

/// A step made from the table carries experience when it has a health budget, and always
/// when it is a boss or an adventure.
bool IsPaying(const SubMission& step) {
    return step.BakeupTotalHp() != 0 || dynamic_cast<const SubMission_Boss*>(&step) ||
           dynamic_cast<const SubMission_Adventure*>(&step);
}

/// With three steps or more, the one before the closing step warns as it starts; with
/// two, the first does not.
void MarkWarningStep(const std::vector<engine::Ref<SubMission>>& steps) {
    if (steps.size() >= 3) {
        steps[steps.size() - 2]->ShowWarnning = true;
    } else if (steps.size() == 2) {
        steps[0]->ShowWarnning = false;
    }
}

/// The running run bar, 0 .. 1, as the snapshot reads it; 0 without a fight console.
float RunBarValue() {
    const RunSnapshotSource* fight = SnapshotLinks::Current().fight.Get();
    return fight ? fight->ExpSliderValue() : 0.0f;
}

}  // namespace

void MissionManager::Fields(engine::FieldVisitor& v) {
    v("Missions", Missions)("RoleStartTrans", RoleStartTrans)("StartPoint", StartPoint)(
        "FixedPoints", FixedPoints)("SpawnPoints", SpawnPoints)("Door", Door);
}

void MissionManager::Awake() {
    if (engine::Scene* scene = GameObject().GetScene()) {
        // The loop walks a copy of the root list, because destroying a root may change the scene's
        // own list while `root` still refers to an entry. Only the first match is removed, and the
        // manager's own object is spared even if it bears that name.
        for (const std::shared_ptr<engine::GameObject>& root : std::vector(scene->Roots())) {
            if (root && root.get() != &GameObject() && root->Name() == "Main Camera") {
                engine::DestroyImmediate(*root);
                break;
            }
        }
    }
    for (const engine::Ref<engine::Transform>& point : FixedPoints)
        if (point) point->GameObject().SetActive(false);
    _subMissionIndex = 0;
    if (Door) Door->GameObject().SetActive(false);
    // From here on kills reach this manager for their drop rolls; OnDestroy takes the link back.
    FightDamageLinks::Current().drops.Connect(*this);
}

void MissionManager::OnDestroy() {
    FightDamageLinks& links = FightDamageLinks::Current();
    // The link is cut only while it still points here. Another manager may have connected in its
    // Awake before this one is destroyed, and its link must survive.
    if (links.drops.Get() == this) links.drops.Disconnect();
}

// The order matters: InitMissions fills `_level`, which the last-level and lottery flags read, and
// places RoleStartTrans, which the hero's landing point is taken from. A level id without a row is
// logged there, and the steps then stay as the scene laid them out.
void MissionManager::Init(int levelId, int level) {
    engine::Navigation& navigation = engine::World::Current().Get<engine::Navigation>();
    navigation.Rescan();
    navigation.Grid().SetMaxNearestDistance(kNearestNodeDistance);

    _levelId = levelId;
    InitMissions();
    _subMissionIndex = 0;
    // `level` is the number within the chapter, compared with the chapter's level count: in a
    // chapter of 10 levels only level 10 is the last.
    _isLastLevel = level == RefLevelList::Instance().GetLevelCount(_level.Chapter);
    _hasLottery = _level.GameEvent == "Boss" && _isLastLevel;
    _curSubMission = Missions.empty() ? engine::Ref<SubMission>() : Missions.front();

    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) {
        // The hero is switched on before the animation and the state reset reach it, and the
        // buttons stay off until StartGame, so the player cannot act during the landing.
        hero->GameObject().SetActive(true);
        if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance()) buttons->SetActive(false);
        if (engine::Animator* animator = hero->Animator()) animator->Play("Arrive", 0);
        const engine::Vec3 land = RoleStartTrans ? RoleStartTrans->Position() : engine::Vec3{};
        hero->Transform().SetPosition(land + engine::Vec3{0, kDropHeight, 0});
        hero->Transform().SetRotation(engine::Quat::Euler(0, 90, 0));
        FightBus<FightMsg::ResetState>::Send(hero->Notify());
        // The hero was just put kDropHeight above the landing point, so it must count as airborne.
        hero->IsGround = false;
    }
    // The launcher's loading panel has covered the way from the lobby until now. The level's
    // first frame is drawn once unseen before the panel's lifting shows.
    engine::World::Current().Get<engine::DrawWarmUp>().Request();
    if (LoadingCanvas* loading = LoadingCanvas::Instance()) loading->OnClose();
    // Comes last, when the level's steps and flags are set. Modes other than the solo one, and
    // levels numbered 0 or below, write no snapshot.
    if (dynamic_cast<GameModeSolo*>(RunningMode()) && level > 0) BackupData();
}

void MissionManager::InitMissions() {
    // Cleared before the row is looked up, so a missing row or an empty drop cell leaves maximums
    // of 0, and nothing drops.
    dropEquipRate = dropMatRate = 0;
    dropEquipMax = dropMatMax = dropEquipType = 0;
    const LevelData* row = RefLevelList::Instance().Get(_levelId);
    if (!row) {
        engine::log::Error("关卡数据不存在,id:{}", _levelId);
        return;
    }
    _level = *row;

    const int payingRows = RefMissionConfigList::Instance().GetChapterGold(_level.Chapter);
    // Whole-number division: 1000 gold over 30 rows gives 33 for each step, and the remaining 10
    // go to none. A count of 0 gives 0 instead of a division by zero.
    const int goldPerStep = payingRows > 0 ? TalentReferenceGold() / payingRows : 0;
    ParseDrop(_level.DropEquip_New, _level.Level, dropEquipRate, dropEquipMax);
    ParseDrop(_level.DropMat_New, _level.Level, dropMatRate, dropMatMax);

    bool built = true;
    std::vector<SubMission*> paying;
    if (KeepsSceneSteps(_level.ResName)) {
        paying = KeepSceneSteps(goldPerStep);
        if (_level.ResName.find("_TD") != std::string::npos) {
            // Clock steps with a health budget take the level's table rows in turn. The id moves
            // on only when a row is found, so with rows 2031 and 2032 and three such steps, the
            // third asks for 2033 and keeps its scene setup.
            int rowId = FirstRowId(_level);
            for (const engine::Ref<SubMission>& step : Missions) {
                if (!step || step->BakeupTotalHp() == 0) continue;
                auto* clock = dynamic_cast<SubMission_Clock*>(step.TryGet());
                if (!clock) {
                    // A step with a health budget that is not a clock ends the setup here: clocks
                    // before it keep their new rows, but no experience is shared out and the
                    // camera gets no target.
                    built = false;
                    break;
                }
                if (const MissionConfigData* mission = RefMissionConfigList::Instance().Get(rowId)) {
                    clock->Init(0, mission->MonsterIds, static_cast<float>(mission->MaxRange),
                                mission->SpawnTime, true);
                    ++rowId;
                }
            }
        }
    } else {
        paying = BuildFromTable(goldPerStep);
    }
    if (!built) return;
    SplitExperience(paying);
    if (GameCamera* camera = GameCamera::instance()) camera->SetTarget(StartPoint.TryGet());
}

std::vector<SubMission*> MissionManager::KeepSceneSteps(int goldPerStep) {
    std::vector<SubMission*> paying;
    for (const engine::Ref<SubMission>& step : Missions) {
        if (!step) continue;
        // Gold and a share of the experience go only to steps with a health budget and to bosses.
        // The others stay in `Missions` and are still played.
        if (step->BakeupTotalHp() != 0 || dynamic_cast<SubMission_Boss*>(step.TryGet())) {
            step->MaxGold = goldPerStep;
            paying.push_back(step.TryGet());
        }
    }
    return paying;
}

// The scene's own steps are destroyed and the new list replaces them in `Missions`. The closing
// step is added after the paying steps are gathered, so it takes no share of gold or experience,
// and it gives even a level without rows one step to play.
std::vector<SubMission*> MissionManager::BuildFromTable(int goldPerStep) {
    PlaceStartPoints();
    DropSceneSteps();

    std::vector<engine::Ref<SubMission>> steps;
    std::vector<SubMission*> paying;
    const std::vector<const MissionConfigData*> rows = LevelRows(_level);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Every row counts in the names, also one whose step could not be made.
        SubMission* step = MakeStep(*rows[i], static_cast<int>(i) + 1, goldPerStep);
        if (!step) continue;
        steps.emplace_back(step);
        if (IsPaying(*step)) paying.push_back(step);
    }
    AddClosingStep(steps);

    Missions = std::move(steps);
    MarkWarningStep(Missions);
    return paying;
}

void MissionManager::PlaceStartPoints() {
    if (StartPoint) StartPoint->SetPosition(ParseVector(_level.CamStartPos, '|'));
    if (RoleStartTrans) RoleStartTrans->SetPosition(ParseVector(_level.RoleStartPos, '|'));
}

void MissionManager::DropSceneSteps() {
    for (const engine::Ref<SubMission>& step : Missions)
        if (step) engine::Destroy(step->GameObject());
}

engine::Ref<engine::GameObject> MissionManager::MakeStepObject(int number) {
    return engine::GameObject::Create("Mission" + std::to_string(number), &Transform());
}

SubMission* MissionManager::MakeStep(const MissionConfigData& mission, int number, int goldPerStep) {
    // The object stays even when the row's kind builds nothing or its cell does not parse.
    engine::Ref<engine::GameObject> object = MakeStepObject(number);
    const float range = static_cast<float>(mission.MaxRange);
    // Some cells are parsed after the component was added. When that parse throws, the component
    // stays on its object but is not returned, so it never enters `Missions` and NextSubStep never
    // starts it.
    try {
        switch (static_cast<MissionKind>(mission.MissonType)) {
            case MissionKind::ClearAll: {
                auto& kind = AddPayingStep<SubMission_ClearAllMonster>(*object, goldPerStep);
                kind.Init(mission.MonsterIds, range, mission.SpawnTime);
                return &kind;
            }
            case MissionKind::ReachPosition: {
                auto& kind = AddPayingStep<SubMission_ReachPos>(*object, goldPerStep);
                kind.Init(ParseVector(mission.MissionParam, '|'), mission.MonsterIds, range,
                          mission.SpawnTime);
                return &kind;
            }
            case MissionKind::SurviveTime: {
                auto& kind = AddPayingStep<SubMission_Clock>(*object, goldPerStep);
                kind.Init(static_cast<float>(ValueParseTool::ToInt(mission.MissionParam)), mission.MonsterIds,
                          range, mission.SpawnTime, false);
                return &kind;
            }
            case MissionKind::TakeDownHealth: {
                auto& kind = AddPayingStep<SubMission_ClearFixedMonster>(*object, goldPerStep);
                kind.Init(ValueParseTool::ToInt(mission.MissionParam), mission.MonsterIds, range,
                          mission.SpawnTime);
                return &kind;
            }
            case MissionKind::Boss: {
                // The cell holds a whole number and then a position, whose parts are split by ':'
                // because '|' already separates the two. "12|3:0:4" passes 12 and the vector read
                // from "3:0:4"; a missing part becomes 0 or the origin.
                const std::vector<std::string> parts = ValueParseTool::ToStrs(mission.MissionParam, '|');
                auto& kind = AddPayingStep<SubMission_Boss>(*object, goldPerStep);
                kind.Init(parts.empty() ? 0 : ValueParseTool::ToInt(parts[0]),
                          parts.size() > 1 ? ParseVector(parts[1], ':') : engine::Vec3{}, mission.MonsterIds,
                          range, mission.SpawnTime);
                return &kind;
            }
            case MissionKind::Event: {
                const int pick = PickEvent(ValueParseTool::ToInts(mission.MissionParam, '|'));
                // An adventure pays no gold of its own.
                auto& kind = object->AddComponent<SubMission_Adventure>();
                kind.Init(_level.Chapter, pick);
                return &kind;
            }
            default:
                return nullptr;
        }
    } catch (const std::exception& e) {
        engine::log::Error("任务{}参数无法解析: {}", mission.Id, e.what());
    }
    return nullptr;
}

void MissionManager::AddClosingStep(std::vector<engine::Ref<SubMission>>& steps) {
    engine::Ref<engine::GameObject> closing = MakeStepObject(static_cast<int>(steps.size()) + 1);
    auto& clearAll = closing->AddComponent<SubMission_ClearAllMonster>();
    clearAll.Init("", 0, "");
    steps.emplace_back(&clearAll);
}

// Places each paying step's stretch of the run bar end to end, beginning at the bar's present
// value. With the bar at 0, BattleExp 2 and three steps, the first two get 0.75 each, starting at
// 0 and 0.75, and the last gets 0.5, starting at 1.5.
void MissionManager::SplitExperience(const std::vector<SubMission*>& steps) const {
    if (steps.empty()) return;
    const float start = RunBarValue();
    const float exp = _level.BattleExp;
    // A single step takes the whole amount; the split below would divide by n - 1 = 0.
    if (steps.size() == 1) {
        steps[0]->IsLastMap = true;
        steps[0]->StartExpPercent = start;
        steps[0]->ExpPercent = exp;
        return;
    }
    const size_t n = steps.size();
    const float each = kEarlyShare / static_cast<float>(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        steps[i]->StartExpPercent = start + each * exp * static_cast<float>(i);
        steps[i]->ExpPercent = each * exp;
    }
    steps[n - 1]->IsLastMap = true;
    steps[n - 1]->StartExpPercent = start + kEarlyShare * exp;
    steps[n - 1]->ExpPercent = (1 - kEarlyShare) * exp;
}

void MissionManager::FixedUpdate() {
    // Nothing counts without a current step, and `_gameStart` stops the count for good once
    // StartGame has run.
    if (!_curSubMission || _gameStart) return;
    _curTime += engine::World::Current().Time().fixedDeltaTime;
    if (!_showFx && _curTime >= kLandingFxTime) {
        _showFx = true;
        PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
        if (GamePool* pool = GamePool::instance(); pool && hero) {
            if (engine::Ref<engine::GameObject> fx = pool->GetGO("109018", true, PoolType::Effect))
                fx->Transform().SetPosition(hero->Transform().Position());
        }
        if (MgrMusic* music = MgrMusic::Instance())
            music->PlaySound({}, "Effect_Combat_Start", 1, SoundType::Sound2D, 1);
        if (GameCamera* camera = GameCamera::instance()) camera->ShakeCamera(0.3f, 0.3f);
    }
    if (_curTime >= kStartTime) StartGame();
}

void MissionManager::StartGame() {
    // Set first, so that FixedUpdate cannot start the fight a second time.
    _gameStart = true;
    if (GameModeBase* mode = RunningMode()) {
        // Only the first level of chapter 2 and later goes through the passive choice. Chapter 1
        // and all further levels start at once, as does a first level whose choice panel is not
        // there.
        if (_level.Chapter == 1 || _level.Level != 1) {
            mode->SetModeState(ModeState::MissionStart);
        } else {
            // The start-of-chapter passive choice starts the fight itself when it closes.
            FightInterface* ui = FightPanels::Ui();
            if (FightLevelUpChoice* choice = ui ? ui->LevelUpChoice() : nullptr) {
                choice->OpenOnStart();
            } else {
                mode->SetModeState(ModeState::MissionStart);
            }
        }
    }
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance()) buttons->SetActive(true);
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) {
        if (auto* skills = dynamic_cast<SkillComponent_Normal*>(hero->SkillComponent())) {
            for (SkillMainAround* ring : {skills->Around_Outside(), skills->Around_Inside(),
                                          skills->Around_Outside2.get(), skills->Around_Inside2.get()})
                if (ring) ring->ActiveFx(true);
        }
    }
    // The first step starts here even while the passive choice is still open.
    if (SubMission* step = _curSubMission.TryGet()) step->SubMissionStart();
}

// With two steps, the first call starts the second step and the next call runs EndSteps. The index
// keeps rising after that, so any later call runs EndSteps again.
void MissionManager::NextSubStep() {
    ++_subMissionIndex;
    if (_subMissionIndex < static_cast<int>(Missions.size())) {
        _curSubMission = Missions[static_cast<size_t>(_subMissionIndex)];
        if (SubMission* step = _curSubMission.TryGet()) step->SubMissionStart();
        return;
    }
    EndSteps();
}

void MissionManager::EndSteps() {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    // Both flags are needed: `_hasLottery` belongs to this level, while HasLottery is shared and
    // is set to 0 by DropLottery once the pickup stands.
    if (_hasLottery && GameDataManager::HasLottery.Get() == 1) {
        DropLottery();
        return;
    }
    // Without a door, or with one already open, nothing is left to walk through, so the mode is
    // told at once.
    if (!Door || Door->Open()) {
        ClearDropGo();
        if (hero && hero->SkillComponent()) hero->SkillComponent()->StopActiveSkill();
        if (GameModeBase* mode = RunningMode()) mode->MissionEnd();
        GameDataManager::HasLottery.Set(1);
        return;
    }
    ClearDropGo();
    if (RoomDataManager* room = RoomDataManager::instance(); room && hero) {
        // The team is held in a local list, so deaths caused by the loop cannot disturb it.
        std::vector<engine::Ref<PlayerCtrl>> side = room->GetTeamPlayerCtrl(hero->SideID());
        for (const engine::Ref<PlayerCtrl>& mate : side) {
            if (!mate || mate.TryGet() == hero || mate->HasDead) continue;
            mate->OnDamage(kDoorKill, "", {}, 0, nullptr, 0.0f);
        }
    }
    PlayerButtonEventReg::SetIsOut(false);
    if (hero) FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), true);
    // Relies on the levels of a chapter having consecutive ids. The door opens only if the next id
    // belongs to the same chapter; otherwise the mode ends the level directly.
    const LevelData* next = RefLevelList::Instance().Get(_level.Id + 1);
    if (next && next->Chapter == _level.Chapter) {
        Door->OpenDoor();
    } else if (GameModeBase* mode = RunningMode()) {
        mode->MissionEnd();
    }
}

void MissionManager::DropLottery() {
    ClearDropGo();
    PlayerButtonEventReg::SetIsOut(false);
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), true);
    // Cleared before the pickup is placed, so the next EndSteps passes on to the door instead of
    // dropping a second one.
    _hasLottery = false;
    // The pickup is the way on: without a door to stand before, or without the model, the
    // level ends as any other.
    GamePool* pool = GamePool::instance();
    engine::Ref<engine::GameObject> wheel =
        pool && Door ? pool->GetGO(kLotteryModel, true, PoolType::Model) : engine::Ref<engine::GameObject>{};
    LotteryModel* lottery = wheel ? wheel->GetComponent<LotteryModel>() : nullptr;
    if (!lottery) {
        engine::log::Error("{}: the lottery pickup \"{}\" cannot be placed", Transform().Path(),
                           kLotteryModel);
        if (GameModeBase* mode = RunningMode()) mode->MissionEnd();
        return;
    }
    const engine::Transform& door = Door->Transform();
    engine::Vec3 ahead = door.Forward();
    // Only the horizontal direction counts: a tilted door must not shift the pickup's height,
    // which is always kLotteryHeight.
    ahead.y = 0.0f;
    const engine::Vec3 at = door.Position() + ahead * kLotteryAhead;
    wheel->Transform().SetPosition({at.x, kLotteryHeight, at.z});
    wheel->Transform().SetEulerAngles({0.0f, door.EulerAngles().y, 0.0f});
    lottery->Init(at.x, kLotteryHeight, at.z);
    GameDataManager::HasLottery.Set(0);
}

void MissionManager::ClearDropGo() {
    // The list is emptied before any drop is handled, so calls made from the loop can add drops
    // without touching the list being walked, and a second call does not pay the same drop again.
    std::vector<DropInfo> drops = std::move(dropLost);
    dropLost.clear();
    GamePool* pool = GamePool::instance();
    FightConsole* hud = FightPanels::Console();
    for (const DropInfo& drop : drops) {
        if (!drop.rewardGo) continue;
        // The position is read before the object goes back to the pool. Without a fight console
        // the object is still recycled, but no equipment is added.
        if (hud) hud->AddEquip(drop.rewardGo->Transform().Position(), drop.rewardid);
        if (pool) pool->RecycleGO(drop.rewardGo->Name(), &drop.rewardGo->Transform());
    }
}

void MissionManager::AddDropToList(int rid, engine::Ref<engine::GameObject> dropGo) {
    dropLost.push_back({rid, std::move(dropGo)});
}

// Works only on the chapter's last level and only in the solo mode; the active skill is stopped
// before the mode is told to finish early.
void MissionManager::ForceEndGame() {
    if (!_isLastLevel) {
        engine::log::Warning("未到最后一关调用强制退出");
        return;
    }
    auto* solo = dynamic_cast<GameModeSolo*>(RunningMode());
    if (!solo) return;
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance(); hero && hero->SkillComponent())
        hero->SkillComponent()->StopActiveSkill();
    solo->FastEnd();
}

void MissionManager::BackupData() {
    GameProgressData snapshot;
    snapshot.SaveData();
    snapshot.Save();
    // The choice is cleared only after the snapshot is written, so it still stands while the data
    // is gathered.
    if (GameDataManager::SkillPanel2ChoosenHasUsed.Get() == 1) GameDataManager::SkillPanel2Choosen.Set("");
}

// A drop needs room under both caps, and a hit uses up one of each. All refusals come before the
// draw, so a refused call takes no number from the shared random source.
bool MissionManager::DropRoll(float rate, int& levelMax, int& chapterMax, bool boosted) {
    if (GameDataManager::HandGuideLevel.Get() < kDropTutorialStep) return false;
    if (!dynamic_cast<GameModeSolo*>(RunningMode())) return false;
    if (levelMax <= 0 || chapterMax <= 0) return false;
    if (boosted) {
        const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
        if (hero && hero->playerStateNum()[PlayerState::AddDropRate] > 0) rate *= kDropBoost;
    }
    const int draw = engine::World::Current().Random().Range(0, kDropDraws);
    // A rate of 0.25 gives 250, so draws 0 to 249 of 1000 hit; boosted it becomes 0.375 and 0 to
    // 374 hit. A product of 1000 or more always drops.
    if (draw >= static_cast<int>(rate * kDropDraws)) return false;
    --levelMax;
    --chapterMax;
    return true;
}

bool MissionManager::GetEquipDropBool() {
    GameModeBase* mode = RunningMode();
    if (!mode) return false;
    // The level's cap belongs to this manager and the chapter's to the mode, so a hit here also
    // lowers what the chapter's later levels can drop.
    return DropRoll(dropEquipRate, dropEquipMax, mode->chapterDropEquipMax, true);
}

bool MissionManager::GetMatDropBool() {
    GameModeBase* mode = RunningMode();
    if (!mode) return false;
    // Material drops ignore the hero's drop-rate state.
    return DropRoll(dropMatRate, dropMatMax, mode->chapterDropMatMax, false);
}

// Adds the straight stretches from StartPoint's present position through the targets of the
// current and later reach steps; other kinds of step add nothing. With StartPoint at x = 0 and
// targets at x = 10 and x = 25, the first step gives 10 + 15 = 25.
float MissionManager::CalcPathLength() const {
    if (!StartPoint) return 0;
    engine::Vec3 from = StartPoint->Position();
    float length = 0;
    for (size_t i = static_cast<size_t>(std::max(_subMissionIndex, 0)); i < Missions.size(); ++i) {
        const auto* reach = dynamic_cast<const SubMission_ReachPos*>(Missions[i].TryGet());
        if (!reach) continue;
        const engine::Vec3 to = reach->Target();
        length += engine::Distance(from, to);
        from = to;
    }
    return length;
}

}  // namespace game
