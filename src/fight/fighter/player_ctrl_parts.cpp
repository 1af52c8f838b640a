// The fighter's runtime parts (AI, movement, skills, equipment, stick), which their own
// components implement.
#include "fight/controls/move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"

namespace game {

void CharacterBaseCtrl::InitAI(const std::string& /*actions*/, const std::vector<std::string>& /*skills*/) {}

void PlayerCtrl::InitPlayerAI() {}

void PlayerCtrl::RefreshTarget() {}

void PlayerCtrl::StepParts() {
    if (_moveComponent) _moveComponent->OnUpdate();
    if (_skillComponent) _skillComponent->OnUpdate();
}

void PlayerCtrl::ClearAI() { _aiComponent.reset(); }

}  // namespace game
