/*
 * Plain calculations over their arguments, a clock and the shared helpers, keeping no state
 * between calls; the windows do the saving and paying around them.
 */
#include "ui/shop/chest/chest_rules.h"

#include <cmath>

#include "engine/core/calendar.h"
#include "profile/common/common_drop.h"
#include "profile/common/common_time.h"
#include "ui/framework/common/common_currency.h"

namespace game::chest_rules {

namespace {
constexpr int64_t kDaySeconds = 86'400;
}

bool HighPool(int chestLevel) { return chestLevel > 1; }

std::vector<DropData> DrawDrops(int chestType, int chestLevel, int count) {
    std::vector<DropData> drops;
    // A negative count cast to size_t would ask for a huge reservation; zero or less yields an
    // empty list.
    if (count > 0) drops.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        drops.push_back(HighPool(chestLevel) ? CommonFunction::GetVersion_2_Drop_High(chestType)
                                             : CommonFunction::GetVersion_2_Drop_Low(chestType));
    return drops;
}

int ExtraDrops(int chestLevel) { return chestLevel == 2 ? 2 : 1; }

std::string_view GridFx(int chestType) {
    if (chestType > 1) return "Chest2_Open";
    return chestType == 1 ? "Chest1_Open" : "Chest0_Open";
}

std::string_view SingleFx(int chestType) { return chestType == 1 ? "Chest1_Open" : "Chest2_Open"; }

int OfferCost(float discount, int base, int num) {
    // The product in whole numbers, the discount in floating point, rounded up.
    const int whole = base * num;
    // 0.5 × 25 × 3 is 37.5 and costs 38.
    return static_cast<int>(std::ceil(discount * static_cast<float>(whole)));
}

bool OfferUsesGold(bool isRelic, bool isMaterial, bool useGold) {
    // The relic test wins over both flags, so a relic marked for gold still costs diamonds.
    return !isRelic && (isMaterial || useGold);
}

int64_t SecondsToLocalMidnight(const engine::Clock& clock, int64_t now) {
    const engine::DateTime local = engine::ToLocal(clock, now);
    // Midnight is found through the local calendar, then converted back: at 23:59:00 local, 60
    // seconds are left.
    const int64_t next = engine::LocalToUnixSeconds(clock, local.Date().AddDays(1));
    const int64_t left = next - now;
    return left > 0 ? left : kDaySeconds;
}

bool EnergyRefillDue(int64_t now, int64_t lastRefill) { return CommonFunction::GetDays(now, lastRefill) > 0; }

int ExchangeDiamonds(int64_t cost, int64_t balance) {
    const int64_t lack = cost - balance;
    if (lack <= 0) return 0;
    // Adding 23 before dividing by 24 rounds up: a lack of 50 gives 73 / 24 = 3 diamonds.
    return static_cast<int>((lack + CommonFunction::Diamond2Gold - 1) / CommonFunction::Diamond2Gold);
}

}  // namespace game::chest_rules
