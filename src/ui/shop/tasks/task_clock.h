#pragma once
/// "Now" of the task windows: the lobby's time source, so that a moved clock moves them too.
#include <cstdint>

namespace game::task_clock {

/// Unix seconds now.
int64_t Now();

}  // namespace game::task_clock
