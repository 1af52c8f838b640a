#pragma once
/// Texts shared by the fight's two reward games.
#include <string>

namespace game::lottery {

/// Text `textId` with the first VIP row, from the player's level on, that gives more daily
/// plays (`FightBonus`) than the player's own row: its id and bonus, each in yellow. Empty
/// when no higher row gives more.
std::string NextVipBonusText(int textId);

}  // namespace game::lottery
