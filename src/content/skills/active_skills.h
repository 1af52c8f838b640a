#pragma once
/// Every active skill of the game, registered in the order that the registry fills: the basic
/// attacks, then 20000013 upward, the knight laser and its editions, the rest by id, and last
/// the flash chain, the charge, the leap and the summon barrage.
#include <string>
#include <vector>

namespace game::content {

struct SkillDef;

/// The definitions of every active skill, in the registry's order.
const std::vector<const SkillDef*>& ActiveSkills();

/// The definition of the active skill `id`; null when none has it.
const SkillDef* FindSkillDef(const std::string& id);

/// Makes and registers the active skill configurations; the registry runs it once.
void RegisterActiveSkills();

/// Hands the skill content to the running world's registry, before its first fight starts.
void ConnectSkillContent();

}  // namespace game::content
