#pragma once
// The bot plays a new save of the lab's fixed date through the tutorial and chapter 1: the run
// that the checks of where things stand on the screen and in the arena watch, step by step.
#include <cstdint>
#include <functional>

namespace lab {

class GamePlayHost;
class PlayRunner;

/// The chapter's result panel, whose close button ends the run.
inline constexpr const char* kChapterResultClose =
    "Canvas2D/UIFightBase/ResultPanel/goAllRoot/Content/goButton/Buttons/CloseBtn";
/// How long the run may take before it counts as stuck.
inline constexpr double kChapterSeconds = 900;

/// Plays seed `seed` through chapter 1 and calls `watch` with the host and the runner after
/// every step of the bot, until the result shows, `kChapterSeconds` have passed or `watch`
/// returns false. Whether the result showed; a failure to start or to step is a test failure
/// and ends the run.
bool PlayChapterOne(const char* name, uint64_t seed,
                    const std::function<bool(GamePlayHost&, PlayRunner&)>& watch);

}  // namespace lab
