// The fire beast's area slam, splash lob and fire charge, in both editions.
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"

namespace game::content {

const SkillFamily& FireChargeAttacks() {
    static const SkillFamily defs = {};
    return defs;
}

}  // namespace game::content
