#include "fight/mode/game_mode_solo.h"

// Not built yet: a chapter run plays as the basic mode.

namespace game {

void GameModeSolo::Init() { GameModeBasic::Init(); }
void GameModeSolo::GameStart() { GameModeBasic::GameStart(); }
void GameModeSolo::GameOver() { GameModeBasic::GameOver(); }
void GameModeSolo::GameCountDownEverySec(int) {}
void GameModeSolo::ExitGame() { GameModeBasic::ExitGame(); }
void GameModeSolo::MissionEnd() {}
void GameModeSolo::PlayerDie(const std::string&) {}
void GameModeSolo::FastEnd() {}
void GameModeSolo::addGold(engine::Vec3, int) {}

}  // namespace game
