#pragma once
/// Triggers that move their caster: ground dashes to a wall or a point, leaps onto a spot,
/// instant blinks beside a target. The casters are AI-driven fighters: the dashes hand the
/// caster to its movement component (walk to a point, `End` on arrival), the leaps to a jump
/// tween of its transform, and each finishes its sub-skill when the move is done.
///
/// The movement component and the tween call back after the trigger may have ended or even
/// been released with its sub-skill; those callbacks reach the trigger only while it exists,
/// and `End` is safe to repeat.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "fight/skill/triggers/skill_trigger_base.h"

namespace game {
class CharacterBaseCtrl;
}

namespace game::SkillTrigger {
class SkillTrigger_Charge;
class SkillTrigger_Charge_Fire;
class SkillTrigger_ChargeToPlayer;
class SkillTrigger_Jump;
class SkillTrigger_JumpIgnoreTerrain;
class SkillTrigger_JumpIgnoreTerrain2;
class SkillTrigger_FlashToPosition;
class SkillTrigger_Flash;
class SkillTrigger_JumpToBegin;
class SkillTrigger_JumpToPosition;
}  // namespace game::SkillTrigger

namespace game::cast {

/// A ground dash toward the aimed point, stopped by the first wall within `distance`.
struct Charge {
    using Trigger = SkillTrigger::SkillTrigger_Charge;
    float distance = 6.0f;
    /// Without a wall, run to the aimed point itself rather than `distance` toward it.
    bool aimTargetPos = false;
};
/// A dash that carries the sub-skill's effect along.
struct Charge_Fire {
    using Trigger = SkillTrigger::SkillTrigger_Charge_Fire;
    float distance = 6.0f;
    bool aimTargetPos = true;
    /// Finish the sub-skill at the end; otherwise only take it off the running list.
    bool autoFinish = false;
};
/// A long straight sprint ahead, stopped only by a wall within `distance`.
struct ChargeToPlayer {
    using Trigger = SkillTrigger::SkillTrigger_ChargeToPlayer;
    float distance = 10.0f;
    float interrupt = 0.0f;
    bool hitplayerstop = true;
    std::string _stopAniName = "walk";
};
/// A leap toward the target fighter, never past it.
struct Jump {
    using Trigger = SkillTrigger::SkillTrigger_Jump;
    float dis = 6.0f;
    float height = 8.0f;
    float jumpTime = 1.2f;
};
/// The timing of a leap over the terrain; `T` is the trigger that reads it.
template <class T>
struct TerrainLeap {
    using Trigger = T;
    float delay = 0.0f;
    float duration = 0.5f;
    float jumpHeight = 12.0f;
};
/// A leap onto the aimed point, ignoring walls and holes.
using JumpIgnoreTerrain = TerrainLeap<SkillTrigger::SkillTrigger_JumpIgnoreTerrain>;
/// The same leap without the animation number and without the wait at the end.
using JumpIgnoreTerrain2 = TerrainLeap<SkillTrigger::SkillTrigger_JumpIgnoreTerrain2>;
/// An instant blink beside the target fighter (or onto the aimed point).
struct FlashToPosition {
    using Trigger = SkillTrigger::SkillTrigger_FlashToPosition;
    bool sendEndMsg = false;
    bool rightNowPos = true;
    engine::Vec3 offset{0.0f, 0.0f, 0.0f};
};
// The blink ahead and the two glides exist for the record; no skill uses them.
struct Flash {
    using Trigger = SkillTrigger::SkillTrigger_Flash;
};
struct JumpToBegin {
    using Trigger = SkillTrigger::SkillTrigger_JumpToBegin;
};
struct JumpToPosition {
    using Trigger = SkillTrigger::SkillTrigger_JumpToPosition;
};

}  // namespace game::cast

namespace game::SkillTrigger {

/// The physics layers a dash stops at: air walls, camera walls and walls.
uint32_t DashWallMask();
/// Where a dash from `from` along the unit direction `dir` stops: the first wall within
/// `maxDistance`, else `fallback`.
engine::Vec3 DashPoint(engine::Vec3 from, engine::Vec3 dir, float maxDistance, engine::Vec3 fallback);

/// What the moving triggers share: a token that their deferred callbacks test, so that a
/// callback arriving after the trigger is gone does nothing.
class MoveTriggerBase : public SkillTriggerBase {
public:
    using SkillTriggerBase::SkillTriggerBase;

protected:
    /// The caster while it lives, else null.
    CharacterBaseCtrl* Caster() const;
    /// A callback that runs `f` on this trigger only while the trigger exists.
    template <class F>
    auto Guarded(F f) {
        return [alive = std::weak_ptr<int>(_alive), this, f] {
            if (alive.lock()) f(*this);
        };
    }
    /// Sends `SkillFinish` on the sub-skill's bus.
    void SendFinish(bool byHit);
    /// Walks the caster to `point`, ending this trigger on arrival; false (and nothing done)
    /// for a caster without a movement component.
    bool WalkTo(engine::Vec3 point);

private:
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class SkillTrigger_Charge : public MoveTriggerBase {
public:
    SkillTrigger_Charge(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::Charge& params)
        : SkillTrigger_Charge(index, subSkill, std::move(condition), params.distance, params.aimTargetPos) {}

    void Start() override;
    void Action() override;
    void End() override;

    float maxDistance = 0.0f;
    /// The dash point.
    engine::Vec3 movePos{0.0f, 0.0f, 0.0f};

protected:
    SkillTrigger_Charge(int index, SubSkillBase& subSkill, ConditionPtr condition, float distance,
                        bool aimTargetPos);
    // Walks the caster to `movePos`, ending this trigger on arrival.
    void MoveToDashPoint();

    bool _aimTargetPos = false;
};

class SkillTrigger_Charge_Fire : public SkillTrigger_Charge {
public:
    SkillTrigger_Charge_Fire(int index, SubSkillBase& subSkill, ConditionPtr condition,
                             const cast::Charge_Fire& params);

    void Action() override;
    void End() override;

protected:
    bool _autoFinish = false;
};

class SkillTrigger_ChargeToPlayer : public MoveTriggerBase {
public:
    SkillTrigger_ChargeToPlayer(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                const cast::ChargeToPlayer& params);

    void Start() override;
    void Action() override;
    void End() override;

    /// Carried; no effect.
    float animTime = 0.0f;
    float maxDistance = 0.0f;
    // Stored only: stopping on contact is the sprint collider's business.
    float interruptTime = 0.0f;
    bool stopWhenHitPlayer = false;
    std::string stopAniName;
    engine::Vec3 movePos{0.0f, 0.0f, 0.0f};
};

class SkillTrigger_Jump : public MoveTriggerBase {
public:
    SkillTrigger_Jump(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::Jump& params);

    void Start() override;
    void End() override;
    /// The landing point: toward the target fighter, at most `_dis` and never past it, at the
    /// caster's height.
    engine::Vec3 GetFlashPoint() const;

protected:
    float _jumpTotalTime = 0.0f;
    float _dis = 0.0f;
    float _height = 0.0f;
};

class SkillTrigger_JumpIgnoreTerrain : public MoveTriggerBase {
public:
    SkillTrigger_JumpIgnoreTerrain(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::JumpIgnoreTerrain& params)
        : SkillTrigger_JumpIgnoreTerrain(index, subSkill, std::move(condition), params.delay, params.duration,
                                         params.jumpHeight, true) {}

    void Start() override;
    void End() override;

    engine::Vec3 EndPoint() const { return _endPoint; }

protected:
    SkillTrigger_JumpIgnoreTerrain(int index, SubSkillBase& subSkill, ConditionPtr condition, float delay,
                                   float duration, float jumpHeight, bool animated);
    // Leaving the ground: the two endless protections.
    void OnTakeOff();
    void RemoveProtections();

    float _delay = 0.0f;
    float _height = 0.0f;
    float _jumpDuration = 0.0f;
    /// Never assigned.
    float interruptTime = 0.0f;
    engine::Vec3 _endPoint{0.0f, 0.0f, 0.0f};
    // The first kind sets the skill animation number and waits a timer pass before finishing.
    bool _animated = true;
};

class SkillTrigger_JumpIgnoreTerrain2 : public SkillTrigger_JumpIgnoreTerrain {
public:
    SkillTrigger_JumpIgnoreTerrain2(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                    const cast::JumpIgnoreTerrain2& params)
        : SkillTrigger_JumpIgnoreTerrain(index, subSkill, std::move(condition), params.delay, params.duration,
                                         params.jumpHeight, false) {}
};

class SkillTrigger_FlashToPosition : public MoveTriggerBase {
public:
    SkillTrigger_FlashToPosition(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                 const cast::FlashToPosition& params)
        : MoveTriggerBase(index, subSkill, std::move(condition)),
          _sendEndMsg(params.sendEndMsg),
          _rightNowPos(params.rightNowPos),
          _offset(params.offset) {}

    void Start() override;
    void End() override;

protected:
    engine::Vec3 _endPoint{0.0f, 0.0f, 0.0f};
    bool _sendEndMsg = false;
    bool _rightNowPos = false;
    engine::Vec3 _offset{0.0f, 0.0f, 0.0f};
};

class SkillTrigger_Flash : public MoveTriggerBase {
public:
    SkillTrigger_Flash(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::Flash&)
        : MoveTriggerBase(index, subSkill, std::move(condition)) {}
    void Start() override;

protected:
    /// Never assigned.
    float _flashDis = 0.0f;
};

/// A straight glide back to where the caster stood when the cast began.
class SkillTrigger_JumpToBegin : public MoveTriggerBase {
public:
    SkillTrigger_JumpToBegin(int index, SubSkillBase& subSkill, ConditionPtr condition,
                             const cast::JumpToBegin&)
        : MoveTriggerBase(index, subSkill, std::move(condition)) {}
    void Start() override;
    void Action() override;
    void End() override;

protected:
    SkillTrigger_JumpToBegin(int index, SubSkillBase& subSkill, ConditionPtr condition, float glideTime)
        : MoveTriggerBase(index, subSkill, std::move(condition)), _glideTime(glideTime) {}
    virtual engine::Vec3 GlideEnd(CharacterBaseCtrl& caster) const;

    float _glideTime = 0.5f;
    float _time = 0.0f;
};

/// A straight glide to the blink point toward the target's start position.
class SkillTrigger_JumpToPosition : public SkillTrigger_JumpToBegin {
public:
    SkillTrigger_JumpToPosition(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                const cast::JumpToPosition&)
        : SkillTrigger_JumpToBegin(index, subSkill, std::move(condition), 0.7f) {}

protected:
    engine::Vec3 GlideEnd(CharacterBaseCtrl& caster) const override;
};

}  // namespace game::SkillTrigger
