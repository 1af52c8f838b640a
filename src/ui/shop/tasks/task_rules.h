#pragma once
/// The reckoning of the task windows, apart from their views: the daily star chests, what a
/// task claim pays, the achievement strip's stop positions and the chapter-clear track's
/// order of claims.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "config/level/ref_level_list.h"

namespace game::task_rules {

// --- Daily tasks ------------------------------------------------------------------------------

inline constexpr int kChests = 3;
/// The stars at which the chests light, as the bar shows them.
inline constexpr std::array<int, kChests> kStarThresholds = {120, 210, 300};
/// The stars below which a chest's own handler refuses to open it.
inline constexpr std::array<int, kChests> kChestMinimums = {75, 150, 300};
inline constexpr int kStarsPerClaim = 20;
inline constexpr int kTripleMultiple = 3;
inline constexpr int kTasksPerDay = 6;

/// What a star chest opens in the chest window.
struct ChestOpening {
    int type = 0;
    int count = 0;
    int level = 0;
};
inline constexpr std::array<ChestOpening, kChests> kChestOpenings = {{{0, 2, 0}, {1, 4, 0}, {2, 6, 0}}};

/// The day's stars and which chests have been opened.
struct StarDay {
    int stars = 0;
    std::array<bool, kChests> opened{};
};

/// Chest `k` (0 to 2) is lit on the bar: its threshold reached.
bool Reached(const StarDay& day, int k);
/// A lit chest waits to be opened.
bool BonusCanRecv(const StarDay& day);
/// The chest's handler opens it: not yet opened and at least its handler's minimum.
bool CanOpenChest(const StarDay& day, int k);
/// The bar's fill, 0 to 1.
float StarFill(int stars);

/// The task record's `Rewards` text as diamonds, or none when it is not an integer.
std::optional<int> RewardDiamonds(std::string_view rewards);

// --- Achievements -----------------------------------------------------------------------------

inline constexpr int kMinMultiple = 2;
inline constexpr int kMaxMultiple = 10;
/// Where the strip stops for a multiple (2 to 10); 0 for any other.
float ReturnFloatByIndex(int multiple);
/// The first number of a reward parameter ("50_3" gives 50), 0 when there is none.
int FirstParamNumber(std::string_view param);

// --- Chapter-clear track ----------------------------------------------------------------------

/// The levels with a pass reward from `lastReward` up to `lastLevel`, in id order; `level(id)`
/// is the table's row or null.
template <class Lookup>
std::vector<const LevelData*> PassRewardLevels(int lastReward, int lastLevel, Lookup&& level);
/// The entry after the one whose id is `lastReward`, or the last entry when that one is the
/// last; -1 for an empty list.
int CurrentIndex(const std::vector<const LevelData*>& levels, int lastReward);

enum class PassState {
    Claimed,
    Claimable,
    Locked,
};
PassState StateOf(int levelId, int lastReward, int currentLevel, bool gameClear);
/// The reward ids of a `PassReward` text, empty pieces left out.
std::vector<int> RewardIds(std::string_view passReward);
/// The content position that puts entry `index` in the strip's second place.
float ContentX(int index, float spacing, float itemWidth);

template <class Lookup>
std::vector<const LevelData*> PassRewardLevels(int lastReward, int lastLevel, Lookup&& level) {
    std::vector<const LevelData*> levels;
    for (int id = lastReward; id <= lastLevel; ++id) {
        const LevelData* row = level(id);
        if (row && !row->PassReward.empty()) levels.push_back(row);
    }
    return levels;
}

}  // namespace game::task_rules
