#pragma once
/// Where the game keeps the user's files: `$XDG_DATA_HOME/whirlsteel`, or
/// `~/.local/share/whirlsteel` when that is unset or not absolute.
#include <string>

namespace engine {

std::string UserDataFolder();
/// Where the game keeps what it can make again: `$XDG_CACHE_HOME/whirlsteel`, or
/// `~/.cache/whirlsteel` when that is unset or not absolute.
std::string UserCacheFolder();

}  // namespace engine
