#pragma once
/// The running game mode as the fighters, their AI and the controls reach it: its state and
/// its bus.
#include "fight/messages/fight_msg.h"

namespace game {

/// `None` while no mode runs.
ModeState CurrentModeState();
/// The running mode's bus, or null while no mode runs.
FightNotify* ModeBus();

}  // namespace game
