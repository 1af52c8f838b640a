/*
 * Holds the arithmetic of the VIP, safe box and sign-in windows as free functions that keep no
 * state: the result depends on the arguments alone. The sign-in functions belong together: record,
 * day number and marks of a cell must be asked with the same claimed count and due flag, or the
 * cell would mix two cycles.
 */
#include "ui/shop/vip/vip_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/vip/ref_vip_list.h"

namespace game::vip_rules {

std::vector<const VIPData*> BonusRows(std::span<const VIPData* const> rows) {
    std::vector<const VIPData*> bonus;
    for (const VIPData* row : rows)
        if (row && row->LevelBonus > 0) bonus.push_back(row);
    std::stable_sort(bonus.begin(), bonus.end(),
                     [](const VIPData* a, const VIPData* b) { return a->Id < b->Id; });
    return bonus;
}

bool CanGetBonus(int vipLevel, int bonusLevel, bool claimed) { return !claimed && vipLevel >= bonusLevel; }

const VIPData* ProgressTarget(std::span<const VIPData* const> rows, int viewedLevel, int vipLevel) {
    if (rows.empty()) return nullptr;
    const int last = static_cast<int>(rows.size()) - 1;
    // Rows are indexed by level, so row i has to be the one for level i.
    if (viewedLevel > vipLevel && viewedLevel <= last) return rows[static_cast<size_t>(viewedLevel)];
    const int next = std::clamp(vipLevel + 1, 0, last);
    return rows[static_cast<size_t>(next)];
}

float Fill(int count, int limit, bool full) {
    // Answers before the division, so a limit of zero never divides.
    if (full || limit <= 0) return 1.0f;
    return std::clamp(static_cast<float>(count) / static_cast<float>(limit), 0.0f, 1.0f);
}

int Step(int current, bool isRight, int count) {
    if (isRight) return current + 1 < count ? current + 1 : current;
    return current > 0 ? current - 1 : current;
}

int SnapAfterDrag(float velocityX, int nearest, float cornerX, int count) {
    int target = nearest;
    if (std::fabs(velocityX) >= 50) {
        // With nearest 2 and a speed of 120, a corner at 10 goes back to 1, while a corner at -10
        // stays on 2.
        if (velocityX > 0 && cornerX >= 0) target = nearest - 1;
        if (velocityX < 0 && cornerX <= 0) target = nearest + 1;
    }
    return count > 0 ? std::clamp(target, 0, count - 1) : 0;
}

int BankAmount(int currentChapter, int claimedChapter) {
    return (currentChapter - claimedChapter) * kDiamondsPerChapter;
}

const VIPData* BankRequirement(std::span<const VIPData* const> rows, int vipLevel) {
    for (size_t i = static_cast<size_t>(std::max(vipLevel, 0)); i < rows.size(); ++i)
        if (rows[i] && rows[i]->VIPBankLimit > 0) return rows[i];
    return nullptr;
}

int CellRewardId(int index, int claimed, bool due, bool repeat) {
    int id = kFirstCycleReward + index;
    // Seven claimed days still show the first cycle until the next day is due: cell 2 is 22003
    // before that and 22010 after.
    if (repeat && ((claimed > kCycleDays - 1 && due) || claimed > kCycleDays)) id += kCycleDays;
    return id;
}

int CellDay(int index, int claimed, bool due) {
    const int cycleStart = kCycleDays * (claimed / kCycleDays);
    // A finished cycle stays on show until the next day is due.
    if (claimed > 1 && claimed % kCycleDays == 0 && !due) return index + cycleStart - (kCycleDays - 1);
    // With 9 days claimed the cycle starts at 7, so cell 2 is day 10.
    return index + cycleStart + 1;
}

CellMarks Marks(int index, int claimed, bool due) {
    const int c = claimed % kCycleDays;
    // With 3 claimed and a day due, cells 0 to 2 are claimed and cell 3 is lit. Only a just
    // finished cycle falls through, since its remainder of 0 would otherwise show no cell as
    // claimed.
    if (due || c != 0 || claimed < kCycleDays) return {index < c, due && index == c};
    return {true, false};
}

bool Ticked(std::string_view ticks, int day) {
    while (!ticks.empty()) {
        const size_t cut = ticks.find('|');
        const std::string_view item = ticks.substr(0, cut);
        int value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The parse must use up the whole item, so "1x" does not count as day 1.
        if (error == std::errc() && end == item.data() + item.size() && value == day) return true;
        if (cut == std::string_view::npos) break;
        ticks.remove_prefix(cut + 1);
    }
    return false;
}

}  // namespace game::vip_rules
