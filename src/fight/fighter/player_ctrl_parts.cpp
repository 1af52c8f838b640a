// The fighter's runtime parts: the AI, movement and skill components, made and stepped by
// the fighter (the hero's stick and equipment are bound by their own files).

#include "fight/ai/ai_component.h"
#include "fight/ai/ai_component_player.h"
#include "fight/ai/ai_move_component.h"
#include "fight/ai/ai_skill_component.h"
#include "fight/fighter/move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/hero/equip_component.h"
#include "fight/skill/component/skill_component_normal.h"

namespace game {

void CharacterBaseCtrl::InitAI(const std::string& actions, const std::vector<std::string>& skills) {
    auto skillComponent = std::make_shared<AISkillComponent>();
    _skillComponent = skillComponent;
    skillComponent->Init(*this, skills);
    auto move = std::make_shared<AIMoveComponent>();
    _moveComponent = move;
    move->Init(*this);
    auto ai = std::make_shared<AIComponent_Player>();
    _aiComponent = ai;
    ai->Init(*this, actions);
}

void PlayerCtrl::InitPlayerAI() {
    if (_skillComponent) {
        _skillComponent->Clear();
        _skillComponent.reset();
    }
    auto skills = std::make_shared<SkillComponent_Normal>();
    _skillComponent = skills;
    std::vector<std::string> equipSkills;
    WponSkillDictionary slots;
    if (_wponComponent) {
        equipSkills = _wponComponent->EquipSkill();
        slots = _wponComponent->WponSkillDic;
    }
    skills->Init(*this, equipSkills);
    skills->InitWponSkill(*this, slots);
    auto ai = std::make_shared<AIComponent_Player>();
    _aiComponent = ai;
    ai->Init(*this, "");
}

void PlayerCtrl::RefreshTarget() {
    _target = SkillTools::GetSkillTarget_MinDis(*this, SkillTargetEnum::Enemy, true, 100.0f, false);
}

void PlayerCtrl::StepParts() {
    // Each step may kill or end this fighter's parts: hold them through the call.
    if (std::shared_ptr<AIComponent> ai = _aiComponent) ai->OnUpdate();
    if (std::shared_ptr<MoveComponent> move = _moveComponent) move->OnUpdate();
    if (std::shared_ptr<SkillComponentBase> skills = _skillComponent) skills->OnUpdate();
}

void PlayerCtrl::ClearAI() {
    if (_aiComponent) {
        _aiComponent->Clear();
        _aiComponent.reset();
    }
}

}  // namespace game
