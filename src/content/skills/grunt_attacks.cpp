// The GruntMan's, Bee's, Flower's and Spider's attacks.
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"

namespace game::content {

const SkillFamily& GruntAndCritterAttacks() {
    static const SkillFamily defs = {};
    return defs;
}

}  // namespace game::content
