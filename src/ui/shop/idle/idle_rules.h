#pragma once
/// The sums of the timed tasks, the idle reward, the return panel and the quick sweeps, apart
/// from the windows that show them.
#include <cstdint>
#include <string>
#include <vector>

namespace game::idle_rules {

// --- Timed tasks ---------------------------------------------------------------------------

/// The ids that an empty task record takes from the table's timed-task rows, in table order:
/// the first row, then each row at least ten ids past the last one taken.
std::vector<int> PickTimedTasks(const std::vector<int>& ids);
/// The whole hours of a task: the first number of its value ("7200|3") divided by 3600.
int TaskHours(const std::string& value);
/// Seconds left of a task ending at `end`: -1 when it never started, else at least 0.
int SecondsLeft(int64_t end, int64_t now);

/// The parts of a countdown text: hours, minutes and seconds, each -1 when left out.
struct CountdownParts {
    int hours = -1;
    int minutes = -1;
    int seconds = 0;
};
CountdownParts SplitCountdown(int left);
/// The fraction of `total` that has passed with `left` seconds to go.
float Elapsed(int total, int left);
/// A task end time after one time cut: an hour less while it still lies ahead, else unchanged.
int64_t AfterTimeCut(int64_t end, int64_t now, int cutSeconds);

// --- The idle reward -----------------------------------------------------------------------

inline constexpr int kIdleCapSeconds = 28800;

/// Seconds since the accrual start, at most eight hours (negative for a clock set back).
int64_t IdleSeconds(int64_t now, int64_t since);
/// The amount accrued over `seconds` at `perHour`: ceil(a / 3600 × perHour), a clamped to
/// 0..eight hours, in single precision.
int Accrued(int64_t seconds, int perHour);
/// ceil(rate × 1.5): the video claim's hour and a half.
int HourAndHalf(int perHour);

// --- The return panel ----------------------------------------------------------------------

inline constexpr int kAwayMin = 600;
inline constexpr int kAwayMax = 28800;

/// The away time that the panel pays for, or 0 when it shows nothing (600 s or less).
int AwayToPay(int64_t now, int64_t last);
struct AwayReward {
    int gold = 0;
    int exp = 0;
};
/// One step per full 600 s: each pays a sixth of the hourly amounts (integer division).
AwayReward AwayPay(int seconds, int goldPerHour, int expPerHour);

// --- Quick sweeps ----------------------------------------------------------------------------

inline constexpr int kSweepsPerDay = 6;
inline constexpr int kSweepEnergy = 5;
inline constexpr int kSweepWait = 7200;

/// ceil(rate × amount) in single precision.
int SweepAmount(float chapterRate, int amount);

/// The position of the first row, walking from `from`, whose value beats `current`; -1 when
/// none does. The VIP hints of both windows.
int NextBetterRow(const std::vector<int>& values, int from, int current);

}  // namespace game::idle_rules
