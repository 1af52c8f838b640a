#pragma once
/// The program's version, as its build names it ("0.1.0"): the one version that the game shows,
/// prints and reports, and that its package carries.
#include <string_view>

namespace engine {

std::string_view ApplicationVersion();

}  // namespace engine
