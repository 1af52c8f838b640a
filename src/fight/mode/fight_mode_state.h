#pragma once
/// The state of the running game mode, as the controls read it.
#include "fight/messages/fight_msg.h"

namespace game {

/// `None` while no mode runs.
ModeState CurrentModeState();

}  // namespace game
