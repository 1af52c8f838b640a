#pragma once
/// `lab play`: reads a script and plays it headless (see `play_runner.h`).
#include <ostream>

#include "options.h"

namespace lab {

/// 0 when every step passed; 1 naming the line that failed; 2 for a bad script line or a
/// script that cannot be read.
int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
