// The fighter's runtime parts: made through the fighter's assembly, stepped and cleared here.

#include "fight/fighter/fighter_assembly.h"
#include "fight/fighter/move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"

namespace game {

void CharacterBaseCtrl::InitAI(const std::string& actions, const std::vector<std::string>& skills) {
    FighterAssembly::InitAI(*this, actions, skills);
}

void PlayerCtrl::InitPlayerAI() { FighterAssembly::InitPlayerAI(*this); }

void PlayerCtrl::BindJoyStick() { FighterAssembly::BindJoyStick(*this); }

void PlayerCtrl::RefreshTarget() {
    _target = SkillTools::GetSkillTarget_MinDis(*this, SkillTargetEnum::Enemy, true, 100.0f, false);
}

void PlayerCtrl::StepParts() {
    // Each step may kill or end this fighter's parts: hold them through the call.
    if (std::shared_ptr<FighterAI> ai = _aiComponent.SharedInterface()) ai->OnUpdate();
    if (std::shared_ptr<MoveComponent> move = _moveComponent) move->OnUpdate();
    if (std::shared_ptr<FighterSkills> skills = _skillComponent.SharedInterface()) skills->OnUpdate();
}

void PlayerCtrl::ClearAI() {
    if (FighterAI* ai = Ai()) {
        ai->Clear();
        _aiComponent.reset();
    }
}

}  // namespace game
