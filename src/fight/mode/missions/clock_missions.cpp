/*
 * Ends a step when its clock reaches `TotalTime`, even with enemies left. `Init` stores `_isTd`
 * before the wave is configured, because `SetRegionIds` chooses the monster group from it and from
 * `MaxRange`.
 */
#include "fight/mode/missions/clock_missions.h"

#include "engine/scene/world.h"

namespace game {

void SubMission_Clock::Fields(engine::FieldVisitor& v) {
    SubMission::Fields(v);
    v("TotalTime", TotalTime);
}

void SubMission_Clock::Init(float time, const std::string& monsterIds, float maxRange,
                            const std::string& spawnTime, bool isTD) {
    _isTd = isTD;
    TotalTime = time;
    SetBasicConfig(monsterIds, maxRange, spawnTime);
    // With a time of 0 the length comes from the wave, so `RegionIds` must be filled first. Limits
    // of 5 and 10 with an upper spawn interval of 3 seconds give 15 + 30 = 45 seconds.
    if (TotalTime > 0) return;
    for (const RegionId& region : RegionIds)
        TotalTime += SpawnRangeTime.y * static_cast<float>(region.LimitCount);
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
    // An empty list draws nothing unless the waves go by chapter.
    if (monsterIds.empty() && !WavesByChapter()) return;
    DrawWave(monsterIds, type);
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
