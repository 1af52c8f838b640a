#include "fight/mode/fight_mode_state.h"

#include "fight/mode/game_mode_manager.h"

namespace game {

GameModeBase* RunningMode() {
    GameModeManager* manager = GameModeManager::Instance();
    return manager ? manager->GameMode() : nullptr;
}

ModeState CurrentModeState() {
    GameModeBase* mode = RunningMode();
    return mode ? mode->ModeState1() : ModeState::None;
}

FightNotify* ModeBus() {
    GameModeBase* mode = RunningMode();
    return mode ? &mode->Notify() : nullptr;
}

}  // namespace game
