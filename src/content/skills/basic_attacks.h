#pragma once
/// The hero's basic weapon attacks: a bouncing shield, a pulling burst, a flurry of stretching
/// fists and a ring of returning throws. A weapon names one as its active skill in the
/// equipment table, and the hero's AI throws it whenever its cool-down allows.
#include "content/skills/skill_def.h"

namespace game::content {

extern const SkillDef Skill_10000001;
extern const SkillDef Skill_10000002;
extern const SkillDef Skill_10000003;
extern const SkillDef Skill_10000004;

}  // namespace game::content
