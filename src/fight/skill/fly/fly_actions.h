#pragma once
/// The flights: straight, curved, S-shaped, homing, orbiting, dropping, bouncing between
/// screen edges and walls, zigzagging in a lane, the blade's out-and-back curve and the
/// vertical arc. Each keeps its fields under the names the skill data speaks of.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/skill/fly/fly_action_base.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;

/// An invisible scene object a flight steers by; destroyed with its holder.
class FlyGuide {
public:
    FlyGuide() = default;
    ~FlyGuide() { Dispose(); }
    FlyGuide(const FlyGuide&) = delete;
    FlyGuide& operator=(const FlyGuide&) = delete;

    /// Makes the object when there is none.
    engine::Transform& Ensure();
    engine::Transform* Get() const;
    void Dispose();

private:
    engine::Ref<engine::GameObject> _obj;
};

/// Flies along the effect's forward direction and counts its distance down.
class FlyActionStraight : public FlyActionBase {
public:
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;
    void Reset() override;

protected:
    FlyParamPtr _param;
    float _moveDisDelta = 0.0f;
    float _maxDistance = 0.0f;
};

/// What the lane flights share: a straight line at shot height from the caster along `dir`
/// for the record's distance, which they bend sideways; `Reset` restores the distance.
class FlyActionLine : public FlyActionBase {
public:
    FlyActionLine(engine::Transform* ctrlTrans, engine::Vec3 dir);
    void Reset() override;

protected:
    /// Keeps `param` and lays the line from where the caster stands now.
    void InitLine(const FlyParamPtr& param);

    FlyParamPtr _param;
    float _defaultDis = 12.0f;
    float _maxDis = 0.0f;
    float _disXiShu = 0.0f;
    float _speedXishu = 0.0f;
    engine::Vec3 _endPos;
    engine::Vec3 _startPos;
    engine::Ref<engine::Transform> _ctrlTrans;
    engine::Vec3 _dir;
};

/// A flat arc from the caster bulging to the effect's right.
class FlyActionCurve : public FlyActionLine {
public:
    using FlyActionLine::FlyActionLine;
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;

protected:
    /// How far the arc bulges per unit of `_disXiShu`.
    virtual float Bulge() const { return 3.5f; }
    // The straight point at the arc's progress; false once the arc is over.
    bool Advance(engine::GameObject& fx);

    float _index = 0.0f;
};

/// The same arc with a third of the bulge; no trigger makes it.
class FlyAction_Curve2 : public FlyActionCurve {
public:
    using FlyActionCurve::FlyActionCurve;

protected:
    float Bulge() const override { return 1.5f; }
};

/// An arc whose side offset follows a sine up to the record's angle.
class FlyAction_CurveAngle : public FlyActionCurve {
public:
    using FlyActionCurve::FlyActionCurve;
    /// Needs a `FlyParam_CurveAngle`.
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;

private:
    std::shared_ptr<FlyParam_CurveAngle> _angleParam;
};

/// An S-shaped line of two full waves, advanced per update whatever the frame time.
class FlyAction_SLine : public FlyActionLine {
public:
    explicit FlyAction_SLine(engine::Transform* ctrlTrans);
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;

    int randomDir = 1;

private:
    float _defaultAngle = 720.0f;
    float _angle = 0.0f;
};

/// Homes on a fighter and ends on reaching it; flies straight on without a living target.
class FlyAction_Follow : public FlyActionBase {
public:
    explicit FlyAction_Follow(CharacterBaseCtrl* followCtrl);
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;
    void Reset() override;

protected:
    bool TargetAlive() const;

    FlyParamPtr _param;
    float _moveDisDelta = 0.0f;
    engine::Ref<CharacterBaseCtrl> _ctrl;
    float _maxDis = 0.0f;
    engine::Vec3 _oldDir;
};

/// Homes on a fighter, passes through it and flies on.
class FlyAction_FollowAndForward : public FlyAction_Follow {
public:
    using FlyAction_Follow::FlyAction_Follow;
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;

private:
    bool _hasHit = false;
};

/// Dives onto a fighter in three dimensions under a fixed rotation, ending at height 0.5.
class FlyAction_DropFollow : public FlyActionBase {
public:
    explicit FlyAction_DropFollow(CharacterBaseCtrl* followCtrl);
    /// Needs a `FlyParam_DropFollow`.
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;
    void Reset() override;

private:
    std::shared_ptr<FlyParam_DropFollow> _param;
    float _moveDisDelta = 0.0f;
    engine::Ref<CharacterBaseCtrl> _ctrl;
    float _maxDis = 0.0f;
    engine::Vec3 _oldDir;
};

/// A widening spiral around the caster. `Init` turns the record into degrees in place.
class FlyAction_Around : public FlyActionBase {
public:
    explicit FlyAction_Around(CharacterBaseCtrl* ctrl);
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;
    void Reset() override;

private:
    FlyParamPtr _param;
    float _moveDisDelta = 0.0f;
    float _maxDis = 0.0f;
    engine::Ref<CharacterBaseCtrl> _ctrl;
    engine::Vec3 _dir;
    float _radius = 0.8f;
    bool _firstFrame = true;
};

/// A fall from 30 units above onto the ground below.
class FlyAction_DropDown : public FlyActionBase {
public:
    void Start(engine::GameObject& fx) override;
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;
    void Reset() override;

private:
    FlyParamPtr _param;
    float _moveDisDelta = 0.0f;
    float _maxDis = 0.0f;
    engine::Vec3 _endPos{0.0f, 0.0f, 0.0f};
};

/// Bounces off the screen edges (along the camera's axes) and off walls.
class FlyAction_Reflect : public FlyActionBase {
public:
    explicit FlyAction_Reflect(CharacterBaseCtrl* ctrl);
    /// Needs a `FlyParam_Reflect`.
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;
    void Reset() override;

protected:
    enum class Edge { None, Side, TopBottom };
    /// A new heading at a screen edge; the plain flight mirrors it with a little random yaw.
    virtual void EdgeBounce(engine::GameObject& fx, Edge edge);
    void CountBounce();
    bool CasterAlive() const;

    std::shared_ptr<FlyParam_Reflect> _param;
    float _moveDisDelta = 0.0f;
    float _maxDis = 0.0f;
    bool _calRemin = false;
    engine::Ref<CharacterBaseCtrl> _ctrl;
    float _lifeTime = -1.0f;
};

/// Bounces like `FlyAction_Reflect`, but a screen edge sends it at an enemy of the caster.
class FlyAction_ReflectFollow : public FlyAction_Reflect {
public:
    using FlyAction_Reflect::FlyAction_Reflect;

protected:
    void EdgeBounce(engine::GameObject& fx, Edge edge) override;
};

/// A zigzag inside a lane ahead of the caster, two units to either side.
class FlyAction_ReflectFly : public FlyActionBase {
public:
    explicit FlyAction_ReflectFly(CharacterBaseCtrl* ctrl);
    bool Init(const FlyParamPtr& param) override;
    float FlyUpdate(engine::GameObject& fx) override;
    void Reset() override;

    /// The effect has reached a side of the lane.
    bool Reflect(engine::Vec3 localPos) const { return std::abs(localPos.x) >= _width; }
    bool IsLeft(engine::Vec3 localPos) const { return localPos.x < 0.0f; }

    engine::Vec3 Heading() const { return _dir; }
    engine::Transform* Guide() const { return _trans.Get(); }

private:
    FlyParamPtr _param;
    float _moveDisDelta = 0.0f;
    float _maxDis = 0.0f;
    engine::Ref<CharacterBaseCtrl> _ctrl;
    engine::Vec3 _dir;
    float _width = 2.0f;
    FlyGuide _trans;
    engine::Vec3 _fxPos;
    float _randomAngleNormal = 0.0f;
};

/// A blade that curves past its target, 5 units beyond, and comes back to its attacker.
class FlyAction_BladesFollowCurve : public FlyActionBase {
public:
    FlyAction_BladesFollowCurve() = default;
    /// Only notes the record; the blade trigger uses the other `Init`.
    bool Init(const FlyParamPtr& param) override;
    void Init(CharacterBaseCtrl& atker, float offsetX, float speed, engine::Vec3 startPos,
              CharacterBaseCtrl& target);
    float FlyUpdate(engine::GameObject& fx) override;
    void Reset() override {}

    bool Forward() const { return _forward; }
    engine::Transform* Guide() const { return _trans.Get(); }

private:
    FlyParamPtr _param;
    float _maxDis = 0.0f;
    float _disXiShu = 0.0f;
    float _speedXishu = 0.0f;
    engine::Vec3 _endPos;
    engine::Vec3 _startPos;
    float _angle = 0.0f;
    float _defaultAngle = 270.0f;
    engine::Vec3 _dir;
    engine::Ref<CharacterBaseCtrl> _target;
    int _dirValue = 1;
    float _offsetX = 0.0f;
    bool _forward = true;
    engine::Ref<CharacterBaseCtrl> _atker;
    FlyGuide _trans;
};

/// An arc over the ground between two points that may move, `_height` high at its middle.
class FlyAction_CurveVertical : public FlyActionBase {
public:
    FlyAction_CurveVertical(float time, float height) : _time(time), _height(height) {}
    bool Init(const FlyParamPtr& param) override;
    /// 1 while flying, 0 at the end.
    float FlyUpdate(engine::GameObject& fx, engine::Vec3 startPos, engine::Vec3 endPos);
    /// The same with the points of the last call; returns the record's `Distance`.
    float FlyUpdate(engine::GameObject& fx) override;
    void Reset() override {}

private:
    FlyParamPtr _param;
    float _maxDis = 0.0f;
    engine::Vec3 _endPos;
    engine::Vec3 _startPos;
    float _curTime = 0.0f;
    float _time = 0.0f;
    float _height = 0.0f;
};

}  // namespace game
