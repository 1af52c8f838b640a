#pragma once
/// The one place where an effect entry aimed at a fighter becomes a buff: the fighter's
/// immunities, the movement effects that replace each other, and the buff class of each
/// effect type.
///
/// The classes come from one table, `MakerTable` in `skill_helper.cpp`, from effect type to
/// maker. Each buff family adds its rows there when it is built; until then a type of a family
/// not built yet (shoves, sprints, heals, control, damage over time, granting) makes a
/// `BuffJustTimer`, as a type without a row of its own always does.
#include <string>

#include "fight/buff/buff_base.h"

namespace game {

class CharacterBaseCtrl;

class SkillHelper {
public:
    /// The initialised buff that `c` would own under `buffId`, or null when `c`'s immunities
    /// or the replacement rules refuse the entry or its type makes no buff. Does not add it.
    static BuffPtr CreateBuff(CharacterBaseCtrl& c, const std::string& buffId, const SkillEffectPtr& info);

    /// A new, uninitialised buff of the class that `type` makes; null for a type that makes
    /// none (`WarlockShove`).
    static BuffPtr MakeBuff(SkillEffectType type);
};

}  // namespace game
