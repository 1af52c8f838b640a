#pragma once
/// Triggers that work on the caster's body while it attacks: holding it still or busy, a
/// sweep toward the aimed side, a spinning walk to the aimed point, a blade spinning round it,
/// and diving under the ground and back.
///
/// All of them read the caster through the sub-skill and do nothing to a caster that is gone;
/// their `End` is safe to repeat.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/dash_triggers.h"
#include "fight/skill/triggers/skill_trigger_base.h"

namespace engine {
class Collider;
}

namespace game::SkillTrigger {
class SkillTrigger_AttackMoveHolding;
class SkillTrigger_RotateBody;
class SkillTrigger_MoveAndRotate;
class SkillTrigger_BigSwordRotation;
class SkillTrigger_DiveInOrOut;
}  // namespace game::SkillTrigger

namespace game::cast {

/// Keeps the caster from walking (`limitMove`) and from starting another attack (`isAttack`)
/// until the sub-skill finishes; with `autoFinish` the end lets go of both again.
struct AttackMoveHolding {
    using Trigger = SkillTrigger::SkillTrigger_AttackMoveHolding;
    bool limitMove = true;
    bool isAttack = true;
    bool autoFinish = true;
};
/// Turns the caster toward the side of the aimed point by `angle` degrees at `rotateSpeed`
/// degrees per second, then finishes the sub-skill.
struct RotateBody {
    using Trigger = SkillTrigger::SkillTrigger_RotateBody;
    float rotateSpeed = 90.0f;
    float angle = 90.0f;
};
/// Walks the caster to the aimed point (stopped by a wall within `distance`) while it spins;
/// the arrival ends the whole cast.
struct MoveAndRotate {
    using Trigger = SkillTrigger::SkillTrigger_MoveAndRotate;
    /// Carried; no effect.
    float delay = 0.0f;
    float distance = 10.0f;
    /// Carried; no effect.
    float interrupt = 0.0f;
};
/// Keeps the sub-skill's effect at the caster, spinning at `rotateSpeed` degrees per second,
/// for `rotateTime` seconds (−1: until the sub-skill finishes).
struct BigSwordRotation {
    using Trigger = SkillTrigger::SkillTrigger_BigSwordRotation;
    float rotateSpeed = 270.0f;
    float rotateTime = -1.0f;
};
/// Dives the caster under the ground (`active` false) or brings it back (`active` true).
/// With `autoFinish` the end shows it again on `layer`.
struct DiveInOrOut {
    using Trigger = SkillTrigger::SkillTrigger_DiveInOrOut;
    bool active = false;
    int layer = LayerManager::LAYER_PLAYER_MONSTER;
    bool autoFinish = false;
};

}  // namespace game::cast

namespace game::SkillTrigger {

class SkillTrigger_AttackMoveHolding : public SkillTriggerBase {
public:
    SkillTrigger_AttackMoveHolding(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::AttackMoveHolding& params)
        : SkillTriggerBase(index, subSkill, std::move(condition)),
          _limit(params.limitMove),
          _isAttack(params.isAttack),
          _autoFinish(params.autoFinish) {}

    void Start() override;
    /// Without `autoFinish` the flags stay set: the next hold or the fighter's own state
    /// refresh clears them.
    void End() override;

protected:
    /// Never used.
    float _delayTime = 0.0f;
    bool _limit = false;
    bool _isAttack = false;
    bool _autoFinish = false;
};

class SkillTrigger_RotateBody : public SkillTriggerBase {
public:
    SkillTrigger_RotateBody(int index, SubSkillBase& subSkill, ConditionPtr condition,
                            const cast::RotateBody& params)
        : SkillTriggerBase(index, subSkill, std::move(condition)),
          _rotateSpeed(params.rotateSpeed),
          _angle(params.angle) {}

    void Start() override;
    /// The frame that would complete the angle ends the sweep without turning, so the turn
    /// stays just short of `_angle`.
    void Action() override;
    void End() override;

    /// +1 toward the caster's right, −1 toward its left (also for a point straight ahead).
    int Side() const { return _isRight; }

protected:
    int _isRight = -1;
    float _rotateSpeed = 0.0f;
    float _angle = 0.0f;
    /// Degrees counted so far.
    float _haveRotateValue = 0.0f;
};

class SkillTrigger_MoveAndRotate : public MoveTriggerBase {
public:
    SkillTrigger_MoveAndRotate(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::MoveAndRotate& params)
        : MoveTriggerBase(index, subSkill, std::move(condition)),
          animTime(params.delay),
          maxDistance(params.distance),
          interruptTime(params.interrupt) {}

    void Start() override;
    /// Spins the caster by a fixed step every frame, whatever the frame time.
    void Action() override;
    /// Also shuts down the whole cast the sub-skill belongs to.
    void End() override;

    /// Degrees added to the caster's yaw each frame.
    static constexpr float kSpinPerFrame = 20.0f;

    float animTime = 0.0f;
    float maxDistance = 0.0f;
    float interruptTime = 0.0f;
    /// The walk's goal.
    engine::Vec3 movePos{0.0f, 0.0f, 0.0f};
    engine::Vec3 lastEuler{0.0f, 0.0f, 0.0f};
};

class SkillTrigger_BigSwordRotation : public SkillTriggerBase {
public:
    SkillTrigger_BigSwordRotation(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                  const cast::BigSwordRotation& params)
        : SkillTriggerBase(index, subSkill, std::move(condition)),
          _defaultSpeed(params.rotateSpeed),
          _rotateSpeed(params.rotateSpeed),
          _rotateTime(params.rotateTime) {}

    void Start() override;
    void Action() override;
    /// A blade's contact with a fighter slows the spin to 10 degrees a second for good. No
    /// collider reports to it: the sword's hits go to the sub-skill's hit trigger.
    void ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType kind);

    float RotateSpeed() const { return _rotateSpeed; }

protected:
    float _defaultSpeed = 0.0f;
    float _rotateSpeed = 0.0f;
    float _rotateTime = -1.0f;
    float _time = 0.0f;
    float _speedDownTime = 0.0f;
    /// Never used.
    float _speedDownClock = 0.0f;
    /// Never used.
    float _hasRotateAngle = 0.0f;
    float _cd = 0.3f;
    engine::Ref<CharacterBaseCtrl> _target;
    float _nextHitTime = 0.0f;
};

class SkillTrigger_DiveInOrOut : public SkillTrigger_ActiveSelf {
public:
    SkillTrigger_DiveInOrOut(int index, SubSkillBase& subSkill, ConditionPtr condition,
                             const cast::DiveInOrOut& params)
        : SkillTrigger_ActiveSelf(index, subSkill, std::move(condition),
                                  cast::ActiveSelf{params.active, params.layer, params.autoFinish}) {}

    /// A dived caster is hidden with its HP bar and hand, shows its buff objects, counts as
    /// drilling and stands on the layer that fighters' hit volumes ignore.
    void Start() override;
};

}  // namespace game::SkillTrigger
