#include "content/skills/active_skills.h"

#include "content/passives/passives.h"
#include "content/skills/basic_attacks.h"
#include "content/skills/generic_monster_attacks.h"
#include "content/skills/hit_fired_attacks.h"
#include "content/skills/ring_weapon_shots.h"
#include "fight/skill/registry/parse_skill_txt.h"

namespace game::content {

const std::vector<const SkillDef*>& ActiveSkills() {
    static const std::vector<const SkillDef*> ordered = {
        &Skill_10000001,         &Skill_10000002,          &Skill_10000003,      &Skill_10000004,
        &Skill_20000013,         &Skill_20000015,          &Skill_20000019,      &Skill_20000030,
        &Skill_20000046,         &Skill_20000052,          &Skill_20000052_Fire, &Skill_20000052_Water,
        &Skill_20000052_Thunder, &Skill_20000052_Ice,      &Skill_20000066,      &Skill_20000081,
        &Skill_20000083,         &Skill_20000121,          &Skill_20000122,      &SkillConfig_ChongFeng,
        &SkillConfig_TiaoYue,    &SkillConfig_GuaiWuDanMu,
    };
    return ordered;
}

void RegisterActiveSkills() {
    for (const SkillDef* def : ActiveSkills()) RegisterSkill(*def);
}

void ConnectSkillContent() {
    SkillTrigger::ParseSkillTxt::Instance().SetContent(RegisterPassives, RegisterActiveSkills);
}

}  // namespace game::content
