#pragma once
/// One spawn region of a wave: which monster, how many of it, and its share of the spawns.

namespace game {

struct RegionId {
    int MonsterId = 0;
    /// Monsters of this kind that the region may spawn; −1: no limit.
    int LimitCount = -1;
    int SpawnsTick = 1;
};

}  // namespace game
