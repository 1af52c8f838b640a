#include "fight/mode/fight_mode_state.h"

#include "fight/mode/game_mode_manager.h"

namespace game {

ModeState CurrentModeState() {
    GameModeManager* manager = GameModeManager::Instance();
    GameModeBase* mode = manager ? manager->GameMode() : nullptr;
    return mode ? mode->ModeState1() : ModeState::None;
}

FightNotify* ModeBus() {
    GameModeManager* manager = GameModeManager::Instance();
    GameModeBase* mode = manager ? manager->GameMode() : nullptr;
    return mode ? &mode->Notify() : nullptr;
}

}  // namespace game
