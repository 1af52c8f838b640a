#pragma once
/// Attacks that the hero's hits fire on its behalf: the chain lightning of the lightning
/// passive and of the electric reaction (which the hero-skill button also casts), the crossed
/// light bars of the light passive, the ricochet and the split shot of the weapons' equipment
/// effects, and the chain flash that only table data names.
namespace game {
class CastBuilder;
class SubSkillBuilder;
}  // namespace game

namespace game::content {

struct SkillDef;

extern const SkillDef Skill_20000013;
extern const SkillDef Skill_20000014;
extern const SkillDef Skill_FlashAttack;
extern const SkillDef Skill_20000017;
extern const SkillDef Skill_20000018;

/// Writes `remainCount` links (at least one) of the ricochet behind `parentSkill`, each the
/// only follow-up of the one before; they share the parent's target object.
void NormalChain(CastBuilder& cast, SubSkillBuilder& parentSkill, int remainCount);

}  // namespace game::content
