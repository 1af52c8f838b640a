/*
 * Runs four orbiting weapons that widen the ring, lengthen the blade, strike from it or steer
 * under the joystick. Messages reach `Fly` and the other callbacks, which mostly just set flags,
 * clocks and targets; `Action` then reads these frame by frame and moves the effect. The base
 * class's turn and placement helpers leave their result in `_fxRot` and `_calculatePos`, and
 * `Action` copies it to the effect's transform unless a glide, a strike or steering takes over.
 * Flight flags are compared with their old value before being overwritten, so the order of the
 * lines in each `Fly` matters. Effect parts are looked up in `Start` and tested before each use,
 * so a missing part skips its own step.
 */
#include "fight/skill/orbit/shaped_orbits.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/random_tool.h"

namespace game::SkillTrigger {

namespace {

using engine::Quat;
using engine::Vec3;

// Below this distance of 1 − 2 × fire power from 0 the shove formula has no value.
constexpr float kPowerPoleWidth = 0.001f;

// The long blade: 2.5 long at rest, 6 more at full length, reached in 0.5 s before the bonus.
constexpr float kRestLength = 2.5f;
constexpr float kGrowth = 6.0f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kBoxHeight = 4.38f;
constexpr float kBoxWidth = 1.5f;
constexpr float kModelStretch = 3.8f;
constexpr float kLongTurnShare = 0.65f;

constexpr float kFistTurnShare = 0.1f;
// The wait between strikes is 0.5 − 0.3 × knife speed, held between 0.1 and 0.5 s: knife speed 1
// gives 0.2 s, and from about 1.33 upward it stays at 0.1 s.
constexpr float kStrikePauseBase = 0.5f;
constexpr float kStrikePausePerSpeed = 0.3f;
constexpr float kStrikePauseMin = 0.1f;

constexpr float kDirRayInterval = 0.0333f;
constexpr float kDirLerp = 0.4f;
constexpr float kDirOffsetRange = 3.0f;
constexpr float kThumbRayLength = 999.0f;
// A mask with the single bit 18 set, so the thumb's ray hits that one layer and passes through
// everything else.
constexpr uint32_t kGroundMask = 1u << 18;

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// A sub-skill of another type has no idle flag, and the call then does nothing.
void SetIdleOf(SubSkillBase& subSkill, bool idle) {
    if (auto* bullet = dynamic_cast<SubSkillAround_Bullet*>(&subSkill)) bullet->SetFlyIdle(idle);
}

}  // namespace

// --- SkillTrigger_PlayAround_FlyCircle ----------------------------------------------------

SkillTrigger_PlayAround_FlyCircle::SkillTrigger_PlayAround_FlyCircle(int index, SubSkillBase& subSkill,
                                                                     ConditionPtr condition,
                                                                     const cast::PlayAround_FlyCircle& params)
    : SkillTrigger_PlayAround(index, subSkill, std::move(condition), params) {
    ListenToRing(Callback<bool>::From([this](bool fly) { Fly(fly); }));
    // Kept as a member because `ReleasePower` has to hand the bus the same callback. It captures
    // `this`, so it must be released before the trigger is destroyed.
    _onFirePower = Callback<float>::From([this](float power) { SetFirePower(power); });
    FightBus<FightMsg::SetFirePower>::Listen(subSkill.Notify(), _onFirePower);
    _powerListening = true;
}

SkillTrigger_PlayAround_FlyCircle::~SkillTrigger_PlayAround_FlyCircle() { ReleasePower(); }

void SkillTrigger_PlayAround_FlyCircle::ReleasePower() {
    // Both `End` and the destructor come here; the flag lets the second call pass without
    // releasing twice.
    if (!_powerListening) return;
    _powerListening = false;
    FightBus<FightMsg::SetFirePower>::Release(SubSkill().Notify(), _onFirePower);
}

void SkillTrigger_PlayAround_FlyCircle::End() {
    SkillTrigger_PlayAround::End();
    ReleasePower();
}

void SkillTrigger_PlayAround_FlyCircle::SetVelocity() {
    float bonus = 0.0f;
    if (const CharacterBaseCtrl* caster = Caster()) {
        const BufferAddition& add = caster->TotalAddition().Add();
        bonus = _forward == 1 ? add.KnifeRadius_1 : add.KnifeRadius_2;
    }
    _radiusAdd = _firePower + bonus;
    auto* around = dynamic_cast<SubSkillAround*>(&SubSkill());
    if (!around) return;
    const float pole = 1.0f - 2.0f * _firePower;
    // At fire power 0.5 the formula divides by zero: the ring shoves with no strength there.
    // Elsewhere it stands as tuned, negative beyond 0.5 included. It reads the flight speed.
    const bool undefined = std::abs(pole) < kPowerPoleWidth;
    around->SetSpeed(undefined ? 0.0f : ShoveVelocity(bonus, Speed()) / pole);
}

void SkillTrigger_PlayAround_FlyCircle::Fly(bool activeFly) {
    // Acts only on the change from flying to recalled, and must run before `SwitchFlight` is given
    // the new state. Clearing the fire power here takes its share out of the radius the next time
    // `SetVelocity` runs.
    if (!activeFly && _activeFly) {
        _firePower = 0.0f;
        _isBiggeer = true;
    }
    SwitchFlight(_recall, activeFly, true, [this] { FaceOutward(); });
}

void SkillTrigger_PlayAround_FlyCircle::Action() {
    if (!AdvanceRing()) return;
    engine::GameObject* fx = Fx();
    if (!fx) return;
    if (_recall._hasFlyBack) {
        // The glide places the blade itself; without the return, the writes at the end would put
        // it on the ring at once.
        ReturnGlide(_recall, {.facePhase = false});
        return;
    }
    // The blades stay on the ring either way: flying only widens it.
    if (_activeFly) {
        SetBlateAngle(false);
    } else if (_forward == -1) {
        // Only the ring with `_forward` −1 has its yaw set again at rest; the other keeps the yaw
        // it has.
        SetModelYaw(InsideAngle);
    }
    fx->Transform().SetRotation(_fxRot);
    fx->Transform().SetPosition(_calculatePos);
}

// --- SkillTrigger_PlayAround_Longer -------------------------------------------------------

SkillTrigger_PlayAround_Longer::SkillTrigger_PlayAround_Longer(int index, SubSkillBase& subSkill,
                                                               ConditionPtr condition,
                                                               const cast::PlayAround_Longer& params)
    : SkillTrigger_PlayAround(index, subSkill, std::move(condition), params) {
    ListenToRing(Callback<bool>::From([this](bool fly) { Fly(fly); }));
}

void SkillTrigger_PlayAround_Longer::Start() {
    StartHidden();
    engine::GameObject* fx = Fx();
    const auto* collider = fx ? fx->GetComponent<SkillCollider>() : nullptr;
    _longerFx = collider ? collider->Root.TryGet() : nullptr;
    _collider = fx ? fx->GetComponent<engine::BoxCollider>() : nullptr;
    SetBlateAngle(false);
}

void SkillTrigger_PlayAround_Longer::End() {
    // Must come before the base `End`, while the effect still belongs to this trigger, so that it
    // is not handed on with a long hit box or a stretched model.
    Shrink(false);
    SkillTrigger_PlayAround::End();
}

void SkillTrigger_PlayAround_Longer::Calcute() {
    const float share = _activeFly ? kLongTurnShare : 1.0f;
    // The sign of `_forward` sets the turning direction, and the frame time makes the angle
    // independent of the frame rate. If there is no centre, the blade keeps its last computed
    // place.
    Turn(RunningSpeed() * share * static_cast<float>(_forward) * FrameTime());
    Vec3 centre;
    if (Centre(centre)) PlaceAround(centre);
}

void SkillTrigger_PlayAround_Longer::SetBlateAngle(bool /*fly*/) {
    SetModelYaw(_forward == 1 ? OutsideAngle : InsideAngle);
}

// Box, centre and model scale must go back together, or the visible blade and its hit box would
// differ. With `resetClock` a blade still set to fly grows again from its rest length; without it,
// growth would carry on from the old time.
void SkillTrigger_PlayAround_Longer::Shrink(bool resetClock) {
    if (resetClock) _changeTime = 0.0f;
    if (engine::BoxCollider* box = _collider.TryGet()) {
        box->SetSize(kRestBox);
        box->SetCenter(Vec3::Zero());
    }
    if (engine::GameObject* part = _longerFx.TryGet()) part->Transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void SkillTrigger_PlayAround_Longer::ResetPosition() {
    SkillTrigger_PlayAround::ResetPosition();
    Shrink(true);
}

void SkillTrigger_PlayAround_Longer::Fly(bool activeFly) {
    SetBlateAngle(activeFly);
    // Growth resumes from the current time, which a shrink has put back to 0.
    if (!activeFly && _activeFly) Shrink(true);
    // Written last, since the test above needs the previous state. A repeated true leaves the
    // clock alone and so does not restart the growth.
    _activeFly = activeFly;
}

void SkillTrigger_PlayAround_Longer::Action() {
    if (!Acting()) return;
    SetVelocity();
    // Worked out anew each frame, so a change in the speed bonus takes effect even in the middle
    // of the growth.
    _changeMaxTime = kGrowSeconds * TimeShare();
    Calcute();
    engine::GameObject* fx = Fx();
    if (!fx) return;
    if (_activeFly) {
        _changeTime += FrameTime();
        const float t = engine::Clamp01(_changeTime / _changeMaxTime);
        const float length = kRestLength + kGrowth * t;
        // The centre moves by half of the added length, so the blade's inner end stays put and it
        // grows outward only. Halfway, at t = 0.5, the length is 5.5, the centre lies at 1.5 and
        // the model scale is 2.9; the inner end is at 1.5 − 2.75 = −1.25, as at rest.
        const float reach = (length - kRestLength) / 2.0f;
        if (engine::BoxCollider* box = _collider.TryGet()) {
            // The long side lies along z on the ring with `_forward` 1 and along x on the other;
            // size and centre must use the same axis.
            box->SetSize(_forward == 1 ? Vec3{kBoxWidth, kBoxHeight, length}
                                       : Vec3{length, kBoxHeight, kBoxWidth});
            box->SetCenter(_forward == 1 ? Vec3{0.0f, 0.0f, reach} : Vec3{reach, 0.0f, 0.0f});
        }
        if (engine::GameObject* part = _longerFx.TryGet())
            part->Transform().SetLocalScale({1.0f, 1.0f + kModelStretch * t, 1.0f});
    }
    fx->Transform().SetPosition(_calculatePos);
    fx->Transform().SetRotation(_fxRot);
}

// --- SkillTrigger_PlayAround_Fist ---------------------------------------------------------

SkillTrigger_PlayAround_Fist::SkillTrigger_PlayAround_Fist(int index, SubSkillBase& subSkill,
                                                           ConditionPtr condition,
                                                           const cast::PlayAround_Fist& params)
    : SkillTrigger_PlayAround(index, subSkill, std::move(condition), params) {
    ListenToRing(Callback<bool>::From([this](bool fly) { Fly(fly); }));
    _onHit = Callback<engine::Collider&, Vec3, OnTriggerType>::From(
        [this](engine::Collider& collider, Vec3 point, OnTriggerType kind) {
            ReceiveHit(collider, point, kind);
        });
    _onFire = Callback<>::From([this] { Fire(); });
    FightBus<FightMsg::HitBroadcast>::Listen(subSkill.Notify(), _onHit);
    FightBus<FightMsg::BladeFireBullet>::Listen(subSkill.Notify(), _onFire);
    _ownListening = true;
}

SkillTrigger_PlayAround_Fist::~SkillTrigger_PlayAround_Fist() { ReleaseOwn(); }

void SkillTrigger_PlayAround_Fist::ReleaseOwn() {
    if (!_ownListening) return;
    _ownListening = false;
    FightBus<FightMsg::HitBroadcast>::Release(SubSkill().Notify(), _onHit);
    FightBus<FightMsg::BladeFireBullet>::Release(SubSkill().Notify(), _onFire);
}

void SkillTrigger_PlayAround_Fist::Start() {
    StartHidden();
    engine::GameObject* fx = Fx();
    if (!fx) return;
    _collider = fx->GetComponent<engine::BoxCollider>();
    if (const auto* fist = fx->GetComponent<SkillCollider_Fist>()) {
        Fist = fist->Root.TryGet();
        Link = fist->Link.TryGet();
    }
}

void SkillTrigger_PlayAround_Fist::End() {
    // The effect goes back to the pool after this: with its arm at rest.
    RestArm();
    SkillTrigger_PlayAround::End();
    ReleaseOwn();
}

void SkillTrigger_PlayAround_Fist::SetIdle(bool idle) { SetIdleOf(SubSkill(), idle); }

// Stops the strike and puts fist, link and collider back together. It leaves the idle flag alone,
// so a caller that wants the fist free for the next volley must set it afterwards.
void SkillTrigger_PlayAround_Fist::RestArm() {
    _fire = false;
    if (engine::GameObject* fist = Fist.TryGet())
        fist->Transform().SetLocalPosition({0.0f, _resetFistPosY, 0.0f});
    if (engine::GameObject* link = Link.TryGet()) link->Transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (engine::BoxCollider* box = _collider.TryGet()) box->SetCenter({0.0f, 0.0f, _resetColCenterZ});
}

void SkillTrigger_PlayAround_Fist::Calcute() {
    const float share = _activeFly ? kFistTurnShare : 1.0f;
    Turn(RunningSpeed() * share * static_cast<float>(_forward) * FrameTime());
    Vec3 centre;
    if (Centre(centre)) PlaceAround(centre);
}

void SkillTrigger_PlayAround_Fist::Fly(bool activeFly) {
    SetBlateAngle(true);
    if (activeFly) {
        const float pause = std::clamp(kStrikePauseBase - kStrikePausePerSpeed * KnifeSpeed(),
                                       kStrikePauseMin, kStrikePauseBase);
        const float now = GameTime();
        // A request that comes before the pause is over is dropped, not queued.
        if (now - _startPlayTime >= pause) {
            _startPlayTime = now;
            _playTime = 0.0f;
            // Facing outward comes before `Fire`, which then turns the fist to the target if there
            // is one.
            FaceOutward();
            _recall._hasFlyBack = false;
            Fire();
        }
    } else if (_activeFly) {
        _recall._hasFlyBack = true;
        if (engine::GameObject* fx = Fx()) _startBackPos = fx->Transform().Position();
        // `NormalFly` multiplies by `_speed`, so the recorded value is put back before another
        // strike uses it.
        _speed = RecordSpeed();
        RestArm();
        // The arm is back: the ring may fire its next volley.
        SetIdle(true);
    }
    _activeFly = activeFly;
    _recall._curTime = 0.0f;
}

void SkillTrigger_PlayAround_Fist::ResetPosition() {
    SkillTrigger_PlayAround::ResetPosition();
    // As a recall does.
    _speed = RecordSpeed();
    RestArm();
    SetIdle(true);
}

void SkillTrigger_PlayAround_Fist::Fire() {
    // Only a `PlayerCtrl` supplies a target; for any other caster the branch without a target
    // runs, which starts no strike and leaves the idle flag as it was.
    auto* hero = dynamic_cast<PlayerCtrl*>(Caster());
    _target = hero ? hero->Target() : nullptr;
    engine::GameObject* fx = Fx();
    CharacterBaseCtrl* target = _target.TryGet();
    if (!target) {
        SetBlateAngle(false);
        if (fx) fx->Transform().SetRotation(_calculateRot);
        return;
    }
    // The fist counts as busy from here until `NormalFly` finds the arm back, or a recall or reset
    // frees it.
    SetIdle(false);
    SetBlateAngle(true);
    _fire = true;
    _playTime = 0.0f;
    FaceToward(target->Transform().Position());
}

void SkillTrigger_PlayAround_Fist::ReceiveHit(engine::Collider& collider, Vec3 /*hitPoint*/,
                                              OnTriggerType /*type*/) {
    // A collider without a fighter clears the target but does not stop the strike: the arm goes on
    // stretching and no longer turns to follow.
    _target = collider.GameObject().GetComponent<CharacterBaseCtrl>();
    if (!_target) return;
    _fire = false;
    // The reach grows with this clock, so the retraction has to start from 0 or its first step
    // would be as large as the last reach.
    _playTime = 0.0f;
}

// While stretching, `reach` is the whole distance from rest: with knife speed 0, `_speed` 20 and 1
// s played, it is (1 × 2 + 1) × 20 / 10 × 1 = 6, which puts the fist at height 7. While
// retracting, the same formula gives a step taken off the current position each frame, so the arm
// comes back ever faster.
void SkillTrigger_PlayAround_Fist::NormalFly() {
    _playTime += FrameTime();
    _acceleration = 2.0f * (1.0f + KnifeSpeed());
    _fireSpeed = (_playTime * _acceleration + 1.0f) * _speed / kMaxDis;
    const float reach = _fireSpeed * _playTime;
    engine::GameObject* fist = Fist.TryGet();
    engine::GameObject* link = Link.TryGet();
    engine::BoxCollider* box = _collider.TryGet();
    // The rest height counts towards the limit, so the arm stretches by at most 9. A frame that
    // would pass the limit moves nothing.
    if (_fire && _resetFistPosY + reach <= kMaxDis) {
        if (fist) fist->Transform().SetLocalPosition({0.0f, _resetFistPosY + reach, 0.0f});
        if (link) link->Transform().SetLocalScale({1.0f, 1.0f + reach, 1.0f});
        if (box) box->SetCenter({0.0f, 0.0f, _resetColCenterZ + reach});
        if (const CharacterBaseCtrl* target = _target.TryGet()) FaceToward(target->Transform().Position());
        return;
    }
    if (_fire) {
        // Out of reach: the retraction starts next frame.
        _playTime = 0.0f;
        _fire = false;
        return;
    }
    // Without a fist object the height stays at rest, so the check at the end still frees the fist
    // for the next volley.
    float height = _resetFistPosY;
    if (fist) {
        Vec3 at = fist->Transform().LocalPosition();
        at.y = std::max(_resetFistPosY, at.y - reach);
        fist->Transform().SetLocalPosition(at);
        height = at.y;
    }
    if (link) {
        Vec3 scale = link->Transform().LocalScale();
        scale.y = std::max(1.0f, scale.y - reach);
        link->Transform().SetLocalScale(scale);
    }
    if (box) {
        Vec3 centre = box->Center();
        centre.z = std::max(_resetColCenterZ, centre.z - reach);
        box->SetCenter(centre);
    }
    if (height <= _resetFistPosY) SetIdle(true);
}

void SkillTrigger_PlayAround_Fist::Action() {
    if (!Acting()) return;
    SetVelocity();
    engine::GameObject* fx = Fx();
    if (!fx) return;
    // Uses the place from the last `Calcute`; the call below prepares the next one.
    fx->Transform().SetPosition(_calculatePos);
    Calcute();
    if (_recall._hasFlyBack) {
        // Only the facing glides: the fist stays on its ring place.
        ReturnGlide(_recall, {.facePhase = false});
        // `ReturnGlide` may move the effect as well, so the ring place is written again after it.
        fx->Transform().SetPosition(_calculatePos);
    } else if (_activeFly) {
        NormalFly();
    } else {
        SetBlateAngle(false);
        fx->Transform().SetRotation(_fxRot);
    }
}

// --- SkillTrigger_PlayAround_DirFly -------------------------------------------------------

SkillTrigger_PlayAround_DirFly::SkillTrigger_PlayAround_DirFly(int index, SubSkillBase& subSkill,
                                                               ConditionPtr condition,
                                                               const cast::PlayAround_DirFly& params)
    : SkillTrigger_PlayAround(index, subSkill, std::move(condition), params),
      _offset(RandomTool::Range(-kDirOffsetRange, kDirOffsetRange)) {
    ListenToRing(Callback<bool>::From([this](bool fly) { Fly(fly); }), false);
}

void SkillTrigger_PlayAround_DirFly::Fly(bool activeFly) {
    // Needs the old `_activeFly`: only blades that were steering change to circling the last
    // point. A further true finds the flag already false and leaves `_hasFlyBack` as it is.
    if (activeFly && _activeFly) _hasFlyBack = true;
    if (!activeFly) _hasFlyBack = false;
    _activeFly = !activeFly;
    _curTime = 0.0f;
}

void SkillTrigger_PlayAround_DirFly::Calcute() {
    Turn(Speed() * static_cast<float>(_forward) * FrameTime());
    const engine::Transform* root = CasterRoot();
    if (!root) return;
    PlaceAround(_hasClickPoint ? _clickPoint : root->Position());
    // The hit point lies on the ground, so the height is taken from the caster's root to keep the
    // blade level with it.
    _calculatePos.y = root->Position().y;
}

bool SkillTrigger_PlayAround_DirFly::AimAtThumb() {
    const auto* hero = dynamic_cast<const PlayerCtrl*>(Caster());
    const HeroStick* stick = hero ? hero->Stick() : nullptr;
    const engine::RectTransform* thumb = stick ? stick->Thumb() : nullptr;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Transform* root = CasterRoot();
    engine::GameObject* fx = Fx();
    // When something is missing or the ray finds no ground, the last point and rotation stay as
    // they were, and the blade goes on using them.
    if (!thumb || !camera || !root || !fx) return false;
    const engine::Ray ray = camera->ScreenPointToRay(thumb->Transform().Position());
    engine::RaycastHit hit;
    if (!engine::PhysicsWorld::Of(engine::World::Current())
             .Raycast(ray.origin, ray.direction, hit, kThumbRayLength, kGroundMask))
        return false;
    const engine::Transform& trans = fx->Transform();
    _clickPoint = hit.point;
    _hasClickPoint = true;
    _point = {hit.point.x, root->Position().y, hit.point.z};
    // The one random offset, between −3 and 3, is applied along both of the blade's own axes: 2
    // means 2 right and 2 forward, about 2.8 away. This spreads the blades around the thumb, while
    // `_clickPoint` keeps the exact hit as the centre for circling.
    _point = _point + trans.Right() * _offset + trans.Forward() * _offset;
    const Vec3 toPoint = Flat(_point - trans.Position());
    // With no flat distance left there is no direction to look in, so the previous rotation is
    // kept.
    if (toPoint.SqrMagnitude() > 0.0f) _wantRot = Quat::LookRotation(toPoint.Normalized());
    return true;
}

void SkillTrigger_PlayAround_DirFly::Action() {
    if (!Acting()) return;
    SetVelocity();
    _curTime += FrameTime();
    engine::GameObject* fx = Fx();
    if (!fx) return;
    engine::Transform& trans = fx->Transform();
    if (_activeFly && !_hasFlyBack) {
        if (_curTime >= kDirRayInterval) {
            // Subtracting keeps the remainder, so the rays hold their average rate: 0.04 s leaves
            // 0.0067 s for the next interval. At most one ray is cast per frame.
            _curTime -= kDirRayInterval;
            AimAtThumb();
        }
        // Between two rays the blade keeps steering at the last point it was given.
        if (_hasClickPoint) {
            lerpValue = _lerpSpeed = kDirLerp;
            // Each frame covers 0.4 of what is left, in both angle and distance: from 10 away the
            // blade goes to 6, then 3.6, slowing as it nears the point.
            trans.SetRotation(engine::Slerp(trans.Rotation(), _wantRot, lerpValue));
            trans.SetPosition(engine::Lerp(trans.Position(), _point, lerpValue));
            return;
        }
    }
    // Circling the last point reached, or the caster until the thumb has hit the ground once.
    if (_hasFlyBack || !_hasClickPoint) Calcute();
    trans.SetRotation(_fxRot);
    trans.SetPosition(_calculatePos);
}

}  // namespace game::SkillTrigger
