#include "content/skills/active_skills.h"

#include "content/skills/generic_monster_attacks.h"
#include "fight/skill/registry/parse_skill_txt.h"

namespace game::content {

void RegisterActiveSkills() {
    const SkillDef* const ordered[] = {
        &Skill_20000015,        &Skill_20000019,      &Skill_20000030,          &Skill_20000046,
        &Skill_20000081,        &Skill_20000083,      &Skill_20000121,          &Skill_20000122,
        &SkillConfig_ChongFeng, &SkillConfig_TiaoYue, &SkillConfig_GuaiWuDanMu,
    };
    for (const SkillDef* def : ordered) RegisterSkill(*def);
}

void ConnectSkillContent() { SkillTrigger::ParseSkillTxt::Instance().SetContent({}, RegisterActiveSkills); }

}  // namespace game::content
