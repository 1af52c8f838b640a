// The Swordman's attacks, in both editions.
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"

namespace game::content {

const SkillFamily& SwordmanAttacks() {
    static const SkillFamily defs = {};
    return defs;
}

}  // namespace game::content
