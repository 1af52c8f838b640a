/*
 * Keeps a sub-skill's effect object circling its caster and supplies the steps by which subclasses
 * send it out, bounce it and bring it home. In a frame the caster's bonuses are read first, then
 * the angle is turned, and the resulting place and facing are stored in `_calculatePos` and
 * `_fxRot`. The placing and gliding steps only read those two fields, so `Calcute` has to run
 * before them in the same frame. Flight steps hold their direction in the effect object's own
 * rotation: aiming and bouncing turn it, and `FlyStraight` moves along it.
 */
#include "fight/skill/orbit/play_around.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/model/model_entity.h"
#include "fight/skill/fly/fly_action_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "fight/stats/buffer_addition.h"

namespace game::SkillTrigger {

namespace {

using engine::Quat;
using engine::Vec3;

// 6.28 stands for a full turn, as the blades' shove strengths were tuned with it.
constexpr float kFullTurn = 6.28f;
// The ring along which the shove speed is measured: 5 units before the size bonus.
constexpr float kShoveRingRadius = 5.0f;
constexpr float kHandRaise = 0.5f;
// A flight covers a tenth of its speed in units a second.
constexpr float kFlightUnitsPerSpeed = 0.1f;
// Serves both as the distance of the point projected for the screen-edge tests and as the ray
// length of the wall tests, so a weapon reacts before its own centre gets there.
constexpr float kLookAhead = 1.25f;
// Lets the outward ray run past the weapon, so a wall up to 0.5 behind it also mirrors the launch
// direction.
constexpr float kOutwardRayExtra = 0.5f;
constexpr float kEnemySearchReach = 200.0f;
// The share of a recall during which the weapon faces the caster first.
constexpr float kFacePhase = 0.2f;
// Timed moves shorten with the speed bonus down to this share of their time.
constexpr float kMinTimeShare = 0.3f;
constexpr uint32_t kWallMask = 1u << 16;
constexpr uint32_t kAirWallAndWallMask = (1u << 10) | (1u << 16);

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// Looks along `dir` on the ground plane; a zero direction leaves the rotation.
void Face(engine::Transform& trans, Vec3 dir) {
    // Height is dropped before normalising, so the weapon stays level even when the target stands
    // higher or lower. The length test comes first because a zero vector has no direction to look
    // along.
    const Vec3 flat = Flat(dir);
    if (flat.SqrMagnitude() > 0.0f) trans.SetRotation(Quat::LookRotation(flat.Normalized()));
}

Quat Yaw(float degrees) { return Quat::Euler(0.0f, degrees, 0.0f); }

bool Raycast(Vec3 origin, Vec3 dir, float length, uint32_t mask, engine::RaycastHit& hit) {
    return engine::PhysicsWorld::Of(engine::World::Current()).Raycast(origin, dir, hit, length, mask);
}

}  // namespace

// `speed` seeds two fields that then live apart: `_defaultRunningSpeed` turns the ring and
// `_speed` drives the flight. `SpeedFloat` changes only the second, so a slowed blade leaves the
// ring's pace as it was.
SkillTrigger_PlayAround::SkillTrigger_PlayAround(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                 float speed, float radius, float startAngle, int forward,
                                                 BodyBips bodyBip, float angleOffset, bool hide)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _defaultRunningSpeed(speed),
      _speed(speed),
      _radius(radius),
      _startAngle(startAngle),
      _forward(forward),
      _bip(bodyBip),
      _angleOffset(angleOffset),
      _hide(hide) {}

// Covers a trigger destroyed without `End`: the registered callbacks capture `this` and must not
// outlive it.
SkillTrigger_PlayAround::~SkillTrigger_PlayAround() { ReleaseRing(); }

// Call it once per registration. The callbacks are kept in members because the release hands the
// same ones back to the bus, and a second call would overwrite them.
void SkillTrigger_PlayAround::ListenToRing(Callback<bool> onFly, bool reset) {
    _onFly = std::move(onFly);
    FightBus<FightMsg::BlatesActiveFly>::Listen(SubSkill().Notify(), _onFly);
    _flyListening = true;
    if (!reset) return;
    // The call is virtual, so a 130 reaches the subclass's override with its extra clean-up.
    _onReset = Callback<>::From([this] { ResetPosition(); });
    FightBus<FightMsg::BlateResetPosition>::Listen(SubSkill().Notify(), _onReset);
    _resetListening = true;
}

// Clearing the flags makes a repeated call do nothing, which matters because both `End` and the
// destructor come through here.
void SkillTrigger_PlayAround::ReleaseRing() {
    if (_flyListening) FightBus<FightMsg::BlatesActiveFly>::Release(SubSkill().Notify(), _onFly);
    if (_resetListening) FightBus<FightMsg::BlateResetPosition>::Release(SubSkill().Notify(), _onReset);
    _flyListening = false;
    _resetListening = false;
}

float SkillTrigger_PlayAround::FrameTime() { return FlyDeltaTime(); }

CharacterBaseCtrl* SkillTrigger_PlayAround::Caster() const { return SubSkill().Ctrl().Live(); }

engine::GameObject* SkillTrigger_PlayAround::Fx() const { return SubSkill().Fx(); }

float SkillTrigger_PlayAround::KnifeSpeed() const {
    const auto& caster = SubSkill().Ctrl();
    return caster.IsNull() ? 0.0f : caster->TotalAddition().Add().KnifeSpeed_1;
}

// A bonus of 0.4 leaves 0.6 of the time; a bonus of 0.9 would leave 0.1 and is held at 0.3, so a
// timed move cannot shrink to zero or below.
float SkillTrigger_PlayAround::TimeShare() const { return std::max(kMinTimeShare, 1.0f - KnifeSpeed()); }

float SkillTrigger_PlayAround::Speed() const { return _speed * (1.0f + KnifeSpeed()); }

float SkillTrigger_PlayAround::RunningSpeed() const { return _defaultRunningSpeed * (1.0f + KnifeSpeed()); }

void SkillTrigger_PlayAround::Start() {
    SkillTriggerBase::Start();
    if (engine::GameObject* fx = Fx()) {
        engine::Transform& trans = fx->Transform();
        // Adds to the yaw the effect already has and sets pitch and roll to 0. It lasts until a
        // ring step writes `_fxRot`.
        trans.SetRotation(Yaw(trans.EulerAngles().y + _startAngle));
    }
}

void SkillTrigger_PlayAround::Action() {
    // Must precede `Calcute`, which reads the `_radiusAdd` set here; the other way round the blade
    // would sit on last frame's ring size.
    SetVelocity();
    Calcute();
    if (engine::GameObject* fx = Fx()) {
        fx->Transform().SetRotation(_fxRot);
        fx->Transform().SetPosition(_calculatePos);
    }
}

void SkillTrigger_PlayAround::End() {
    SkillTriggerBase::End();
    ReleaseRing();
}

// On false `centre` is left unwritten, so callers must test the result before using it.
bool SkillTrigger_PlayAround::Centre(Vec3& centre) const {
    const CharacterBaseCtrl* caster = Caster();
    if (!caster) return false;
    if (_bip == BodyBips::None) {
        const engine::Transform* root = caster->TranFx();
        if (!root) return false;
        centre = root->Position();
        return true;
    }
    if (_bip == BodyBips::Hand) {
        const ModelEntity* model = caster->modelEntity();
        const engine::Transform* hand = model ? model->Hand.TryGet() : nullptr;
        if (!hand) return false;
        centre = hand->Position() + Vec3{0.0f, kHandRaise, 0.0f};
        return true;
    }
    return false;
}

void SkillTrigger_PlayAround::Calcute() {
    // The angle advances before the centre is looked up, so it keeps turning without one. At 180
    // degrees a second, `_forward` -1 and a frame of 0.02 s it changes by -3.6 degrees.
    Turn(RunningSpeed() * static_cast<float>(_forward) * FrameTime());
    Vec3 centre;
    if (Centre(centre)) PlaceAround(centre);
}

void SkillTrigger_PlayAround::Turn(float degrees) {
    _startAngle += degrees;
    // The offset goes into the facing only, not into the angle that gives the place. With an angle
    // of 90 and an offset of -20 the effect faces 70 on the outer ring and 110 on the inner one.
    _fxRot = Yaw(_startAngle + _angleOffset * static_cast<float>(_forward));
    _calculateRot = Yaw(_startAngle);
}

void SkillTrigger_PlayAround::PlaceAround(Vec3 centre) {
    const float radians = _startAngle * engine::kDeg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // The turned -x axis on the outer ring, the turned +x axis on the inner one.
    const Vec3 d = _forward == 1 ? Vec3{-c, 0.0f, s} : Vec3{c, 0.0f, -s};
    // With radius 3 and a bonus of 0.5 the distance is 4.5. On the outer ring, angle 0 puts the
    // blade 4.5 toward -x of the centre and angle 90 puts it 4.5 toward +z; the height stays the
    // centre's.
    _calculatePos = centre + d * _radius * (1.0f + _radiusAdd);
}

void SkillTrigger_PlayAround::SetVelocity() {
    const auto& caster = SubSkill().Ctrl();
    // Without a caster the last size bonus stays, so the ring does not jump to its base radius.
    if (!caster.IsNull()) {
        const BufferAddition& add = caster->TotalAddition().Add();
        _radiusAdd = _forward == 1 ? add.KnifeRadius_1 : add.KnifeRadius_2;
    }
    auto* around = dynamic_cast<SubSkillAround*>(&SubSkill());
    if (!around) return;
    around->SetSpeed(ShoveVelocity(_radiusAdd, RunningSpeed()));
}

float SkillTrigger_PlayAround::ShoveVelocity(float bonus, float degreesPerSecond) {
    // A ring that stands still shoves with no strength (the formula's limit).
    if (degreesPerSecond == 0.0f) return 0.0f;
    // `360 / degreesPerSecond` is the time of one turn, so this is circumference over time. At 180
    // degrees a second and no bonus: 5 × 6.28 / 2 = 15.7 units a second.
    return (1.0f + bonus) * kShoveRingRadius * kFullTurn / (360.0f / degreesPerSecond);
}

void SkillTrigger_PlayAround::SetBlateAngle(bool fly) {
    SetModelYaw(fly ? 0.0f : (_forward == 1 ? OutsideAngle : InsideAngle));
}

void SkillTrigger_PlayAround::SetModelYaw(float degrees) {
    engine::GameObject* fx = Fx();
    if (!fx || fx->Transform().ChildCount() == 0) return;
    // The yaw is set on the child, so it adds to the facing of the effect object and leaves the
    // flight direction, read from the parent, untouched.
    engine::Transform& model = fx->Transform().Child(0);
    const Vec3 euler = model.LocalEulerAngles();
    model.SetLocalEulerAngles({euler.x, degrees, euler.z});
}

void SkillTrigger_PlayAround::ResetPosition() {
    Calcute();
    // Cleared before the effect is looked up, so the flight ends even when there is no object to
    // move. Recall state belongs to the subclasses and is not touched here.
    _activeFly = false;
    engine::GameObject* fx = Fx();
    if (!fx) return;
    SetBlateAngle(false);
    fx->Transform().SetRotation(_fxRot);
    _calculatePos.y = kResetHeight;
    fx->Transform().SetPosition(_calculatePos);
}

float SkillTrigger_PlayAround::GameTime() { return static_cast<float>(engine::World::Current().Time().time); }

bool SkillTrigger_PlayAround::Acting() { return FightRunLink::InMissionStart(); }

bool SkillTrigger_PlayAround::AdvanceRing() {
    // Returning before `Calcute` also freezes the angle, so the ring resumes from where it
    // stopped.
    if (!Acting()) return false;
    SetVelocity();
    Calcute();
    return true;
}

engine::Transform* SkillTrigger_PlayAround::CasterRoot() const {
    const CharacterBaseCtrl* caster = Caster();
    return caster ? caster->TranFx() : nullptr;
}

float SkillTrigger_PlayAround::RecordSpeed() const {
    const auto record = ParseSkillTxt::Instance().GetRuneSkillData(SubSkill().MainSkillId());
    return record ? record->Speed : _speed;
}

void SkillTrigger_PlayAround::StartHidden() {
    // Named with its class so that a subclass's `Start` override can call this function without
    // being entered again.
    SkillTrigger_PlayAround::Start();
    if (engine::GameObject* fx = Fx(); fx && _hide) fx->SetActive(false);
}

void SkillTrigger_PlayAround::NoteRecallStart() {
    // Glides without `fromCurrent` start from this point, so it has to be taken as the recall
    // begins.
    if (engine::GameObject* fx = Fx()) _startBackPos = fx->Transform().Position();
}

void SkillTrigger_PlayAround::AimFromRing() {
    AimNearestEnemy();
    // Moving the weapon after aiming does not spoil the aim, since the direction is measured from
    // the caster's root to the enemy.
    if (engine::GameObject* fx = Fx()) fx->Transform().SetPosition(LaunchPlace());
}

Vec3 SkillTrigger_PlayAround::LaunchPlace() const {
    // A ray cast from inside a wall meets none of its faces, so the bounces could never turn a
    // blade set off there: it would fly on inside the wall.
    const engine::Transform* root = CasterRoot();
    // Without a root there is no line to test, and the ring place is taken as it is.
    if (!root) return _calculatePos;
    engine::RaycastHit hit;
    const bool walled = engine::PhysicsWorld::Of(engine::World::Current())
                            .Linecast(root->Position(), _calculatePos, hit, kAirWallAndWallMask);
    return walled ? root->Position() : _calculatePos;
}

void SkillTrigger_PlayAround::FaceAlong(Vec3 dir) {
    if (engine::GameObject* fx = Fx()) Face(fx->Transform(), dir);
}

void SkillTrigger_PlayAround::FaceToward(Vec3 point) {
    if (engine::GameObject* fx = Fx()) Face(fx->Transform(), point - fx->Transform().Position());
}

void SkillTrigger_PlayAround::FaceOutward() {
    engine::GameObject* fx = Fx();
    const engine::Transform* root = CasterRoot();
    if (fx && root) Face(fx->Transform(), fx->Transform().Position() - root->Position());
}

bool SkillTrigger_PlayAround::AheadOffScreen() const {
    engine::GameObject* fx = Fx();
    const engine::Camera* camera = engine::Camera::Main();
    // Without a camera the answer is false, so a flight is not ended for want of a screen to
    // measure.
    if (!fx || !camera) return false;
    const engine::Transform& trans = fx->Transform();
    const Vec3 screen = camera->WorldToScreenPoint(trans.Position() + trans.Forward() * kLookAhead);
    const engine::Vec2 size = engine::World::Current().Get<engine::Screen>().Size();
    return screen.x < 0.0f || screen.x > size.x || screen.y < 0.0f || screen.y > size.y;
}

bool SkillTrigger_PlayAround::WallAhead() const {
    engine::GameObject* fx = Fx();
    if (!fx) return false;
    const engine::Transform& trans = fx->Transform();
    engine::RaycastHit hit;
    return Raycast(trans.Position(), trans.Forward(), kLookAhead, kAirWallAndWallMask, hit);
}

// --- The shared flight steps ---------------------------------------------------------------

void SkillTrigger_PlayAround::PlaceOnRing() {
    engine::GameObject* fx = Fx();
    if (!fx) return;
    SetBlateAngle(false);
    fx->Transform().SetRotation(_fxRot);
    fx->Transform().SetPosition(_calculatePos);
}

void SkillTrigger_PlayAround::AimOutward() {
    engine::GameObject* fx = Fx();
    const CharacterBaseCtrl* caster = Caster();
    const engine::Transform* root = caster ? caster->TranFx() : nullptr;
    if (!fx || !root) return;
    const Vec3 from = root->Position();
    const Vec3 out = Flat(fx->Transform().Position() - from);
    const float distance = out.Magnitude();
    // A weapon straight above or below the root has no outward direction; it keeps its facing, and
    // the division below is spared a zero.
    if (distance <= 0.0f) return;
    Vec3 dir = out / distance;
    engine::RaycastHit hit;
    // The ray starts at the caster, so a wall the weapon has already passed is found too. A blade
    // heading +x against a wall whose normal is -x is sent off toward -x.
    if (Raycast(from, dir, distance + kOutwardRayExtra, kWallMask, hit))
        dir = engine::Reflect(dir, hit.normal);
    Face(fx->Transform(), dir);
}

void SkillTrigger_PlayAround::AimNearestEnemy() {
    engine::GameObject* fx = Fx();
    CharacterBaseCtrl* caster = Caster();
    if (!fx || !caster) return;
    const CharacterBaseCtrl* target =
        SkillTools::GetSkillTarget_MinDis(*caster, SkillTargetEnum::Enemy, true, kEnemySearchReach, false);
    const engine::Transform* from = caster->TranFx();
    const engine::Transform* to = target ? target->TranFx() : nullptr;
    // Both roots are needed for a direction; a missing enemy and an enemy without an effect root
    // end in the same fallback.
    if (from && to) {
        Face(fx->Transform(), to->Position() - from->Position());
    } else {
        fx->Transform().SetRotation(caster->SelfTrans().Rotation());
    }
}

void SkillTrigger_PlayAround::FlyStraight() {
    if (engine::GameObject* fx = Fx()) FlyAlong(fx->Transform().Forward());
}

void SkillTrigger_PlayAround::FlyAlong(Vec3 dir) {
    engine::GameObject* fx = Fx();
    const Vec3 flat = Flat(dir);
    if (!fx || flat.SqrMagnitude() <= 0.0f) return;
    engine::Transform& trans = fx->Transform();
    // Normalising keeps a tilted direction from shortening the step, and the height does not
    // change. Speed 100 with a bonus of 0.2 covers 0.1 × 120 × 0.02 = 0.24 units in a frame of
    // 0.02 s.
    trans.SetPosition(trans.Position() + flat.Normalized() * (kFlightUnitsPerSpeed * Speed() * FrameTime()));
}

bool SkillTrigger_PlayAround::EdgeBounce() {
    engine::GameObject* fx = Fx();
    const engine::Camera* camera = engine::Camera::Main();
    if (!fx || !camera) return false;
    engine::Transform& trans = fx->Transform();
    const Vec3 screen = camera->WorldToScreenPoint(trans.Position() + trans.Forward() * kLookAhead);
    const engine::Vec2 size = engine::World::Current().Get<engine::Screen>().Size();
    const engine::Transform& view = camera->Transform();
    Vec3 axis;
    // The sides are tested first, so a point beyond a corner is mirrored on the right axis alone
    // in this frame.
    if (screen.x < 0.0f || screen.x > size.x) {
        axis = view.Right();
    } else if (screen.y < 0.0f || screen.y > size.y) {
        // This axis has a height part when the camera is tilted, which `Face` drops. With a camera
        // pitched 60 degrees down, a heading of (0, 0, 1) mirrors to about (0, -0.87, -0.5) and
        // ends as (0, 0, -1).
        axis = view.Up();
    } else {
        return false;
    }
    // Mirrors again in every frame in which the look-ahead point stays off screen.
    Face(trans, engine::Reflect(trans.Forward(), axis));
    return true;
}

bool SkillTrigger_PlayAround::WallBounce() {
    engine::GameObject* fx = Fx();
    if (!fx) return false;
    engine::Transform& trans = fx->Transform();
    engine::RaycastHit hit;
    if (!Raycast(trans.Position(), trans.Forward(), kLookAhead, kAirWallAndWallMask, hit)) return false;
    Face(trans, engine::Reflect((hit.point - trans.Position()).Normalized(), hit.normal));
    return true;
}

void SkillTrigger_PlayAround::ReturnGlide(FlyBack& recall, GlideOptions options) {
    engine::GameObject* fx = Fx();
    if (!fx) return;
    engine::Transform& trans = fx->Transform();
    recall._curTime += FrameTime();
    // A recall of no length lands at once.
    const float share = recall._flyBackTime > 0.0f ? recall._curTime / recall._flyBackTime : 1.0f;
    // Clamped so that a frame overshooting the time lands on the ring place instead of beyond it.
    const float t = engine::Clamp01(share);
    const CharacterBaseCtrl* caster = Caster();
    const engine::Transform* root = caster ? caster->TranFx() : nullptr;
    // For a recall of 0.15 s this phase covers the first 0.03 s. Only the facing waits; the
    // position below moves from the first frame.
    if (options.facePhase && share <= kFacePhase) {
        if (root) Face(trans, root->Position() - trans.Position());
    } else {
        SetBlateAngle(false);
        // The inner ring snaps to its facing, while the outer one blends from the present rotation
        // and reaches `_fxRot` when `t` is 1.
        trans.SetRotation(_forward == -1 ? _fxRot : engine::Slerp(trans.Rotation(), _fxRot, t));
    }
    const Vec3 start = options.fromCurrent ? trans.Position() : _startBackPos;
    // The goal is this frame's ring place, so the glide follows a moving caster. With
    // `fromCurrent` each frame covers the share `t` of what is left: 10 units shrink to 7.5 at
    // 0.25, 3.75 at 0.5 and 0 at 1.
    trans.SetPosition(start + (_calculatePos - start) * t);
    // With `holdAtEnd` the clock keeps growing while `t` stays 1, which pins the weapon to the
    // turning ring until the caller clears the recall.
    if (recall._curTime >= recall._flyBackTime && !options.holdAtEnd) {
        recall._hasFlyBack = false;
        recall._curTime = 0.0f;
    }
}

bool SkillTrigger_PlayAround::DelayedFlight(float& time, float delay) {
    // `time` belongs to the caller, who must zero it for each shot. With a delay of 0.1 s and
    // frames of 0.04 s the bullet waits at 0.04 and 0.08 and makes its first full step at 0.12.
    time += FrameTime();
    if (time < delay) return false;
    FlyStraight();
    // Tested after the step, from the new position, and without turning the bullet; what follows
    // is left to the caller.
    return AheadOffScreen() || WallAhead();
}

}  // namespace game::SkillTrigger
