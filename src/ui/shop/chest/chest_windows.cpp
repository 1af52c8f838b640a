#include "ui/lobby/lobby_sections.h"

namespace game {

void ShowAddEnergy() {}

void ShowChest(int /*chestType*/, int /*cost*/, int /*count*/, bool /*banAgain*/) {}

void ShowChestCustom(int /*chestType*/, int /*count*/, int /*chestLevel*/) {}

void BindChestWindows() {}

void RegisterChestComponents() {}

void BuildChestPopups(WndNewMono& /*root*/) {}

}  // namespace game
