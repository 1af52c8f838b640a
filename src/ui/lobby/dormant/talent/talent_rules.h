#pragma once
/// The older talent roulette's calculations apart from its views: the level cap, the gold
/// price, the diamonds asked for a shortfall, the draw, the hops and the roulette's timing.
#include <cstdint>
#include <functional>
#include <vector>

namespace game::talent_rules {

/// The gold price factor.
inline constexpr int kLearnCost = 500;

/// The total talent level that the player's level allows: (floor(level / 5) + 1) × 5.
int Cap(int playerLevel);
/// Gold for the next upgrade: `factor` × (total level + 1), 500 × (total level + 1) as the page
/// sets it.
int64_t Cost(int totalLevel, int factor = kLearnCost);

/// A uniform integer from `min` up to `max` - 1.
using RandomRange = std::function<int(int min, int max)>;

/// The drawn talent id: 1 while no level is learned, else a uniform cell index plus 1.
int Draw(int totalLevel, int cellCount, const RandomRange& random);
/// A uniformly random cell other than `current`. The page needs at least two cells: with
/// fewer the highlight stays where it is.
int OtherCell(int current, int cellCount, const RandomRange& random);

/// What one step of the roulette does before its wait.
enum class StepKind {
    /// The highlight starts on a random cell other than cell 0.
    Start,
    /// The highlight moves to a random other cell.
    Hop,
    /// The highlight lands on the drawn talent's cell.
    Land,
    /// The landed cell's selection switches (off first).
    Blink,
};
struct Step {
    StepKind kind;
    /// Game seconds waited after the step.
    float wait;
};
/// The roulette from its start to the result popup: the start, 15 fast hops, 5 slowing hops,
/// the landing and 6 blinks.
const std::vector<Step>& Schedule();
/// The game time that the schedule takes.
float ScheduleSeconds();

}  // namespace game::talent_rules
