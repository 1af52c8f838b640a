#include "ui/lobby/lobby_sections.h"

namespace game {

void ShowVipUpgrade(int /*level*/) {}

void BindVipWindows() {}

void RegisterVipComponents() {}

void BuildVipPopups(WndNewMono& /*root*/) {}

}  // namespace game
