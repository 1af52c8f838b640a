/*
 * Spawns a fixed pattern of monsters row by row. SubMissionStart parses the text into
 * _monsterConfig and counts the marked cells; Update then calls CheckTime, which at each interval
 * has SpawnMonster place the next row. Two tallies run alongside: TotalHp is the budget still to
 * spawn, and _curRemainHp is the health spawned and not yet killed, which PlayerDie lowers. The
 * step ends with its last row, or earlier when both tallies are used up.
 */
#include "fight/mode/missions/gold_mission.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/monster/ref_monster_list.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/model/model_entity.h"
#include "fight/records/skill_effect.h"
#include "foundation/core/layer_manager.h"

namespace game {

namespace {

/// The rush's monsters rock between these yaws.
constexpr float kRockFrom = -97.5f;
// Together the two yaws swing 7.5 degrees to either side of -90.
constexpr float kRockTo = -82.5f;
// Seconds for one swing; there and back takes 0.4.
constexpr float kRockSeconds = 0.2f;

}  // namespace

void SubMission_GoldMission::Fields(engine::FieldVisitor& v) {
    SubMission::Fields(v);
    v("MonsterSpawnConfig", MonsterSpawnConfig)("StartAxisY", StartAxisY);
}

void SubMission_GoldMission::SubMissionStart() {
    SubMission::SubMissionStart();
    _curRemainHp = 0;
    _monsterConfig.clear();
    _monsterCount = 0;
    const std::vector<std::string_view> lines = engine::Split(MonsterSpawnConfig, '\n');
    // Rows are stored last line first, so _spawnIndex can simply count up. For the lines "1,0,1"
    // and "0,1,0" the single monster of "0,1,0" comes first, and _monsterCount is 3.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->empty()) continue;
        _monsterConfig.emplace_back(*line);
        for (std::string_view cell : engine::Split(*line, ','))
            if (cell.find('1') != std::string_view::npos) ++_monsterCount;
    }
    if (!IsGoldMission) return;
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero) return;
    const SkillEffectPtr invincible =
        SelfEffect(SkillEffectType::Invincible, -1.0f, hero->OwnerID() + "_Invincible");
    invincible->FxName = "109023";
    hero->SkillEffectSelfCheck({invincible});
}

void SubMission_GoldMission::CheckTime() {
    if (!InMissionStart() || TotalHp <= 0) return;
    // The next time is set from the current moment, not from the missed one, so a long frame
    // delays the following rows instead of releasing several at once.
    if (Now() <= _nextSpawnTime) return;
    _nextSpawnTime = Now() + SpawnRangeTime.x;
    int hp = 0;
    // The position is left blank because each cell takes the spawn point of its own column.
    SpawnMonster({}, hp);
}

engine::Ref<PlayerCtrl> SubMission_GoldMission::SpawnMonster(engine::Vec3 /*spawnPoint*/, int& hp) {
    hp = 0;
    engine::Ref<PlayerCtrl> last;
    RoomDataManager* room = RoomDataManager::instance();
    if (_spawnIndex >= static_cast<int>(_monsterConfig.size()) || !room) return last;
    const std::vector<std::string_view> cells =
        engine::Split(_monsterConfig[static_cast<size_t>(_spawnIndex)], ',');
    for (size_t column = 0; column < cells.size(); ++column) {
        if (cells[column].find('1') == std::string_view::npos) continue;
        // A row wider than the step's spawn points leaves its extra cells empty.
        if (column >= SpawnPoints.size() || !SpawnPoints[column]) continue;
        MonsterData* row = RefMonsterList::Instance().Get(RegionIds);
        if (!row) continue;
        const int cost = row->Hp;
        // The budget is not tested between cells: a row that exhausts it is still spawned whole,
        // and the clamp stops at 0.
        TotalHp = std::max(0, TotalHp - cost);
        engine::Ref<PlayerCtrl> monster = room->CreateMonster(
            *row, SpawnPoints[column]->Position(), {0, StartAxisY, 0}, cost, true, MonsterGroupType::Normal);
        hp += cost;
        _curRemainHp += cost;
        if (!monster) continue;
        const double share = _bakeupTotalHp > 0 ? static_cast<double>(cost) / _bakeupTotalHp : 0.0;
        // Gold is shared out by health, rounded up, with a minimum of 1: a cost of 250 from a
        // starting budget of 1000 with MaxGold 30 gives 7.5, so 8.
        monster->ppData->PlayerScore = std::max(static_cast<int>(std::ceil(share * MaxGold)), 1);
        // Experience is split evenly over the marked cells, whatever each monster's health.
        monster->ppData->ExpPercent =
            _monsterCount > 0 ? ExpPercent / static_cast<float>(_monsterCount) : 0.0f;
        // The rocking turns only the model, so the fighter's own heading stays at StartAxisY.
        if (ModelEntity* model = monster->modelEntity()) {
            engine::Transform& body = model->Transform();
            body.SetLocalEulerAngles({0, kRockFrom, 0});
            engine::tween::LocalRotate(body, {0, kRockTo, 0}, kRockSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        monster->GameObject().SetLayer(LayerManager::LAYER_PLAYER_IGNOREWALL);
        last = monster;
    }
    // Advances even when the row placed nothing, so an unusable row cannot hold up the pattern.
    ++_spawnIndex;
    if (_spawnIndex >= static_cast<int>(_monsterConfig.size())) SubMissionEnd();
    return last;
}

void SubMission_GoldMission::Update() {
    if (_missionState != MissionState::Start) return;
    CheckTime();
    // The state is tested again because CheckTime may just have ended the step by spawning the
    // last row.
    if (_missionState == MissionState::Start && TotalHp <= 0 && _curRemainHp <= 0) SubMissionEnd();
}

void SubMission_GoldMission::PlayerDie(const std::string& playerId) {
    SubMission::PlayerDie(playerId);
    const RoomDataManager* room = RoomDataManager::instance();
    if (!room) return;
    // Takes off the dead fighter's maximum health, the counterpart of the cost SpawnMonster added
    // for it.
    if (const PlayerPrivateData* record = room->GetPlayerDataByPlayerId(playerId, false))
        _curRemainHp -= record->playerMaxHealth;
}

void SubMission_GoldMission::SubMissionEnd() { SubMission::SubMissionEnd(); }

}  // namespace game
