#pragma once
/// Which of the game's scenes is running, as the common functions ask it.

namespace game::CommonFunction {

/// The lobby scene's build index; the fight scene and its levels come after it.
inline constexpr int kLobbySceneIndex = 0;

/// True unless a scene other than the lobby is the active one.
bool InLobbyScene();

}  // namespace game::CommonFunction
