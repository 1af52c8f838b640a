#pragma once
/// The chest, daily shop, energy and exchange rules, apart from the windows that show them:
/// which pool a chest draws from, how many drops its video adds, which opening effect it plays,
/// what a daily offer costs, how long until the offers change, when the energy refills come
/// back and how many diamonds buy the gold that a purchase lacks.
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/reward/ref_drop_list.h"

namespace engine {
class Clock;
}

namespace game {

class DailyShopData;

namespace chest_rules {

/// A chest of level 2 and above draws from the high pool, below 2 from the low pool; the type
/// only picks the effect.
bool HighPool(int chestLevel);
/// `count` drops of a chest, each drawn from the pool of its level.
std::vector<DropData> DrawDrops(int chestType, int chestLevel, int count);
/// The drops that the video's extra chest adds: 2 for a chest of level 2, else 1.
int ExtraDrops(int chestLevel);

/// The opening effect of a several-drop chest: "Chest2_Open" above type 1, "Chest1_Open" for
/// type 1, "Chest0_Open" below.
std::string_view GridFx(int chestType);
/// The opening effect of the single view: "Chest1_Open" for type 1, else "Chest2_Open".
std::string_view SingleFx(int chestType);

/// The price of an offer: ⌈discount × base × count⌉, with the relic quality's base price for a
/// relic and the equipment row's price otherwise (`base`).
int OfferCost(float discount, int base, int num);
/// Gold for materials and offers marked so; diamonds for the rest, relics always diamonds.
bool OfferUsesGold(bool isRelic, bool isMaterial, bool useGold);

/// Seconds from `now` until the next local midnight, when the daily offers change (a full
/// day exactly at midnight).
int64_t SecondsToLocalMidnight(const engine::Clock& clock, int64_t now);

/// The energy refills come back to their daily allowance on a later calendar day than the
/// last refill of either kind.
bool EnergyRefillDue(int64_t now, int64_t lastRefill);

/// Diamonds that buy the gold a purchase of `cost` lacks at 24 gold each, rounded up; 0 when
/// the balance pays it.
int ExchangeDiamonds(int64_t cost, int64_t balance);

}  // namespace chest_rules
}  // namespace game
