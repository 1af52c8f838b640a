#include "config/gear/ref_equip_level_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/gear/ref_equip_list.h"

namespace game {

namespace {

/// Relics level up to 20 at the highest quality, whatever the items need.
constexpr int kHighestRelicLevel = 20;
/// A surcharge of −100 % or less makes a level-up free or pays the player for it.
constexpr int kLowestSurcharge = -99;

}  // namespace

void RefEquipLevelList::CheckRows(TableCheck& check) {
    int highest = kHighestRelicLevel;
    for (const EquipData& item : RefEquipList::Instance().Rows()) highest = std::max(highest, item.MaxLevel);

    for (size_t i = 0; i < refList.size(); ++i) {
        const EquipLevelData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        const int expected = static_cast<int>(i) + 1;
        if (row.Id != expected)
            check.Fault(i, key, "Id", fmt::format("must be {}: levels run from 1 without gaps", expected));
        if (row.CostGD < kLowestSurcharge)
            check.Fault(i, key, "CostGD", fmt::format("{} % makes the level-up cost no gold", row.CostGD));
        if (row.CostMat < kLowestSurcharge)
            check.Fault(i, key, "CostMat",
                        fmt::format("{} % makes the level-up cost no materials", row.CostMat));
    }
    if (static_cast<int>(refList.size()) < highest)
        check.Fault(fmt::format("has levels 1-{}; items and relics reach level {}", refList.size(), highest));
}

}  // namespace game
