/*
 * Pure integer and float sums with no state of their own, so callers pass in the time or level
 * they hold.
 */
#include "ui/lobby/dormant/offers/offer_rules.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::offer_rules {

int BuyBuffTime(int buffTime) { return std::clamp(buffTime + kBuffStepSeconds, 0, kBuffMaxSeconds); }

std::string BuffTimeText(int buffTime) { return fmt::format("{:02}:{:02}", buffTime / 60, buffTime % 60); }

float BuffFill(int buffTime) { return static_cast<float>(buffTime) / kBuffMaxSeconds; }

// Level 4 with 6 unlocked and 10 rows gives min(7, 6, 10) = 6.
int UpgradeLevel(int level, int maxModelId, int modelRows) {
    return std::min({level + kUpgradeLevels, maxModelId, modelRows});
}

}  // namespace game::offer_rules
