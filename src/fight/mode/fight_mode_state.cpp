/*
 * Looks up the running mode through its manager on each call, and forwards state and bus requests
 * to `FightRunLink`.
 */
#include "fight/mode/fight_mode_state.h"

#include "fight/fighter/fight_run_link.h"
#include "fight/mode/game_mode_manager.h"

namespace game {

GameModeBase* RunningMode() {
    GameModeManager* manager = GameModeManager::Instance();
    return manager ? manager->GameMode() : nullptr;
}

ModeState CurrentModeState() { return FightRunLink::State(); }

FightNotify* ModeBus() { return FightRunLink::Bus(); }

}  // namespace game
