/*
 * Flies the blades of a ring away from it and home again, one trigger object per blade. Ring
 * messages reach each kind's `Fly`, which either goes through `SwitchFlight` with a callback that
 * sets the launch aim or, for the aim-target kind, calls `Fire`. `Action` then moves the blade by
 * one frame at a time. The two sides meet only through shared state: `_activeFly` for the flight
 * and `_recall` for the return's flag and clock. Where `Action` branches on them itself, the
 * return is tested first, because both flags can be up together.
 */
#include "fight/skill/orbit/volley_orbits.h"

#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/skill/fly/fly_actions.h"
#include "fight/skill/sub_skill.h"

namespace game::SkillTrigger {

namespace {

using engine::Vec3;

// The spin of a turning-back bullet, degrees a second.
constexpr float kTurnBackSpin = 2160.0f;
constexpr float kEnemySearchReach = 200.0f;
// An aim-target blade counts as settled closer than 0.3 to its ring place.
constexpr float kSettledSqrDistance = 0.09f;
constexpr float kBackRayLength = 999.0f;
constexpr uint32_t kCameraWallAndBorderMask = (1u << 15) | (1u << 21);

// Drops the height, so a ray along the result stays level even when the blade is tilted.
Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// --- SkillTrigger_PlayAround_FlyBulletGroup -----------------------------------------------

SkillTrigger_PlayAround_FlyBulletGroup::SkillTrigger_PlayAround_FlyBulletGroup(
    int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::PlayAround_FlyBulletGroup& params)
    : SkillTrigger_PlayAround(index, subSkill, std::move(condition), params) {
    ListenToRing(Callback<bool>::From([this](bool fly) { Fly(fly); }));
}

void SkillTrigger_PlayAround_FlyBulletGroup::Fly(bool activeFly) {
    SwitchFlight(_recall, activeFly, false, [this] { AimFromRing(); });
}

void SkillTrigger_PlayAround_FlyBulletGroup::Action() {
    VolleyFrame(_recall, [this] {
        _recall._curTime += FrameTime();
        FlyStraight();
        EdgeBounce();
        WallBounce();
        // The flight's seconds are counted on the same `_curTime` that goes with the recall, so it
        // is put back to zero as the flag goes up. Otherwise the return would start with the whole
        // flight already on its clock.
        if (_recall._curTime >= _flyForwarTime) {
            _recall._hasFlyBack = true;
            _recall._curTime = 0.0f;
        }
    });
}

// --- SkillTrigger_PlayAround_FlyBulletGroup_Screen ----------------------------------------

void SkillTrigger_PlayAround_FlyBulletGroup_Screen::Fly(bool activeFly) {
    SwitchFlight(_recall, activeFly, false, [this] { AimOutward(); });
}

void SkillTrigger_PlayAround_FlyBulletGroup_Screen::Action() {
    VolleyFrame(_recall, [this] { ScreenFly(); });
}

bool SkillTrigger_PlayAround_FlyBulletGroup_Screen::OutsideCanvas() const {
    engine::GameObject* fx = Fx();
    const engine::Camera* camera = engine::Camera::Main();
    // Without an effect or a camera the blade counts as inside, so no jump is made for it.
    if (!fx || !camera) return false;
    const Vec3 screen = camera->WorldToScreenPoint(fx->Transform().Position());
    const engine::Vec2 size = engine::World::Current().Get<engine::Screen>().Size();
    // While there is no canvas rectangle the whole screen stands in, from (0, 0). On a screen 1080
    // wide, a blade projected to x = 1100 is then outside.
    const engine::Rect area = FightRunLink::CanvasRect().value_or(engine::Rect{0.0f, 0.0f, size.x, size.y});
    return !area.Contains({screen.x, screen.y});
}

void SkillTrigger_PlayAround_FlyBulletGroup_Screen::ScreenFly() {
    engine::GameObject* fx = Fx();
    if (!fx) return;
    FlyStraight();
    const bool outside = OutsideCanvas();
    // Only the step from inside to outside casts the ray. A blade that is still outside a frame
    // later just flies on, and must come back in before it can jump again.
    if (outside && !isOutScreen) {
        engine::Transform& trans = fx->Transform();
        // The ray starts at the blade and runs against its flight, so it looks for a wall or
        // border on the side the blade came from.
        const std::vector<engine::RaycastHit> hits =
            engine::PhysicsWorld::Of(engine::World::Current())
                .RaycastAll(trans.Position(), -Flat(trans.Forward()).Normalized(), kBackRayLength,
                            kCameraWallAndBorderMask);
        if (!hits.empty()) {
            // The second `FlyStraight` in this frame carries the blade off the surface it was just
            // placed on. With no hit the blade keeps its course.
            trans.SetPosition(hits.back().point);
            FlyStraight();
        }
    }
    // Keeps the answer from before the jump. If the jump brought the blade inside, the next frame
    // clears the flag and a new exit can be noticed.
    isOutScreen = outside;
}

// Only the launch aim differs from the parent. The listener made in the parent's constructor calls
// the virtual `Fly`, so the ring's message arrives here, while `Action` and `ScreenFly` are
// inherited.
void SkillTrigger_PlayAround_FlyBulletGroup_Screen_Aim::Fly(bool activeFly) {
    SwitchFlight(_recall, activeFly, false, [this] { AimFromRing(); });
}

// --- The staggered bullets ----------------------------------------------------------------

void StaggeredBullet::Stagger(float delayPerBlade) {
    const auto* around = dynamic_cast<const SubSkillAround*>(&SubSkill());
    // With 0.3 s per blade, blade 0 leaves at once and blade 2 after 0.6 s. A sub-skill that is no
    // `SubSkillAround` has no index and gets no delay.
    _delayFlyTime = delayPerBlade * static_cast<float>(around ? around->Index() : 0);
    ListenToRing(Callback<bool>::From([this](bool fly) { Fly(fly); }));
}

void StaggeredBullet::StartFire() {
    SetBlateAngle(true);
    // Only the kind built with `fireFromRing` is moved here. The turning-back kind starts from
    // where it is, which after a return is its ring place.
    if (engine::GameObject* fx = _fireFromRing ? Fx() : nullptr) fx->Transform().SetPosition(LaunchPlace());
    AimNearestEnemy();
    // Each new fire starts the wait again, so the blade's delay applies to every flight and not
    // just the first.
    _time = 0.0f;
}

void StaggeredBullet::Fly(bool activeFly) {
    SwitchFlight(_recall, activeFly, true, [this] { StartFire(); });
}

// --- SkillTrigger_PlayAround_FlyBullet_TurnBack -------------------------------------------

SkillTrigger_PlayAround_FlyBullet_TurnBack::SkillTrigger_PlayAround_FlyBullet_TurnBack(
    int index, SubSkillBase& subSkill, ConditionPtr condition,
    const cast::PlayAround_FlyBullet_TurnBack& params)
    : StaggeredBullet(index, subSkill, std::move(condition), params, kFlyBackTime, kDelayPerBlade,
                      /*fireFromRing=*/false) {}

// One of three states runs per frame: gliding home, flying (or waiting to), or sitting on the
// ring. The glide blends from `_startBackPos` to `_calculatePos`, and the latter is read anew each
// frame, not stored at the turn. After 0.2 s of the 0.4 s the blade is halfway between the two.
void SkillTrigger_PlayAround_FlyBullet_TurnBack::Action() {
    if (!AdvanceRing()) return;
    engine::GameObject* fx = Fx();
    if (!fx) return;
    engine::Transform& trans = fx->Transform();
    if (_recall._hasFlyBack) {
        _recall._curTime += FrameTime();
        if (_recall._curTime < kFlyBackTime) {
            trans.Rotate({0.0f, kTurnBackSpin * FrameTime(), 0.0f});
        } else {
            // The spin covers about 864 degrees in 0.4 s and so ends at no useful heading. The
            // last frame therefore sets the ring rotation outright.
            SetBlateAngle(false);
            trans.SetRotation(_fxRot);
        }
        trans.SetPosition(engine::Lerp(_startBackPos, _calculatePos, _recall._curTime / kFlyBackTime));
        if (_recall._curTime >= kFlyBackTime) {
            // `StartFire` runs whatever `_activeFly` holds; the next frame's branch decides
            // between a new flight and the ring. The turn below raises the flag without touching
            // the clock, so the zero written here is what the next return counts from.
            _recall._hasFlyBack = false;
            StartFire();
            _recall._curTime = 0.0f;
        }
    } else if (_activeFly) {
        // No bounce: at a wall or the edge the bullet turns back home.
        if (DelayedFlight(_time, _delayFlyTime)) {
            _recall._hasFlyBack = true;
            // The glide needs the place of the turn as its fixed start, since the blade's own
            // position changes every frame.
            _startBackPos = trans.Position();
        }
    } else {
        PlaceOnRing();
    }
}

// --- SkillTrigger_PlayAround_FlyBullet ----------------------------------------------------

SkillTrigger_PlayAround_FlyBullet::SkillTrigger_PlayAround_FlyBullet(int index, SubSkillBase& subSkill,
                                                                     ConditionPtr condition,
                                                                     const cast::PlayAround_FlyBullet& params)
    : StaggeredBullet(index, subSkill, std::move(condition), params, kFlyBackTime, kDelayPerBlade,
                      /*fireFromRing=*/true) {}

void SkillTrigger_PlayAround_FlyBullet::Action() {
    if (!AdvanceRing()) return;
    if (_recall._hasFlyBack) {
        ReturnGlide(_recall, {});
        // `ReturnGlide` works on `_recall` and lowers the flag when the glide is over, so testing
        // it straight afterwards catches that one frame.
        if (!_recall._hasFlyBack) StartFire();
    } else if (_activeFly) {
        // Unlike the turning-back kind there is no glide at a wall or edge: `StartFire` puts the
        // blade at its launch place at once. Blade 3 then waits 0.3 s again before it leaves.
        if (DelayedFlight(_time, _delayFlyTime)) StartFire();
    } else {
        PlaceOnRing();
    }
}

// --- SkillTrigger_PlayAround_FlyBulletAimTarget -------------------------------------------

SkillTrigger_PlayAround_FlyBulletAimTarget::SkillTrigger_PlayAround_FlyBulletAimTarget(
    int index, SubSkillBase& subSkill, ConditionPtr condition,
    const cast::PlayAround_FlyBulletAimTarget& params)
    : SkillTrigger_PlayAround(index, subSkill, std::move(condition), params) {
    ListenToRing(Callback<bool>::From([this](bool fly) { Fly(fly); }));
    // These two callbacks are kept as members because `ReleaseOwn` has to hand the same ones back
    // to the bus.
    _onFlyEffect = Callback<bool>::From([this](bool active) { FlyEffect(active); });
    _onFire = Callback<>::From([this] { Fire(); });
    FightBus<FightMsg::BlatesActiveFlyEffect>::Listen(subSkill.Notify(), _onFlyEffect);
    FightBus<FightMsg::BladeFireBullet>::Listen(subSkill.Notify(), _onFire);
    _ownListening = true;
}

SkillTrigger_PlayAround_FlyBulletAimTarget::~SkillTrigger_PlayAround_FlyBulletAimTarget() { ReleaseOwn(); }

void SkillTrigger_PlayAround_FlyBulletAimTarget::ReleaseOwn() {
    // Both `End` and the destructor come through here, so the flag makes the second call do
    // nothing. A trigger destroyed without `End` still leaves the bus.
    if (!_ownListening) return;
    _ownListening = false;
    FightBus<FightMsg::BlatesActiveFlyEffect>::Release(SubSkill().Notify(), _onFlyEffect);
    FightBus<FightMsg::BladeFireBullet>::Release(SubSkill().Notify(), _onFire);
}

void SkillTrigger_PlayAround_FlyBulletAimTarget::Start() {
    StartHidden();
    // `Fire` gives up while this is null, so a fire message before `Start` or after `End` launches
    // nothing.
    _flyAction = std::make_unique<FlyAction_BladesFollowCurve>();
}

void SkillTrigger_PlayAround_FlyBulletAimTarget::End() {
    SkillTrigger_PlayAround::End();
    ReleaseOwn();
    // The curve's guide object goes with its flight.
    _flyAction.reset();
}

void SkillTrigger_PlayAround_FlyBulletAimTarget::SetIdle(bool idle) {
    if (auto* bullet = dynamic_cast<SubSkillAround_Bullet*>(&SubSkill())) bullet->SetFlyIdle(idle);
}

bool SkillTrigger_PlayAround_FlyBulletAimTarget::Idle() const {
    const auto* bullet = dynamic_cast<const SubSkillAround_Bullet*>(&SubSkill());
    // A sub-skill of another kind has no idle flag and reads as idle, which keeps `Action` from
    // flying the curve.
    return !bullet || bullet->FlyIdle();
}

void SkillTrigger_PlayAround_FlyBulletAimTarget::Fire() {
    CharacterBaseCtrl* caster = Caster();
    engine::GameObject* fx = Fx();
    CharacterBaseCtrl* target = caster ? SkillTools::GetSkillTarget_MinDis(*caster, SkillTargetEnum::Enemy,
                                                                           true, kEnemySearchReach, false)
                                       : nullptr;
    const engine::Transform* root = CasterRoot();
    // Stored before the checks, so a fire that finds nobody also clears the target of the last
    // volley.
    _target = target;
    if (!target || !fx || !root || !_flyAction) {
        // The idle flag is left alone on this path. A blade that was idle stays so, and `Action`
        // returns early in its flight branch.
        _activeFly = false;
        return;
    }
    _recall._curTime = 0.0f;
    SetBlateAngle(true);
    SetIdle(false);
    const Vec3 at = fx->Transform().Position();
    // The x in the root's own space tells the curve how far to the side of the caster the blade
    // starts, with the side in its sign.
    _flyAction->Init(*caster, root->InverseTransformPoint(at).x, Speed(), at, *target);
}

void SkillTrigger_PlayAround_FlyBulletAimTarget::Fly(bool activeFly) {
    if (activeFly) {
        Fire();
        // A new volley overrides a return that is still under way; with the flag left up, `Action`
        // would go on gliding home.
        _recall._hasFlyBack = false;
    } else if (_activeFly) {
        _recall._curTime = 0.0f;
        _recall._hasFlyBack = true;
        if (engine::GameObject* fx = Fx()) _startBackPos = fx->Transform().Position();
    }
    // A fire without target still leaves the blade set to fly, idle.
    _activeFly = activeFly;
}

void SkillTrigger_PlayAround_FlyBulletAimTarget::Action() {
    if (!AdvanceRing()) return;
    engine::GameObject* fx = Fx();
    if (!fx) return;
    engine::Transform& trans = fx->Transform();
    if (_recall._hasFlyBack) {
        ReturnGlide(_recall, {});
        if (!_recall._hasFlyBack) _activeFly = false;
    } else if (_activeFly) {
        if (Idle() || !_flyAction) return;
        // A result of exactly zero ends the curve. This branch never advances `_curTime`, so
        // settling starts from the zero that `Fire` wrote.
        if (_flyAction->FlyUpdate(*fx) == 0.0f) _activeFly = false;
    } else {
        _recall._curTime += FrameTime();
        SetBlateAngle(false);
        trans.SetRotation(_fxRot);
        // The blend starts from the present position, not a stored one, so each frame covers a
        // growing share of what is left: at 0.15 s of 0.3 s, half of the remaining way.
        trans.SetPosition(engine::Lerp(trans.Position(), _calculatePos, _recall._curTime / kFlyBackTime));
        if ((trans.Position() - _calculatePos).SqrMagnitude() < kSettledSqrDistance) SetIdle(true);
    }
}

}  // namespace game::SkillTrigger
