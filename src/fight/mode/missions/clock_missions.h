#pragma once
/// The clock steps: they end when their time has passed, whatever is still alive (the closing
/// clear-all step then waits for it). A clock keeps running under the revive panel, which
/// pauses the mode but not the game time. Tower-defence clocks draw their waves from the
/// tower-defence families.
#include <string>

#include "fight/mode/missions/sub_mission.h"

namespace game {

class SubMission_Clock : public SubMission {
public:
    void Fields(engine::FieldVisitor& v) override;
    /// A time of 0 or less becomes the longest spawn interval times the wave's monsters.
    void Init(float time, const std::string& monsterIds, float maxRange, const std::string& spawnTime,
              bool isTD);
    /// The family by `_isTd` and `MaxRange`; from chapter 4 on a random group, also for blank
    /// ids; only empty ids change nothing.
    void SetRegionIds(const std::string& monsterIds) override;
    void SubMissionStart() override;
    void SubMissionEnd() override;

    float TotalTime = 10;
    float CurTime() const { return _curTime; }

protected:
    void Update() override;
    /// The wave by family, as the clock draws it.
    void SetRegionIdsOf(const std::string& monsterIds, MonsterGroupType type);

    float _curTime = 0;
    bool _isTd = false;
};

/// A clock laid out in tower-defence levels: the family by `MaxRange` alone.
class SubMission_TD_Clock : public SubMission_Clock {
public:
    void SetRegionIds(const std::string& monsterIds) override;
};

}  // namespace game
