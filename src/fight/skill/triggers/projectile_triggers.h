#pragma once
/// Triggers that move a sub-skill's effect once it exists: along a flight of the flight
/// catalogue picked by `FlyType`, home to the thrower, riding along with the caster, or lobbed
/// onto the aimed point along an authored curve.
///
/// A flight shares its `FlyParam` with the configuration and with any trigger that changes its
/// speed; the flight counts `Distance` down in place, and `RefreshFlyDis` (107) on the
/// sub-skill's bus gives it its full distance again. A flight ends its sub-skill when the
/// distance is used up and is itself ended by the finish behaviour.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/skill/fly/fly_action_base.h"
#include "fight/skill/fly/fly_actions.h"
#include "fight/skill/fly/fly_param.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "foundation/events/callback.h"

namespace engine {
class GameObject;
}

namespace game {
class CharacterBaseCtrl;

enum class FlyType : int32_t {
    Line = 1,
    Curve = 2,
    Follow = 3,
    Multiple = 4,
    Around = 5,
    CurveFollow = 6,
    SLine = 7,
    ReflectLine = 8,
    CurveAngle = 9,
    Reflect = 10,
    DropDown = 11,
    DropFollow = 12,
    ReflectFollow = 13,
    FollowAndForward = 14,
};

}  // namespace game

namespace game::SkillTrigger {
class SkillTrigger_Fly;
class SkillTrigger_FlyFromBulletPoint;
class SkillTrigger_DartBackFly;
class SkillTrigger_FollowAtker;
class SkillTrigger_CurveDrop;
class SkillTrigger_CurveVerticalFollow;
}  // namespace game::SkillTrigger

namespace game::cast {

/// The standard projectile and its kinds.
struct Fly {
    using Trigger = SkillTrigger::SkillTrigger_Fly;
    FlyType flyType = FlyType::Line;
    FlyParamPtr param = std::make_shared<FlyParam>(10.0f, 10.0f);
    float delayTime = 0.0f;
    /// On start, turn the effect to the target's start euler angles.
    bool setEuler = true;
    /// On start, turn the effect to the caster's forward direction.
    bool followForward = false;
};
/// A barrage shot heading out from the weapon's muzzle.
struct FlyFromBulletPoint {
    using Trigger = SkillTrigger::SkillTrigger_FlyFromBulletPoint;
    FlyType flyType = FlyType::Line;
    FlyParamPtr param = std::make_shared<FlyParam>(10.0f, 10.0f);
    float delayTime = 0.0f;
};
/// A thrown weapon flying home to its thrower.
struct DartBackFly {
    using Trigger = SkillTrigger::SkillTrigger_DartBackFly;
    FlyParamPtr param = std::make_shared<FlyParam>(10.0f, 10.0f);
};
/// The effect rides along with the caster for a while.
struct FollowAtker {
    using Trigger = SkillTrigger::SkillTrigger_FollowAtker;
    engine::Vec3 offset{0.0f, 0.0f, 0.0f};
    /// `offset` is in the effect point's local space.
    bool relative = false;
    float followTime = 1.0f;
    /// Share of the remaining gap closed each frame; 1 sticks.
    float lerp = 1.0f;
};
/// A lob onto the aimed point along the effect's authored curve.
struct CurveDrop {
    using Trigger = SkillTrigger::SkillTrigger_CurveDrop;
};

/// An arc onto the target fighter that follows it and strikes it on arrival; no skill uses it.
struct CurveVerticalFollow {
    using Trigger = SkillTrigger::SkillTrigger_CurveVerticalFollow;
    float normalTime = 1.0f;
    /// Not used: the arc's height comes from the distance.
    float height = 0.0f;
};

}  // namespace game::cast

namespace game::SkillTrigger {

/// What the two catalogue flights share: the action picked by type, the shared record, the
/// delayed start and the distance refresh.
class FlightTriggerBase : public SkillTriggerBase {
public:
    FlightTriggerBase(int index, SubSkillBase& subSkill, ConditionPtr condition, FlyType flyType,
                      FlyParamPtr param, float delayTime);
    ~FlightTriggerBase() override;

    bool IsFlight() const override { return true; }
    void Start() override;
    void Action() override;
    void End() override;

    /// Builds the action for `flyType` into `_flyAction` (or keeps the one held) and
    /// initialises it with `param`.
    virtual void GetFlyAction(FlyType flyType, const FlyParamPtr& param);
    /// Gives the flight its full distance again.
    void RefreshFlyDis();

    const FlyParamPtr& flyParam() const { return _flyParam; }
    FlyActionBase* FlyAction() const { return _flyAction.get(); }
    float RemainDistance() const { return _remainDistance; }

protected:
    /// The rotations and the action's start, once any delay is over.
    virtual void Launch() = 0;
    // The fighter the flight homes on; without one, the effect takes the caster's rotation.
    CharacterBaseCtrl* FollowTarget();
    // Whether the table builds an action for this type; the others keep the one held.
    virtual bool Builds(FlyType flyType) const;

    FlyType _flyType = FlyType::Line;
    FlyParamPtr _flyParam;
    std::shared_ptr<FlyActionBase> _flyAction;
    float _remainDistance = 0.0f;
    /// Never filled.
    std::vector<std::string> _actionParam;
    float _delayTime = 0.0f;
    /// Never used.
    float _time = 0.0f;

private:
    Callback<> _refresh;
    // Tested by the delay timers: a timer whose trigger is gone or ended does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class SkillTrigger_Fly : public FlightTriggerBase {
public:
    SkillTrigger_Fly(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::Fly& params)
        : FlightTriggerBase(index, subSkill, std::move(condition), params.flyType, params.param,
                            params.delayTime),
          _setEuler(params.setEuler),
          _setForwardEuler(params.followForward) {}

protected:
    void Launch() override;

    bool _setEuler = false;
    bool _setForwardEuler = false;
    // Never used.
    bool _hasShadow = false;
};

class SkillTrigger_FlyFromBulletPoint : public FlightTriggerBase {
public:
    SkillTrigger_FlyFromBulletPoint(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                    const cast::FlyFromBulletPoint& params)
        : FlightTriggerBase(index, subSkill, std::move(condition), params.flyType, params.param,
                            params.delayTime) {}

protected:
    void Launch() override;
    bool Builds(FlyType flyType) const override;
};

class SkillTrigger_DartBackFly : public SkillTriggerBase {
public:
    SkillTrigger_DartBackFly(int index, SubSkillBase& subSkill, ConditionPtr condition,
                             const cast::DartBackFly& params);
    ~SkillTrigger_DartBackFly() override;

    bool IsFlight() const override { return true; }
    void Start() override;
    void Action() override;
    void End() override;
    void RefreshFlyDis();

    const FlyParamPtr& flyParam() const { return _flyParam; }

protected:
    std::shared_ptr<FlyActionBase> _flyAction;
    FlyParamPtr _flyParam;

private:
    Callback<> _refresh;
};

class SkillTrigger_FollowAtker : public SkillTriggerBase {
public:
    SkillTrigger_FollowAtker(int index, SubSkillBase& subSkill, ConditionPtr condition,
                             const cast::FollowAtker& params)
        : SkillTriggerBase(index, subSkill, std::move(condition)),
          _followTime(params.followTime),
          _lerp(params.lerp),
          _offset(params.offset),
          _relative(params.relative) {}

    void Start() override;
    void Action() override;

protected:
    // The caster's effect point plus the offset; false without caster or effect.
    bool Goal(engine::Vec3& goal) const;

    float _followTime = 0.0f;
    float _lerp = 1.0f;
    engine::Vec3 _offset{0.0f, 0.0f, 0.0f};
    bool _relative = false;
    float _time = 0.0f;
};

class SkillTrigger_CurveDrop : public SkillTriggerBase {
public:
    SkillTrigger_CurveDrop(int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::CurveDrop&)
        : SkillTriggerBase(index, subSkill, std::move(condition)) {}

    void Start() override;
    void Action() override;
    void End() override;

    float FlyTime() const { return _flyTime; }
    engine::Vec3 Destination() const { return _destination; }

protected:
    engine::Vec3 _destination{0.0f, 0.0f, 0.0f};
    engine::Vec3 _startPos{0.0f, 0.0f, 0.0f};
    engine::AnimationCurve _curve;
    float _flyTime = 0.0f;
    float _curTime = 0.0f;
};

class SkillTrigger_CurveVerticalFollow : public SkillTriggerBase {
public:
    SkillTrigger_CurveVerticalFollow(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                     const cast::CurveVerticalFollow& params)
        : SkillTriggerBase(index, subSkill, std::move(condition)), _normalTime(params.normalTime) {}

    void Start() override;
    void Action() override;

protected:
    // Two units above the target's HP-bar point.
    static engine::Vec3 AimPoint(const CharacterBaseCtrl& target);

    float _normalTime = 0.0f;
    engine::Ref<CharacterBaseCtrl> _target;
    std::unique_ptr<FlyAction_CurveVertical> _flyAction;
    engine::Vec3 _startPos{0.0f, 0.0f, 0.0f};
    engine::Vec3 _aim{0.0f, 0.0f, 0.0f};
};

}  // namespace game::SkillTrigger
