// The fighter's runtime parts (AI, movement, skills, equipment, stick), which their own
// components implement.
#include "fight/ai/ai_component.h"
#include "fight/controls/move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/component/skill_component_base.h"

namespace game {

void PlayerCtrl::BindJoyStick() {}

void PlayerCtrl::InitEquipment() {}

void PlayerCtrl::RefreshTarget() {}

void PlayerCtrl::StepParts() {
    if (_aiComponent) _aiComponent->OnUpdate();
    if (_moveComponent) _moveComponent->OnUpdate();
    if (_skillComponent) _skillComponent->OnUpdate();
}

void PlayerCtrl::ClearAI() { _aiComponent.reset(); }

}  // namespace game
