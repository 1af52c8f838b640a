// The KingMan's attacks and the raise-dead summons, in both editions.
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"

namespace game::content {

const SkillFamily& KingManAttacks() {
    static const SkillFamily defs = {};
    return defs;
}

}  // namespace game::content
