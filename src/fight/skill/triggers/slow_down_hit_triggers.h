#pragma once
/// Hits that slow their weapon down for a moment: after each contact the weapon moves at
/// `speedDown` times its skill's speed and grows to 1.1 times its skill's effect scale, for
/// `slowDownTime` seconds of game time.
///
/// - `SkillTrigger_Hit_BladeSlowDown` slows the flight of an orbiting blade: the last orbit
///   trigger (`SkillTrigger_PlayAround` or a kind of it) of its sub-skill.
/// - `SkillTrigger_Hit_FlySlowDown` slows a projectile: the shared `FlyParam` of the last
///   `SkillTrigger_Fly` of its sub-skill.
///
/// Both find their trigger when they start; contacts that come before only deal their hit.
/// While the countdown is over, every frame puts the skill's speed and scale back, so the
/// weapon runs at its skill's values between hits. Without a skill record nothing is slowed.
#include <memory>

#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/hit_triggers.h"

namespace game {

namespace SkillTrigger {
class SkillTrigger_PlayAround;
class SkillTrigger_Hit_BladeSlowDown;
class SkillTrigger_Hit_FlySlowDown;
}  // namespace SkillTrigger

namespace cast {
/// A hit that slows its orbiting blade (the weapons' usual 0.1 for 0.3 s).
struct Hit_BladeSlowDown : Hit {
    using Trigger = SkillTrigger::SkillTrigger_Hit_BladeSlowDown;
    float speedDown = 0.1f;
    /// Seconds.
    float slowDownTime = 0.3f;
};
/// A hit that slows its projectile (the basic attack's 0.2 for 0.3 s).
struct Hit_FlySlowDown : Hit {
    using Trigger = SkillTrigger::SkillTrigger_Hit_FlySlowDown;
    float speedDown = 0.2f;
    /// Seconds.
    float slowDownTime = 0.3f;
};
}  // namespace cast

namespace SkillTrigger {

/// What the two share: the countdown, the enlarged effect and the restoring frames.
class SlowDownHitBase : public SkillTrigger_Hit {
public:
    void ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType kind) override;
    void Action() override;

    /// Seconds left of the slow-down; at or below 0 once it is over.
    float RemainingTime() const { return _time; }

protected:
    SlowDownHitBase(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::Hit& params,
                    float speedDown, float slowDownTime);
    /// Sets the slowed weapon's speed; false when there is no such weapon.
    virtual bool SetWeaponSpeed(float speed) = 0;

    float _speed = 0.0f;
    float _slowDownTime = 0.0f;
    float _time = 0.0f;

private:
    void ScaleFx(float scale);
};

class SkillTrigger_Hit_BladeSlowDown : public SlowDownHitBase {
public:
    SkillTrigger_Hit_BladeSlowDown(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::Hit_BladeSlowDown& params);
    void Start() override;

protected:
    bool SetWeaponSpeed(float speed) override;

private:
    // A sibling in the same sub-skill, which owns both.
    std::weak_ptr<SkillTrigger_PlayAround> _playAround;
};

class SkillTrigger_Hit_FlySlowDown : public SlowDownHitBase {
public:
    SkillTrigger_Hit_FlySlowDown(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                 const cast::Hit_FlySlowDown& params);
    void Start() override;

    const FlyParamPtr& flyParam() const { return _flyParam; }

protected:
    bool SetWeaponSpeed(float speed) override;

private:
    // Shared with the flight, which moves by it.
    FlyParamPtr _flyParam;
};

}  // namespace SkillTrigger
}  // namespace game
