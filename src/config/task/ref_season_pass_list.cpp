/*
 * Derives the page count of the pass once its rows are loaded, and checks that levels, points and
 * rewards fit that layout.
 */
#include "config/task/ref_season_pass_list.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "config/reward/ref_reward_list.h"

namespace game {

void RefSeasonPassList::OnLoaded() {
    // The first level stands outside the pages, hence the − 1. The cast to int comes before it, as
    // an unsigned size would wrap on an empty table. 11 rows give 10 / 5 = 2 pages; 12 rows give
    // 2.2, rounded up to 3.
    const float pages =
        static_cast<float>(static_cast<int>(refList.size()) - 1) / static_cast<float>(kLevelsPerPage);
    Part = static_cast<int>(std::ceil(pages));
}

void RefSeasonPassList::CheckRows(TableCheck& check) {
    RefRewardList& rewards = RefRewardList::Instance();
    for (size_t i = 0; i < refList.size(); ++i) {
        const SeasonPassData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        if (row.ID != static_cast<int>(i)) {
            check.Fault(i, key, "ID",
                        fmt::format("must be {}: the levels run gapless from 0 in file order", i));
        }
        if (row.Points < 0) check.Fault(i, key, "Points", "is below 0");
        for (const auto& [field, reward] :
             {std::pair{"FreeReward", row.FreeReward}, {"Reward", row.Reward}}) {
            if (const std::string fault = rewards.NameFault(reward, kLobbyKinds); !fault.empty())
                check.Fault(i, key, field, fault);
        }
    }
    // 11 rows leave 1 and pass; 10 rows leave 0 and fail, as does an empty table.
    if (refList.size() % kLevelsPerPage != 1) {
        check.Fault(fmt::format("holds {} levels; the pages need 5n + 1", refList.size()));
    }
}

}  // namespace game
