#pragma once
/// A spawn region of a wave: one monster and how many of it are left to spawn. A wave's
/// region list belongs to the mission that asked for it; the monster picks lower its counts.
#include <vector>

#include "engine/core/fields.h"

namespace game {

struct RegionId {
    /// The count of a region that never runs out.
    static constexpr int kUnlimited = -1;

    int MonsterId = 0;
    /// Spawns left; `kUnlimited` never runs out.
    int LimitCount = kUnlimited;
    /// How many spawns in a row the region gives once it is picked.
    int SpawnsTick = 1;

    /// Whether the region may still spawn: unlimited, or a count above 0.
    bool HasSpawnsLeft() const { return LimitCount == kUnlimited || LimitCount > 0; }

    void Fields(engine::FieldVisitor& v) {
        v("MonsterId", MonsterId)("LimitCount", LimitCount)("SpawnsTick", SpawnsTick);
    }
};

/// Takes one spawn from the first region of `monsterId` whose count is above 0; regions that
/// are unlimited or spent are left alone, and nothing is charged when no region qualifies.
/// (Charging a spent region would take it from 0 to -1, which reads as unlimited.)
inline void ChargeSpawn(std::vector<RegionId>& regions, int monsterId) {
    for (RegionId& region : regions) {
        if (region.MonsterId == monsterId && region.LimitCount > 0) {
            --region.LimitCount;
            return;
        }
    }
}

}  // namespace game
