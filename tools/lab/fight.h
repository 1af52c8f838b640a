#pragma once
/// `lab fight`: a run of the fight, headless. The fight scene and a level are loaded, the hero
/// is built from the save as the playable modes build it, monsters of the shipped table are
/// spawned at the level's spawn points, and the world runs for a while under scripted drags
/// and keys, drawn offscreen at the asked moments.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "options.h"

namespace engine {
class World;
}  // namespace engine

namespace game {
class GameModeManager;
class MissionManager;
class PlayerCtrl;
class RoomDataManager;
struct LevelData;
}  // namespace game

namespace lab {

/// A level of the fight, set up as the playable modes set it up: the fight scene with the
/// level's scene beside it, the mission given its level, the mode started (its fighters numbered
/// from 101, as a playable mode numbers them), and the hero built from the save, its rings
/// shown. The level's own steps are not started.
struct FightStage {
    game::GameModeManager* modes = nullptr;
    game::RoomDataManager* room = nullptr;
    game::MissionManager* mission = nullptr;
    engine::Ref<game::PlayerCtrl> hero;
    /// The level's spawn points, in their order.
    std::vector<engine::Vec3> spawnPoints;
    /// False when the level's floor and walls gave no walkable grid.
    bool walkable = true;
};

/// Prepares a world for a fight with the save already attached: the game's components and
/// content, input and interface, the tables, and the first start's data for a save that never
/// saw the lobby.
void PrepareFightWorld(engine::World& world, const std::string& dataDir);

/// Loads and starts `level` in a prepared world; false with the reason in `error`.
bool OpenFightStage(engine::World& world, const game::LevelData& level, FightStage& stage,
                    std::string& error);

/// A finger on the screen: down at `x1`,`y1` at `start` seconds, moved evenly to `x2`,`y2`
/// over `seconds`, then up. Positions are logical screen pixels, origin bottom left.
struct FightDrag {
    double start = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double seconds = 0;
};

/// A key held from `start` for `seconds` ("up", "w", "left"...).
struct FightKey {
    double start = 0;
    std::string key;
    double seconds = 0;
};

/// A blow of the hero at `start` seconds: every living monster within `radius` units of it
/// (on the ground) takes one hit of the hero's attack through the damage pipeline. It stands
/// in for the hero's blades while no skill configuration is registered.
struct FightStrike {
    double start = 0;
    float radius = 0;
};

/// A chain link cast by the hero at `start` seconds: a line from the hero to the nearest
/// monster and on, `hits` strikes of the hero's attack. It shows the chain while no skill
/// configuration casts one.
struct FightChain {
    double start = 0;
    int hits = 0;
};

/// Reads "T,X1,Y1,X2,Y2,SECONDS".
bool ParseFightDrag(std::string_view text, FightDrag& out);
/// Reads "T,KEY,SECONDS".
bool ParseFightKey(std::string_view text, FightKey& out);
/// Reads "T,RADIUS".
bool ParseFightStrike(std::string_view text, FightStrike& out);
/// Reads "T,HITS".
bool ParseFightChain(std::string_view text, FightChain& out);

int RunFight(const FightOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
