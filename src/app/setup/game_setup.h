#pragma once
/// What the program and the lab do to a world before the game runs in it: every layer's
/// components named for scene and template files, and the calls upward connected.
namespace game {

/// Registers the components of every layer of the game. Safe to call more than once.
void RegisterGameComponents();

/// Connects the running world's lower layers to the higher ones that answer them, and hands
/// the online settings to the services that read them. Call once the world is prepared and
/// before its first scene loads.
void ConnectGame();

}  // namespace game
