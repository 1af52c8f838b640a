#pragma once
/// The finish behaviours that chain a sub-skill into the sub-skills after it (set with
/// `SetNextSkill`). They differ in when they start the follow-ups and at what:
///
/// | kind | follow-ups start | their target |
/// |---|---|---|
/// | `SkillPerf_NextSkill` | on every finish, a shut-down too | their own |
/// | `SkillPerf_NextSkillCanBreak` | only on a finish by a hit | their own |
/// | `SkillPerf_NextSkillInheritPos` | on every finish | where the effect ended, facing as the cast |
/// | `SkillPerf_NextSkillKillReady` | on a finish; a shut-down starts none | their own |
/// | `SkillPerf_NextSkillSameTarget_Delay` | a delay of game time after the finish | the same fighter |
///
/// Follow-ups apply their own start delay and limits: one limited to its caster's life does
/// nothing when the caster has died.
#include "fight/skill/finish/skill_perf_base.h"

namespace game {

class SkillPerf_NextSkill : public SkillPerfBase {
public:
    using SkillPerfBase::SkillPerfBase;
    /// Ends the triggers, starts the follow-ups, returns the effect.
    void SkillFinish(bool FinishByHit) override;

protected:
    void StartFollowUps();
};

/// As `SkillPerf_NextSkill`, but only a hit starts the follow-ups.
class SkillPerf_NextSkillCanBreak : public SkillPerf_NextSkill {
public:
    using SkillPerf_NextSkill::SkillPerf_NextSkill;
    void SkillFinish(bool FinishByHit) override;
};

/// The follow-ups start where the finished sub-skill's effect stands (or its start point
/// without one), with its euler angles and sides, aimed at no fighter.
class SkillPerf_NextSkillInheritPos : public SkillPerfBase {
public:
    using SkillPerfBase::SkillPerfBase;
    void SkillFinish(bool FinishByHit) override;
};

class SkillPerf_NextSkillKillReady : public SkillPerf_NextSkill {
public:
    using SkillPerf_NextSkill::SkillPerf_NextSkill;
    /// An attack whose effect is already out (an effect trigger whose condition holds) plays
    /// on; otherwise every trigger ends, with no follow-up and the bus and effect kept.
    void ShutDown() override;
};

/// Cleans the bus at once; `delay` seconds of game time later (a mode timer, cancelled with
/// the run) ends the triggers, starts the follow-ups at the same target fighter and returns
/// the effect.
class SkillPerf_NextSkillSameTarget_Delay : public SkillPerfBase {
public:
    SkillPerf_NextSkillSameTarget_Delay(SubSkillBase& subSkill, float delay)
        : SkillPerfBase(subSkill), _delay(delay) {}
    void SkillFinish(bool FinishByHit) override;

private:
    void OnDelayOver();

    float _delay = 0.0f;
};

}  // namespace game
