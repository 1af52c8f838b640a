/*
 * Gives an effect type as its decimal number in text.
 */
#include "fight/skill/skill_effect.h"

#include <fmt/format.h>

namespace game {

std::string TypeNumber(SkillEffectType type) { return fmt::format("{}", static_cast<int32_t>(type)); }

}  // namespace game
