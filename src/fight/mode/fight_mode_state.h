#pragma once
/// The running game mode as the fighters, their AI, the controls and the fight's panels reach
/// it: the mode itself, its state and its bus.
#include "fight/messages/fight_msg.h"

namespace game {

class GameModeBase;

/// The running mode, or null while none runs.
GameModeBase* RunningMode();
/// `None` while no mode runs.
ModeState CurrentModeState();
/// The running mode's bus, or null while no mode runs.
FightNotify* ModeBus();

}  // namespace game
