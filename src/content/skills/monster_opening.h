#pragma once
/// The triggers that most monster attacks open with: the caster held while it attacks, the
/// cast sound after the record's effect delay, the cast animation and a turn to the target.
#include "fight/skill/cast_builder.h"

namespace game::content {

struct MonsterOpeningValues {
    /// Keep the caster from walking while it attacks; false lets it move (a charge runs).
    bool limitMove = true;
    /// Keep turning to the target while the sub-skill runs, not only once.
    bool aimUpdate = false;
};

/// Writes the caster's hold onto `sub` as number 1: held still (unless `limitMove` is false)
/// and marked attacking until the sub-skill ends. The next trigger written is number 2.
SubSkillBuilder& MonsterHold(SubSkillBuilder& sub, bool limitMove = true);

/// Writes the opening onto `sub`, numbered 1 to 4: the hold, the sound, the animation and the
/// turn to the target; the next trigger written is number 5.
SubSkillBuilder& MonsterOpening(SubSkillBuilder& sub, const RuneSkillData& data,
                                MonsterOpeningValues values = {});

}  // namespace game::content
