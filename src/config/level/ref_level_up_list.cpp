/*
 * Checks that player level-up rows carry the ids 1, 2, 3 and so on in file order, comparing each
 * `Id` with its row index plus one.
 */
#include "config/level/ref_level_up_list.h"

#include <fmt/format.h>

namespace game {

void RefLevelUpList::CheckRows(TableCheck& check) {
    if (refList.empty()) check.Fault("has no rows: player level 1 needs one");
    for (size_t i = 0; i < refList.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        if (refList[i].Id != expected) {
            check.Fault(i, fmt::format("Id {}", refList[i].Id), "Id",
                        fmt::format("should be {}: player levels run from 1 without gaps", expected));
        }
    }
}

}  // namespace game
