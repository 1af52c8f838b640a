#pragma once
/// A cast cut short at a random step: the caster, the target or both die, or the fight is
/// left, and afterwards nothing is logged, every pooled effect is back and no fighter is still
/// held. The fight's cast trees and the content's registered skills both run through it.
///
///     test::RunCastEnding({.ending = test::Ending::KillCaster, .seed = 2003,
///                          .by = test::CastBy::Hero, .monster = 67,
///                          .start = [](auto& caster, auto& target) { ... }});
///
/// The seed picks the frame of the ending (within two seconds of the start) and seeds the
/// world, so a case's name carrying its seed is all that is needed to run it again.
#include <cstdint>
#include <functional>
#include <string>

#include "fight/support/cast_trees.h"

namespace game {
class CharacterBaseCtrl;
}

namespace test {

enum class Ending { KillCaster, KillTarget, KillBoth, Unload };
inline constexpr Ending kEndings[] = {Ending::KillCaster, Ending::KillTarget, Ending::KillBoth,
                                      Ending::Unload};
const char* EndingName(Ending e);

/// `name` with every character but letters and digits made '_', for a case's name.
std::string CaseLabel(std::string name);

struct EndingRun {
    Ending ending = Ending::KillCaster;
    uint64_t seed = 1;
    /// The hero casts at the monster, or the monster at the hero.
    CastBy by = CastBy::Hero;
    /// The row of the shipped monster table that is spawned, five units from the hero.
    int monster = 0;
    /// Picks the row in place of `monster` once the world's tables are loaded; empty for none.
    std::function<int()> pickMonster{};
    /// Starts the cast; what it starts must be held by the engine alone.
    std::function<void(game::CharacterBaseCtrl& caster, game::CharacterBaseCtrl& target)> start;
    /// The arena's active skills (content's registration), none by default.
    std::function<void()> activeSkills{};
    /// The arena's passives (content's registration), none by default.
    std::function<void()> passives{};
    /// A name whose errors are allowed, not required (content not shipped yet); null for none.
    const char* contentGap = nullptr;
};

/// Runs the cast of `run` to its ending and checks, as GoogleTest expectations, that nothing
/// unexpected was logged, that the pool has every effect back, that no lent effect outlives the
/// fight and that neither fighter's component is still held.
void RunCastEnding(const EndingRun& run);

}  // namespace test
