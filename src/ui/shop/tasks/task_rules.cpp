/*
 * Answers the task windows' questions from plain values: star counts, reward texts, level ids and
 * lengths go in, and flags, numbers or small lists come out. Nothing is kept between calls, so
 * their order does not matter.
 */
#include "ui/shop/tasks/task_rules.h"

#include <algorithm>
#include <charconv>

#include "foundation/core/value_parse_tool.h"

namespace game::task_rules {

namespace {

// The strip's stops of the multiples 2 to 10, an even step apart on its texture.
constexpr std::array<float, kMaxMultiple - kMinMultiple + 1> kStops = {
    4.125103f, 4.231687f, 4.3382716f, 4.4448557f, 4.5514402f, 4.658025f, 4.764609f, 4.8711934f, 4.9777775f};

// `from_chars` stops at the first character it cannot use, so the end check makes "50_3" none
// rather than 50. Overflow gives none as well.
std::optional<int> WholeInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool Reached(const StarDay& day, int k) {
    return k >= 0 && k < kChests && day.stars >= kStarThresholds[static_cast<size_t>(k)];
}

bool BonusCanRecv(const StarDay& day) {
    for (int k = 0; k < kChests; ++k)
        if (Reached(day, k) && !day.opened[static_cast<size_t>(k)]) return true;
    return false;
}

bool CanOpenChest(const StarDay& day, int k) {
    if (k < 0 || k >= kChests) return false;
    const auto i = static_cast<size_t>(k);
    return !day.opened[i] && day.stars >= kChestMinimums[i];
}

float StarFill(int stars) {
    return std::clamp(static_cast<float>(stars) / static_cast<float>(kStarThresholds.back()), 0.0f, 1.0f);
}

std::optional<int> RewardDiamonds(std::string_view rewards) { return WholeInt(rewards); }

float ReturnFloatByIndex(int multiple) {
    if (multiple < kMinMultiple || multiple > kMaxMultiple) return 0;
    return kStops[static_cast<size_t>(multiple - kMinMultiple)];
}

int FirstParamNumber(std::string_view param) {
    return ValueParseTool::ToInt(param.substr(0, param.find('_')));
}

int CurrentIndex(const std::vector<const LevelData*>& levels, int lastReward) {
    if (levels.empty()) return -1;
    int claimed = -1;
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]->Id == lastReward) {
            claimed = static_cast<int>(i);
            break;
        }
    // With ids 5, 10, 15 and 10 claimed last this gives 2, and 15 keeps it at 2. An id not in the
    // list gives 0, the first entry.
    return std::min(static_cast<int>(levels.size()) - 1, claimed + 1);
}

PassState StateOf(int levelId, int lastReward, int currentLevel, bool gameClear) {
    // Only the last claimed id itself matches, so callers should pass ids from `lastReward`
    // upwards, as `PassRewardLevels` lists them.
    if (levelId == lastReward) return PassState::Claimed;
    if (levelId < currentLevel || gameClear) return PassState::Claimable;
    return PassState::Locked;
}

std::vector<int> RewardIds(std::string_view passReward) {
    std::vector<int> ids;
    size_t start = 0;
    // "7;;9" gives 7 and 9. The `<=` lets an empty last piece end the loop normally.
    while (start <= passReward.size()) {
        const size_t end = std::min(passReward.find(';', start), passReward.size());
        const std::string_view piece = passReward.substr(start, end - start);
        if (!piece.empty()) ids.push_back(ValueParseTool::ToInt(piece));
        start = end + 1;
    }
    return ids;
}

float ContentX(int index, float spacing, float itemWidth) {
    // Entry 1 sits at 0; with spacing 10 and width 100, entry 3 gives -220.
    return (spacing + itemWidth) * static_cast<float>(1 - index);
}

}  // namespace game::task_rules
