// What the skill components ask of the hero's equipment, the fighter's model and the hero's
// auto-fight AI.
#include "fight/ai/ai_component_player.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/model/model_entity.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/entity/skill_entity.h"

namespace game {

bool SkillComponentBase::IsEquipSkill(const std::string& skillId) const {
    const EquipComponent* equipment = _ctrl ? _ctrl->WponComponent() : nullptr;
    return equipment && equipment->IsEquipSkill(skillId);
}

void SkillComponentBase::ResetModelSkillNum() {
    if (ModelEntity* model = _ctrl ? _ctrl->modelEntity() : nullptr) model->PlaySkill(0);
}

void SkillComponent_Normal::HandToAutoFight(const std::shared_ptr<SkillEntity>& entity) {
    if (auto* ai = dynamic_cast<AIComponent_Player*>(_ctrl ? _ctrl->AiComponent() : nullptr))
        ai->AddSkill(*entity);
}

}  // namespace game
