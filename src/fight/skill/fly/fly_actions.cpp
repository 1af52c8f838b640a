/*
 * Moves an effect frame by frame along straight, curved, homing, circling, falling, bouncing or
 * returning paths. Many flights count down `Distance` in the shared parameter record itself, so
 * `Init` notes the start value and `Reset` writes it back. The curves and the S-line instead run
 * an index or angle to its end and return the unchanged `Distance` merely as a sign that they go
 * on. Flights that shift the effect sideways first put it on the path's line and then offset it in
 * local space, so the offset does not add up over the frames.
 */
#include "fight/skill/fly/fly_actions.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"
#include "foundation/core/random_tool.h"

namespace game {

namespace {

using engine::Vec3;

constexpr uint32_t kGroundMask = 0x40000;  // layer 18
constexpr uint32_t kBounceMask = 66560;    // layers 10 and 16

bool Alive(const engine::Ref<CharacterBaseCtrl>& ctrl) { return ctrl && !ctrl->HasDead; }

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// Looks along `dir` in the ground plane; a zero direction leaves the rotation.
void LookFlat(engine::Transform& trans, Vec3 dir) {
    const Vec3 flat = Flat(dir);
    if (flat.SqrMagnitude() > 0.0f) trans.SetRotation(engine::Quat::LookRotation(flat.Normalized()));
}

// Half the depth of the effect's hit volume, the look-ahead of the bouncing flights.
float HalfDepth(const engine::GameObject& fx) {
    const auto* collider = fx.GetComponent<engine::Collider>();
    // Without a collider the depth is 0: the reflecting flight then tests the screen edge at the
    // effect's centre and casts no ray for walls.
    return collider ? collider->GetBounds().Size().z * 0.5f : 0.0f;
}

engine::PhysicsWorld& Physics() { return engine::PhysicsWorld::Of(engine::World::Current()); }

}  // namespace

// --- FlyGuide ---------------------------------------------------------------------------

engine::Transform& FlyGuide::Ensure() {
    if (!_obj) _obj = engine::GameObject::Create("FlyGuide");
    return _obj->Transform();
}

engine::Transform* FlyGuide::Get() const { return _obj ? &_obj->Transform() : nullptr; }

void FlyGuide::Dispose() {
    // Clearing the reference lets a second call do nothing and makes `Get` return null, while a
    // later `Ensure` creates a fresh guide.
    if (_obj) engine::Destroy(*_obj);
    _obj = nullptr;
}

// --- Straight ---------------------------------------------------------------------------

bool FlyActionStraight::Init(const FlyParamPtr& param) {
    _param = param;
    _maxDistance = param->Distance;
    return true;
}

float FlyActionStraight::FlyUpdate(engine::GameObject& fx) {
    _moveDisDelta = _param->Speed * FlyDeltaTime();
    engine::Transform& trans = fx.Transform();
    trans.SetPosition(trans.Position() + trans.Forward() * _moveDisDelta);
    // The countdown is written to the shared record, not to a copy. At speed 10 and a frame of
    // 0.02 s, a `Distance` of 8 becomes 7.8, and the flight ends at 0 or below.
    _param->Distance -= _moveDisDelta;
    return _param->Distance;
}

void FlyActionStraight::Reset() {
    if (_param) _param->Distance = _maxDistance;
}

// --- Curves -----------------------------------------------------------------------------

FlyActionLine::FlyActionLine(engine::Transform* ctrlTrans, Vec3 dir) : _ctrlTrans(ctrlTrans), _dir(dir) {}

// Both ends are fixed here from the caster's position at height 0.8, so the path neither starts at
// the effect nor follows a caster who moves later. Without a caster it starts above the world
// origin.
void FlyActionLine::InitLine(const FlyParamPtr& param) {
    _param = param;
    const Vec3 caster = _ctrlTrans ? _ctrlTrans->Position() : Vec3::Zero();
    _maxDis = _param->Distance;
    _speedXishu = _param->Speed / _defaultDis;
    _startPos = {caster.x, 0.8f, caster.z};
    _endPos = {caster.x + _dir.x * _param->Distance, 0.8f, caster.z + _dir.z * _param->Distance};
}

void FlyActionLine::Reset() {
    if (_param) _param->Distance = _maxDis;
}

bool FlyActionCurve::Init(const FlyParamPtr& param) {
    InitLine(param);
    _disXiShu = param->Distance / _defaultDis;
    return true;
}

bool FlyActionCurve::Advance(engine::GameObject& fx) {
    // The index runs to 100 at a pace set by speed alone, so a longer path is flown faster in the
    // same time. With `Speed` equal to `_defaultDis` it takes about 0.83 s for any `Distance`.
    _index += _speedXishu * 120.0f * FlyDeltaTime();
    // Past 100 the effect is not moved again: it stays where the last frame put it, and the caller
    // ends the flight.
    if (_index > 100.0f) return false;
    fx.Transform().SetPosition(engine::Lerp(_startPos, _endPos, _index / 100.0f));
    return true;
}

float FlyActionCurve::FlyUpdate(engine::GameObject& fx) {
    if (!Advance(fx)) return 0.0f;
    const float most = _disXiShu * Bulge();
    // The half sine makes a bow that leaves the line and returns to it: with `most` at 2 the
    // offset is about 1.41 at index 25, 2 at index 50 and 0 at index 100.
    const float offset = engine::Clamp(most * std::sin(_index / 100.0f * engine::kPi), 0.0f, most);
    engine::Transform& trans = fx.Transform();
    // The offset runs along the effect's own x axis from the point `Advance` has just set, so the
    // effect's rotation decides which way the path bows.
    trans.SetPosition(trans.TransformPoint({offset, 0.0f, 0.0f}));
    return _param->Distance;
}

bool FlyAction_CurveAngle::Init(const FlyParamPtr& param) {
    _angleParam = std::dynamic_pointer_cast<FlyParam_CurveAngle>(param);
    // A record of the wrong kind is refused before `InitLine`, so nothing of the path is set from
    // it.
    if (!_angleParam) return false;
    InitLine(param);
    return true;
}

float FlyAction_CurveAngle::FlyUpdate(engine::GameObject& fx) {
    if (!Advance(fx)) return 0.0f;
    // The record's angle decides how much of the sine is flown. With width 2, an angle of 180
    // swings out 2 units at index 50 and comes back to the line, while an angle of 90 ends 2 units
    // beside it.
    const float angle = engine::Clamp(_index / 100.0f * _angleParam->angle, 0.0f, _angleParam->angle);
    const float side = _angleParam->isLeft ? 1.0f : -1.0f;
    engine::Transform& trans = fx.Transform();
    trans.SetPosition(
        trans.TransformPoint({std::sin(angle * engine::kDeg2Rad) * _angleParam->width * side, 0.0f, 0.0f}));
    return _param->Distance;
}

// --- S-line -----------------------------------------------------------------------------

FlyAction_SLine::FlyAction_SLine(engine::Transform* ctrlTrans)
    : FlyActionLine(ctrlTrans, ctrlTrans ? ctrlTrans->Forward() : Vec3::Forward()) {}

bool FlyAction_SLine::Init(const FlyParamPtr& param) {
    InitLine(param);
    _disXiShu = param->Distance / _defaultDis;
    // Picks the side of the first swing once per flight; changing it during the flight would make
    // the effect jump across the line.
    randomDir = RandomTool::Range(0, 100) <= 50 ? -1 : 1;
    return true;
}

float FlyAction_SLine::FlyUpdate(engine::GameObject& fx) {
    _angle += _speedXishu * 6.0f;
    if (_angle > _defaultAngle) return 0.0f;
    engine::Transform& trans = fx.Transform();
    trans.SetPosition(engine::Lerp(_startPos, _endPos, _angle / _defaultAngle));
    const float s = std::sin(_angle * engine::kDeg2Rad);
    const float offset =
        std::abs(s) * _disXiShu * 3.0f * static_cast<float>(randomDir) * (s > 0.0f ? 1.0f : -1.0f);
    trans.SetPosition(trans.TransformPoint({offset, 0.0f, 0.0f}));
    return _param->Distance;
}

// --- Homing -----------------------------------------------------------------------------

FlyAction_Follow::FlyAction_Follow(CharacterBaseCtrl* followCtrl) : _ctrl(followCtrl) {}

bool FlyAction_Follow::TargetAlive() const { return Alive(_ctrl); }

bool FlyAction_Follow::Init(const FlyParamPtr& param) {
    _param = param;
    _maxDis = param->Distance;
    return true;
}

float FlyAction_Follow::FlyUpdate(engine::GameObject& fx) {
    _moveDisDelta = _param->Speed * FlyDeltaTime();
    engine::Transform& trans = fx.Transform();
    const Vec3 pos = trans.Position();
    if (TargetAlive()) {
        const Vec3 target = _ctrl->Transform().Position();
        _oldDir = Flat(target - pos);
        // Looking at a point on the effect's own height keeps it level. This facing is also what
        // carries it straight on once the target is dead.
        trans.LookAt({target.x, pos.y, target.z});
        trans.SetPosition(pos + _oldDir.Normalized() * _moveDisDelta);
        // `_oldDir` was taken before this frame's step, and the limit is a squared distance: the
        // flight ends when the frame began within about 1.41 units in the ground plane. The effect
        // then snaps onto the target, taking its height too.
        if (_oldDir.SqrMagnitude() < 2.0f) {
            trans.SetPosition(target);
            return 0.0f;
        }
    } else {
        trans.SetPosition(pos + trans.Forward() * _moveDisDelta);
    }
    _param->Distance -= _moveDisDelta;
    return _param->Distance;
}

void FlyAction_Follow::Reset() {
    if (_param) _param->Distance = _maxDis;
}

bool FlyAction_FollowAndForward::Init(const FlyParamPtr& param) {
    _hasHit = false;
    return FlyAction_Follow::Init(param);
}

float FlyAction_FollowAndForward::FlyUpdate(engine::GameObject& fx) {
    _moveDisDelta = _param->Speed * FlyDeltaTime();
    engine::Transform& trans = fx.Transform();
    const Vec3 pos = trans.Position();
    if (TargetAlive() && !_hasHit) {
        const Vec3 target = _ctrl->Transform().Position();
        _oldDir = Flat(target - pos);
        trans.LookAt({target.x, pos.y, target.z});
        trans.SetPosition(pos + _oldDir.Normalized() * _moveDisDelta);
        // Once set, this stops the steering for good, and the effect flies straight on until
        // `Distance` is used up. Without it the effect would turn back to the target after passing
        // it.
        if (_oldDir.SqrMagnitude() < 2.0f) _hasHit = true;
    } else {
        trans.SetPosition(pos + trans.Forward() * _moveDisDelta);
    }
    _param->Distance -= _moveDisDelta;
    return _param->Distance;
}

FlyAction_DropFollow::FlyAction_DropFollow(CharacterBaseCtrl* followCtrl) : _ctrl(followCtrl) {}

bool FlyAction_DropFollow::Init(const FlyParamPtr& param) {
    _param = std::dynamic_pointer_cast<FlyParam_DropFollow>(param);
    if (!_param) return false;
    _maxDis = param->Distance;
    return true;
}

float FlyAction_DropFollow::FlyUpdate(engine::GameObject& fx) {
    _moveDisDelta = _param->Speed * FlyDeltaTime();
    engine::Transform& trans = fx.Transform();
    if (!Alive(_ctrl)) {
        trans.SetPosition(trans.Position() + trans.Forward() * _moveDisDelta);
    } else {
        const Vec3 target = _ctrl->Transform().Position();
        // Unlike the level homing flights, this direction keeps its height part, so the effect
        // sinks or climbs towards the target while its rotation stays at the record's `Euler`.
        _oldDir = (target - trans.Position()).Normalized();
        trans.SetEulerAngles(_param->Euler);
        trans.SetPosition(trans.Position() + _oldDir * _moveDisDelta);
        // Measured after the step, and squared: about 0.32 units from the target counts as
        // arrival.
        if ((target - trans.Position()).SqrMagnitude() < 0.1f) {
            trans.SetPosition({target.x, 0.5f, target.z});
            return 0.0f;
        }
    }
    const float left = _param->Distance - _moveDisDelta;
    // Running out of distance also sets the effect down at height 0.5, on the spot it has reached.
    // The record keeps its last positive value until `Reset`.
    if (left < 0.0f) {
        const Vec3 pos = trans.Position();
        trans.SetPosition({pos.x, 0.5f, pos.z});
        return 0.0f;
    }
    _param->Distance = left;
    return left;
}

void FlyAction_DropFollow::Reset() {
    if (_param) _param->Distance = _maxDis;
}

// --- Around -----------------------------------------------------------------------------

FlyAction_Around::FlyAction_Around(CharacterBaseCtrl* ctrl) : _ctrl(ctrl), _dir(Vec3::Zero()) {}

bool FlyAction_Around::Init(const FlyParamPtr& param) {
    _param = param;
    param->Speed *= 50.0f;
    param->Distance *= 90.0f;
    _firstFrame = true;
    _maxDis = param->Distance;
    return true;
}

float FlyAction_Around::FlyUpdate(engine::GameObject& fx) {
    const float dt = FlyDeltaTime();
    engine::Transform& trans = fx.Transform();
    // A dead caster has no place to circle: the effect hides until the angle is used up.
    const bool casterAlive = Alive(_ctrl);
    // The flag stays set until a living caster is seen, because the later frames take the
    // direction of the orbit from where the effect already is. The start lies 60 degrees to one
    // side of the world's forward axis, whatever the caster's facing.
    if (_firstFrame && casterAlive) {
        trans.SetPosition(_ctrl->Transform().Position() +
                          engine::Quat::Euler(0.0f, -60.0f, 0.0f) * Vec3::Forward() * _radius);
        _firstFrame = false;
    }
    // This step is an angle in degrees. After the scaling in `Init`, a speed of 2 gives 100
    // degrees a second and a distance of 4 gives 360 degrees, so one full turn takes 3.6 s.
    _moveDisDelta = _param->Speed * dt;
    if (casterAlive) {
        const engine::Transform& caster = _ctrl->Transform();
        const Vec3 center = caster.Position();
        _dir = (trans.Position() - center).Normalized();
        _dir.y = 0.0f;
        // Putting the effect back on the circle before it turns keeps it with a moving caster. The
        // radius grows by 0.8 a second, so the path is a widening spiral, scaled by the caster's
        // height scale.
        trans.SetPosition(center + _dir * _radius * caster.LocalScale().y);
        _radius += dt * 0.8f;
        trans.RotateAround(center, Vec3::Up(), _moveDisDelta);
    } else {
        fx.SetActive(false);
    }
    _param->Distance -= _moveDisDelta;
    return _param->Distance;
}

void FlyAction_Around::Reset() {
    if (_param) _param->Distance = _maxDis;
}

// --- Drop down --------------------------------------------------------------------------

void FlyAction_DropDown::Start(engine::GameObject& fx) {
    engine::Transform& trans = fx.Transform();
    // The lift comes before the ray, so of its 100 units 70 reach below the effect's original
    // place. The base `Start` is not called: parent and rotation stay as they are.
    trans.SetPosition(trans.Position() + Vec3{0.0f, 30.0f, 0.0f});
    engine::RaycastHit hit;
    if (Physics().Raycast(trans.Position(), Vec3::Down(), hit, 100.0f, kGroundMask)) _endPos = hit.point;
}

bool FlyAction_DropDown::Init(const FlyParamPtr& param) {
    _param = param;
    _maxDis = param->Distance;
    return true;
}

float FlyAction_DropDown::FlyUpdate(engine::GameObject& fx) {
    _moveDisDelta = _param->Speed * FlyDeltaTime();
    engine::Transform& trans = fx.Transform();
    trans.SetPosition(trans.Position() + Vec3::Down() * _moveDisDelta);
    // With `_endPos` all zero there is no landing point, and the effect falls until `Distance` is
    // used up.
    const bool hasGround = _endPos.x != 0.0f || _endPos.y != 0.0f || _endPos.z != 0.0f;
    if (hasGround && trans.Position().y <= _endPos.y) {
        // One step may pass below the ground, so the effect is set exactly on the point the ray
        // struck.
        trans.SetPosition(_endPos);
        return 0.0f;
    }
    _param->Distance -= _moveDisDelta;
    return _param->Distance;
}

void FlyAction_DropDown::Reset() {
    if (_param) _param->Distance = _maxDis;
}

// --- Bounces ----------------------------------------------------------------------------

FlyAction_Reflect::FlyAction_Reflect(CharacterBaseCtrl* ctrl) : _ctrl(ctrl) {}

bool FlyAction_Reflect::CasterAlive() const { return Alive(_ctrl); }

bool FlyAction_Reflect::Init(const FlyParamPtr& param) {
    _param = std::dynamic_pointer_cast<FlyParam_Reflect>(param);
    if (!_param) return false;
    _maxDis = param->Distance;
    // A `remainCount` of -1 means bounces without limit; such a flight lasts only while its caster
    // lives. The lifetime is copied so that its countdown leaves the record alone.
    _calRemin = _param->remainCount != -1;
    _lifeTime = _param->lifeTime;
    return true;
}

void FlyAction_Reflect::CountBounce() {
    // Neither -1 nor 999 is counted down, but a 999 flight does not depend on the caster. A count
    // of 3 reaches 0 at the third bounce, and `FlyUpdate` then ends the flight.
    if (_calRemin && _param->remainCount != 999) --_param->remainCount;
}

void FlyAction_Reflect::EdgeBounce(engine::GameObject& fx, Edge edge) {
    CountBounce();
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Transform& view = camera->Transform();
    const Vec3 axis = edge == Edge::Side ? view.Right() : view.Up();
    engine::Transform& trans = fx.Transform();
    // The mirrored direction is flattened because the camera's axes may be tilted and the effect
    // must stay level. If nothing is left of it, the facing is kept, though the bounce has been
    // counted.
    const Vec3 dir = Flat(engine::Reflect(trans.Forward(), axis));
    if (dir.SqrMagnitude() <= 0.0f) return;
    const float yaw = RandomTool::Range(-3.0f, 3.0f);
    trans.SetRotation(engine::Quat::Euler(0.0f, yaw, 0.0f) * engine::Quat::LookRotation(dir.Normalized()));
}

float FlyAction_Reflect::FlyUpdate(engine::GameObject& fx) {
    if (!_calRemin && !CasterAlive()) return 0.0f;
    const float dt = FlyDeltaTime();
    if (_lifeTime != -1.0f) {
        _lifeTime -= dt;
        if (_lifeTime < 0.0f) return 0.0f;
    }
    _moveDisDelta = _param->Speed * dt;
    engine::Transform& trans = fx.Transform();
    trans.SetPosition(trans.Position() + trans.Forward() * _moveDisDelta);

    const float half = HalfDepth(fx);
    if (const engine::Camera* camera = engine::Camera::Main()) {
        // The tested point is the effect's front, half its depth ahead, so it turns before its
        // centre leaves the screen. The sides are checked first: in a corner only one edge bounce
        // happens.
        const Vec3 screen = camera->WorldToScreenPoint(trans.Position() + trans.Forward() * half);
        const engine::Vec2 size = engine::World::Current().Get<engine::Screen>().Size();
        if (screen.x < 0.0f || screen.x > size.x) {
            EdgeBounce(fx, Edge::Side);
        } else if (screen.y < 0.0f || screen.y > size.y) {
            EdgeBounce(fx, Edge::TopBottom);
        }
    }

    engine::RaycastHit hit;
    // The ray uses the facing that the edge test may just have changed, and it reaches only to the
    // effect's front. An edge and a wall can both count in one frame.
    if (half > 0.0f && Physics().Raycast(trans.Position(), trans.Forward(), hit, half, kBounceMask)) {
        CountBounce();
        LookFlat(trans, engine::Reflect((hit.point - trans.Position()).Normalized(), hit.normal));
    }
    // `Distance` plays no part in ending this flight; `_maxDis` is returned only as the value for
    // going on.
    return !_calRemin || _param->remainCount > 0 ? _maxDis : 0.0f;
}

void FlyAction_Reflect::Reset() {
    if (_param) _param->Distance = _maxDis;
}

void FlyAction_ReflectFollow::EdgeBounce(engine::GameObject& fx, Edge edge) {
    CharacterBaseCtrl* enemy = nullptr;
    if (CasterAlive()) {
        enemy = edge == Edge::Side
                    ? SkillTools::GetSkillTarget_MinDis(*_ctrl, SkillTargetEnum::Enemy, true, 200.0f, false)
                    : SkillTools::GetSkillTarget_MaxDis(*_ctrl, SkillTargetEnum::Enemy, true, 200.0f, false);
    }
    // With no enemy or a dead caster the effect mirrors off the edge, without the random yaw of
    // the plain bounce. Both branches count the bounce, so a limited flight still runs out.
    if (!enemy) {
        CountBounce();
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return;
        const Vec3 axis = edge == Edge::Side ? camera->Transform().Right() : camera->Transform().Up();
        LookFlat(fx.Transform(), engine::Reflect(fx.Transform().Forward(), axis));
        return;
    }
    CountBounce();
    LookFlat(fx.Transform(), enemy->Transform().Position() - _ctrl->Transform().Position());
}

// --- Blade curve ------------------------------------------------------------------------

bool FlyAction_BladesFollowCurve::Init(const FlyParamPtr& param) {
    _param = param;
    _maxDis = _disXiShu = param->Distance;
    _speedXishu = param->Speed / 360.0f;
    return true;
}

void FlyAction_BladesFollowCurve::Init(CharacterBaseCtrl& atker, float offsetX, float speed, Vec3 startPos,
                                       CharacterBaseCtrl& target) {
    _atker = &atker;
    _target = &target;
    _offsetX = offsetX;
    _dirValue = offsetX > 0.0f ? -1 : 1;
    // The flight makes its own record here, so it changes no configured one.
    _param = std::make_shared<FlyParam>(speed, 999.0f);
    _startPos = startPos;
    _angle = 0.0f;
    const Vec3 targetPos = target.Transform().Position();
    _dir = (targetPos - _startPos).Normalized();
    _dir.y = 0.0f;
    const float d = engine::Distance(_startPos, targetPos);
    // The outward leg ends 5 units beyond the target in the ground plane, at the height of the
    // start: a target 8 units away on level ground gives a leg of 13.
    _endPos = _startPos + _dir * d + _dir * 5.0f;
    _speedXishu = speed / 32.0f;
    _forward = true;
}

float FlyAction_BladesFollowCurve::FlyUpdate(engine::GameObject& fx) {
    engine::Transform& trans = fx.Transform();
    // An angle of 0 marks the first frame of a leg. The guide keeps the rotation the effect has
    // then, since the effect itself turns every frame and its own axes would bend the sideways
    // offset.
    if (_angle == 0.0f) {
        engine::Transform& guide = _trans.Ensure();
        guide.SetPosition(trans.Position());
        guide.SetRotation(trans.Rotation());
    }
    const float knifeSpeed = Alive(_atker) ? _atker->TotalAddition().Add().KnifeSpeed_1 : 0.0f;
    // Each point of `KnifeSpeed_1` adds a fifth of the base pace. A speed of 32 gives 45 degrees a
    // second, and 5 points double that to 90.
    _angle += _speedXishu * FlyDeltaTime() * 45.0f * (1.0f + 0.2f * knifeSpeed);
    if (_angle > _defaultAngle) {
        if (!_forward) {
            _trans.Dispose();
            return 0.0f;
        }
        // The first end only turns the flight round: the way back leads to where the caster stands
        // now and does not follow him later. With a dead caster both ends of the line are the same
        // point.
        _forward = false;
        _startPos = trans.Position();
        _endPos = Alive(_atker) ? _atker->Transform().Position() : _startPos;
        _angle = 0.0f;
        return 999.0f;
    }
    engine::Transform& guide = _trans.Ensure();
    const Vec3 previous = trans.Position();
    const Vec3 p = engine::Lerp(_startPos, _endPos, _angle / _defaultAngle);
    trans.SetPosition(p);
    guide.SetPosition(p);
    const float c = std::sin(_angle * engine::kDeg2Rad);
    // This comes to minus the sine times `_offsetX`: an offset of 2 gives -1 at 30 degrees. The
    // sign of `_offsetX` thus picks the side.
    const float side =
        std::abs(c) * std::abs(_offsetX) * static_cast<float>(_dirValue) * (c > 0.0f ? 1.0f : -1.0f);
    trans.SetPosition(guide.TransformPoint({side, 0.0f, 0.0f}));
    // The facing comes from the whole step, sideways shift included, so `previous` has to be read
    // before the effect is moved.
    LookFlat(trans, trans.Position() - previous);
    return 999.0f;
}

// --- Vertical arc -----------------------------------------------------------------------

bool FlyAction_CurveVertical::Init(const FlyParamPtr& param) {
    _param = param;
    return true;
}

// The ends are passed in each frame, so they may move during the flight; only the share of `_time`
// that has passed decides how far along the effect is.
float FlyAction_CurveVertical::FlyUpdate(engine::GameObject& fx, Vec3 startPos, Vec3 endPos) {
    _startPos = startPos;
    _endPos = endPos;
    _curTime += FlyDeltaTime();
    if (_curTime > _time) return 0.0f;
    const float t = engine::Clamp01(_curTime / _time);
    engine::Transform& trans = fx.Transform();
    trans.SetPosition(engine::Lerp(startPos, endPos, t));
    // Pitch and roll must go before the next line, which lifts the effect along its own y axis; a
    // tilted effect would be pushed sideways. The lift is about 0.71 of `_height` at a quarter of
    // the time and all of it at half.
    trans.SetRotation(engine::Quat::Euler(0.0f, trans.EulerAngles().y, 0.0f));
    trans.SetPosition(trans.TransformPoint({0.0f, std::sin(t * engine::kPi) * _height, 0.0f}));
    return 1.0f;
}

float FlyAction_CurveVertical::FlyUpdate(engine::GameObject& fx) {
    FlyUpdate(fx, _startPos, _endPos);
    return _param ? _param->Distance : 0.0f;
}

}  // namespace game
