#pragma once
/// The triggers that most monster attacks open with: the caster held while it attacks, the
/// cast sound after the record's effect delay, the cast animation and a turn to the target.
#include <string>

#include "engine/core/math.h"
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

/// A beam swept from the caster: what tells one monster's sweep from another's.
struct MonsterSweepValues {
    /// The warning strip's place (in the caster's frame) and size; it shows 0.1 s in, for 0.7 s.
    engine::Vec3 warningOffset{};
    engine::Vec3 warningScale{1.0f, 1.0f, 8.0f};
    /// Degrees per second, and degrees in all: the turn's end ends the sweep.
    float turnSpeed = 90.0f;
    float turnAngle = 90.0f;
};

/// Writes a sweep onto `sub`, numbered 1 to 10 with 6 unused: the hold, the sound, the
/// animation, the warning, the turn to the target, and on "StartAttack" the turn toward the
/// target's side with the record's beam held at the caster's body, hitting what it touches.
SubSkillBuilder& MonsterSweep(SubSkillBuilder& sub, const RuneSkillData& data, MonsterSweepValues values);

/// Writes the opening onto `sub`, numbered 1 to 4: the hold, the sound, the animation and the
/// turn to the target; the next trigger written is number 5.
SubSkillBuilder& MonsterOpening(SubSkillBuilder& sub, const RuneSkillData& data,
                                MonsterOpeningValues values = {});

/// The cast's sub-skill "1", put in the first step, with the opening written onto it; the
/// next trigger written is number 5.
SubSkillBuilder MonsterOpeningSub(CastBuilder& cast, MonsterOpeningValues values = {});

/// A lob thrown in an arc from the caster: what tells one monster's lob from another's.
struct MonsterLobValues {
    /// Where the lob leaves, in the caster's frame from its effect point.
    std::string offset = "0|0|0";
    /// The effect left where the lob lands; empty for none.
    std::string landingFx{};
};

/// Writes a lob onto `sub`: the cast sound after the effect delay first, then the animation
/// (also after the delay) and the caster's hold both as number 3, the turn to the target as
/// number 5, and on "StartAttack" the record's projectile dropping in an arc onto the target.
/// The caster is let go at "EndAttack" while the lob may still fly; the landing finishes it.
SubSkillBuilder& MonsterLob(SubSkillBuilder& sub, const RuneFxData& fx, const MonsterLobValues& values);

}  // namespace game::content
