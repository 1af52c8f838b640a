#include "ui/fight/hud/wnd_game_console.h"

#include "ui/fight/hud/role_state.h"

// Not built yet: the display binds nothing and shows nothing.

namespace game {

void WndGameConsole::OnInit(WndGameConsoleMono* view) { BaseWndSingleton::OnInit(view); }
void WndGameConsole::SetSlider(float) {}
void WndGameConsole::SetAbsSlider(float, int) {}
void WndGameConsole::ResetSlider() {}
void WndGameConsole::SetSliderMax(float) {}
void WndGameConsole::AddGold(RewardType, engine::Vec3, int, float) {}
void WndGameConsole::AddEquip(engine::Vec3, int) {}
void WndGameConsole::AddRelic(engine::Vec3, int) {}
void WndGameConsole::ShowWarning(bool, const std::string&) {}
void WndGameConsole::SetLevelText(int) {}
void WndGameConsole::SetEndlessLevelText(int) {}
void WndGameConsole::SetLevel(int level) { _levelBackup = level; }
void WndGameConsole::Setgold(int value) { _gold = value; }

}  // namespace game

namespace game {

void RoleState::Init() {}
void RoleState::SetRoleHp(int hp) { _oldHp = hp; }

}  // namespace game
