#pragma once
/// Attacks that the hero's hits fire on its behalf: the chain lightning of the lightning
/// passive and of the electric reaction, which the hero-skill button also casts.
namespace game::content {

struct SkillDef;

extern const SkillDef Skill_20000013;

}  // namespace game::content
