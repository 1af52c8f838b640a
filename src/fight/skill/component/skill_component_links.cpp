// What the skill components ask of the hero's equipment, model and auto-fight AI. Those
// components are not part of the fight yet: until they are, the hero has no equipment
// skills to keep, its model has no skill counter to reset and no auto-fight AI takes
// granted skills.
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/component/skill_component_normal.h"

namespace game {

bool SkillComponentBase::IsEquipSkill(const std::string& /*skillId*/) const { return false; }

void SkillComponentBase::ResetModelSkillNum() {}

void SkillComponent_Normal::HandToAutoFight(const std::shared_ptr<SkillEntity>& /*entity*/) {}

}  // namespace game
