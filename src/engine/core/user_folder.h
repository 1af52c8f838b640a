#pragma once
/// Where the game keeps the user's files: `$XDG_DATA_HOME/whirlsteel`, or
/// `~/.local/share/whirlsteel` when that is unset or not absolute.
#include <string>

namespace engine {

std::string UserDataFolder();

}  // namespace engine
