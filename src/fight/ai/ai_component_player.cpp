/*
 * Builds a fighter's entries from its id text and its automatic skills, and picks between two ways
 * of running them. With automatic skills on, each update tests the entries in list order and steps
 * those that hold, without making any of them current; otherwise the base class's one-entry
 * decision runs. Death or a pause stops both. Skills can be added or removed after set-up, so the
 * list may change between updates and even during one.
 */
#include "fight/ai/ai_component_player.h"

#include <algorithm>

#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

void AIComponent_Player::Init(CharacterBaseCtrl& ctrl, const std::string& actions) {
    _aiList.clear();
    _curAI = nullptr;
    _priority = 0;
    // Entries read the bound fighter while they are built, so this precedes both sources of
    // entries.
    BindCtrl(ctrl);
    if (!actions.empty()) InitAIData(ValueParseTool::ToInts(actions, '|'));
    AddSkillAI();
    // `InitAIData` sorted only the table entries; the skill entries were appended after that.
    Sort();
    ListenModeState();
}

bool AIComponent_Player::IsExcluded(const std::string& skillId) {
    return std::find(kExcludedSkillIds.begin(), kExcludedSkillIds.end(), skillId) != kExcludedSkillIds.end();
}

AIActionData AIComponent_Player::AutoSkillRow(const std::string& skillId) const {
    AIActionData row;
    row.Name = skillId;
    row.Priority = 100;
    row.Conditional1 = static_cast<int>(Condition::SkillCD);
    // The cool-down condition parses two elements, so the "|0" is required although its test
    // ignores the flag.
    row.Con1Param = skillId + "|0";
    if (_ctrl->isRobot) {
        // A wait of 0 holds from the first test, so a robot needs no enemy nearby and the
        // cool-down condition alone decides.
        row.Conditional2 = static_cast<int>(Condition::WaitMoment);
        row.Con2Param = "0";
    } else {
        row.Conditional2 = static_cast<int>(Condition::FoundEnemy);
        row.Con2Param = "50|1";
    }
    // Read by `ChooseAI` only, like the priority and the interrupt type; the every-entry loop
    // makes no draw.
    row.Probability = 80;
    row.ActionType = static_cast<int>(ActionType::UseSkillOnly);
    row.ActionParam1 = skillId;
    row.InterruptActionType = 0;
    return row;
}

void AIComponent_Player::AddSkillAI() {
    if (!_ctrl->ppData->AutoSkillAI) return;
    SkillComponentBase* skills = _ctrl->SkillComponent();
    if (!skills) return;
    const CharacterType kind = _ctrl->characterType;
    if (kind != CharacterType::Player && kind != CharacterType::Boss && kind != CharacterType::Call &&
        kind != CharacterType::Ghost && kind != CharacterType::DivisionBoss) {
        return;
    }
    // The count is taken first: skills added meanwhile wait for the next build.
    const auto active = skills->ActiveSkills();
    for (const auto& entity : active) {
        if (!entity) continue;
        const auto& data = entity->RuneskillData();
        if (data && data->IsAuto) {
            // An excluded automatic skill ends here: it gets no entry, and no button from the
            // branch below either.
            if (!IsExcluded(entity->SkillId())) AddSkill(*entity);
        } else if (_ctrl->IsHero()) {
            if (auto* buttons = PlayerButtonEventReg::instance()) buttons->AddMasterSkill(entity->SkillId());
        }
    }
}

void AIComponent_Player::AddSkill(const SkillEntityBase& entity) { AddSkill(entity.SkillId()); }

void AIComponent_Player::AddSkill(const std::string& skillId) {
    if (Contain(skillId)) return;
    auto entry = std::make_unique<AIBase>();
    entry->Init(*this, AutoSkillRow(skillId));
    _aiList.push_back(std::move(entry));
}

// Looks at entries of every action type, so a table entry with this skill as its first parameter
// also keeps `AddSkill` from adding one.
bool AIComponent_Player::Contain(const std::string& skillId) const {
    return std::any_of(_aiList.begin(), _aiList.end(),
                       [&](const auto& entry) { return entry->Data().ActionParam1 == skillId; });
}

void AIComponent_Player::RemoveSkillAI(const std::string& skillId) {
    const auto it = std::find_if(_aiList.begin(), _aiList.end(), [&](const auto& entry) {
        return entry->Data().ActionType == static_cast<int>(ActionType::UseSkillOnly) &&
               entry->Data().ActionParam1 == skillId;
    });
    if (it == _aiList.end()) return;
    // Erasing frees the entry, so the current pointer goes first. The priority goes with it, or
    // `ChooseAI` would keep skipping entries that do not outrank the removed one.
    if (_curAI == it->get()) {
        _curAI = nullptr;
        _priority = 0;
    }
    _aiList.erase(it);
}

void AIComponent_Player::OnUpdate() {
    const bool paused = _pause || !ModeIsRunning();
    if (_ctrl->HasDead || paused) {
        DropCurrent();
        return;
    }
    if (!_ctrl->ppData->AutoSkillAI) {
        DecisionStep();
        return;
    }
    // Entries added while stepping wait for the next frame.
    const size_t count = _aiList.size();
    // An index survives the list growing during `Action`, where an iterator could dangle, and the
    // second bound covers entries removed meanwhile.
    for (size_t i = 0; i < count && i < _aiList.size(); ++i) {
        AIBase& entry = *_aiList[i];
        if (entry.CheckCondition()) entry.Action();
    }
}

}  // namespace game
