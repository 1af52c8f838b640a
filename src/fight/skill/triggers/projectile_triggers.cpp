/*
 * Moves a sub-skill's effect through its flight and reports when the flight is over. The catalogue
 * flights build a fly action in Start, hand the effect to it in Launch, and let Action advance it
 * every frame until no distance remains. The other triggers home on a fighter, ride along with the
 * caster, lob along a curve or arc onto a target. The effect is looked up anew on every step and
 * may be missing. Endings differ: catalogue flights and the returning dart only send SkillFinish,
 * the lob ends itself and sends it, and the ride and the following arc simply end once under way.
 */
#include "fight/skill/triggers/projectile_triggers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/model/model_entity.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/fly/fly_actions.h"
#include "fight/skill/sub_skill.h"
#include "foundation/timers/timer_system.h"

namespace game::SkillTrigger {

namespace {

using engine::Quat;
using engine::Vec3;

float FrameTime() { return engine::World::Current().Time().deltaTime; }

// `byHit` travels with the message: the lob passes true, the other senders here pass false.
void SendFinish(SubSkillBase& subSkill, bool byHit) {
    FightBus<FightMsg::SkillFinish>::Send(subSkill.Notify(), byHit);
}

// Without a skill target the angles are zero, so a direction derived from them is plain world
// forward.
Vec3 StartEuler(const SubSkillBase& subSkill) {
    return subSkill.SkillTarget() ? subSkill.SkillTarget()->StartEuler : Vec3{0.0f, 0.0f, 0.0f};
}

// Only the yaw of the effect's world rotation stays.
void KeepYaw(engine::GameObject& fx) {
    const Vec3 euler = fx.Transform().Rotation().EulerAngles();
    // Angles of (30, 90, 10) become (0, 90, 0): the heading survives, pitch and roll are dropped.
    fx.Transform().SetRotation(Quat::Euler(0.0f, euler.y, 0.0f));
}

}  // namespace

// --- The catalogue flights -----------------------------------------------------------------

FlightTriggerBase::FlightTriggerBase(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                     FlyType flyType, FlyParamPtr param, float delayTime)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _flyType(flyType),
      _flyParam(std::move(param)),
      _delayTime(delayTime),
      _refresh(Callback<>::From([this] { RefreshFlyDis(); })) {
    // Listening begins at construction, before Start has built an action, which is why
    // RefreshFlyDis checks for null. The callback holds a bare `this`, so it has to be released
    // before the trigger goes away.
    FightBus<FightMsg::RefreshFlyDis>::Listen(subSkill.Notify(), _refresh);
}

// Covers a trigger destroyed without having ended. After a normal End the same handle is released
// here a second time.
FlightTriggerBase::~FlightTriggerBase() {
    FightBus<FightMsg::RefreshFlyDis>::Release(SubSkill().Notify(), _refresh);
}

void FlightTriggerBase::RefreshFlyDis() {
    if (_flyAction) _flyAction->Reset();
}

// Has a side effect: with no living target it turns the effect to the caster's facing and returns
// null, so a follow action without a target starts out in the direction the caster looks.
CharacterBaseCtrl* FlightTriggerBase::FollowTarget() {
    CharacterBaseCtrl* target = TargetFighter(SubSkill());
    if (target && target->IsAlive()) return target;
    engine::GameObject* fx = SubSkill().Fx();
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (fx && caster) fx->Transform().SetRotation(caster->SelfTrans().Rotation());
    return nullptr;
}

// The range test depends on the declaration order of FlyType: a new enumerator placed between Line
// and FollowAndForward is accepted at once and needs a case in GetFlyAction. Subclasses narrow the
// set further.
bool FlightTriggerBase::Builds(FlyType flyType) const {
    return flyType != FlyType::CurveFollow && flyType >= FlyType::Line &&
           flyType <= FlyType::FollowAndForward;
}

// A type that Builds refuses leaves `_flyAction` as it was, null on the first call; Action then
// takes the remaining distance as zero and sends the finish.
void FlightTriggerBase::GetFlyAction(FlyType flyType, const FlyParamPtr& param) {
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    engine::Transform* root = caster ? &caster->SelfTrans() : nullptr;
    const Vec3 startForward = Quat::Euler(StartEuler(SubSkill())) * Vec3::Forward();
    if (Builds(flyType)) {
        switch (flyType) {
            case FlyType::Line:
            case FlyType::Multiple:
                _flyAction = std::make_shared<FlyActionStraight>();
                break;
            case FlyType::Curve:
                _flyAction = std::make_shared<FlyActionCurve>(root, startForward);
                break;
            case FlyType::Follow:
                _flyAction = std::make_shared<FlyAction_Follow>(FollowTarget());
                break;
            case FlyType::Around:
                _flyAction = std::make_shared<FlyAction_Around>(caster);
                break;
            case FlyType::SLine:
                _flyAction = std::make_shared<FlyAction_SLine>(root);
                break;
            case FlyType::ReflectLine:
                _flyAction = std::make_shared<FlyAction_ReflectFly>(caster);
                break;
            case FlyType::CurveAngle:
                _flyAction = std::make_shared<FlyAction_CurveAngle>(root, startForward);
                break;
            case FlyType::Reflect:
                _flyAction = std::make_shared<FlyAction_Reflect>(caster);
                break;
            case FlyType::DropDown:
                _flyAction = std::make_shared<FlyAction_DropDown>();
                break;
            case FlyType::DropFollow:
                // The configured rotation must be set before FollowTarget runs: with no living
                // target that call overwrites it with the caster's rotation, and with one the
                // configured rotation stays.
                if (const auto* drop = dynamic_cast<const FlyParam_DropFollow*>(param.get())) {
                    if (engine::GameObject* fx = SubSkill().Fx())
                        fx->Transform().SetRotation(Quat::Euler(drop->Euler));
                }
                _flyAction = std::make_shared<FlyAction_DropFollow>(FollowTarget());
                break;
            case FlyType::ReflectFollow:
                _flyAction = std::make_shared<FlyAction_ReflectFollow>(caster);
                break;
            case FlyType::FollowAndForward:
                _flyAction = std::make_shared<FlyAction_FollowAndForward>(FollowTarget());
                break;
            case FlyType::CurveFollow:
                break;
        }
    }
    // A failed Init is only logged; the action is kept and still flies.
    if (_flyAction && !_flyAction->Init(param))
        engine::log::Error("{} 参数配置错误", SubSkill().SubSkillId());
}

// Does not call the base Start. Launch is what sets the state to Running, so a delayed flight
// keeps its earlier state until the timer fires.
void FlightTriggerBase::Start() {
    GetFlyAction(_flyType, _flyParam);
    if (_flyAction) _flyAction->Reset();
    if (_delayTime > 0.0f) {
        // The trigger stays waiting, so every frame of the delay schedules another start; the
        // starts of a trigger that has ended or is gone do nothing.
        TimerSystem::Inst().AddModeTimer(static_cast<int>(_delayTime * 1000.0f),
                                         Callback<>::From([alive = std::weak_ptr<int>(_alive), this] {
                                             // `alive` has to be tested first: once the trigger is
                                             // destroyed the weak pointer no longer locks, and the
                                             // short circuit keeps `this` from being touched.
                                             if (alive.lock() && !IsEnded()) Launch();
                                         }),
                                         false);
        return;
    }
    Launch();
}

void FlightTriggerBase::Action() {
    engine::GameObject* fx = SubSkill().Fx();
    // Without an action or an effect the flight has nowhere to go.
    if (!_flyAction || !fx) {
        _remainDistance = 0.0f;
    } else {
        _remainDistance = _flyAction->FlyUpdate(*fx);
    }
    // Sends the finish without ending the trigger, so the message repeats on each further Action
    // with no distance left until something else ends it.
    if (_remainDistance <= 0.0f) SendFinish(SubSkill(), false);
}

void FlightTriggerBase::End() {
    SkillTriggerBase::End();
    FightBus<FightMsg::RefreshFlyDis>::Release(SubSkill().Notify(), _refresh);
}

void SkillTrigger_Fly::Launch() {
    // Set before the effect is checked, so that a launch without an effect still counts as running
    // and Action can report the finish.
    _triggerState = TriggerState::Running;
    engine::GameObject* fx = SubSkill().Fx();
    if (!fx) return;
    if (_setEuler) fx->Transform().SetRotation(Quat::Euler(StartEuler(SubSkill())));
    // Runs after the start angles and therefore wins when both flags are set. Both turns come
    // before the action's Start, which receives the effect already facing its way.
    if (_setForwardEuler) {
        if (CharacterBaseCtrl* caster = SubSkill().Ctrl().Live()) {
            fx->Transform().SetRotation(Quat::LookRotation(caster->SelfTrans().Forward()));
        }
    }
    if (_flyAction) _flyAction->Start(*fx);
}

bool SkillTrigger_FlyFromBulletPoint::Builds(FlyType flyType) const {
    return flyType != FlyType::ReflectFollow && FlightTriggerBase::Builds(flyType);
}

void SkillTrigger_FlyFromBulletPoint::Launch() {
    _triggerState = TriggerState::Running;
    engine::GameObject* fx = SubSkill().Fx();
    if (!fx) return;
    if (CharacterBaseCtrl* caster = SubSkill().Ctrl().Live()) {
        const Vec3 from = caster->SelfTrans().Position();
        const engine::Transform* muzzle = caster->TranShootStartPoint();
        // Without a muzzle the difference is zero and the effect keeps its rotation. With the
        // caster at (0, 0, 0) and the muzzle at (0, 1.5, 2) the direction is (0, 0, 2): level,
        // along the line from body to muzzle.
        Vec3 dir = (muzzle ? muzzle->Position() : from) - from;
        dir.y = 0.0f;
        // A zero vector has no direction to look along, which also happens when the muzzle is
        // straight above the caster.
        if (dir.SqrMagnitude() > 0.0f) fx->Transform().SetRotation(Quat::LookRotation(dir));
    }
    if (_flyAction) _flyAction->Start(*fx);
}

// --- Home to the thrower -------------------------------------------------------------------

SkillTrigger_DartBackFly::SkillTrigger_DartBackFly(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                   const cast::DartBackFly& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _flyParam(params.param),
      _refresh(Callback<>::From([this] { RefreshFlyDis(); })) {
    FightBus<FightMsg::RefreshFlyDis>::Listen(subSkill.Notify(), _refresh);
}

SkillTrigger_DartBackFly::~SkillTrigger_DartBackFly() {
    FightBus<FightMsg::RefreshFlyDis>::Release(SubSkill().Notify(), _refresh);
}

void SkillTrigger_DartBackFly::RefreshFlyDis() {
    if (_flyAction) _flyAction->Reset();
}

void SkillTrigger_DartBackFly::Start() {
    SkillTriggerBase::Start();
    const RoomDataManager* room = RoomDataManager::instance();
    // The flight homes on the fighter found under the controller's owner ID, while the arrival
    // test in Action measures to the controller itself.
    CharacterBaseCtrl* thrower = room ? room->GetPlayerCtrl(SubSkill().Ctrl()->OwnerID()) : nullptr;
    _flyAction = std::make_shared<FlyAction_Follow>(thrower);
    _flyAction->Init(_flyParam);
    if (engine::GameObject* fx = SubSkill().Fx()) KeepYaw(*fx);
}

void SkillTrigger_DartBackFly::Action() {
    engine::GameObject* fx = SubSkill().Fx();
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!fx || !_flyAction) return;
    _flyAction->FlyUpdate(*fx);
    // The limit is a squared distance on the ground plane, so arrival means closer than about 1.41
    // units, whatever the height difference. The distance returned by FlyUpdate is not used.
    if (caster &&
        SkillTools::XZSqrMagnitude(caster->SelfTrans().Position(), fx->Transform().Position()) < 2.0f) {
        SendFinish(SubSkill(), false);
    }
}

void SkillTrigger_DartBackFly::End() {
    SkillTriggerBase::End();
    FightBus<FightMsg::RefreshFlyDis>::Release(SubSkill().Notify(), _refresh);
}

// --- Riding along --------------------------------------------------------------------------

bool SkillTrigger_FollowAtker::Goal(Vec3& goal) const {
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    const engine::Transform* point = caster ? caster->TranFx() : nullptr;
    if (!point) return false;
    // A relative offset turns and scales with the effect point; otherwise it is added along the
    // world axes.
    goal = _relative ? point->TransformPoint(_offset) : point->Position() + _offset;
    return true;
}

void SkillTrigger_FollowAtker::Start() {
    SkillTriggerBase::Start();
    Vec3 goal;
    // Snaps straight onto the goal, so the blending in Action only has to make up for later
    // movement.
    if (engine::GameObject* fx = SubSkill().Fx(); fx && Goal(goal)) fx->Transform().SetPosition(goal);
}

void SkillTrigger_FollowAtker::Action() {
    _time += FrameTime();
    if (_time >= _followTime) {
        End();
        return;
    }
    Vec3 goal;
    engine::GameObject* fx = SubSkill().Fx();
    if (!fx || !Goal(goal)) return;
    const Vec3 at = fx->Transform().Position();
    // The share is taken per frame, not per second: at 0.25 a gap of 4 units shrinks to 3, then to
    // 2.25. The clamp keeps the effect from overshooting the goal.
    fx->Transform().SetPosition(at + (goal - at) * std::clamp(_lerp, 0.0f, 1.0f));
}

// --- The lob -------------------------------------------------------------------------------

void SkillTrigger_CurveDrop::Start() {
    SkillTriggerBase::Start();
    engine::GameObject* fx = SubSkill().Fx();
    if (!fx) {
        // Nothing to lob: the sub-skill ends as though it had landed nowhere.
        End();
        return;
    }
    if (const auto* collider = fx->GetComponent<SkillCollider_AnimationCurve>())
        _curve = collider->AnimationCurve;
    _startPos = fx->Transform().Position();
    const Vec3 aimed =
        SubSkill().SkillTarget() ? SubSkill().SkillTarget()->TargerPos : Vec3{0.0f, 0.0f, 0.0f};
    _destination = aimed;
    // The landing height is at least 1, even when the aimed point lies lower.
    _destination.y = std::max(_destination.y, 1.0f);
    // A lob over 20 units of ground takes 1 + 0.6 = 1.6 s. The constant part keeps the time above
    // zero, which the division in Action relies on.
    _flyTime = SkillTools::XZMagnitude(_startPos, aimed) / 20.0f + 0.6f;
}

void SkillTrigger_CurveDrop::Action() {
    _curTime += FrameTime();
    if (_curTime >= _flyTime) {
        End();
        return;
    }
    engine::GameObject* fx = SubSkill().Fx();
    if (!fx) return;
    const float t = _curTime / _flyTime;
    // Ground movement is linear while the curve alone shapes the height: from y 3 to y 1, a curve
    // value of 0.5 gives y 2. Values outside 0 to 1 carry the effect beyond the two end heights.
    fx->Transform().SetPosition({_startPos.x + (_destination.x - _startPos.x) * t,
                                 _startPos.y + (_destination.y - _startPos.y) * _curve.Evaluate(t),
                                 _startPos.z + (_destination.z - _startPos.z) * t});
}

void SkillTrigger_CurveDrop::End() {
    // Lets the finish go out only once, however often End is called.
    if (IsEnded()) return;
    SkillTriggerBase::End();
    SendFinish(SubSkill(), true);
}

// --- The following arc ---------------------------------------------------------------------

Vec3 SkillTrigger_CurveVerticalFollow::AimPoint(const CharacterBaseCtrl& target) {
    // Aims 2 units above the HP bar, or above the fighter's own position when there is no bar.
    const ModelEntity* model = target.modelEntity();
    const engine::Transform* bar = model ? model->Transform_HpBar.TryGet() : nullptr;
    return (bar ? bar->Position() : target.SelfTrans().Position()) + Vec3{0.0f, 2.0f, 0.0f};
}

void SkillTrigger_CurveVerticalFollow::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* target = TargetFighter(SubSkill());
    engine::GameObject* fx = SubSkill().Fx();
    // No action is built on this path, so later Action calls return at once.
    if (!target || !fx) {
        SendFinish(SubSkill(), false);
        return;
    }
    _target = target;
    _startPos = fx->Transform().Position();
    _aim = AimPoint(*target);
    // The arc is 1.2 times as high as the ground distance but at least 6: 3 units away gives 6, 10
    // units away gives 12.
    const float height = std::max(6.0f, SkillTools::XZMagnitude(_startPos, AimPoint(*target)) / 5.0f * 6.0f);
    _flyAction = std::make_unique<FlyAction_CurveVertical>(_normalTime, height);
}

void SkillTrigger_CurveVerticalFollow::Action() {
    engine::GameObject* fx = SubSkill().Fx();
    if (!fx || !_flyAction) return;
    CharacterBaseCtrl* target = _target.TryGet();
    const bool alive = target && !target->HasDead;
    // A target that has died leaves the arc to end at its last point.
    if (alive) _aim = AimPoint(*target);
    const float left = _flyAction->FlyUpdate(*fx, _startPos, _aim);
    // Only an exact zero counts as landed; any other value keeps the arc flying.
    if (left != 0.0f) return;
    // The hit is announced directly with the target's collider instead of waiting for a physics
    // contact. A target that died or vanished during the flight gets none, and the trigger just
    // ends.
    if (alive && target->CtrlController) {
        engine::Collider& collider = *target->CtrlController;
        SubSkill().CheckHistory(collider, 999.0f);
        FightBus<FightMsg::HitBroadcast>::Send(SubSkill().Notify(), collider, target->SelfTrans().Position(),
                                               OnTriggerType::Enter);
    }
    End();
}

}  // namespace game::SkillTrigger
