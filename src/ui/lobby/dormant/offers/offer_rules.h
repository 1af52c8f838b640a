#pragma once
/// The sums of the older small offers, apart from their views: the speed-up buff's time and its
/// display, and the level that the hero-model upgrade offers.
#include <string>

namespace game::offer_rules {

/// One purchase of the speed-up buff adds this many seconds...
inline constexpr int kBuffStepSeconds = 150;
/// ...up to one hour.
inline constexpr int kBuffMaxSeconds = 3600;
/// Levels that one upgrade offers at most.
inline constexpr int kUpgradeLevels = 3;

/// The buff time after one purchase: `buffTime` + 150 s, kept within 0 to one hour.
int BuyBuffTime(int buffTime);
/// "mm:ss" of the buff time: its whole minutes and the seconds left, two digits each.
std::string BuffTimeText(int buffTime);
/// The share of the hour that the buff time fills.
float BuffFill(int buffTime);
/// The level the upgrade offers from `level`: three above it, lowered to the highest model
/// unlocked and then to the number of model rows.
int UpgradeLevel(int level, int maxModelId, int modelRows);

}  // namespace game::offer_rules
