/*
 * Turns, walks, spins or hides the caster while a trigger of its sub-skill runs. Start applies a
 * state or works out a goal, Action carries a motion on frame by frame, and End takes back what
 * was put on the caster. The triggers act through the caster's flags, the sub-skill's effect
 * object and its bus, where SkillFinish reports that the work is over. The End methods here test
 * IsEnded first and call the base End before their own work, so an end that comes round again
 * meanwhile stops at that test.
 */
#include "fight/skill/triggers/body_motion_triggers.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/player_state.h"
#include "fight/model/model_entity.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/layer_manager.h"

namespace game::SkillTrigger {

namespace {

using engine::Vec3;

float FrameTime() { return engine::World::Current().Time().deltaTime; }
double GameTime() { return engine::World::Current().Time().time; }

CharacterBaseCtrl* LiveCaster(const SubSkillBase& subSkill) { return subSkill.Ctrl().Live(); }

void Finish(SubSkillBase& subSkill, bool byHit) {
    FightBus<FightMsg::SkillFinish>::Send(subSkill.Notify(), byHit);
}

// The spin-walk ends in the walk animation, blended over this share of the current state.
constexpr float kWalkCrossFade = 0.05f;
constexpr const char* kWalkState = "walk";

// A blade that meets a fighter slows to this for good.
constexpr float kSwordHitSpeed = 10.0f;
constexpr float kSwordSpeedDownTime = 0.07f;

// Shuts down the cast `mainSkillId` of the caster, when its skill has one running.
void ShutDownCast(const CharacterBaseCtrl& caster, const std::string& mainSkillId) {
    SkillComponentBase* skills = caster.SkillComponent();
    // A caster without a skill component, or without this skill, takes the same quiet way out as
    // one with nothing to stop.
    SkillEntityBase* entity = skills ? skills->GetSkillItemBySkillId(mainSkillId) : nullptr;
    if (!entity) return;
    // Held: the shut-down may end the sub-skills that own the main skill's last holder.
    const std::shared_ptr<SkillMain> main = entity->SkillMain();
    if (main) main->ShutDown();
}

}  // namespace

// --- AttackMoveHolding ---------------------------------------------------------------------

void SkillTrigger_AttackMoveHolding::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = LiveCaster(SubSkill());
    if (!caster) return;
    // Both flags are written even when the parameter is false, so a hold with isAttack false also
    // releases a flag that an earlier hold left set.
    caster->isAttack = _isAttack;
    caster->WaitForMove = _limit;
}

void SkillTrigger_AttackMoveHolding::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    if (!_autoFinish) return;
    // Clears the flags whoever set them last: a hold that ends late lets go of the caster's
    // next attack too.
    if (CharacterBaseCtrl* caster = LiveCaster(SubSkill())) {
        caster->isAttack = false;
        caster->WaitForMove = false;
    }
}

// --- RotateBody ----------------------------------------------------------------------------

void SkillTrigger_RotateBody::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = LiveCaster(SubSkill());
    // Without an aimed point _isRight keeps its default of -1, and the sweep still runs, to the
    // left.
    if (!caster || !SubSkill().SkillTarget()) return;
    // In the caster's own space the sign of x tells the side whatever way the caster faces.
    const Vec3 local = caster->SelfTrans().InverseTransformPoint(SubSkill().SkillTarget()->TargerPos);
    _isRight = local.x > 0.0f ? 1 : -1;
}

void SkillTrigger_RotateBody::Action() {
    const float dt = FrameTime();
    // Counted even when no caster is left, so the sweep still comes to its end. With 90 degrees at
    // 90 per second and frames of 0.25 s the count goes 22.5, 45, 67.5, 90; the fourth frame ends
    // it, and the caster has turned 67.5.
    _haveRotateValue += dt * _rotateSpeed;
    if (_angle <= _haveRotateValue) {
        End();
        return;
    }
    if (CharacterBaseCtrl* caster = LiveCaster(SubSkill())) {
        caster->SelfTrans().Rotate({0.0f, dt * static_cast<float>(_isRight) * _rotateSpeed, 0.0f});
    }
}

void SkillTrigger_RotateBody::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    Finish(SubSkill(), true);
}

// --- MoveAndRotate -------------------------------------------------------------------------

void SkillTrigger_MoveAndRotate::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = Caster();
    if (!caster) {
        End();
        return;
    }
    // With no target the goal is the spot where the caster already stands.
    movePos = SubSkill().SkillTarget() ? SubSkill().SkillTarget()->TargerPos : caster->SelfTrans().Position();
    const Vec3 from = caster->SelfTrans().Position();
    // Without a wall in reach the walk goes all the way, even beyond `maxDistance`.
    movePos = DashPoint(from, (movePos - from).Normalized(), maxDistance, movePos);
    // The spin adds to this stored copy and writes it back whole, so a turn made by anything else
    // between two frames is overwritten.
    lastEuler = caster->SelfTrans().EulerAngles();
    caster->LockRotateWhenMove = true;
    // When the walk is refused, End runs at once and takes back the rotation lock set just above.
    if (!WalkTo(movePos)) End();
}

void SkillTrigger_MoveAndRotate::Action() {
    CharacterBaseCtrl* caster = Caster();
    if (!caster || caster->HasDead) {
        End();
        return;
    }
    // 18 frames make a full turn; at 60 frames a second that is 1200 degrees a second.
    lastEuler.y += kSpinPerFrame;
    caster->SelfTrans().SetEulerAngles(lastEuler);
}

void SkillTrigger_MoveAndRotate::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    if (CharacterBaseCtrl* caster = Caster()) {
        if (engine::Animator* animator = caster->Animator()) animator->CrossFade(kWalkState, kWalkCrossFade);
        caster->LockRotateWhenMove = false;
        caster->buffManager().RemoveBuffByType(SkillEffectType::SpeedUp);
        caster->buffManager().RemoveBuffByType(SkillEffectType::ImmuneDeBuff);
        // Comes after the caster's own state is restored, because the shut-down may end this
        // trigger's sub-skill too.
        ShutDownCast(*caster, SubSkill().MainSkillId());
    }
    SendFinish(false);
}

// --- BigSwordRotation ----------------------------------------------------------------------

void SkillTrigger_BigSwordRotation::Start() {
    SkillTriggerBase::Start();
    _time = 0.0f;
}

void SkillTrigger_BigSwordRotation::Action() {
    const float dt = FrameTime();
    // The exact comparison works because _rotateTime is copied from the parameters and never
    // computed. With a limit of 1 s and frames of 0.25 s, the fourth frame is the last to turn the
    // sword.
    if (_rotateTime != -1.0f) {
        _time += dt;
        // The frame that runs out still places and turns the sword.
        if (_rotateTime <= _time) SkillTriggerBase::End();
    }
    CharacterBaseCtrl* caster = LiveCaster(SubSkill());
    engine::GameObject* fx = SubSkill().Fx();
    if (!caster || !fx) return;
    // The position is copied each frame, and the turn is added to the effect's own rotation, so
    // the caster's turning does not enter into the spin.
    fx->Transform().SetPosition(caster->SelfTrans().Position());
    fx->Transform().Rotate({0.0f, _rotateSpeed * dt, 0.0f});
}

void SkillTrigger_BigSwordRotation::ReceiveHit(engine::Collider& collider, Vec3 /*hitPoint*/,
                                               OnTriggerType /*kind*/) {
    if (_speedDownTime > 0.0f || GameTime() <= _nextHitTime) return;
    _target = engine::Ref<CharacterBaseCtrl>(collider.GameObject().GetComponent<CharacterBaseCtrl>());
    if (!_target) return;
    _speedDownTime = kSwordSpeedDownTime;
    _rotateSpeed = kSwordHitSpeed;
}

// --- DiveInOrOut ---------------------------------------------------------------------------

void SkillTrigger_DiveInOrOut::Start() {
    // Goes straight to the base Start, past that of SkillTrigger_ActiveSelf, since the lines below
    // do the showing and hiding in their own way.
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = LiveCaster(SubSkill());
    if (!caster) return;
    // Only a player has this body switch; other casters still change layer, state and hand.
    if (auto* player = dynamic_cast<PlayerCtrl*>(caster)) player->PlayerBodyActive(_active, !_active);
    caster->GameObject().SetLayer(_active ? LayerManager::LAYER_PLAYER_MONSTER
                                          : LayerManager::LAYER_ACTIVESKIN);
    caster->RPC_ChangeTargetState({{static_cast<int>(PlayerState::Drilling), _active ? 0 : 1}});
    if (ModelEntity* model = caster->modelEntity(); model && model->Hand) {
        model->Hand->GameObject().SetActive(_active);
    }
}

}  // namespace game::SkillTrigger
