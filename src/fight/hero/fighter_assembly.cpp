/*
 * Builds a fighter's runtime components and attaches them in a fixed order, skills before the AI
 * that comes last. InitAI also makes a movement component, while InitPlayerAI makes none and takes
 * its skills from the hero's equipment.
 */
#include "fight/hero/fighter_assembly.h"

#include <memory>

#include "fight/ai/ai_component_player.h"
#include "fight/ai/ai_move_component.h"
#include "fight/ai/ai_skill_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/skill/component/skill_component_normal.h"

namespace game {

void InitAI(CharacterBaseCtrl& c, const std::string& actions, const std::vector<std::string>& skills) {
    auto skillComponent = std::make_shared<AISkillComponent>();
    c.SetSkillComponent(skillComponent);
    skillComponent->Init(c, skills);
    auto move = std::make_shared<AIMoveComponent>();
    c.SetMoveComponent(move);
    move->Init(c);
    auto ai = std::make_shared<AIComponent_Player>();
    c.SetAIComponent(ai);
    ai->Init(c, actions);
}

void InitPlayerAI(PlayerCtrl& hero) {
    if (SkillComponentBase* old = hero.SkillComponent()) {
        // The old component is cleared while the hero still holds it; the raw pointer is not used
        // once the hero lets go.
        old->Clear();
        hero.SetSkillComponent(nullptr);
    }
    auto skills = std::make_shared<SkillComponent_Normal>();
    hero.SetSkillComponent(skills);
    std::vector<std::string> equipSkills;
    WponSkillDictionary slots;
    if (EquipComponent* equipment = hero.WponComponent()) {
        // Both lists are read at this moment, so the equipment must be filled beforehand. A hero
        // without equipment still gets a skill component, initialised with empty lists.
        equipSkills = equipment->EquipSkill();
        slots = equipment->WponSkillDic;
    }
    skills->Init(hero, equipSkills);
    skills->InitWponSkill(hero, slots);
    auto ai = std::make_shared<AIComponent_Player>();
    hero.SetAIComponent(ai);
    ai->Init(hero, "");
}

}  // namespace game
