// Teleport, alternating volley and run-around attacks, in both editions.
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"

namespace game::content {

const SkillFamily& TeleportAttacks() {
    static const SkillFamily defs = {};
    return defs;
}

}  // namespace game::content
