// Shot, lob and channelled monster attacks.
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"

namespace game::content {

const SkillFamily& ShotAttacks() {
    static const SkillFamily defs = {};
    return defs;
}

}  // namespace game::content
