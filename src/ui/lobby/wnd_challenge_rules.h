#pragma once
/// The endless page's rules, apart from its view: on which days an entry plays, when the daily
/// runs refill, what a press on a fight button does, and which VIP level raises the daily runs.
///
/// The daily state is the triple (runs left, free runs left, time of the day's latest start):
/// a later calendar day than that start refills it to (most, 1, unchanged); a free start makes
/// it (−1, −1, now) and a start after a video (−1, unchanged, now).
#include <cstdint>
#include <span>
#include <string>

namespace game {

struct VIPData;

namespace challenge_rules {

/// Weekday numbers as the calendar gives them: Sunday 0 ... Saturday 6.
inline constexpr int kSunday = 0;
inline constexpr int kSaturday = 6;

/// An entry of weekday `dayOfWeek` (1 Monday ... 5 Friday) plays on its own day and at weekends.
bool PlayableOn(int weekday, int dayOfWeek);

/// The daily runs refill when `now` lies on a later calendar day than `lastStart`.
bool RefillDue(int64_t now, int64_t lastStart);

/// The count shown in the page's text: "left/most".
std::string CountText(int left, int most);

/// What a press on an entry's fight button comes to.
enum class Press {
    /// A run is being launched or played: the press does nothing at all.
    Busy,
    /// The progress has not reached the endless unlock level: a toast.
    Locked,
    /// No runs left today: a toast.
    NoneLeft,
    /// The day's free run: spent at once with the start.
    Free,
    /// A run behind a rewarded video: spent when the video has paid.
    Video,
};

Press Judge(bool launcherIdle, int currentLevel, int unlockLevel, int runsLeft, int freeLeft);

/// The daily runs after a start; `free` also takes the free run.
struct DailyRuns {
    int left = 0;
    int freeLeft = 0;
    int64_t lastStart = 0;
};
DailyRuns AfterStart(DailyRuns runs, bool free, int64_t now);

/// The VIP hint's row: among `rows` by list position, from the position equal to `vipLevel` to
/// the last, the first whose daily endless runs exceed `current`; null when none does.
const VIPData* NextRaise(std::span<const VIPData* const> rows, int vipLevel, int current);

}  // namespace challenge_rules
}  // namespace game
