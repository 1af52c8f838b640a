#pragma once
/// `lab monkey`: random but valid input to the real game, from a new save or an advanced one.
/// Each action is a line of a play script, drawn from the seed: a pause, then a tap of a
/// button that a press would reach, a double tap, a drag across the screen, a held key, a
/// restart of the program from its save or a jump of the wall clock. After every action it
/// checks that nothing was logged as an error, that no balance of the save went below zero,
/// that nothing owned vanished beyond what the game itself took, and that the player has a
/// way on. A failure names the seed and writes the script that repeats it.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "options.h"

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine

namespace lab {

class PlayRunner;

/// What the save holds, by "KEY" for a currency or count and "KEY/ID" for an entry of a map.
struct Holdings {
    /// Currencies, counts, and the counts of the item and hero-fragment maps.
    std::map<std::string, int64_t> balances;
    /// What is owned: the item and fragment counts, and 1 for each piece of equipment, relic
    /// and hero.
    std::map<std::string, int64_t> owned;
};

/// Reads the holdings from the store as the game left it, without going through the game's
/// readers (some of which write).
Holdings ReadHoldings(const engine::PreferenceStore& store);

/// The faults between two looks at the save: each balance of `after` below zero, and each
/// thing owned in `before` of which `after` has less than `before` less what the game took
/// (`taken`, by the same names). One line each; none when all is well.
std::vector<std::string> HoldingFaults(const Holdings& before, const Holdings& after,
                                       const std::map<std::string, int64_t, std::less<>>& taken);

/// Whether a player could go on: some button that a press reaches, or a fight in which the
/// hero stands and time runs.
bool HasWayOn(PlayRunner& runner);

class Monkey {
public:
    explicit Monkey(uint64_t seed) : random_(seed) {}

    /// The script line of the pause before the next action, drawn from the seed.
    std::string Pause();
    /// The script lines of the next action, drawn from the seed and from what the screen
    /// shows.
    std::vector<std::string> Next(PlayRunner& runner);

    /// The actions so far, as "12 taps, 1 double tap, ...".
    std::string Counts() const;

private:
    // A press of something that takes it, twice at the same point for a double tap; none
    // when nothing does.
    std::vector<std::string> Tap(PlayRunner& runner, bool twice);

    engine::Random random_;
    int taps_ = 0, doubleTaps_ = 0, drags_ = 0, keys_ = 0, restarts_ = 0, clockJumps_ = 0;
};

/// 0 when the game ran its time without a fault; 1 otherwise.
int RunMonkey(const MonkeyOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
