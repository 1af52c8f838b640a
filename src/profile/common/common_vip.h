#pragma once
/// The VIP level-up of the game's common functions.

namespace game::CommonFunction {

/// Raises `VIP_Level` by one when the saved totals reach every limit of the next level, and
/// only in the lobby; then opens the VIP upgrade window and announces "RefreshVIP".
void CheckVipUpgrade();

}  // namespace game::CommonFunction
