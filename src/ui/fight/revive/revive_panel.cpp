#include "ui/fight/revive/revive_panel.h"

// Not built yet: the offer never opens.

namespace game {

void RevivePanel::OnOpen() {}
void RevivePanel::OnClose() {}

}  // namespace game
