#pragma once
/// What the program and the lab do to a world before the game runs in it: every layer's
/// components named for scene and template files, and the calls upward connected.
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The lobby: the first scene, which logs the player in.
inline constexpr std::string_view kFirstScene = "Scene_Ui_New";

/// Registers the components of every layer of the game. Safe to call more than once.
void RegisterGameComponents();

/// Connects the running world's lower layers to the higher ones that answer them, and hands
/// the online settings to the services that read them. Call once the world is prepared and
/// before its first scene loads.
void ConnectGame();

/// Every scene the game may load: the lobby, the fight, each level row's scene and the endless
/// arena, each once. Reads the level table, so call it once the world is prepared.
std::vector<std::string> GameScenes();

}  // namespace game
