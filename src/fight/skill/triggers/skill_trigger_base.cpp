#include "fight/skill/triggers/skill_trigger_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/singleton.h"

namespace game::SkillTrigger {

namespace {

std::string CasterText(const SubSkillBase& subSkill) {
    const auto& caster = subSkill.Ctrl();
    return caster.IsNull() ? std::string("null") : caster->OwnerID();
}

}  // namespace

CharacterBaseCtrl* TargetFighter(const SubSkillBase& subSkill) {
    const SkillTargetPtr& target = subSkill.SkillTarget();
    const RoomDataManager* room = RoomDataManager::instance();
    if (!target || !room) return nullptr;
    return room->GetPlayerCtrl(target->TargetId);
}

SkillTriggerBase::SkillTriggerBase(int index, SubSkillBase& subSkill, ConditionPtr condition)
    : _subSkill(&subSkill),
      _condition(condition ? std::move(condition) : std::make_unique<SkillTriggerConditionBase>()),
      _triggerId(UUID::RandomID(CasterText(subSkill), subSkill.SubSkillId(), index)) {}

void SkillTriggerBase::Start() { _triggerState = TriggerState::Running; }

void SkillTriggerBase::End() { _triggerState = TriggerState::End; }

TriggerState SkillTriggerBase::OnUpdate() {
    if (_triggerState == TriggerState::Ready) {
        _condition->OnUpdate();
        if (_condition->CheckCondition()) Start();
    }
    if (_triggerState == TriggerState::Running) Action();
    return _triggerState;
}

SkillTriggerManager* SkillTriggerManager::Instance() { return ComponentInstance<SkillTriggerManager>::Get(); }

void SkillTriggerManager::Awake() { ComponentInstance<SkillTriggerManager>::RegisterFirst(*this); }

void SkillTriggerManager::AddTrigger(const TriggerPtr& trigger) {
    const bool live =
        std::any_of(_list.begin(), _list.end(), [&](const Live& l) { return l.trigger == trigger; });
    if (live) {
        engine::log::Error("已经存在的触发器, 施法者 = {},技能 = {}", CasterText(trigger->SubSkill()),
                           trigger->SubSkill().SubSkillId());
        return;
    }
    _list.push_back({trigger->SubSkill().shared_from_this(), trigger});
    trigger->OnUpdate();
}

SkillTriggerBase* SkillTriggerManager::GetTrigger(const std::string& triggerId) const {
    for (const auto& live : _list) {
        if (live.trigger->TriggerId() == triggerId) return live.trigger.get();
    }
    return nullptr;
}

void SkillTriggerManager::RemoveTrigger(const std::string& triggerId) {
    const auto entry = std::find_if(_list.begin(), _list.end(),
                                    [&](const Live& l) { return l.trigger->TriggerId() == triggerId; });
    if (entry != _list.end()) _list.erase(entry);
}

void SkillTriggerManager::RemoveAll() {
    // Ending a trigger may start sub-skills whose triggers join the list: end what was
    // live when the call began, then forget everything.
    const auto ending = _list;
    for (auto live = ending.rbegin(); live != ending.rend(); ++live) live->trigger->End();
    _list.clear();
    _removeList.clear();
}

void SkillTriggerManager::Update() {
    // Triggers added during the pass already had their first update inside AddTrigger.
    const size_t count = _list.size();
    for (size_t i = 0; i < count; ++i) {
        // The run may end inside the pass (`RemoveAll` empties the list): stop there.
        if (i >= _list.size()) break;
        // Hold the entry: its update may end its own sub-skill and everything that owned it.
        const Live live = _list[i];
        if (live.trigger->OnUpdate() == TriggerState::End) _removeList.push_back(live.trigger.get());
    }
    for (auto ended = _removeList.rbegin(); ended != _removeList.rend(); ++ended) {
        const auto entry = std::find_if(_list.begin(), _list.end(),
                                        [&](const Live& l) { return l.trigger.get() == *ended; });
        if (entry == _list.end()) continue;
        // The trigger goes first, while its sub-skill lives: its condition may still let go of
        // the sub-skill's bus. The erase's shifting assigns an entry's owner before its trigger.
        entry->trigger.reset();
        _list.erase(entry);
    }
    _removeList.clear();
}

void SkillTriggerManager::OnDestroy() { RemoveAll(); }

void SkillTriggerManager::SetTriggerData(const std::string& triggerId, std::any value) {
    triggerData[triggerId] = std::move(value);
}

}  // namespace game::SkillTrigger
