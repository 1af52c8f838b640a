/*
 * Plain arithmetic on the values passed in: nothing here reads a clock, a save or a window, so
 * callers supply the times and rates and act on the results.
 */
#include "ui/shop/idle/idle_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game::idle_rules {

// Ids 1, 5, 11, 20, 21 give 1, 11, 21: the gap is measured from the last id taken, not from the
// previous row.
std::vector<int> PickTimedTasks(const std::vector<int>& ids) {
    std::vector<int> picked;
    for (int id : ids) {
        if (picked.empty() || id - picked.back() >= 10) picked.push_back(id);
    }
    return picked;
}

int TaskHours(const std::string& value) {
    int seconds = 0;
    // Parsing stops at the "|"; a value without a leading number leaves the 0.
    std::from_chars(value.data(), value.data() + value.size(), seconds);
    return seconds / 3600;
}

int SecondsLeft(int64_t end, int64_t now) {
    if (end == 0) return -1;
    return static_cast<int>(std::max<int64_t>(0, end - now));
}

// 3725 gives 1, 2 and 5; 59 leaves hours and minutes at -1.
CountdownParts SplitCountdown(int left) {
    CountdownParts parts;
    if (left >= 3600) parts.hours = left / 3600;
    if (left >= 60) parts.minutes = (left % 3600) / 60;
    parts.seconds = left % 60;
    return parts;
}

float Elapsed(int total, int left) {
    if (total <= 0) return 1;
    return static_cast<float>(total - left) / static_cast<float>(total);
}

int64_t AfterTimeCut(int64_t end, int64_t now, int cutSeconds) { return end > now ? end - cutSeconds : end; }

int64_t IdleSeconds(int64_t now, int64_t since) {
    const int64_t seconds = now - since;
    return seconds > 0 ? std::min<int64_t>(seconds, kIdleCapSeconds) : seconds;
}

int Accrued(int64_t seconds, int perHour) {
    const float a = static_cast<float>(std::clamp<int64_t>(seconds, 0, kIdleCapSeconds));
    // Rounds up, so a single second at 100 an hour already gives 1.
    return static_cast<int>(std::ceil(a / 3600.0f * static_cast<float>(perHour)));
}

int HourAndHalf(int perHour) { return static_cast<int>(std::ceil(static_cast<double>(perHour) * 1.5)); }

int AwayToPay(int64_t now, int64_t last) {
    const int64_t away = now - last;
    if (away <= kAwayMin) return 0;
    return static_cast<int>(std::min<int64_t>(away, kAwayMax));
}

AwayReward AwayPay(int seconds, int goldPerHour, int expPerHour) {
    // 1500 seconds make two steps; at 100 gold an hour each pays 16, so 32.
    const int steps = seconds / kAwayMin;
    return {steps * (goldPerHour / 6), steps * (expPerHour / 6)};
}

int SweepAmount(float chapterRate, int amount) {
    return static_cast<int>(std::ceil(chapterRate * static_cast<float>(amount)));
}

int NextBetterRow(const std::vector<int>& values, int from, int current) {
    // A negative `from` starts at the first row.
    for (int i = std::max(from, 0); i < static_cast<int>(values.size()); ++i) {
        if (values[i] > current) return i;
    }
    return -1;
}

}  // namespace game::idle_rules
