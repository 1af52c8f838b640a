// The hero's blade and projectile skills that passives grant.
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"

namespace game::content {

const SkillFamily& HeroBladeSkills() {
    static const SkillFamily defs = {};
    return defs;
}

}  // namespace game::content
