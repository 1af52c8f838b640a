#include "ui/lobby/lobby_sections.h"

namespace game {

void BindTaskWindows() {}

void RegisterTaskComponents() {}

void BuildTaskPopups(WndNewMono& /*root*/) {}

}  // namespace game
