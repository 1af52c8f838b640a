#pragma once
#include <string>

#include "fight/fighter/buff_base.h"
#include "fight/records/skill_effect.h"

namespace game {

class CharacterBaseCtrl;

/// The buff factory: the one place where an effect entry aimed at a fighter becomes a buff:
/// the fighter's immunities, the movement effects that replace each other, and the buff class
/// of each effect type.
///
/// The classes come from one table, `MakerTable` in `skill_helper.cpp`, from effect type to
/// maker. Each buff family adds its rows there when it is built; until then a type of a family
/// not built yet (shoves, sprints, heals, control) makes a
/// `BuffJustTimer`, as a type without a row of its own always does.
///
/// The fighters make their buffs through `FighterAssembly::MakeBuff`, whose slot the fight's
/// setup fills with `CreateBuff`.
class SkillHelper {
public:
    /// The initialised buff of `buffId` for `c`, or null when the entry is refused or makes
    /// no buff. It does not add the buff.
    static BuffPtr CreateBuff(CharacterBaseCtrl& c, const std::string& buffId, const SkillEffectPtr& info);
    /// A new, uninitialised buff of the class that `type` makes; null for a type that makes
    /// none (`WarlockShove`).
    static BuffPtr MakeBuff(SkillEffectType type);
};

}  // namespace game
