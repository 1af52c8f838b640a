#pragma once
/// What the older quest list and the older seven-day bonus decide, apart from their views: the
/// order of the quest rows, a quest's target, and which day a claim pays and how the day
/// cells are marked.
#include <array>
#include <string_view>
#include <vector>

namespace game {

struct TaskData;

namespace quest_rules {

/// Diamonds of days 1 to 7; days 5 and 6 pay the same.
inline constexpr std::array<int, 7> kDayDiamonds{20, 30, 40, 50, 60, 60, 80};
inline constexpr int kDays = static_cast<int>(kDayDiamonds.size());

/// The day (1 to 7) that the `count`-th claim stands for: `count` mod 7, 0 read as 7.
int DayOf(int count);
/// Diamonds of day `day` (1 to 7); 0 outside.
int DayDiamonds(int day);

/// The claim of today is done: the last claim's date (yyyymmdd) is today or later.
bool ClaimedToday(int lastClaimDate, int today);

enum class DayMark { None, Today, Claimed };
/// The mark of the cell of day `day` (1 to 7) after `loginNum` claims, the last on
/// `lastClaimDate`, seen on `today` (both yyyymmdd).
DayMark Mark(int day, int loginNum, int lastClaimDate, int today);

/// A quest's target: its `Value` read as a whole integer; an empty text or one that is not a
/// number reads 0.
int Target(std::string_view value);

/// Highest sort number first; rows with equal numbers keep their table order.
void SortHighestFirst(std::vector<TaskData*>& tasks);

}  // namespace quest_rules
}  // namespace game
