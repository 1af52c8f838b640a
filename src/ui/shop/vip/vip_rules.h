#pragma once
/// The VIP window's, the safe box's and the sign-in bonus's rules, apart from their views: which
/// level bonuses a player may claim, which level the progress block measures against, where a
/// released drag comes to rest, what the safe box holds, and which day of the seven-day cycle a
/// cell shows, pays and marks.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace game {

struct VIPData;

namespace vip_rules {

/// The rows that pay a one-time level bonus, by level ascending.
std::vector<const VIPData*> BonusRows(std::span<const VIPData* const> rows);

/// A bonus of level `bonusLevel` can be claimed at `vipLevel` while it is unclaimed.
bool CanGetBonus(int vipLevel, int bonusLevel, bool claimed);

/// The row the progress block measures against: the viewed row when it lies above the player's
/// level, else the row after the player's level. At the top level there is no row after it, so
/// the top row itself is the target (and the bars are full). Null for an empty table.
const VIPData* ProgressTarget(std::span<const VIPData* const> rows, int viewedLevel, int vipLevel);

/// The share of a bar: `count` / `limit` within 0 … 1; a limit of 0 or less, or `full`, is 1.
float Fill(int count, int limit, bool full);

/// The arrows: the level after (or before) `current`, or `current` itself at either end.
int Step(int current, bool isRight, int count);

/// Where a released drag comes to rest: with a horizontal speed below 50 on the nearest level;
/// faster, a positive speed goes back one level when the nearest cell's left corner lies at or
/// right of the viewport's left edge, a negative one on by one when it lies at or left of it.
/// The result stays inside 0 … count − 1.
int SnapAfterDrag(float velocityX, int nearest, float cornerX, int count);

/// Diamonds the safe box holds: 100 for every chapter beyond the chapter of the last claim.
inline constexpr int kDiamondsPerChapter = 100;
int BankAmount(int currentChapter, int claimedChapter);

/// The first row from the player's level upward, in table order, that has the safe box; null
/// when none has it.
const VIPData* BankRequirement(std::span<const VIPData* const> rows, int vipLevel);

// --- The seven-day sign-in bonus ----------------------------------------------------------------

inline constexpr int kCycleDays = 7;
inline constexpr int kFirstCycleReward = 22001;

/// The reward record of cell `index` (0 … 6) after `claimed` claimed days: the first cycle's
/// records, or the later cycles' when the cycle on show is not the first.
int CellRewardId(int index, int claimed, bool due, bool repeat);

/// The absolute day number of cell `index`: days of the current cycle, or of the finished one
/// while its last day was claimed and the next is not yet due.
int CellDay(int index, int claimed, bool due);

/// What a cell shows: its claimed mark and its due highlight.
struct CellMarks {
    bool claimed = false;
    bool highlight = false;
};
CellMarks Marks(int index, int claimed, bool due);

/// True when `day` is one of the '|'-separated day numbers of `ticks` (whole numbers only: day 1
/// is not listed by "11").
bool Ticked(std::string_view ticks, int day);

}  // namespace vip_rules
}  // namespace game
