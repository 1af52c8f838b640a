/*
 * Turns started triggers into aiming, target choice, distance and screen checks, buffs, nested
 * skills, timed ends and growth for one running sub-skill. Start does the one-off work, Action
 * advances what needs time, and End closes the trigger, in many cases asking for the whole
 * sub-skill to finish. The triggers don't call one another: hits and finish requests go out as
 * messages on the sub-skill's own bus, while the sub-skill's target record carries the aim.
 * Caster, target and effect can vanish between calls, so they are looked up again and tested at
 * each use. Finishing can end the triggers in turn, hence the ended tests at the top of many End
 * methods.
 */
#include "fight/skill/triggers/aim_triggers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/model/model_entity.h"
#include "fight/records/skill_target.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/sub_skill.h"
#include "foundation/timers/timer_system.h"
#include "ui/framework/common/common_geometry.h"

namespace game::SkillTrigger {

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;
constexpr float kFlatFxHeight = 0.6f;
// Share of the remaining turn made in one Action call. It is not scaled by frame time, so the
// turning speed follows the call rate.
constexpr float kAimBlend = 0.3f;
// Facing error, in degrees, below which a one-time aim counts as done.
constexpr float kAimDoneDegrees = 2.0f;
constexpr float kEndCrossFade = 0.05f;
constexpr float kChangeTargetRange = 200.0f;

// Gives null once the caster is no longer live, even though the sub-skill still holds its plain
// fields. Callers must test the result before they use it.
CharacterBaseCtrl* CasterOf(const SubSkillBase& subSkill) { return subSkill.Ctrl().Live(); }

// Only asks for the finish; the work is done by whoever listens on the sub-skill's bus. Once the
// finish behaviour has run and the bus is cleaned, a further request reaches nobody.
void Finish(SubSkillBase& subSkill, bool byHit) {
    FightBus<FightMsg::SkillFinish>::Send(subSkill.Notify(), byHit);
}

/// Keeps only the effect's yaw and sets it at the flat height.
void FlattenFx(const SubSkillBase& subSkill) {
    engine::GameObject* fx = subSkill.Fx();
    // The effect is pooled and may already be gone, in which case there is nothing to flatten.
    if (!fx) return;
    engine::Transform& t = fx->Transform();
    t.SetEulerAngles({0.0f, t.EulerAngles().y, 0.0f});
    const engine::Vec3 p = t.Position();
    t.SetPosition({p.x, kFlatFxHeight, p.z});
}

// Reports a contact as if the fighter's collider had just been entered, with the fighter's own
// position as the contact point. No damage is worked out here. A fighter without a live collider
// is skipped silently.
void FireHit(SubSkillBase& subSkill, CharacterBaseCtrl& fighter) {
    engine::Collider* collider = fighter.CtrlController.TryGet();
    if (!collider) return;
    FightBus<FightMsg::HitBroadcast>::Send(subSkill.Notify(), *collider, fighter.SelfTrans().Position(),
                                           OnTriggerType::Enter);
}

float YawDegrees(const CharacterBaseCtrl& ctrl) { return ctrl.SelfTrans().EulerAngles().y; }

// Writes the caster's present yaw into the target record, replacing pitch and roll with zero. Call
// it after turning the caster, or the old facing is stored. Without a target record it does
// nothing.
void SetStartEuler(const SubSkillBase& subSkill, const CharacterBaseCtrl& caster) {
    if (const SkillTargetPtr& target = subSkill.SkillTarget())
        target->StartEuler = {0.0f, YawDegrees(caster), 0.0f};
}

void CrossFade(CharacterBaseCtrl& ctrl, const std::string& state) {
    if (engine::Animator* animator = ctrl.Animator()) animator->CrossFade(state, kEndCrossFade, 0.0f);
}

void RemoveImmuneDeBuff(CharacterBaseCtrl* caster) {
    if (caster) caster->buffManager().RemoveBuffByType(SkillEffectType::ImmuneDeBuff);
}

}  // namespace

// --- Aim and AimAll ------------------------------------------------------------------------

SkillTrigger_Aim::SkillTrigger_Aim(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::Aim&)
    : SkillTriggerBase(index, subSkill, std::move(condition)) {}

// Reports one hit on the target at once, with no distance or collision test. The effect is
// flattened first, so listeners to the hit already find it level and at its fixed height.
void SkillTrigger_Aim::Start() {
    SkillTriggerBase::Start();
    FlattenFx(SubSkill());
    if (CharacterBaseCtrl* target = TargetFighter(SubSkill())) FireHit(SubSkill(), *target);
}

SkillTrigger_AimAll::SkillTrigger_AimAll(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                         const cast::AimAll&)
    : SkillTriggerBase(index, subSkill, std::move(condition)) {}

// Reports one hit on each fighter the room returns for the caster's side and the record's target
// type, whatever the distance. The effect is flattened even when the caster, room or target record
// is absent and no hit follows.
void SkillTrigger_AimAll::Start() {
    SkillTriggerBase::Start();
    FlattenFx(SubSkill());
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    RoomDataManager* room = RoomDataManager::instance();
    const SkillTargetPtr& target = SubSkill().SkillTarget();
    if (!caster || !room || !target) return;
    // Hold every fighter first: a hit may kill one and change the registry.
    std::vector<engine::Ref<CharacterBaseCtrl>> fighters;
    for (const PlayerPrivateDataPtr& data :
         room->GetPlayersBySkillTarget(caster->SideID(), caster->OwnerID(), target->TargetType, true)) {
        if (data && data->BaseCtrl) fighters.push_back(data->BaseCtrl);
    }
    for (const auto& fighter : fighters) {
        // An earlier hit in this loop may have removed this fighter, so the reference is resolved
        // only when its turn comes.
        if (CharacterBaseCtrl* live = fighter.TryGet()) FireHit(SubSkill(), *live);
    }
}

// --- AimTarget -----------------------------------------------------------------------------

SkillTrigger_AimTarget::SkillTrigger_AimTarget(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                               const cast::AimTarget& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _once(params.once),
      _update(params.update),
      _randomEulerY(params.randomEulerY),
      _changeSkillEuler(params.changeSkillEuler) {}

// With the update flag off, the caster is turned once here and the job is done; with it on, Start
// only picks the target and Action does the turning. A missing target or caster ends this trigger
// alone, without a finish request from here.
void SkillTrigger_AimTarget::Start() {
    SkillTriggerBase::Start();
    _target = TargetFighter(SubSkill());
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    if (!_target || !caster) {
        End();
        return;
    }
    if (_update) return;
    engine::Transform& self = caster->SelfTrans();
    const engine::Vec3 from = self.Position();
    const engine::Vec3 to = _target->SelfTrans().Position();
    if (_randomEulerY != 0.0f) {
        const engine::Vec3 dir = SkillTools::XZDir(from, to);
        // The offset is a turn about the world's up axis on top of the facing towards the target:
        // a target at yaw 30 with an offset of 15 leaves the caster at yaw 45. The value is used
        // as stored; nothing random is drawn here.
        self.SetRotation(engine::Quat::AngleAxis(_randomEulerY, engine::Vec3::Up()) *
                         engine::Quat::LookRotation(dir));
    } else {
        // Looking at a point at the caster's own height keeps the body upright when the target
        // stands higher or lower.
        self.LookAt({to.x, from.y, to.z});
    }
    if (_changeSkillEuler) SetStartEuler(SubSkill(), *caster);
}

// Follows the target while the update flag is set. Losing the caster or the target finishes the
// whole sub-skill, and that test comes before the flag, so it also covers an aim made once in
// Start.
void SkillTrigger_AimTarget::Action() {
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    CharacterBaseCtrl* target = _target.TryGet();
    if (!caster || !target) {
        Finish(SubSkill(), false);
        return;
    }
    if (!_update) return;
    _dir = SkillTools::XZDir(caster->SelfTrans().Position(), target->SelfTrans().Position());
    // Read before the turn below, so the completion test judges the facing from before this call's
    // step. Starting 10 degrees off, the successive calls see about 10, 7, 4.9, 3.4, 2.4 and 1.7
    // degrees, and the sixth one ends the trigger.
    engine::Vec3 forward = caster->SelfTrans().Forward();
    caster->SetSelfRotation(
        engine::Lerp(caster->SelfRotation(), engine::Quat::LookRotation(_dir), kAimBlend));
    if (_changeSkillEuler) SetStartEuler(SubSkill(), *caster);
    // The aim direction lies in the ground plane, so the height part of the facing must go too;
    // otherwise a tilted caster might never get under the limit.
    forward.y = 0.0f;
    if (_once && engine::Angle(forward, _dir) < kAimDoneDegrees) End();
}

// --- ChangeSkillTarget ---------------------------------------------------------------------

SkillTrigger_ChangeSkillTarget::SkillTrigger_ChangeSkillTarget(int index, SubSkillBase& subSkill,
                                                               ConditionPtr condition,
                                                               const cast::ChangeSkillTarget& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _searchType(params.searchType),
      _ignoreRepeat(params.ignoreRepeat) {}

// Searches for a new enemy and merges it into the sub-skill's target, so triggers that read the
// target later get the new one. With no caster or nobody found, the whole sub-skill is asked to
// finish and the target id stays empty.
void SkillTrigger_ChangeSkillTarget::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    CharacterBaseCtrl* found =
        caster ? SkillTools::GetTargetBySeachType(*caster, _searchType, SkillTargetEnum::Enemy, false,
                                                  kChangeTargetRange, false, _ignoreRepeat)
               : nullptr;
    if (!found) {
        Finish(SubSkill(), false);
        return;
    }
    _target = found;
    _targetId = found->OwnerID();
    engine::Vec3 d = (found->SelfTrans().Position() - caster->SelfTrans().Position()).Normalized();
    d.y = 0.0f;
    const engine::Camera* camera = engine::Camera::Main();
    const float cameraYaw = camera ? camera->Transform().EulerAngles().y : 0.0f;
    // The camera's yaw is added to the direction of the enemy: an enemy at yaw 30 under a camera
    // at yaw 90 gives 120. Without a main camera the yaw counts as zero.
    const engine::Quat q =
        engine::Quat::AngleAxis(cameraYaw, engine::Vec3::Up()) * engine::Quat::LookRotation(d);
    // Combine adds angles and positions to those already in the record and copies the rest, so the
    // zero position leaves the stored positions unchanged.
    SubSkill().Combine(
        SkillTarget(q.EulerAngles(), {0.0f, 0.0f, 0.0f}, _targetId, SkillTargetEnum::Enemy, false));
    // Notes under the caster which main skill has taken this enemy. The entry stays until End
    // erases it by the same id, so the id must not change in between.
    if (!_ignoreRepeat) {
        if (SkillComponentBase* skills = caster->SkillComponent()) {
            skills->SkillTargetDic[_targetId] = SubSkill().MainSkillId();
        }
    }
}

void SkillTrigger_ChangeSkillTarget::End() {
    SkillTriggerBase::End();
    // An empty id means that Start found nobody, so there is no entry to take back.
    if (_targetId.empty()) return;
    if (CharacterBaseCtrl* caster = CasterOf(SubSkill())) {
        if (SkillComponentBase* skills = caster->SkillComponent()) skills->SkillTargetDic.erase(_targetId);
    }
}

// --- CheckDistance -------------------------------------------------------------------------

SkillTrigger_CheckDistance::SkillTrigger_CheckDistance(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::CheckDistance& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _checkDis(params.dis),
      _checkInterval(params.checkInterval),
      _update(params.update) {}

// Runs the periodic contact check around the caster's body. In update mode the reach is refreshed
// on each call from the model radius plus 1, so a radius of 0.5 gives 1.5 and a growing model
// widens its reach. A caster that is gone or dead ends the trigger, and with it the sub-skill.
void SkillTrigger_CheckDistance::Action() {
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    if (_update && caster) _checkDis = caster->ppData->ModelRadius + 1.0f;
    if (!caster || caster->HasDead) {
        End();
        return;
    }
    if (BodyCheckRuns(*caster)) Check();
}

// The check is held back until the mission has started, while the ignoring buff is present, while
// an existing model is inactive, and while the caster is off the ground. A caster without a model
// entity passes the model test. The check's timer stands still during such a pause, because it
// advances only inside Check.
bool SkillTrigger_CheckDistance::BodyCheckRuns(CharacterBaseCtrl& caster) {
    if (!FightRunLink::InMissionStart()) return false;
    if (caster.buffManager().GetBuff(SkillEffectType::IgnoreCheckDis)) return false;
    const ModelEntity* model = caster.modelEntity();
    return (!model || model->IsActive()) && caster.IsGround;
}

void SkillTrigger_CheckDistance::Check() {
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    const SkillTargetPtr& target = SubSkill().SkillTarget();
    if (!caster || !target) return;
    _time += engine::World::Current().Time().deltaTime;
    if (_time < _checkInterval) return;
    // Subtracting the interval instead of zeroing keeps the overshoot: with an interval of 0.5, a
    // timer at 0.52 restarts from 0.02. At most one check runs per call, so a long frame leaves
    // its surplus for the following calls.
    _time -= _checkInterval;
    const engine::Transform* bone = caster->TranBone();
    // Measures from the bone when the caster has one, otherwise from its root position.
    const engine::Vec3 at = bone ? bone->Position() : caster->SelfTrans().Position();
    _targets.clear();
    for (CharacterBaseCtrl* f :
         SkillTools::GetSkillTargets(*caster, at, target->TargetType, _checkDis, false)) {
        _targets.emplace_back(f);
    }
    // Each hit may end this trigger or kill a fighter; walk what was found at the start.
    const auto targets = _targets;
    for (const auto& fighter : targets) {
        if (CharacterBaseCtrl* live = fighter.TryGet()) FireHit(SubSkill(), *live);
    }
}

// The base End must come before the finish request: finishing ends the sub-skill's triggers and
// may lead back here, where the ended test then stops a second pass.
void SkillTrigger_CheckDistance::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    Finish(SubSkill(), false);
}

// --- CheckDistanceAnimation ----------------------------------------------------------------

SkillTrigger_CheckDistanceAnimation::SkillTrigger_CheckDistanceAnimation(
    int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::CheckDistanceAnimation& params)
    : SkillTrigger_CheckDistance(
          index, subSkill, std::move(condition),
          cast::CheckDistance{
              .dis = params.disStart, .checkInterval = params.checkInterval, .update = params.update}),
      _disStart(params.disStart),
      _disEnd(params.disEnd),
      _changeTime(params.changeTime) {}

// Calls the root Start and sets the reach to its starting value. The scale is computed only for a
// non-zero base radius, which avoids a division by zero.
void SkillTrigger_CheckDistanceAnimation::Start() {
    SkillTriggerBase::Start();
    _checkDis = _disStart;
    if (CharacterBaseCtrl* caster = CasterOf(SubSkill()); caster && caster->ppData->BaseRadius != 0.0f) {
        _baseScale = caster->ppData->ModelRadius / caster->ppData->BaseRadius;
    }
}

// Moves the reach from the start distance towards the end distance and back, then ends. The
// direction is held in value: 1 while going out, -1 while coming back. Check is called directly,
// so the mission, buff, model and ground conditions of the plain distance trigger don't apply, and
// the reach comes from the blend and not from the model radius.
void SkillTrigger_CheckDistanceAnimation::Action() {
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    if (!caster || caster->HasDead) {
        End();
        return;
    }
    const float dt = engine::World::Current().Time().deltaTime;
    _curTime += dt * static_cast<float>(value);
    if (value == 1) {
        if (_curTime >= _changeTime) value = -1;
    } else {
        _curTime += dt * static_cast<float>(value);
        if (_curTime <= 0.0f) {
            value = 1;
            End();
        }
    }
    // End may just have been called above; without this test one more round of hits would go out
    // after the finish.
    if (IsEnded()) return;
    // With distances 1 and 5 and a change time of 2, an elapsed 0.5 gives a share of 0.25 and a
    // reach of 2. A change time of zero or less uses the end distance outright and avoids the
    // division.
    _checkDis = engine::Lerp(_disStart, _disEnd, _changeTime > 0.0f ? _curTime / _changeTime : 1.0f);
    Check();
}

void SkillTrigger_CheckDistanceAnimation::End() {
    if (IsEnded()) return;
    SkillTrigger_CheckDistance::End();
    Finish(SubSkill(), true);
}

// --- CheckSreen ----------------------------------------------------------------------------

SkillTrigger_CheckSreen::SkillTrigger_CheckSreen(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                 const cast::CheckSreen& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _checkInterval(params.checkInterval),
      _speed(params.speed) {}

void SkillTrigger_CheckSreen::Start() {
    SkillTriggerBase::Start();
    _curTime = 0.0f;
}

// Finishes the sub-skill once its effect is about to leave the screen. The interval only sets how
// often this is tested, and its overshoot is carried into the next round. If the effect is gone,
// the test is skipped and no finish is requested.
void SkillTrigger_CheckSreen::Action() {
    const float dt = engine::World::Current().Time().deltaTime;
    _curTime += dt;
    if (_curTime < _checkInterval) return;
    _curTime -= _checkInterval;
    engine::GameObject* fx = SubSkill().Fx();
    if (!fx) return;
    const engine::Transform& t = fx->Transform();
    // The point tested lies one frame's travel ahead of the effect: at speed 10 and a frame of
    // 0.02 s, that is 0.2 units along its forward axis.
    const engine::Vec3 next = t.Position() + t.Forward() * (_speed * dt);
    engine::Vec2 screen;
    if (!CommonFunction::IsWorldPointInScreen(next, screen, 0.0f)) Finish(SubSkill(), false);
}

// --- AddBuff -------------------------------------------------------------------------------

SkillTrigger_AddBuff::SkillTrigger_AddBuff(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                           const cast::AddBuff& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      buffList(params.buff),
      needFinishSkill(params.needFinish),
      _delay(params.delay) {}

void SkillTrigger_AddBuff::Apply() {
    if (CharacterBaseCtrl* caster = CasterOf(SubSkill())) caster->SkillEffectSelfCheck(buffList);
}

// Without a delay the buffs are given and the trigger ends within this call. With one, both happen
// in the timer callback, and the trigger stays open until then.
void SkillTrigger_AddBuff::Start() {
    SkillTriggerBase::Start();
    if (_delay > 0.0f) {
        // The timer takes whole milliseconds, so the delay is rounded to the nearest one: 0.25 s
        // becomes 250.
        const int ms = static_cast<int>(std::lround(_delay * kMillisecondsPerSecond));
        // A weak reference, so that a pending timer doesn't keep the trigger alive. Once locked,
        // the callback holds it through both Apply and End, even if ending drops the other owners.
        std::weak_ptr<SkillTrigger_AddBuff> weak = weak_from_this();
        TimerSystem::Inst().AddModeTimer(ms, Callback<>::From([weak] {
                                             // A trigger ended meanwhile (its cast was stopped) gives
                                             // nothing.
                                             const auto self = weak.lock();
                                             if (!self || self->IsEnded()) return;
                                             self->Apply();
                                             self->End();
                                         }),
                                         false);
        return;
    }
    Apply();
    End();
}

void SkillTrigger_AddBuff::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    if (needFinishSkill) Finish(SubSkill(), false);
}

// --- AddBuffInTime -------------------------------------------------------------------------

SkillTrigger_AddBuffInTime::SkillTrigger_AddBuffInTime(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::AddBuffInTime& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      buffList(params.buff),
      AniInTheEnd(params.aniInTheEnd),
      needFinishSkill(params.needFinish) {}

// Gives the buffs at once and stays open for as long as the longest of them: times of 2 and 5 give
// 5. Null entries are passed over, and an empty list leaves zero, which makes the first Action end
// the trigger.
void SkillTrigger_AddBuffInTime::Start() {
    SkillTriggerBase::Start();
    buffTimer = 0.0f;
    for (const SkillEffectPtr& effect : buffList) {
        if (effect) buffTimer = std::max(buffTimer, effect->effectTime);
    }
    if (CharacterBaseCtrl* caster = CasterOf(SubSkill())) caster->SkillEffectSelfCheck(buffList);
}

void SkillTrigger_AddBuffInTime::Action() {
    if (buffTimer > 0.0f) buffTimer -= engine::World::Current().Time().deltaTime;
    if (buffTimer <= 0.0f) End();
}

void SkillTrigger_AddBuffInTime::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    if (needFinishSkill) Finish(SubSkill(), false);
    if (!AniInTheEnd.empty()) {
        // The caster is looked up again after the finish request, since the work that request sets
        // off may have changed whether it is still live.
        if (CharacterBaseCtrl* caster = CasterOf(SubSkill())) CrossFade(*caster, AniInTheEnd);
    }
}

// --- ActiveSelf ----------------------------------------------------------------------------

SkillTrigger_ActiveSelf::SkillTrigger_ActiveSelf(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                 const cast::ActiveSelf& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _active(params.active),
      _layer(params.layer),
      _finishShow(params.finishShow) {}

// Shows or hides the caster. Hiding also moves its object to the dedicated layer, while showing
// uses the configured one. The body switch exists only for players; other fighters get just the
// layer change.
void SkillTrigger_ActiveSelf::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    if (!caster) return;
    if (auto* player = dynamic_cast<PlayerCtrl*>(caster)) player->PlayerBodyActive(_active, _active);
    caster->GameObject().SetLayer(_active ? _layer : LayerManager::LAYER_ACTIVESKIN);
}

void SkillTrigger_ActiveSelf::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    // Without this flag the caster keeps the visibility and layer that Start gave it. With it, End
    // shows the body and sets the configured layer, whichever way Start had switched them.
    if (!_finishShow) return;
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    if (!caster) return;
    caster->GameObject().SetLayer(_layer);
    if (auto* player = dynamic_cast<PlayerCtrl*>(caster)) player->PlayerBodyActive(true, true);
}

// --- UseSkill ------------------------------------------------------------------------------

SkillTrigger_UseSkill::SkillTrigger_UseSkill(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                             const cast::UseSkill& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _skillId(params.skillId) {}

// The request goes out on the caster's bus, not the sub-skill's, because another skill is to be
// used. It passes on this sub-skill's target. The trigger stays open afterwards; the finish
// request waits for End.
void SkillTrigger_UseSkill::Start() {
    SkillTriggerBase::Start();
    if (CharacterBaseCtrl* caster = CasterOf(SubSkill())) {
        FightBus<FightMsg::UseSkillNoCondition>::Send(caster->Notify(), _skillId, SubSkill().SkillTarget(),
                                                      1);
    }
}

void SkillTrigger_UseSkill::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    Finish(SubSkill(), true);
}

// --- EndTriggerForAni ----------------------------------------------------------------------

SkillTrigger_EndTriggerForAni::SkillTrigger_EndTriggerForAni(int index, SubSkillBase& subSkill,
                                                             ConditionPtr condition,
                                                             const cast::EndTriggerForAni& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _animStr(params.animName),
      _finish(params.finish) {}

// The caster's bus holds a callback bound to this object, so it must be released before the object
// goes away, even if End never ran.
SkillTrigger_EndTriggerForAni::~SkillTrigger_EndTriggerForAni() { Unsubscribe(); }

void SkillTrigger_EndTriggerForAni::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    if (!caster) return;
    // Remembers whose bus was subscribed to, so that the release goes to the same one without
    // asking the sub-skill for its caster again.
    _listening = caster;
    FightBus<AnimationEvent::UseSkill>::Listen(
        caster->Notify(),
        Callback<const std::string&>::Bind<&SkillTrigger_EndTriggerForAni::OnAnimationEvent>(*this));
}

// Animation events with other names pass by; only an exact match ends the trigger.
void SkillTrigger_EndTriggerForAni::OnAnimationEvent(const std::string& name) {
    if (name == _animStr) End();
}

// May be called more than once: End and the destructor both use it, and after the first call the
// reference is empty. The callback is built from the same method and object as in Start, which is
// how the bus can find the entry. If the caster is gone, nothing is released.
void SkillTrigger_EndTriggerForAni::Unsubscribe() {
    if (CharacterBaseCtrl* caster = _listening.TryGet()) {
        FightBus<AnimationEvent::UseSkill>::Release(
            caster->Notify(),
            Callback<const std::string&>::Bind<&SkillTrigger_EndTriggerForAni::OnAnimationEvent>(*this));
    }
    _listening = nullptr;
}

void SkillTrigger_EndTriggerForAni::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    RemoveImmuneDeBuff(CasterOf(SubSkill()));
    if (_finish) {
        Finish(SubSkill(), false);
    } else {
        // Only takes the sub-skill off its caster's running list; its other triggers keep running,
        // unlike after a finish.
        FightBus<FightMsg::AdvanceSkillFinish>::Send(SubSkill().Notify());
    }
    Unsubscribe();
}

// --- EndTriggerForTime ---------------------------------------------------------------------

SkillTrigger_EndTriggerForTime::SkillTrigger_EndTriggerForTime(int index, SubSkillBase& subSkill,
                                                               ConditionPtr condition,
                                                               const cast::EndTriggerForTime& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _endTime(params.endTime),
      _finish(params.finish),
      _finishAni(params.finishAni) {}

void SkillTrigger_EndTriggerForTime::Start() { SkillTriggerBase::Start(); }

void SkillTrigger_EndTriggerForTime::Action() {
    // A negative time set by the configuration means no time limit. The countdown also stops below
    // zero, so this line keeps later calls from ending the trigger again. A time of zero ends on
    // the first call whose frame time is above zero.
    if (_endTime < 0.0f) return;
    _endTime -= engine::World::Current().Time().deltaTime;
    if (_endTime < 0.0f) End();
}

void SkillTrigger_EndTriggerForTime::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    // Done before the finish choice, so the immunity goes whether the sub-skill finishes or only
    // leaves the running list.
    RemoveImmuneDeBuff(caster);
    if (caster && !_finishAni.empty()) CrossFade(*caster, _finishAni);
    if (_finish) {
        Finish(SubSkill(), false);
    } else {
        FightBus<FightMsg::AdvanceSkillFinish>::Send(SubSkill().Notify());
    }
}

// --- ChangeBigger --------------------------------------------------------------------------

SkillTrigger_ChangeBigger::SkillTrigger_ChangeBigger(int index, SubSkillBase& subSkill,
                                                     ConditionPtr condition, const cast::ChangeBigger& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _changeTime(params.changeTime),
      _biggerScale(params.scale) {}

// Takes the caster's present scale and radius as the starting point, so a caster already enlarged
// grows further from there: radius 0.5 and scale 2 aim for 1.
void SkillTrigger_ChangeBigger::Start() {
    SkillTriggerBase::Start();
    _time = 0.0f;
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    if (!caster) return;
    _modelRadiusStart = caster->ppData->ModelRadius;
    _modelRadiusEnd = _modelRadiusStart * _biggerScale;
    _scaleStart = caster->SelfTrans().LocalScale();
    _scaleEnd = _scaleStart * _biggerScale;
}

void SkillTrigger_ChangeBigger::Action() {
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    const float dt = engine::World::Current().Time().deltaTime;
    // Tested before the step is added, so growth stops at the last frame that still fits the
    // change time, and no final jump to the end size is made.
    if (!caster || caster->HasDead || _time + dt > _changeTime) {
        End();
        return;
    }
    _time += dt;
    // The blend runs on the elapsed seconds, not on their share of the change time.
    const float t = std::min(_time, 1.0f);
    // With a scale of 2 and a change time of 3, the caster is at 1.5 times its size after 0.5 s,
    // reaches double after 1 s and holds it until the end.
    caster->SelfTrans().SetLocalScale(engine::Lerp(_scaleStart, _scaleEnd, t));
    // The radius follows the same blend as the visible size, so distance checks that read it grow
    // along with the body.
    caster->ppData->ModelRadius = engine::Lerp(_modelRadiusStart, _modelRadiusEnd, t);
}

}  // namespace game::SkillTrigger
