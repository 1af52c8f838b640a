#pragma once
/// The shots that orbiting weapons fire by themselves: the knight's laser (with one edition per
/// element, which the element rings' knights fire) and the gun's blast. The hero never casts
/// them by choice; the orbit triggers send them.
namespace game::content {

struct SkillDef;

extern const SkillDef Skill_20000052;
extern const SkillDef Skill_20000052_Fire;
extern const SkillDef Skill_20000052_Ice;
extern const SkillDef Skill_20000052_Water;
extern const SkillDef Skill_20000052_Thunder;
extern const SkillDef Skill_20000066;

}  // namespace game::content
