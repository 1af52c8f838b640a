/*
 * Pure rules on numbers and text for the quest list and the seven-day bonus; they read no saved
 * state, so callers pass in counts and dates.
 */
#include "ui/lobby/dormant/quest/quest_rules.h"

#include <algorithm>
#include <charconv>

#include "config/task/ref_task_list.h"

namespace game::quest_rules {

int DayOf(int count) {
    const int day = count % kDays;
    return day == 0 ? kDays : day;
}

int DayDiamonds(int day) { return day >= 1 && day <= kDays ? kDayDiamonds[static_cast<size_t>(day - 1)] : 0; }

bool ClaimedToday(int lastClaimDate, int today) { return lastClaimDate >= today; }

DayMark Mark(int day, int loginNum, int lastClaimDate, int today) {
    if (!ClaimedToday(lastClaimDate, today)) {
        // The due cell is that of the next claim: with 9 claims made, DayOf(10) is 3, so days 1
        // and 2 read Claimed, 3 Today and 4 to 7 None.
        const int due = DayOf(loginNum + 1);
        if (day == due) return DayMark::Today;
        return day < due ? DayMark::Claimed : DayMark::None;
    }
    if (lastClaimDate <= 0) return DayMark::None;
    return day <= DayOf(loginNum) ? DayMark::Claimed : DayMark::None;
}

int Target(std::string_view value) {
    int target = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), target);
    // Overflow or leftover text, as in "12a", gives 0.
    if (error != std::errc() || end != value.data() + value.size()) return 0;
    return target;
}

void SortHighestFirst(std::vector<TaskData*>& tasks) {
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const TaskData* a, const TaskData* b) { return a->sortNum > b->sortNum; });
}

}  // namespace game::quest_rules
