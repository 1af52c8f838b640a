#pragma once
/// Shared builders of configurations' casts.
#include "fight/skill/sub_skill.h"

namespace game {
class CharacterBaseCtrl;
class RuneSkillData;
}  // namespace game

namespace game::SkillTrigger {

namespace SkillConfigTools {

/// The standard one-sub-skill cast of a property passive, id `dt`'s id + "1", aimed with the
/// default target of `dt`'s side: the presentation's animation (only when named) at once, its
/// sound (only when named) and its `projectile` effect at `fxDelay`, then, once the effect
/// exists, an aim and a single hit with `dt`'s damage type, damage and on-hit buffs. Triggers
/// keep their fixed numbers 0 to 4, so a cast without animation or sound starts at 2. With the
/// usual presentation of a property passive it shows nothing and takes no health: its effect
/// is the passive's start buffs.
SubSkillQueue NormalPassiveProperty(const RuneSkillData& dt, CharacterBaseCtrl& ctrl);

}  // namespace SkillConfigTools

}  // namespace game::SkillTrigger
