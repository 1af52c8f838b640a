#pragma once
/// Play-script lines that set a new save up, for the lab's commands that start from an
/// advanced save and for the scripts that repeat their play. Each line is a `set-pref`; the
/// game reads them once it starts again.
#include <string>
#include <vector>

namespace lab {

/// Past every guide of the lobby, as a returning player, in English.
std::vector<std::string> PastGuidesLines();

/// Besides: the hero and the six first talents at level 90, two orange chain axes at level 80
/// worn, with gold, hero experience, diamonds and materials to spend.
std::vector<std::string> StrongSaveLines();

}  // namespace lab
