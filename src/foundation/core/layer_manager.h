#pragma once
/// The scene layers that the game uses. Scenes and templates number their layers the same way.
namespace game::LayerManager {

inline constexpr int LAYER_DEFAULT = 0;
inline constexpr int LAYER_WATER = 4;
inline constexpr int LAYER_UI = 5;
inline constexpr int LAYER_WEAPON = 8;
inline constexpr int LAYER_Refelct = 9;
inline constexpr int LAYER_AIRWALL = 10;
inline constexpr int LAYER_GRASS = 11;
inline constexpr int LAYER_PLAYER_MONSTER = 12;
inline constexpr int LAYER_BUILDING = 13;
inline constexpr int LAYER_COLLECTOR = 14;
inline constexpr int LAYER_CAMWALL = 15;
inline constexpr int LAYER_WALL = 16;
inline constexpr int LAYER_ACTIVESKIN = 17;
inline constexpr int LAYER_GROUND = 18;
inline constexpr int LAYER_PLAYER_IGNOREWALL = 19;
inline constexpr int LAYER_PLAYER_ROLE = 20;
inline constexpr int LAYER_MAP_BORDER = 21;

}  // namespace game::LayerManager
