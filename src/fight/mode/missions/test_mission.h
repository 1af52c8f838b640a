#pragma once
/// The test step of test levels: each start puts one still dummy (monster 67, 99999 health) at
/// the next authored spawn point. It never ends by itself.
#include "fight/mode/missions/sub_mission.h"

namespace game {

class SubMission_Test : public SubMission {
public:
    static constexpr int kDummyMonster = 67;
    static constexpr int kDummyHealth = 99999;

    void Init() {}
    void SubMissionStart() override;
    /// One still dummy of every ordinary monster below id 1000, over the spawn points in turn.
    void SpawnAllMonsters();

    int index = 0;

protected:
    void Update() override {}
    engine::Ref<PlayerCtrl> SpawnDummy(const MonsterData& row);
};

}  // namespace game
