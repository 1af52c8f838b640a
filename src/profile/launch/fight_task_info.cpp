/*
 * Merges a fight record into the tallies of its kind: a count of 2 added to a matching tally of 3
 * leaves 5 and no new entry.
 */
#include "profile/launch/fight_task_info.h"

namespace game {

void AddFightTask(FightTaskDic& dic, const FightTaskInfoBase& info) {
    auto found = dic.find(info.TaskType());
    if (found == dic.end()) {
        dic[info.TaskType()].push_back(info);
        return;
    }
    bool matched = false;
    for (FightTaskInfoBase& tally : found->second) {
        if (!tally.CheckCondition(info)) continue;
        tally.Count += info.Count;
        matched = true;
    }
    if (!matched) found->second.push_back(info);
}

}  // namespace game
