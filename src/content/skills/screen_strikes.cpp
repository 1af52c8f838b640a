// Screen-wide strikes that only table data names.
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"

namespace game::content {

const SkillFamily& ScreenStrikes() {
    static const SkillFamily defs = {};
    return defs;
}

}  // namespace game::content
