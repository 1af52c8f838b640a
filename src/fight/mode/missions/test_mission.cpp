/*
 * Places paused monsters on the mission step's spawn points, either one at each start or a whole
 * set on request. Both paths go through SpawnDummy and share `index`, so each call carries on from
 * the point where the last one stopped.
 */
#include "fight/mode/missions/test_mission.h"

#include "config/monster/ref_monster_list.h"
#include "engine/scene/transform.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"

namespace game {

namespace {

constexpr int kOrdinaryIdLimit = 1000;

}  // namespace

engine::Ref<PlayerCtrl> SubMission_Test::SpawnDummy(const MonsterData& row) {
    RoomDataManager* room = RoomDataManager::instance();
    if (!room || SpawnPoints.empty()) return {};
    // Guards against a list that has become shorter since the last call. With 3 points the calls
    // use 0, 1, 2, 0.
    if (index >= static_cast<int>(SpawnPoints.size())) index = 0;
    const engine::Ref<engine::Transform>& point = SpawnPoints[static_cast<size_t>(index)];
    index = (index + 1) % static_cast<int>(SpawnPoints.size());
    // The index has already moved on, so an empty entry costs one dummy and does not block the
    // next.
    if (!point) return {};
    engine::Ref<PlayerCtrl> dummy = room->CreateMonster(row, point->Position(), {0, -90, 0}, kDummyHealth,
                                                        false, MonsterGroupType::Normal);
    if (dummy) {
        if (AIComponent* ai = dummy->AiComponent()) ai->SetPause(true);
    }
    return dummy;
}

void SubMission_Test::SubMissionStart() {
    SubMission::SubMissionStart();
    const MonsterData* row = RefMonsterList::Instance().Get(kDummyMonster);
    if (row && row->Type == 0) SpawnDummy(*row);
}

void SubMission_Test::SpawnAllMonsters() {
    for (const MonsterData& row : RefMonsterList::Instance().Rows())
        if (row.ID < kOrdinaryIdLimit && row.Type == 0) SpawnDummy(row);
}

}  // namespace game
