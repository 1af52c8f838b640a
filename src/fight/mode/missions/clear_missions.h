#pragma once
/// The clearing steps: clear the whole wave (also the closing step of every level built from
/// the table), or clear it down to a remainder of health that grows 5 % per level id.
#include <string>

#include "fight/mode/missions/sub_mission.h"

namespace game {

/// The clear-all rule on top of a step kind: the step ends when its budget is spent and no
/// enemy of the hero is left. Tested at the start, every full second of play, and at a death
/// that spent the budget; the dying monster still counts then, so the step whose last monster
/// dies ends at the next periodic test. The level's closing step and the tutorial's last step
/// both follow it; its members are built for those two bases only.
template <class Step>
class ClearAllRule : public Step {
public:
    void SubMissionStart() override;
    void PlayerDie(const std::string& playerId) override;

protected:
    void Update() override;
    void EndTest();

    float _time = 0;
};

class SubMission_ClearAllMonster : public ClearAllRule<SubMission> {
public:
    void Init(const std::string& monsterIds, float maxRange, const std::string& spawnTime);
    /// After the base end, a gold step takes the hero's invincibility away.
    void SubMissionEnd() override;
};

/// Ends when its budget is spent and the enemies' remaining health is at most `EndTotalHp`.
/// The remaining health is summed at deaths only; before the first kill it reads 0, so a step
/// without a kill ends at the first periodic test after its budget is spent.
class SubMission_ClearFixedMonster : public SubMission {
public:
    void Fields(engine::FieldVisitor& v) override;
    /// `EndTotalHp` = round(((level id − 1) × 0.05 + 1) × remainHp).
    void Init(int remainHp, const std::string& monsterIds, float maxRange, const std::string& spawnTime);
    void SubMissionStart() override;
    void PlayerDie(const std::string& playerId) override;
    void SubMissionEnd() override;

    int EndTotalHp = 0;
    int CurRemainHp() const { return _curRemainHp; }

protected:
    void Update() override;
    bool Done() const { return TotalHp <= 0 && EndTotalHp >= _curRemainHp; }

    int _curRemainHp = 0;
    float _time = 0;
};

}  // namespace game
