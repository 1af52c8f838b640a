#include "ui/lobby/lobby_sections.h"

namespace game {

void BindTutorialWindows() {}

void RegisterTutorialComponents() {}

void BuildTutorialPopups(WndNewMono& /*root*/) {}

}  // namespace game
