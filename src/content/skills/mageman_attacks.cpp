// The MageMan's attacks, in both editions.
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"

namespace game::content {

const SkillFamily& MageManAttacks() {
    static const SkillFamily defs = {};
    return defs;
}

}  // namespace game::content
