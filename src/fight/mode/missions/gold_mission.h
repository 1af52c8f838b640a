#pragma once
/// The gold rush, laid out in gold levels: a pattern of rows of comma-separated cells, read from
/// its last line to its first; each row spawns at once, one monster for every cell holding "1"
/// at the spawn point of that column, rocking in place on a layer that walls do not stop. The
/// hero is invincible for the rush (a later gold clear-all step lifts it). It ends right after
/// its last row, or when its budget is spent and its monsters are dead.
#include <string>
#include <vector>

#include "fight/mode/missions/sub_mission.h"

namespace game {

class SubMission_GoldMission : public SubMission {
public:
    void Fields(engine::FieldVisitor& v) override;
    void SubMissionStart() override;
    void PlayerDie(const std::string& playerId) override;
    /// Spawns one row of the pattern.
    engine::Ref<PlayerCtrl> SpawnMonster(engine::Vec3 spawnPoint, int& hp) override;
    void SubMissionEnd() override;
    /// A row is due every `SpawnRangeTime.x` seconds.
    void CheckTime() override;

    std::string MonsterSpawnConfig;
    float StartAxisY = 0;

    int MonsterCount() const { return _monsterCount; }
    int SpawnIndex() const { return _spawnIndex; }

protected:
    void Update() override;

    int _monsterCount = 0;
    int _curRemainHp = 0;
    int _spawnIndex = 0;
    std::vector<std::string> _monsterConfig;
};

}  // namespace game
