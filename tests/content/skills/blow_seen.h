#pragma once
// What one attack cast at a hero was seen to do, for the arenas in which monsters cast only
// what the test casts: whether it started, held its caster, ended, hurt the hero standing in it
// and let its caster go.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "fight/fighter/player_ctrl.h"
#include "fight/support/arena.h"

namespace test {

/// The steps in which a cast is watched.
inline constexpr float kBlowFrameSeconds = 0.1f;

struct BlowSeen {
    /// A cast started: the attack was not cooling down.
    bool cast = false;
    /// One step after the cast the caster attacked, and was held still.
    bool attacking = false;
    bool held = false;
    /// The caster stopped attacking in the time it was given.
    bool ended = false;
    /// The hero lost health.
    bool hurt = false;
    /// The caster was no longer held at the end.
    bool released = false;
};

/// Each part of a whole blow was seen: the caster held on it, the attack ended and the caster
/// was let go, and the hero standing at `where` was hurt, or was left alone when `hurts` is
/// false (a hero out of the attack's reach).
inline void ExpectWhole(const BlowSeen& seen, const std::string& where, bool hurts = true) {
    EXPECT_TRUE(seen.held) << where << ": the caster was not held";
    EXPECT_TRUE(seen.ended) << where << ": the attack did not end";
    EXPECT_EQ(seen.hurt, hurts) << where << (hurts ? ": the hero was not hurt" : ": the hero was hurt");
    EXPECT_TRUE(seen.released) << where << ": the caster was not let go";
}

/// The caster attacked, the hero was hurt, and by then the attack had ended and the caster was
/// let go.
inline void ExpectStruck(const BlowSeen& seen, const std::string& id) {
    EXPECT_TRUE(seen.attacking) << id << ": the caster did not attack";
    EXPECT_TRUE(seen.hurt) << id << ": the hero was not hurt";
    EXPECT_TRUE(seen.ended) << id << ": the attack did not end";
    EXPECT_TRUE(seen.released) << id << ": the caster was not let go";
}

/// Steps `arena` until `caster` no longer attacks; false when it still does after `seconds`.
inline bool AttackEndsWithin(Arena& arena, const game::PlayerCtrl& caster, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / kBlowFrameSeconds));
    for (int i = 0; i < frames; ++i) {
        arena.Step(kBlowFrameSeconds);
        if (!caster.isAttack) return true;
    }
    return false;
}

/// How long a cast is watched after its first step: until its attack ends, `seconds` at the
/// most, or the whole `seconds` whatever it does (then it has ended if it no longer attacks).
enum class Watch { UntilEnded, WholeTime };

/// Watches the attack that `cast` starts from `caster` at `hero` (`cast` tells whether one
/// started): one step later whether the caster attacks and is held; then whether it stops
/// attacking within `seconds` more; then, `landing` seconds on, for what lands after its caster
/// is free, whether the hero was hurt and the caster let go.
inline BlowSeen WatchBlow(Arena& arena, const game::PlayerCtrl& caster, const game::PlayerCtrl& hero,
                          const std::function<bool()>& cast, float seconds, float landing = 0.0f,
                          Watch watch = Watch::UntilEnded) {
    BlowSeen seen;
    const int health = hero.health;
    seen.cast = cast();
    arena.Step(kBlowFrameSeconds);
    seen.attacking = caster.isAttack;
    seen.held = caster.WaitForMove;
    if (watch == Watch::UntilEnded) {
        seen.ended = AttackEndsWithin(arena, caster, seconds);
    } else {
        arena.Step(seconds);
        seen.ended = !caster.isAttack;
    }
    if (landing > 0.0f) arena.Step(landing);
    seen.hurt = hero.health < health;
    seen.released = !caster.WaitForMove;
    return seen;
}

}  // namespace test
