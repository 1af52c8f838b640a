/*
 * Indexes the gift-thrower rows by `UnlockLevel` and checks that no level appears twice.
 */
#include "config/misc/ref_gift_thrower_config_list.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace game {

void RefGiftThrowerConfigList::OnLoaded() {
    // The map points into `refList`, so it is rebuilt at each load; leftover keys would make the
    // same levels count as repeats.
    refDict.clear();
    for (GiftThrowerConfigData& row : refList) {
        if (!refDict.emplace(row.UnlockLevel, &row).second) {
            throw std::invalid_argument(fmt::format("UnlockLevel {} is given twice", row.UnlockLevel));
        }
    }
}

void RefGiftThrowerConfigList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const GiftThrowerConfigData& row = refList[i];
        check.FirstOfKey(seen, i, fmt::format("UnlockLevel {}", row.UnlockLevel), "UnlockLevel",
                         row.UnlockLevel, "repeats an earlier row, which stops the load");
    }
}

}  // namespace game
