/*
 * Holds a fighter's skills and turns the four skill messages on its notifier into casts. Each
 * entity sits in the common list and also in either the active or the passive one, so code that
 * adds or removes a skill must change both. Active casts run through UseSkill, which starts the
 * skill's own and the public cool-down. Passive events run from CheckPassive through
 * SyncPassiveSkill to UsePassiveSkill, which finds the entity again by its id.
 */
#include "fight/ai/ai_skill_component.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "fight/ai/ai_component_player.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/triggers/trigger_condition.h"

namespace game {

namespace {

// The length of an id alone decides its kind: seven characters such as "1000123" make an active
// skill, six or fewer a passive one.
bool IsActiveId(const std::string& id) { return id.size() >= 7; }

template <class List, class T>
void Erase(List& list, const T* item) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == item; }),
               list.end());
}

}  // namespace

void AISkillComponent::Init(CharacterBaseCtrl& ctrl, const std::vector<std::string>& skillIds) {
    if (_isInit) return;
    _isInit = true;
    // Must be set before the loop below, because AddPassive gives up without a fighter.
    _ctrl = &ctrl;
    _skills.clear();
    _activeSkills.clear();
    _passiveSkills.clear();
    for (const std::string& id : skillIds) {
        if (IsActiveId(id)) {
            auto entity = std::make_shared<SkillEntity_AI>();
            entity->Init(ctrl, id);
            _activeSkills.push_back(entity);
            _skills.push_back(entity);
        } else if (!id.empty() && id != "0") {
            // Empty ids and "0" stand for no skill and are skipped; other short ids become
            // passives.
            AddPassive(id);
        }
    }
    Dic.clear();
    // The callbacks are kept as members because Clear has to release the same ones that are
    // registered here.
    _useListener =
        Callback<const std::string&, SkillTargetPtr, int>::Bind<&AISkillComponent::OnUseSkill>(*this);
    _usePassiveListener =
        Callback<const std::string&, SkillTargetPtr>::Bind<&AISkillComponent::OnUsePassiveSkill>(*this);
    _checkPassiveListener =
        Callback<ConditionType, const PassiveItemParam&>::Bind<&AISkillComponent::OnCheckPassive>(*this);
    _noConditionListener =
        Callback<const std::string&, SkillTargetPtr, int>::Bind<&AISkillComponent::OnUseSkillNoCondition>(
            *this);
    FightBus<FightMsg::UseSkill>::Listen(ctrl.Notify(), _useListener);
    FightBus<FightMsg::UsePassiveSkill>::Listen(ctrl.Notify(), _usePassiveListener);
    FightBus<FightMsg::CheckPassive>::Listen(ctrl.Notify(), _checkPassiveListener);
    FightBus<FightMsg::UseSkillNoCondition>::Listen(ctrl.Notify(), _noConditionListener);
}

// The init flag stays set, so a later Init does not fill the lists or listen again.
void AISkillComponent::Clear() {
    if (!_isInit || !_ctrl) return;
    FightBus<FightMsg::UseSkill>::Release(_ctrl->Notify(), _useListener);
    FightBus<FightMsg::UsePassiveSkill>::Release(_ctrl->Notify(), _usePassiveListener);
    FightBus<FightMsg::CheckPassive>::Release(_ctrl->Notify(), _checkPassiveListener);
    FightBus<FightMsg::UseSkillNoCondition>::Release(_ctrl->Notify(), _noConditionListener);
}

void AISkillComponent::ApplyStartBuffs(const SkillEntityBase& entity) {
    const auto& data = entity.RuneskillData();
    if (!data || data->StartBuffList().empty()) return;
    SkillEffectList entries;
    for (const SkillEffectPtr& entry : data->StartBuffList()) {
        if (!entry) continue;
        // The entries are shared through pointers, so this writes the caster's id into the skill
        // data's own entry rather than into a copy; it is therefore set anew before every check.
        entry->shoterID = _ctrl->OwnerID();
        entries.push_back(entry);
    }
    _ctrl->SkillEffectSelfCheck(entries);
}

// Refuses an unknown skill or one that is cooling down. Start buffs come first, and both
// cool-downs start before the entity casts, so a request for the same skill raised during the cast
// meets the cool-down check. Entities that are not SkillEntity_AI cast too, but without start
// buffs and without becoming the current skill.
void AISkillComponent::UseSkill(const std::string& skillId, SkillTargetPtr skillTarget, int /*skillStep*/) {
    SkillEntityBase* entity = GetSkillItemBySkillId(skillId);
    if (!entity || entity->IsInCD() || !_ctrl) return;
    const bool isAi = dynamic_cast<SkillEntity_AI*>(entity) != nullptr;
    if (isAi) ApplyStartBuffs(*entity);
    entity->GoToCD(false);
    GoToPublicCD();
    entity->UseSkill(_ctrl->OwnerID(), std::move(skillTarget));
    if (isAi) _curUseSkillId = skillId;
}

// The kind of entity found decides the rules. A passive one respects its cool-down and applies its
// start buffs, while a SkillEntity casts straight away with neither.
void AISkillComponent::UsePassiveSkill(const std::string& skillId, SkillTargetPtr skillTarget) {
    SkillEntityBase* entity = GetSkillItemBySkillId(skillId, true);
    if (!entity || !_ctrl) return;
    if (dynamic_cast<SkillEntity_Passive*>(entity)) {
        if (entity->IsInCD()) return;
        entity->GoToCD(false);
        ApplyStartBuffs(*entity);
        entity->UseSkill(_ctrl->OwnerID(), std::move(skillTarget));
    } else if (dynamic_cast<SkillEntity*>(entity)) {
        entity->UseSkill(_ctrl->OwnerID(), std::move(skillTarget));
    }
}

void AISkillComponent::UseSkillNoCondition(const std::string& skillId, SkillTargetPtr skillTarget,
                                           int /*skillStep*/) {
    CastOutsideLists(skillId, std::move(skillTarget));
}

// An event works both ways: a passive whose condition holds is cast, and one whose condition no
// longer holds has its running skill cancelled.
void AISkillComponent::CheckPassive(ConditionType type, const PassiveItemParam& param) {
    ForPassivesOf(type, param, [this, &param](SkillEntity_Passive& entity, bool holds) {
        if (holds) {
            SyncPassiveSkill(entity, param);
        } else {
            entity.CancelSkill(false);
        }
    });
}

// Turns the event's position and player id into the cast's target. The cast goes by skill id and
// not by the item itself, so the item must already be in the lists.
void AISkillComponent::SyncPassiveSkill(SkillEntity_Passive& item, const PassiveItemParam& param) {
    auto target = std::make_shared<SkillTarget>();
    target->StartPos = param.Pos;
    target->TargetId = param.PlayerId;
    UsePassiveSkill(item.SkillId(), target);
}

void AISkillComponent::AddPassive(const std::string& subPassiveId) {
    if (!_ctrl) return;
    auto entity = std::make_shared<SkillEntity_Passive>();
    entity->Init(*_ctrl, subPassiveId);
    _passiveSkills.push_back(entity);
    _skills.push_back(entity);
    // A Reborn passive does not wait for an event: it is cast once on being added, with its own
    // fighter as the target. This has to follow the two insertions above, as the cast looks the
    // entity up.
    if (entity->ConfigItem().Type == ConditionType::Reborn) {
        PassiveItemParam param;
        param.PlayerId = _ctrl->OwnerID();
        param.Pos = {0.0f, 0.0f, 0.0f};
        SyncPassiveSkill(*entity, param);
    }
}

void AISkillComponent::RemovePassive(const std::string& subPassiveId) {
    auto* passive = dynamic_cast<SkillEntity_Passive*>(GetSkillItemBySkillId(subPassiveId));
    if (!passive) return;
    // Holds a share of the entity, so that the raw pointer stays valid through Clear and both
    // erasures.
    std::shared_ptr<SkillEntity_Passive> keep;
    for (const auto& entity : _passiveSkills) {
        if (entity.get() == passive) keep = entity;
    }
    // Its joystick and reset listeners go with it.
    passive->Clear();
    Erase(_skills, static_cast<const SkillEntityBase*>(passive));
    Erase(_passiveSkills, passive);
}

void AISkillComponent::AddSkill(const std::string& skillId, bool needAI) {
    if (!IsActiveId(skillId)) {
        AddPassive(skillId);
        return;
    }
    if (!_ctrl) return;
    // Built as a SkillEntity, unlike the SkillEntity_AI that Init makes, so UseSkill treats it
    // differently.
    auto entity = std::make_shared<SkillEntity>();
    entity->Init(*_ctrl, skillId);
    _activeSkills.push_back(entity);
    _skills.push_back(entity);
    if (needAI) {
        // The AI gets the skill only if the fighter's AI component is an AIComponent_Player;
        // otherwise needAI has no effect.
        if (auto* ai = dynamic_cast<AIComponent_Player*>(_ctrl->AiComponent())) ai->AddSkill(*entity);
    }
}

}  // namespace game
