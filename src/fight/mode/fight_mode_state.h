#pragma once
/// The running game mode as the fight's parts that need the mode itself reach it. Its state and
/// its bus are the running fight's (`FightRunLink`), which is what the parts below the mode use.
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
