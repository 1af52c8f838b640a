/*
 * Turns the chained description of a cast into sub-skills that hold their triggers and finish
 * behaviour. `Prepare` sets a sub-skill up, the builder collects triggers on the side, and `Done`
 * hands them over, at the latest when the builder is destroyed.
 */
#include "fight/skill/cast_builder.h"

#include "fight/fighter/character_base_ctrl.h"
#include "fight/skill/finish/next_skill_perfs.h"
#include "fight/skill/triggers/trigger_conditions.h"

namespace game {

ConditionPtr TimeCondition(float seconds) {
    return std::make_unique<SkillTrigger::SkillTriggerCondition_Time>(seconds);
}

ConditionPtr AnimationEventCondition(CharacterBaseCtrl& caster, const std::string& eventName) {
    return std::make_unique<SkillTrigger::SkillTriggerCondition_AnimaFinish>(caster, eventName);
}

ConditionPtr EffectReadyCondition(SubSkillBase& subSkill) {
    return std::make_unique<SkillTrigger::SkillTriggerCondition_Broadcast>(subSkill.Notify());
}

ConditionPtr KeyCondition(SubSkillBase& subSkill, const std::string& key) {
    return std::make_unique<SkillTrigger::SkillTriggerCondition_BroadCondition>(subSkill.Notify(), key);
}

ConditionPtr ChanceCondition(int probability) {
    return std::make_unique<SkillTrigger::SkillTriggerCondition_NoParam>(probability);
}

SubSkillBuilder& SubSkillBuilder::Opening() {
    // The queue shares the pointer, so triggers written after `Opening` still reach the queued
    // sub-skill. A second call would queue it twice.
    _cast->_firstStep.push_back(_subSkill);
    return *this;
}

SubSkillBuilder& SubSkillBuilder::Then(SubSkillQueue next) {
    // Follow-ups need a finish behaviour that starts them; the plain chain is the usual one.
    if (!_subSkill->SkillPerf()) _subSkill->SetSkillPerf(std::make_unique<SkillPerf_NextSkill>(*_subSkill));
    // The queue goes to the current finish behaviour; a `Finish` written afterwards replaces that
    // behaviour, so it belongs before `Then`.
    _subSkill->SkillPerf()->SetNextSkill(std::move(next));
    return *this;
}

SubSkillPtr SubSkillBuilder::Done() {
    // A moved-from builder holds no sub-skill, but its destructor still comes through here.
    if (!_subSkill) return nullptr;
    if (!_triggers.empty()) {
        // Triggers the sub-skill already has stay in front of the new ones.
        auto triggers = _subSkill->Triggers();
        triggers.insert(triggers.end(), _triggers.begin(), _triggers.end());
        _subSkill->SetTriggers(std::move(triggers));
        // Emptied so that the destructor's `Done` after an explicit one does not add the same
        // triggers again.
        _triggers.clear();
    }
    // Every sub-skill has a finish behaviour: a shut-down reaches it.
    if (!_subSkill->SkillPerf()) _subSkill->SetSkillPerf(std::make_unique<SkillPerfBase>(*_subSkill));
    return _subSkill;
}

SubSkillBuilder::~SubSkillBuilder() { Done(); }

CharacterBaseCtrl& SubSkillBuilder::Caster() const { return _cast->Caster(); }

CastContent* SubSkillBuilder::Content() const { return _cast->Content(); }

void CastBuilder::Prepare(SubSkillBase& subSkill, const std::string& suffix) {
    const std::string& id = _data->SkillId();
    subSkill.Init(*_caster, id, id + suffix);
    // Each sub-skill gets a target of its own, because targets are changed in place and a shared
    // one would carry one sub-skill's turn into another.
    subSkill.SetSkillTarget(
        std::make_shared<SkillTarget>(engine::Vec3{0.0f, 0.0f, 0.0f}, engine::Vec3{0.0f, 0.0f, 0.0f}, "0",
                                      static_cast<SkillTargetEnum>(_data->runeFxData().skillTarget), false));
}

}  // namespace game
