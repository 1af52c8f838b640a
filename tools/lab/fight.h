#pragma once
/// `lab fight`: a run of the fight, headless. The fight scene and a level are loaded, the hero
/// is built from the save as the playable modes build it, monsters of the shipped table are
/// spawned at the level's spawn points, and the world runs for a while under scripted drags
/// and keys, drawn offscreen at the asked moments.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "options.h"

namespace lab {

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
