#include "fight/mode/missions/sub_mission.h"

// Not built yet: a step spawns nothing and never ends.

namespace game {

void SubMission::SubMissionStart() { _missionState = MissionState::Start; }
void SubMission::PlayerDie(const std::string&) {}
void SubMission::SubMissionEnd() { _missionState = MissionState::End; }
engine::Vec3 SubMission::GetSpawnPoint() { return {}; }
void SubMission::MonsterDie(engine::Vec3, int) {}

}  // namespace game
