/*
 * Turns what is typed into the cheat canvas into checked numbers, holding no state of its own.
 */
#include "devtools/overlay/cheat_rules.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/parse.h"

namespace game::dev {

std::optional<SpawnTiming> SpawnTimingOf(std::string_view delayText) {
    double seconds = 0;
    // The bound keeps the milliseconds within an int: 86400 s are 86,400,000 ms.
    if (!engine::TryParse(delayText, seconds) || !std::isfinite(seconds) || std::abs(seconds) > 86400.0) {
        engine::log::Warning("cheat canvas: spawn delay \"{}\" is no number of seconds; nothing spawned",
                             delayText);
        return std::nullopt;
    }
    // A delay of "2" gives 1500 and 2000; "0.2" gives -300 and 200, so that effect is already due.
    return SpawnTiming{int(std::lround((seconds - 0.5) * 1000.0)), int(std::lround(seconds * 1000.0))};
}

int TestMonsterHealth(int hp) { return hp <= 0 ? 500 : hp; }

}  // namespace game::dev
