// The hero's ghost ally, beam and field skills that passives grant.
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"

namespace game::content {

const SkillFamily& HeroFieldSkills() {
    static const SkillFamily defs = {};
    return defs;
}

}  // namespace game::content
