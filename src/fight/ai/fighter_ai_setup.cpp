// The runtime parts that a fighter's AI set-up gives it: monsters, ghosts and summons get an
// AI skill component, an AI movement component and an AI component; the hero gets its own
// skill component and an AI component without table entries.
#include "fight/ai/ai_component_player.h"
#include "fight/ai/ai_move_component.h"
#include "fight/ai/ai_skill_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/skill/component/skill_component_normal.h"

namespace game {

void CharacterBaseCtrl::InitAI(const std::string& actions, const std::vector<std::string>& skills) {
    auto skill = std::make_shared<AISkillComponent>();
    _skillComponent = skill;
    skill->Init(*this, skills);
    auto move = std::make_shared<AIMoveComponent>();
    _moveComponent = move;
    move->Init(*this);
    auto ai = std::make_shared<AIComponent_Player>();
    _aiComponent = ai;
    // A parameter text that does not parse throws from here, and the spawn fails.
    ai->Init(*this, actions);
}

void PlayerCtrl::InitPlayerAI() {
    if (_skillComponent) _skillComponent->Clear();
    auto skill = std::make_shared<SkillComponent_Normal>();
    _skillComponent = skill;
    std::vector<std::string> equipSkills;
    if (EquipComponent* equip = WponComponent()) equipSkills = equip->EquipSkill();
    skill->Init(*this, equipSkills);
    auto ai = std::make_shared<AIComponent_Player>();
    _aiComponent = ai;
    ai->Init(*this, "");
}

}  // namespace game
