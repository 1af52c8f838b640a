/*
 * Builds two small things that buffs rest on: the number text in their ids and the entry a fighter
 * applies to itself.
 */
#include "fight/records/skill_effect.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

namespace game {

// The enum is cast to its number first, so `Shield` gives "34".
std::string TypeNumber(SkillEffectType type) { return fmt::format("{}", static_cast<int32_t>(type)); }

// `effectValue` stays 0 and `FxName` empty; a caller that needs a strength or an effect sets them
// on the returned entry.
SkillEffectPtr SelfEffect(SkillEffectType type, float seconds, std::string skillId) {
    auto effect = std::make_shared<SkillEffect>();
    effect->effectType = type;
    effect->buffTarget = SkillEffect::BuffTargetType::Atker;
    effect->effectInterval = -1.0f;
    effect->effectTime = seconds;
    effect->skillId = std::move(skillId);
    effect->buffProbability = 100.0f;
    effect->SuperpositionMax = 1;
    return effect;
}

}  // namespace game
