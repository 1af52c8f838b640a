#include "fight/mode/mission_manager.h"

// Not built yet: a level has no steps, no drops and no door.

namespace game {

void MissionManager::Init(int, int) {}
void MissionManager::NextSubStep() {}
void MissionManager::ForceEndGame() {}
bool MissionManager::GetEquipDropBool() { return false; }
bool MissionManager::GetMatDropBool() { return false; }
void MissionManager::AddDropToList(int, engine::Ref<engine::GameObject>) {}
void MissionManager::ClearDropGo() {}
void MissionManager::BackupData() {}

}  // namespace game
