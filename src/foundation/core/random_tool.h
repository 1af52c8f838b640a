#pragma once
/// Random numbers over the engine's shared generator, and the one weighted pick.
///
/// `RandomTool` re-seeds the shared generator after each of its own draws with a running
/// seed (first drawn from 1000 to 1999), so every later draw anywhere in the game continues
/// from that seed.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/scene/world.h"

namespace game {

class RandomTool {
public:
    /// A uniform integer from `min` up to `max` - 1 (`min` when the two are equal).
    static int Range(int min, int max);
    /// A uniform float from `min` to `max`, both ends possible.
    static float Range(float min, float max);
    /// The roulette pick: a roll from 1 up to `totalDivisor` + 1 against the running sums of
    /// the weights; the first entry whose share holds the roll, or entry 0 when none does.
    static int ReturnResultIndex(std::span<const int> chanceArr, int totalDivisor);

    /// The running seed that the next draw re-seeds with, for tests.
    static int Seed();
    static void SetSeed(int seed);
};

/// Where the one weighted pick draws its number from.
enum class DrawFrom {
    /// `RandomTool.Range`, which re-seeds after the draw.
    RandomTool,
    /// The engine's shared generator, without re-seeding.
    SharedGenerator,
};

/// The weighted pick that every table draw uses: r is uniform from 0 to the total weight − 1;
/// the entries' weights are subtracted in order and the first entry that drives r below 0 is
/// the result. Nothing is drawn, and the result is empty, when the total is 0 (also for no
/// entries): each caller says what it takes then. Negative weights count as 0.
/// The walk of the weighted pick for a number already drawn: the first entry whose running
/// sum of weights exceeds `r`, or empty when none does. Negative weights count as 0.
template <class Entries, class WeightOf>
std::optional<size_t> WeightedIndexAt(const Entries& entries, WeightOf weightOf, int64_t r) {
    size_t index = 0;
    for (const auto& entry : entries) {
        r -= std::max<int64_t>(0, weightOf(entry));
        if (r < 0) return index;
        ++index;
    }
    return std::nullopt;
}

template <class Entries, class WeightOf>
std::optional<size_t> WeightedPick(const Entries& entries, WeightOf weightOf, DrawFrom from) {
    int64_t total = 0;
    for (const auto& entry : entries) total += std::max<int64_t>(0, weightOf(entry));
    if (total <= 0) return std::nullopt;
    const int top = static_cast<int>(std::min<int64_t>(total, INT32_MAX));
    const int64_t r = from == DrawFrom::RandomTool ? RandomTool::Range(0, top)
                                                   : engine::World::Current().Random().Range(0, top);
    return WeightedIndexAt(entries, weightOf, r);
}

/// Random decimal ids.
class UUID {
public:
    /// `id1`, `id2` and `index` in decimal, then one digit 1-9 and eight digits 0-9, each drawn
    /// with `RandomTool.Range`.
    static std::string RandomID(std::string_view id1, std::string_view id2, int index);
    /// A nine-digit number from a fresh generator seeded with the milliseconds since start.
    static int RandomID();
    /// A nine-digit number from the shared generator, without re-seeding.
    static int URandomID();
};

}  // namespace game
