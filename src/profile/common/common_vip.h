#pragma once
/// The VIP level-up and the VIP privilege texts of the game's common functions.
#include <string>
#include <vector>

namespace game {
struct VIPData;
}

namespace game::CommonFunction {

/// Raises `VIP_Level` by one when the saved totals reach every limit of the next level, and
/// only in the lobby; then opens the VIP upgrade window and announces "RefreshVIP".
void CheckVipUpgrade();
/// The privilege sheet of a level, one line per privilege ("name: value", with the growth
/// over the level below in green), each ending in "\n".
std::string GetVipMainDes(const VIPData& vdata);
/// The lines of what `vdata` adds over the level below it, led by its level bonus when it has
/// one. Reading them also hands out the grown daily counts (more chests, endless runs, ad
/// rewards), so only the level-up popup calls it, once per opening.
std::vector<std::string> GetDifferentVipMainDes(const VIPData& vdata);
/// The terms of the weekly VIP subscription in the saved language.
std::string GetVIPDescString();

}  // namespace game::CommonFunction
