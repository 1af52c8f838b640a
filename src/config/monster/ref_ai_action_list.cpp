/*
 * Finds AI actions by id and checks the table's ranges, its unique ids and the two actions that
 * the tower-defence waves rely on.
 */
#include "config/monster/ref_ai_action_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace game {

// Scans in file order, so the first row with the id wins; an unknown id gives null.
const AIActionData* RefAIActionList::Get(int Id) const {
    for (const AIActionData& row : refList) {
        if (row.Id == Id) return &row;
    }
    return nullptr;
}

void RefAIActionList::CheckRows(TableCheck& check) {
    constexpr int kLastActionType = 19;
    // These kinds leave the monster standing still for good.
    constexpr int kHangingActions[] = {2, 6, 7, 8};
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const AIActionData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        if (row.Priority < 1) check.Fault(i, key, "Priority", "must be at least 1");
        if (row.Probability < 1 || row.Probability > 100)
            check.Fault(i, key, "Probability", "must be a percent from 1 to 100");
        if (row.ActionType < 1 || row.ActionType > kLastActionType)
            check.Fault(i, key, "ActionType", "is no action kind (1 to 19)");
        // These kinds lie inside the range from 1 to 19, so the check above lets them through and
        // they need a test of their own.
        if (std::find(std::begin(kHangingActions), std::end(kHangingActions), row.ActionType) !=
            std::end(kHangingActions))
            check.Fault(i, key, "ActionType", "is a kind that leaves the monster hanging");
    }
    // A missing action belongs to no row, so the fault is reported for the table as a whole.
    for (int required : {kFollowAction, kTowerDefenceAction}) {
        if (!Get(required))
            check.Fault(fmt::format("has no action {}, which the tower-defence waves use", required));
    }
}

}  // namespace game
