#pragma once
/// Triggers that end fighters outright:
/// - `SkillTrigger_BombSelf`: a monster that blows itself up once the hero comes within
///   `dis` (or, with `update`, its model radius + 1) on the ground plane, tested every
///   `checkInterval` s of the mission.
/// - `SkillTrigger_KillAllPlayer`: every living fighter of a side takes a killing blow. The
///   side's list is read once at the start: fighters that the deaths spawn (split children) are
///   left alone, and each one listed is struck once.
/// - `SkillTrigger_KillSelf`: the caster dies, as its own killer.
#include "fight/skill/triggers/skill_trigger_base.h"

namespace game {

namespace SkillTrigger {
class SkillTrigger_BombSelf;
class SkillTrigger_KillAllPlayer;
class SkillTrigger_KillSelf;
}  // namespace SkillTrigger

namespace cast {
struct BombSelf {
    using Trigger = SkillTrigger::SkillTrigger_BombSelf;
    float dis = 2.0f;
    float checkInterval = 0.2f;
    /// The distance follows the caster's model radius every frame.
    bool update = false;
};
struct KillAllPlayer {
    using Trigger = SkillTrigger::SkillTrigger_KillAllPlayer;
    int teamId = 0;
};
struct KillSelf {
    using Trigger = SkillTrigger::SkillTrigger_KillSelf;
};
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_BombSelf : public SkillTriggerBase {
public:
    SkillTrigger_BombSelf(int index, SubSkillBase& subSkill, ConditionPtr condition,
                          const cast::BombSelf& params);
    void Action() override;
    void End() override;

    float CheckDis() const { return _checkDis; }

private:
    float _checkDis = 0.0f;
    float _checkInterval = 0.0f;
    float _time = 0.0f;
    bool _update = false;
};

class SkillTrigger_KillAllPlayer : public SkillTriggerBase {
public:
    SkillTrigger_KillAllPlayer(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::KillAllPlayer& params);
    void Start() override;

private:
    int _teamId = 0;
};

class SkillTrigger_KillSelf : public SkillTriggerBase {
public:
    SkillTrigger_KillSelf(int index, SubSkillBase& subSkill, ConditionPtr condition,
                          const cast::KillSelf& params);
    void Start() override;
};

}  // namespace SkillTrigger
}  // namespace game
