/*
 * Moves the caster for a sub-skill by a walk, a jump tween or a direct change of position, and
 * reports when that is over. Start works out the goal and sets the move going. Walks and leaps
 * reach End through a completion callback wrapped in Guarded, blinks call it straight from Start,
 * and the glide counts its time in Action. End closes the trigger, strips the buffs that belong to
 * the move where there are some, and sends the finish message on the sub-skill's bus, which the
 * animated leap delays by a timer.
 */
#include "fight/skill/triggers/dash_triggers.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/move_component.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/model/model_entity.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/layer_manager.h"
#include "foundation/timers/timer_system.h"

namespace game::SkillTrigger {

namespace {

using engine::Vec3;

// The fighter the sub-skill is aimed at, while it is registered and alive.
CharacterBaseCtrl* LivingTarget(const SubSkillBase& subSkill) {
    CharacterBaseCtrl* target = TargetFighter(subSkill);
    return target && target->IsAlive() ? target : nullptr;
}

// Falls back to the world origin when the sub-skill has no target record, so callers always get a
// point.
Vec3 AimedPoint(const SubSkillBase& subSkill) {
    return subSkill.SkillTarget() ? subSkill.SkillTarget()->TargerPos : Vec3{0.0f, 0.0f, 0.0f};
}

// Accepts a null caster, so an End method can pass Caster() on unchecked even when the fighter has
// gone.
void RemoveBuffs(CharacterBaseCtrl* caster, std::initializer_list<SkillEffectType> types) {
    if (!caster) return;
    for (SkillEffectType type : types) caster->buffManager().RemoveBuffByType(type);
}

}  // namespace

Vec3 DashPoint(Vec3 from, Vec3 dir, float maxDistance, Vec3 fallback) {
    // The nearest wall wins over the fallback, but only within maxDistance. A zero direction, as
    // when the aimed point is the caster's own position, casts no ray and gives the fallback.
    engine::RaycastHit hit;
    if (dir.SqrMagnitude() > 0.0f && engine::PhysicsWorld::Of(engine::World::Current())
                                         .Raycast(from, dir, hit, maxDistance, DashWallMask())) {
        return hit.point;
    }
    return fallback;
}

uint32_t DashWallMask() {
    // One bit per layer, joined with OR, so the ray stops at any of the three kinds of wall and
    // passes through everything else, fighters included.
    return (1u << LayerManager::LAYER_AIRWALL) | (1u << LayerManager::LAYER_CAMWALL) |
           (1u << LayerManager::LAYER_WALL);
}

CharacterBaseCtrl* MoveTriggerBase::Caster() const { return SubSkill().Ctrl().Live(); }

void MoveTriggerBase::SendFinish(bool byHit) {
    FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), byHit);
}

bool MoveTriggerBase::WalkTo(Vec3 point) {
    // Returns false without moving when there is no caster or no movement component; no callback
    // will then come, so the calling trigger has to end by itself. End is virtual, so arrival runs
    // the End of the derived trigger.
    CharacterBaseCtrl* caster = Caster();
    MoveComponent* move = caster ? caster->moveComponent() : nullptr;
    if (!move) return false;
    // An earlier walk is stopped first, so that the new one starts from a clean state.
    move->Stop();
    move->Move(point, caster->ppData->ModelRadius,
               Callback<>::From(Guarded([](MoveTriggerBase& t) { t.End(); })));
    return true;
}

// --- Charge --------------------------------------------------------------------------------

SkillTrigger_Charge::SkillTrigger_Charge(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                         float distance, bool aimTargetPos)
    : MoveTriggerBase(index, subSkill, std::move(condition)),
      maxDistance(distance),
      _aimTargetPos(aimTargetPos) {}

void SkillTrigger_Charge::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = Caster();
    // Returns without ending; the next Action finds no caster and calls End.
    if (!caster) return;
    const Vec3 from = caster->SelfTrans().Position();
    const Vec3 goal = AimedPoint(SubSkill());
    const Vec3 dir = (goal - from).Normalized();
    // With _aimTargetPos the goal is the aimed point itself, whatever its distance; otherwise it
    // is maxDistance along the line to it. For a maxDistance of 8 and a point 12 units away with
    // no wall in reach, that gives 12 or 8 units; for a point 3 units away, 3 or 8.
    movePos = DashPoint(from, dir, maxDistance, _aimTargetPos ? goal : from + dir * maxDistance);
    MoveToDashPoint();
}

void SkillTrigger_Charge::MoveToDashPoint() {
    // Only a fighter with a movement component can dash; anything else arrives at once.
    if (!WalkTo(movePos)) End();
}

void SkillTrigger_Charge::Action() {
    // Watches only for the loss or death of the caster; arrival is reported by the walk's
    // callback. The null test must come first, as the second half goes through the fighter.
    if (!Caster() || SubSkill().Ctrl()->HasDead) End();
}

void SkillTrigger_Charge::End() {
    SkillTriggerBase::End();
    RemoveBuffs(Caster(), {SkillEffectType::SpeedUp, SkillEffectType::ImmuneDeBuff});
    SendFinish(false);
}

SkillTrigger_Charge_Fire::SkillTrigger_Charge_Fire(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                   const cast::Charge_Fire& params)
    : SkillTrigger_Charge(index, subSkill, std::move(condition), params.distance, params.aimTargetPos),
      _autoFinish(params.autoFinish) {}

void SkillTrigger_Charge_Fire::Action() {
    // The base Action may call End, which dispatches to this class. The IsEnded test after it also
    // ensures that Caster() below is not null.
    SkillTrigger_Charge::Action();
    if (IsEnded()) return;
    engine::GameObject* fx = SubSkill().Fx();
    engine::Transform* stay = Caster()->TranSurroundFxStay();
    // The effect is put on the anchor again in each Action, so it travels with the dash.
    if (fx && stay) fx->Transform().SetPosition(stay->Position());
}

void SkillTrigger_Charge_Fire::End() {
    // Goes past SkillTrigger_Charge::End, which would send SkillFinish in every case. Here
    // _autoFinish chooses between that message and AdvanceSkillFinish, and only SpeedUp is taken
    // off.
    SkillTriggerBase::End();
    RemoveBuffs(Caster(), {SkillEffectType::SpeedUp});
    if (_autoFinish) {
        SendFinish(false);
    } else {
        FightBus<FightMsg::AdvanceSkillFinish>::Send(SubSkill().Notify());
    }
}

SkillTrigger_ChargeToPlayer::SkillTrigger_ChargeToPlayer(int index, SubSkillBase& subSkill,
                                                         ConditionPtr condition,
                                                         const cast::ChargeToPlayer& params)
    : MoveTriggerBase(index, subSkill, std::move(condition)),
      maxDistance(params.distance),
      interruptTime(params.interrupt),
      stopWhenHitPlayer(params.hitplayerstop),
      stopAniName(params._stopAniName) {}

void SkillTrigger_ChargeToPlayer::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = Caster();
    if (!caster || !caster->moveComponent()) {
        End();
        return;
    }
    const Vec3 from = caster->SelfTrans().Position();
    const Vec3 forward = caster->SelfTrans().Forward();
    // Dashes along the caster's facing, not towards the aimed point. maxDistance limits the search
    // for a wall, not the dash: with no wall in that reach, the walk is aimed 100 units ahead.
    movePos = DashPoint(from, forward, maxDistance, from + forward * 100.0f);
    // The result can be ignored, because the movement component was checked above.
    WalkTo(movePos);
    engine::log::Debug(
        "_subSkill.Ctrl.ppData.ModelRadius;......................................................{}",
        caster->ppData->ModelRadius);
}

void SkillTrigger_ChargeToPlayer::Action() {
    if (!Caster() || SubSkill().Ctrl()->HasDead) End();
}

void SkillTrigger_ChargeToPlayer::End() {
    SkillTriggerBase::End();
    RemoveBuffs(Caster(), {SkillEffectType::ImmuneDeBuff, SkillEffectType::SpeedUp});
    SendFinish(false);
}

// --- Jumps ---------------------------------------------------------------------------------

SkillTrigger_Jump::SkillTrigger_Jump(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                     const cast::Jump& params)
    : MoveTriggerBase(index, subSkill, std::move(condition)),
      _jumpTotalTime(params.jumpTime),
      _dis(params.dis),
      _height(params.height) {}

Vec3 SkillTrigger_Jump::GetFlashPoint() const {
    CharacterBaseCtrl* caster = Caster();
    CharacterBaseCtrl* target = LivingTarget(SubSkill());
    if (!caster) return {0.0f, 0.0f, 0.0f};
    const Vec3 from = caster->SelfTrans().Position();
    if (!target) return from;
    const Vec3 to = target->SelfTrans().Position();
    // The leap is capped at _dis and never passes the target. From (0, 0, 0) to a target at (6, 0,
    // 8) with _dis 5, the distance is 10, s is 5 and d is (0.6, 0, 0.8), so the landing point is
    // (3, 0, 4). The y part is dropped to keep the caster's height.
    const Vec3 d = (to - from).Normalized();
    const float s = std::min(_dis, engine::Distance(from, to));
    return from + Vec3{d.x * s, 0.0f, d.z * s};
}

void SkillTrigger_Jump::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = Caster();
    // With no fighter to leap at there is no landing point: the leap ends where it stands.
    if (!caster || !LivingTarget(SubSkill())) {
        End();
        return;
    }
    // The landing point is worked out once, here, so a target that moves during the leap is not
    // followed.
    engine::tween::Jump(caster->SelfTrans(), GetFlashPoint(), _height, 1, _jumpTotalTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete(Guarded([](MoveTriggerBase& t) { t.End(); }));
}

void SkillTrigger_Jump::End() {
    SkillTriggerBase::End();
    RemoveBuffs(Caster(), {SkillEffectType::Invincible, SkillEffectType::IgnoreCheckDis});
    // Unlike the other moves here, a leap at a fighter sends true with its finish, also when it
    // ended early for want of a target.
    SendFinish(true);
}

SkillTrigger_JumpIgnoreTerrain::SkillTrigger_JumpIgnoreTerrain(int index, SubSkillBase& subSkill,
                                                               ConditionPtr condition, float delay,
                                                               float duration, float jumpHeight,
                                                               bool animated)
    : MoveTriggerBase(index, subSkill, std::move(condition)),
      _delay(delay),
      _height(jumpHeight),
      _jumpDuration(duration),
      _animated(animated) {}

void SkillTrigger_JumpIgnoreTerrain::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = Caster();
    if (!caster) {
        End();
        return;
    }
    // A walk still in progress would compete with the tween for the caster's position.
    if (MoveComponent* move = caster->moveComponent()) move->Stop();
    if (_animated) {
        if (ModelEntity* model = caster->modelEntity()) model->PlaySkill(1);
    }
    // The aimed point is used as it is, with no wall ray and no GetFlashPoint, which is what lets
    // this leap cross terrain.
    _endPoint = AimedPoint(SubSkill());
    caster->SelfTrans().LookAt(_endPoint);
    // The protections are added from the tween's start callback rather than here. The cast in that
    // callback holds because the guard is made by an object of this very class.
    engine::tween::Jump(caster->SelfTrans(), _endPoint, _height, 1, _jumpDuration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(_delay)
        .OnStart(
            Guarded([](MoveTriggerBase& t) { static_cast<SkillTrigger_JumpIgnoreTerrain&>(t).OnTakeOff(); }))
        .OnComplete(Guarded([](MoveTriggerBase& t) { t.End(); }));
}

void SkillTrigger_JumpIgnoreTerrain::OnTakeOff() {
    CharacterBaseCtrl* caster = Caster();
    if (!caster) return;
    for (SkillEffectType type : {SkillEffectType::Invincible, SkillEffectType::IgnoreCheckDis}) {
        // The id joins the owner and the type number, so the two effects of one fighter get
        // different ids, and a later leap by the same fighter uses the same ids again.
        const SkillEffectPtr effect = SelfEffect(type, -1.0f, caster->OwnerID() + "_" + TypeNumber(type));
        caster->RPC_BuffAdd(effect->skillId, effect);
    }
}

void SkillTrigger_JumpIgnoreTerrain::RemoveProtections() {
    RemoveBuffs(Caster(), {SkillEffectType::Invincible, SkillEffectType::IgnoreCheckDis});
}

void SkillTrigger_JumpIgnoreTerrain::End() {
    SkillTriggerBase::End();
    // The plain form finishes its sub-skill at once. The animated one resets the model and drops
    // the protections now, but holds the finish back for interruptTime seconds, so the caster is
    // already vulnerable during that wait.
    if (!_animated) {
        RemoveProtections();
        SendFinish(false);
        return;
    }
    if (CharacterBaseCtrl* caster = Caster()) {
        if (ModelEntity* model = caster->modelEntity()) model->PlaySkill(0);
    }
    RemoveProtections();
    // The sub-skill is held for the timer: its bus must outlive the wait.
    TimerSystem::Inst().AddModeTimer(static_cast<int>(interruptTime * 1000.0f),
                                     Callback<>::From([subSkill = SubSkill().shared_from_this()] {
                                         FightBus<FightMsg::SkillFinish>::Send(subSkill->Notify(), false);
                                     }),
                                     true);
}

// --- Blinks --------------------------------------------------------------------------------

void SkillTrigger_FlashToPosition::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = Caster();
    if (!caster) {
        End();
        return;
    }
    // Two sources for the goal: the target's position at this moment plus _offset, which is added
    // in world axes and does not turn with the target, or the point stored with the sub-skill.
    // Without a living target the first form ends with no move.
    if (_rightNowPos) {
        CharacterBaseCtrl* target = LivingTarget(SubSkill());
        if (!target) {
            End();
            return;
        }
        _endPoint = target->SelfTrans().Position() + _offset;
    } else {
        _endPoint = AimedPoint(SubSkill());
    }
    const Vec3 from = caster->SelfTrans().Position();
    // Levelled to the caster's height before GetFlashPoint settles the final spot, so a goal above
    // or below doesn't lift or sink the caster.
    _endPoint.y = from.y;
    caster->SelfTrans().SetPosition(SkillTools::GetFlashPoint(from, _endPoint));
    End();
}

void SkillTrigger_FlashToPosition::End() {
    SkillTriggerBase::End();
    // The message is optional, so without _sendEndMsg something else has to finish the sub-skill.
    if (_sendEndMsg) SendFinish(false);
}

void SkillTrigger_Flash::Start() {
    SkillTriggerBase::Start();
    if (CharacterBaseCtrl* caster = Caster()) {
        const Vec3 from = caster->SelfTrans().Position();
        Vec3 to = from + caster->SelfTrans().Forward() * _flashDis;
        to.y = from.y;
        caster->SelfTrans().SetPosition(SkillTools::GetFlashPoint(from, to));
    }
    // Reached with or without a caster, so the trigger is over within Start in either case.
    End();
}

Vec3 SkillTrigger_JumpToBegin::GlideEnd(CharacterBaseCtrl& caster) const {
    // Takes x and z from the sub-skill's InitPos but the height from the caster, which keeps the
    // glide level.
    return {SubSkill().InitPos.x, caster.SelfTrans().Position().y, SubSkill().InitPos.z};
}

Vec3 SkillTrigger_JumpToPosition::GlideEnd(CharacterBaseCtrl& caster) const {
    // The goal is the StartPos of the target record, or the world origin without one, and it
    // passes through GetFlashPoint as a blink's does.
    const Vec3 start = SubSkill().SkillTarget() ? SubSkill().SkillTarget()->StartPos : Vec3{0.0f, 0.0f, 0.0f};
    return SkillTools::GetFlashPoint(caster.SelfTrans().Position(), start);
}

void SkillTrigger_JumpToBegin::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = Caster();
    if (!caster) return;
    // The sprint buffs go before the glide starts, so they don't last into the move back.
    RemoveBuffs(caster, {SkillEffectType::Sprint, SkillEffectType::SprintAndAddSpeedArea});
    if (ModelEntity* model = caster->modelEntity()) {
        model->PlayAttack();
        model->PlaySkill(7);
    }
    // A height of 0 makes the jump a flat slide. It has no completion callback: Action ends the
    // trigger by its own clock, using the same _glideTime.
    engine::tween::Jump(caster->SelfTrans(), GlideEnd(*caster), 0.0f, 1, _glideTime)
        .SetEase(engine::Ease::Linear);
}

void SkillTrigger_JumpToBegin::Action() {
    // Counts even when Start found no caster, so the sub-skill still gets its finish. With a
    // _glideTime of 0.25 and frames of 0.1 s, the third frame ends it.
    _time += engine::World::Current().Time().deltaTime;
    if (_time >= _glideTime) End();
}

void SkillTrigger_JumpToBegin::End() {
    SkillTriggerBase::End();
    SendFinish(false);
}

}  // namespace game::SkillTrigger
