#include "config/task/ref_season_pass_list.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void RefSeasonPassList::OnLoaded() {
    const float pages =
        static_cast<float>(static_cast<int>(refList.size()) - 1) / static_cast<float>(kLevelsPerPage);
    Part = static_cast<int>(std::ceil(pages));
}

void RefSeasonPassList::CheckRows(TableCheck& check) {
    for (size_t i = 0; i < refList.size(); ++i) {
        const SeasonPassData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        if (row.ID != static_cast<int>(i)) {
            check.Fault(i, key, "ID",
                        fmt::format("must be {}: the levels run gapless from 0 in file order", i));
        }
        if (row.Points < 0) check.Fault(i, key, "Points", "is below 0");
        if (row.FreeReward <= 0) check.Fault(i, key, "FreeReward", "names no reward");
        if (row.Reward <= 0) check.Fault(i, key, "Reward", "names no reward");
    }
    if (refList.size() % kLevelsPerPage != 1) {
        check.Fault(fmt::format("holds {} levels; the pages need 5n + 1", refList.size()));
    }
}

}  // namespace game
