/*
 * Turns a step's wave into a hit-point budget and spends it on timed spawns. DrawWave picks the
 * wave and sizes the budget, CheckTime watches the clock, GetSpawnPoint supplies a place and arms
 * the next spawn, and SpawnMonster charges the budget and hands out the shares. TotalHp falls with
 * each spawn, while _bakeupTotalHp keeps the full amount as the denominator of those shares, so
 * both must be in place before the first spawn. Running out of budget does not end the step here;
 * the derived kinds decide when to call SubMissionEnd.
 */
#include "fight/mode/missions/sub_mission.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "config/monster/ref_monster_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/camera/game_camera.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/spawn_point_config.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/layer_manager.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/timers/timer.h"
#include "ui/framework/common/common_geometry.h"

namespace game {

namespace {

/// Spawn candidates count within this distance of the level's start point.
constexpr float kGatherRadius = 18.0f;
constexpr float kGatherCastHeight = 2.25f;
constexpr float kGatherCastLength = 0.5f;
/// Monsters stand this high where they spawn.
constexpr float kSpawnHeight = 0.8f;
/// A monster at least this big (radius × last scale) delays the next one.
constexpr float kBigMonster = 1.3f;
constexpr int kTurnSpread = 75;

engine::Random& Rng() { return engine::World::Current().Random(); }

/// The last value of a '|'-separated scale list; 1 when it has none.
float LastScale(const std::string& scale) {
    const std::vector<std::string_view> parts = engine::Split(scale, '|');
    // Walks from the back and skips blank parts, so "1|1.5|" gives 1.5. The first part that is not
    // blank decides: if it is no number the result is 1, and earlier parts are not tried.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (engine::Trim(*it).empty()) continue;
        try {
            return ValueParseTool::ToFloat(*it);
        } catch (const std::exception&) {
            return 1.0f;
        }
    }
    return 1.0f;
}

}  // namespace

void SubMission::Fields(engine::FieldVisitor& v) {
    v("SpawnRangeTime", SpawnRangeTime)("MaxRange", MaxRange)("TotalHp", TotalHp)("SpawnPoints", SpawnPoints)(
        "IsGoldMission", IsGoldMission)("RegionIds", RegionIds)("ShowWarnning", ShowWarnning)(
        "MaxGold", MaxGold)("StartExpPercent", StartExpPercent)("ExpPercent", ExpPercent)("IsLastMap",
                                                                                          IsLastMap);
}

void SubMission::Awake() {
    // A budget already computed from a drawn wave is kept; the authored one is copied only while
    // the denominator is still 0.
    if (_bakeupTotalHp == 0) _bakeupTotalHp = TotalHp;
}

MissionManager* SubMission::Mission() {
    GameModeManager* manager = GameModeManager::Instance();
    return manager ? manager->CurMission.TryGet() : nullptr;
}

bool SubMission::InMissionStart() { return GameModeManager::InMissionStart(); }

float SubMission::Now() { return static_cast<float>(engine::World::Current().Time().time); }

void SubMission::SetBasicConfig(const std::string& monsterIds, float maxRange, const std::string& spawnTime) {
    // "2|4" sets the range to 2 to 4 seconds. Text that is empty or cannot be parsed keeps the
    // earlier range, and the wave is still drawn below.
    if (!spawnTime.empty()) {
        try {
            const std::vector<float> times = ValueParseTool::ToFloats(spawnTime, '|');
            if (times.size() == 2) SpawnRangeTime = {times[0], times[1]};
        } catch (const std::exception& e) {
            engine::log::Error("出怪间隔无法解析: {} ({})", spawnTime, e.what());
        }
    }
    MaxRange = maxRange;
    SetRegionIds(monsterIds);
}

void SubMission::SetRegionIds(const std::string& monsterIds) {
    // Returning before DrawWave keeps the authored wave and budget, even in chapters where waves
    // are drawn for the level.
    if (engine::Trim(monsterIds).empty()) return;
    DrawWave(monsterIds, MonsterGroupType::Normal);
}

bool SubMission::WavesByChapter() {
    const MissionManager* mission = Mission();
    return mission && mission->LevelDt().Chapter > 3;
}

void SubMission::DrawWave(const std::string& monsterIds, MonsterGroupType type) {
    _monsterGroupType = type;
    if (WavesByChapter()) {
        // WavesByChapter has just found a mission manager, so Mission() is not null here.
        const LevelData& level = Mission()->LevelDt();
        try {
            RegionIds = RefMonsterGroupList::Instance().GetRegionByChapter(level, type);
        } catch (const std::out_of_range& e) {
            engine::log::Error("关卡{}没有可用的怪物组: {}", level.Id, e.what());
            // An empty wave makes ComputeBudget set the budget to 0, and CheckTime then spawns
            // nothing.
            RegionIds.clear();
        }
    } else {
        const std::vector<int> ids = ValueParseTool::ToInts(monsterIds, '|');
        if (ids.empty()) return;
        const int pick = ids[static_cast<size_t>(Rng().Range(0, static_cast<int>(ids.size())))];
        RegionIds = RefMonsterGroupList::Instance().GetRegion(pick);
    }
    // Reset before ComputeBudget, which multiplies by it; SpawnMonster later scales each cost by
    // the same ratio.
    _hpRatio = 1;
    ComputeBudget();
}

void SubMission::ComputeBudget() {
    const int sum = RegionIds.empty() ? 0 : RefMonsterList::Instance().GetMaxHp(RegionIds);
    // Remaining budget and denominator start out equal, so the shares of the whole wave add up to
    // about 1.
    TotalHp = _bakeupTotalHp = static_cast<int>(std::ceil(_hpRatio * static_cast<float>(sum)));
}

void SubMission::ShowWarningUI(float warningTm, float /*moveTm*/) {
    if (FightConsole* hud = FightPanels::Console()) hud->ShowWarning(true, "");
    if (MgrMusic* music = MgrMusic::Instance())
        music->PlaySound({}, "Effect_Combat_Warning", 1, SoundType::Sound2D, 1);
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance()) buttons->SetActive(false);
    Timer::AddTimer(warningTm, "warning")->OnCompleted(Callback<>::Bind<&SubMission::HideWarning>(*this));
}

void SubMission::HideWarning() {
    if (FightConsole* hud = FightPanels::Console()) hud->ShowWarning(false, "");
}

void SubMission::SubMissionStart() {
    _missionState = MissionState::Start;
    for (const engine::Ref<engine::Transform>& point : SpawnPoints) {
        if (!point) {
            // One empty entry makes GetSpawnPoint pass over the whole authored list and gather
            // points around the start point instead.
            error = true;
            engine::log::Error("有出生点是空的，会报错");
            break;
        }
    }
    if (ShowWarnning) ShowWarningUI(kWarningTime, kWarningMoveTime);
}

void SubMission::CheckTime() {
    if (!InMissionStart() || TotalHp <= 0) return;
    // The spawn time starts at 0, so unless something has armed it before, the first monster comes
    // without waiting for an interval.
    if (Now() <= _nextSpawnTime) return;
    const engine::Vec3 point = GetSpawnPoint();
    // The zero vector means that no point was found. The clock is already re-armed, so the next
    // try comes after another interval and no budget is spent.
    if (point == engine::Vec3{}) return;
    int hp = 0;
    SpawnMonster(point, hp);
}

engine::Vec3 SubMission::GetSpawnPoint() {
    // Armed before the search, so a failed search waits as well. With a range of 2 to 4, a call at
    // second 10 allows the next spawn between seconds 12 and 14.
    _nextSpawnTime = Now() + Rng().Range(SpawnRangeTime.x, SpawnRangeTime.y);
    if (!SpawnPoints.empty() && !error) {
        const engine::Ref<engine::Transform>& point =
            SpawnPoints[static_cast<size_t>(Rng().Range(0, static_cast<int>(SpawnPoints.size())))];
        // An authored point keeps its own height, unlike the gathered ones. A point that has gone
        // since the start falls through to the gathering below.
        if (point) return point->Position();
    }
    std::vector<engine::Vec3> candidates;
    const MissionManager* mission = Mission();
    if (mission && mission->StartPoint) {
        const engine::Vec3 start = mission->StartPoint->Position();
        // A wide sphere swept a short way down collects the air walls around the start point;
        // those whose object carries a SpawnPointConfig offer their points.
        const std::vector<engine::RaycastHit> hits =
            engine::PhysicsWorld::Of(engine::World::Current())
                .SphereCastAll({start.x, kGatherCastHeight, start.z}, kGatherRadius, {0, -1, 0},
                               kGatherCastLength, 1u << LayerManager::LAYER_AIRWALL);
        for (const engine::RaycastHit& hit : hits) {
            if (!hit.collider) continue;
            const SpawnPointConfig* config = hit.collider->GameObject().GetComponent<SpawnPointConfig>();
            if (!config) continue;
            for (const engine::Ref<engine::Transform>& point : config->SpawnPoints) {
                if (!point) continue;
                const engine::Vec3 at = point->Position();
                const float dx = at.x - start.x, dz = at.z - start.z;
                // A wall can touch the sphere while its points lie further out, so each point is
                // measured again on the ground plane: offsets 12 and 13 give 313, within 324, but
                // 12 and 14 give 340 and are dropped.
                if (dx * dx + dz * dz <= kGatherRadius * kGatherRadius) candidates.push_back(at);
            }
        }
    }
    // The camera wall's points join without a distance test, so they can serve when no air wall is
    // near.
    if (GameCamera* camera = GameCamera::instance(); camera && camera->CamWall) {
        if (const SpawnPointConfig* config = camera->CamWall->GameObject().GetComponent<SpawnPointConfig>()) {
            for (const engine::Ref<engine::Transform>& point : config->SpawnPoints)
                if (point) candidates.push_back(point->Position());
        }
    }
    if (candidates.empty()) return {};
    const engine::Vec3 pick =
        candidates[static_cast<size_t>(Rng().Range(0, static_cast<int>(candidates.size())))];
    return {pick.x, kSpawnHeight, pick.z};
}

engine::Ref<PlayerCtrl> SubMission::SpawnMonster(engine::Vec3 spawnPoint, int& hp) {
    hp = 0;
    if (TotalHp <= 0) return {};
    MonsterData* row = RefMonsterList::Instance().GetByGroup(RegionIds);
    RoomDataManager* room = RoomDataManager::instance();
    if (!row || !room) return {};
    hp = static_cast<int>(std::ceil(_hpRatio * static_cast<float>(row->Hp)));
    // Costs are rounded up one by one but the budget only once, so charges can exceed it: at ratio
    // 0.5, three monsters of 5 cost 3 each, 9 in all, against a budget of 8. The clamp keeps the
    // rest at 0. The charge comes before the creation, so it stands even if no monster is made.
    TotalHp = std::max(0, TotalHp - hp);
    const float yaw = SpawnYaw(spawnPoint);
    engine::Ref<PlayerCtrl> monster =
        room->CreateMonster(*row, spawnPoint, {0, yaw, 0}, hp, true, _monsterGroupType);
    if (monster) GiveShares(*monster, hp);
    // Adds a second interval to the one GetSpawnPoint armed. Radius 0.7 at last scale 2 gives 1.4,
    // which counts as big, so a range of 2 to 4 becomes a pause of 4 to 8 seconds.
    if (row->Type == 0 && row->Radius * LastScale(row->Scale) >= kBigMonster)
        _nextSpawnTime += Rng().Range(SpawnRangeTime.x, SpawnRangeTime.y);
    return monster;
}

float SubMission::SpawnYaw(engine::Vec3 spawnPoint) {
    const MissionManager* mission = Mission();
    const engine::Vec3 start =
        mission && mission->StartPoint ? mission->StartPoint->Position() : engine::Vec3{};
    return CommonFunction::GetAngle_360(start, spawnPoint) +
           static_cast<float>(RandomTool::Range(-kTurnSpread, kTurnSpread));
}

void SubMission::GiveShares(PlayerCtrl& monster, int hp) const {
    // Divides by the full budget, since TotalHp has already dropped. A cost of 250 out of 1000 is
    // a share of 0.25: with MaxGold 90 it pays 23, rounded up from 22.5, and with ExpPercent 0.2
    // it adds 0.05. The gold is at least 1, even for a share of 0.
    const double share = _bakeupTotalHp > 0 ? static_cast<double>(hp) / _bakeupTotalHp : 0.0;
    monster.ppData->PlayerScore = std::max(static_cast<int>(std::ceil(share * MaxGold)), 1);
    monster.ppData->ExpPercent = static_cast<float>(ExpPercent * share);
}

bool SubMission::IsWaveMonster(int monsterId) const {
    return std::any_of(RegionIds.begin(), RegionIds.end(),
                       [monsterId](const RegionId& region) { return region.MonsterId == monsterId; });
}

size_t SubMission::EnemiesOfHero() {
    const RoomDataManager* room = RoomDataManager::instance();
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    // A missing room or hero also reads as 0, the same as a cleared field.
    if (!room || !hero) return 0;
    return room->GetPlayersBySkillTarget(hero->SideID(), hero->OwnerID(), SkillTargetEnum::Enemy, true)
        .size();
}

void SubMission::PlayerDie(const std::string& playerId) {
    const RoomDataManager* room = RoomDataManager::instance();
    const CharacterBaseCtrl* dead = room ? room->GetPlayerCtrl(playerId) : nullptr;
    // Fighters outside the wave, such as other monsters in the room, leave the bar alone; a wave
    // monster moves it by the share GiveShares stored.
    if (!dead || !IsWaveMonster(dead->ppData->MonsterId)) return;
    if (FightConsole* hud = FightPanels::Console()) hud->SetSlider(dead->ppData->ExpPercent);
}

void SubMission::MonsterDie(engine::Vec3 pos, int gold) {
    if (FightConsole* hud = FightPanels::Console()) hud->AddGold(RewardType::Gold, pos, gold, 20);
}

void SubMission::SubMissionEnd() {
    if (_missionState == MissionState::End) return;
    // Set before the hand-over below, so a repeated call, even from within NextSubStep, returns at
    // once and the level advances one step.
    _missionState = MissionState::End;
    if (IsLastMap) {
        // Sets the bar to its final value instead of adding to it, which makes up for wave
        // monsters that were not killed: a start of 0.6 and a share of 0.4 give 1.
        if (FightConsole* hud = FightPanels::Console()) hud->SetAbsSlider(StartExpPercent + ExpPercent, 0);
    }
    if (MissionManager* mission = Mission()) mission->NextSubStep();
}

}  // namespace game
