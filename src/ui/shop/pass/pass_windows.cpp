#include "ui/lobby/lobby_sections.h"

namespace game {

void BindPassWindows() {}

void RegisterPassComponents() {}

void BuildPassPopups(WndNewMono& /*root*/) {}

}  // namespace game
