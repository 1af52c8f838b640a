/*
 * Holds the steps that finish behaviours share: clean the sub-skill's bus, end its triggers, start
 * the follow-ups and give the effect back. The base finishes do only the closing steps and the
 * return of the effect. Kinds that start follow-ups at the effect do so before `RecycleGo`, while
 * its position can still be read.
 */
#include "fight/skill/finish/skill_perf_base.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/character_base_ctrl.h"

namespace game {

void SkillPerfBase::CloseSteps() {
    // Cleaned first, so that no listener on this bus reacts to the triggers ending.
    _subSkill->Notify().CleanUp();
    // A trigger's end may drop the last other owner of the sub-skill; walk a copy.
    const std::vector<TriggerPtr> triggers = _subSkill->Triggers();
    for (const TriggerPtr& trigger : triggers) {
        if (trigger && !trigger->IsEnded()) trigger->End();
    }
}

void SkillPerfBase::EndAllTriggers() {
    const std::vector<TriggerPtr> triggers = _subSkill->Triggers();
    for (const TriggerPtr& trigger : triggers) {
        if (trigger) trigger->End();
    }
}

const SubSkillQueue& SkillPerfBase::NextSkills() const {
    static const SubSkillQueue none;
    return _nextSubSkill ? *_nextSubSkill : none;
}

void SkillPerfBase::StartNext(SubSkillBase& next, SkillTargetPtr target) const {
    next.SetSkillTarget(std::move(target));
    // A caster that is gone gives an empty id; the follow-up is started all the same.
    next.StartLogic(_subSkill->Ctrl().IsNull() ? std::string() : _subSkill->Ctrl()->OwnerID());
}

SkillTargetPtr SkillPerfBase::NewTarget(engine::Vec3 euler, engine::Vec3 pos, std::string targetId,
                                        SkillTargetEnum side) {
    return std::make_shared<SkillTarget>(euler, pos, std::move(targetId), side, false);
}

engine::Vec3 SkillPerfBase::FxPosition(engine::Vec3 fallback) const {
    engine::GameObject* fx = _subSkill->Fx();
    return fx ? fx->Transform().Position() : fallback;
}

void SkillPerfBase::StartNextAtFx(bool keepEuler) const {
    const SkillTargetPtr& old = _subSkill->SkillTarget();
    const engine::Vec3 pos = FxPosition(old ? old->StartPos : engine::Vec3::Zero());
    const engine::Vec3 euler = old && keepEuler ? old->StartEuler : engine::Vec3::Zero();
    const SkillTargetEnum side = old ? old->TargetType : SkillTargetEnum::Enemy;
    // Walks a copy, so the loop does not depend on the member list staying unchanged while
    // follow-ups start.
    for (const SubSkillPtr& next : SubSkillQueue(NextSkills())) {
        if (next) StartNext(*next, NewTarget(euler, pos, "0", side));
    }
}

void SkillPerfBase::FastFinish() {
    CloseSteps();
    _subSkill->RecycleGo();
}

void SkillPerfBase::SkillFinish(bool /*FinishByHit*/) {
    CloseSteps();
    _subSkill->RecycleGo();
}

}  // namespace game
