/*
 * Maps one uniform draw from the world's shared generator to a passive quality by comparing it
 * with ascending band limits.
 */
#include "config/passive/passive_quality.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace game::CommonFunction {

int GetRandomPassiveQuality(int /*nowlevel*/) {
    // Quality 1 owns two bands, 0-89 and 130-139.
    constexpr int kRollSize = 140;
    constexpr int kFirstRare = 90;
    // Quality 2 gets the 30 draws 90-119, quality 3 the 10 draws 120-129.
    constexpr int kFirstEpic = 120;
    constexpr int kPastEpic = 130;
    const int r = engine::World::Current().Random().Range(0, kRollSize);
    if (r < kFirstRare) return 1;
    if (r < kFirstEpic) return 2;
    if (r < kPastEpic) return 3;
    return 1;
}

int GetRandomPassiveQualityAds(int /*nowlevel*/) {
    constexpr int kRollSize = 40;
    constexpr int kFirstEpic = 30;
    const int r = engine::World::Current().Random().Range(0, kRollSize);
    // Draws 0-29 give 2, draws 30-39 give 3.
    return r < kFirstEpic ? 2 : 3;
}

}  // namespace game::CommonFunction
