#pragma once
/// The triggers that most monster attacks open with: the cast sound after the record's effect
/// delay, the cast animation and a turn to the target.
#include "fight/skill/cast_builder.h"

namespace game::content {

struct MonsterOpeningValues {
    /// Keep turning to the target while the sub-skill runs, not only once.
    bool aimUpdate = false;
};

/// Writes the opening onto `sub`, numbered 2 to 4; the next trigger written is number 5.
/// Number 1 belongs to the caster's hold, which is not written yet.
SubSkillBuilder& MonsterOpening(SubSkillBuilder& sub, const RuneSkillData& data,
                                MonsterOpeningValues values = {});

}  // namespace game::content
