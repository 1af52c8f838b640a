#pragma once
/// What the cheat canvas makes of the texts typed into it, apart from its widgets.
#include <optional>
#include <string_view>

namespace game::dev {

/// A test spawn's timing: the warning effect half a second before the monster.
struct SpawnTiming {
    /// Wall-clock milliseconds to the effect; at most zero shows it at the next timer update.
    int effectMs = 0;
    /// Game-clock milliseconds to the monster.
    int monsterMs = 0;
};

/// The timing for a delay text in seconds; none (and a logged message) when the text is no
/// finite number.
std::optional<SpawnTiming> SpawnTimingOf(std::string_view delayText);

/// The health a test monster gets: `hp`, or 500 when it is not above zero.
int TestMonsterHealth(int hp);

}  // namespace game::dev
