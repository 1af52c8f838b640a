/*
 * Flies an effect in a zigzag along a lane that is fixed when the flight is made. The constructor
 * stores the lane in a guide object and picks a random slant for the first leg. `FlyUpdate` then
 * steps the effect in world space and reads its place in the guide's axes to decide on a bounce or
 * the end.
 */
#include "engine/scene/transform.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/skill/fly/fly_actions.h"
#include "foundation/core/random_tool.h"

namespace game {

using engine::Vec3;

FlyAction_ReflectFly::FlyAction_ReflectFly(CharacterBaseCtrl* ctrl) : _ctrl(ctrl) {
    float yaw = RandomTool::Range(30.0f, 60.0f);
    if (RandomTool::Range(0, 100) <= 50) yaw = -yaw;
    engine::Transform& guide = _trans.Ensure();
    if (ctrl) {
        _dir = engine::Quat::Euler(0.0f, yaw, 0.0f) * ctrl->Transform().Forward();
        guide.SetPosition(ctrl->Transform().Position());
        const engine::Transform* shoot = ctrl->TranShootStartPoint();
        guide.SetRotation(shoot ? shoot->Rotation() : ctrl->Transform().Rotation());
    } else {
        _dir = engine::Quat::Euler(0.0f, yaw, 0.0f) * Vec3::Forward();
    }
    _dir.y = 0.0f;
}

bool FlyAction_ReflectFly::Init(const FlyParamPtr& param) {
    _param = param;
    _maxDis = param->Distance;
    _randomAngleNormal = RandomTool::Range(0.0f, 6.0f);
    return true;
}

float FlyAction_ReflectFly::FlyUpdate(engine::GameObject& fx) {
    engine::Transform* guide = _trans.Get();
    if (!guide) return 0.0f;
    _moveDisDelta = _param->Speed * FlyDeltaTime();
    engine::Transform& trans = fx.Transform();
    trans.SetPosition(trans.Position() + _dir * _moveDisDelta);
    _fxPos = guide->InverseTransformPoint(trans.Position());
    if (Reflect(_fxPos)) {
        const Vec3 normal = IsLeft(_fxPos)
                                ? engine::Quat::Euler(0.0f, -_randomAngleNormal, 0.0f) * guide->Right()
                                : engine::Quat::Euler(0.0f, _randomAngleNormal, 0.0f) * -guide->Right();
        _dir = engine::Reflect(_dir, normal);
    }
    // Only the depth along the guide's forward axis counts, and the record's `Distance` is not
    // used up. A path slanted by 45 degrees covers about 14.1 units before it reaches a depth of
    // 10.
    if (_fxPos.z < _maxDis) return _param->Distance;
    _trans.Dispose();
    return 0.0f;
}

void FlyAction_ReflectFly::Reset() {
    if (_param) _param->Distance = _maxDis;
}

}  // namespace game
