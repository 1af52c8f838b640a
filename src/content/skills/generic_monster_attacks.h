#pragma once
/// The generic attacks of ordinary monsters and bosses: charges, leaps with a burst of shots,
/// summon barrages, an expanding close strike, a scream that grows the caster, a self-haste
/// and a leap slam. Monsters get them through the skill lists of their table rows.
#include <optional>
#include <vector>

#include "content/skills/skill_def.h"

namespace game::content {

extern const SkillDef SkillConfig_ChongFeng;  // 20000001
extern const SkillDef Skill_20000030;
extern const SkillDef SkillConfig_TiaoYue;  // 20000002
extern const SkillDef Skill_20000081;
extern const SkillDef SkillConfig_GuaiWuDanMu;  // 20000003
extern const SkillDef Skill_20000019;
extern const SkillDef Skill_20000083;
extern const SkillDef Skill_20000015;
extern const SkillDef Skill_20000046;
extern const SkillDef Skill_20000121;
extern const SkillDef Skill_20000122;

/// The monsters that the monster `parentId` summons: its row's `Extend` split on '|', a blank
/// piece read as 0. None when the table has no such row.
std::optional<std::vector<int>> GetSummonParam(int parentId);

}  // namespace game::content
