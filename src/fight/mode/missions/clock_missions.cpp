#include "fight/mode/missions/clock_missions.h"

#include <stdexcept>

#include "config/monster/ref_monster_group_list.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "fight/mode/mission_manager.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

void SubMission_Clock::Fields(engine::FieldVisitor& v) {
    SubMission::Fields(v);
    v("TotalTime", TotalTime);
}

void SubMission_Clock::Init(float time, const std::string& monsterIds, float maxRange, const std::string& spawnTime,
                            bool isTD) {
    _isTd = isTD;
    TotalTime = time;
    SetBasicConfig(monsterIds, maxRange, spawnTime);
    if (TotalTime > 0) return;
    for (const RegionId& region : RegionIds) TotalTime += SpawnRangeTime.y * static_cast<float>(region.LimitCount);
}

void SubMission_Clock::SetRegionIds(const std::string& monsterIds) {
    MonsterGroupType type = MonsterGroupType::Normal;
    if (_isTd) type = MaxRange != 0 ? MonsterGroupType::TD_Follow : MonsterGroupType::TD;
    SetRegionIdsOf(monsterIds, type);
}

void SubMission_TD_Clock::SetRegionIds(const std::string& monsterIds) {
    SetRegionIdsOf(monsterIds, MaxRange != 0 ? MonsterGroupType::TD_Follow : MonsterGroupType::TD);
}

void SubMission_Clock::SetRegionIdsOf(const std::string& monsterIds, MonsterGroupType type) {
    _monsterGroupType = type;
    const MissionManager* mission = Mission();
    if (mission && mission->LevelDt().Chapter > 3) {
        try {
            RegionIds = RefMonsterGroupList::Instance().GetRegionByChapter(mission->LevelDt(), type);
        } catch (const std::out_of_range& e) {
            engine::log::Error("关卡{}没有可用的怪物组: {}", mission->LevelDt().Id, e.what());
            RegionIds.clear();
        }
    } else {
        if (monsterIds.empty()) return;
        const std::vector<int> ids = ValueParseTool::ToInts(monsterIds, '|');
        if (ids.empty()) return;
        const int pick =
            ids[static_cast<size_t>(engine::World::Current().Random().Range(0, static_cast<int>(ids.size())))];
        RegionIds = RefMonsterGroupList::Instance().GetRegion(pick);
    }
    _hpRatio = 1;
    ComputeBudget();
}

void SubMission_Clock::SubMissionStart() {
    SubMission::SubMissionStart();
    _curTime = 0;
}

void SubMission_Clock::Update() {
    if (_missionState != MissionState::Start) return;
    CheckTime();
    _curTime += engine::World::Current().Time().deltaTime;
    if (_curTime >= TotalTime) SubMissionEnd();
}

void SubMission_Clock::SubMissionEnd() { SubMission::SubMissionEnd(); }

}  // namespace game
