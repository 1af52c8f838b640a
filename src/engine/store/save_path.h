#pragma once
/// Where the game keeps its save unless told otherwise.
#include <string>

namespace engine {

/// `$XDG_DATA_HOME/whirlsteel/save.db`, or `~/.local/share/whirlsteel/save.db` when
/// that variable is unset or not an absolute path.
std::string DefaultSavePath();

}  // namespace engine
