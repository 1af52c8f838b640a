#pragma once
/// The lab's command line: `lab check`, `lab preview` and `lab play`.
///
/// Exit codes: 0 done, 1 the content or the script failed (faults are listed), 2 the command
/// line or a script line is bad (the message names it).
#include <ostream>
#include <string>
#include <vector>

namespace lab {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

/// Runs the lab with these arguments (without the program's name), reporting to `out` and
/// `err`.
int RunLab(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lab
