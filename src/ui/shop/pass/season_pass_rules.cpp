/*
 * Holds the pass window's arithmetic as functions of plain values, so nothing here reads the model
 * or the views. BarRun is the one type with state: its constructor sums the whole run and At
 * splits a tweened value back into a level and its points.
 */
#include "ui/shop/pass/season_pass_rules.h"

#include <algorithm>
#include <utility>

namespace game::season_pass_rules {

namespace {

// Claimable, running, claimed.
int StatusRank(int status) {
    switch (status) {
        case 1:
            return 0;
        case 0:
            return 1;
        default:
            return 2;
    }
}

}  // namespace

// Status 0 task 9 goes before status 2 task 1, since the id only decides between equal ranks.
bool TaskBefore(int aStatus, int aId, int bStatus, int bId) {
    const int a = StatusRank(aStatus);
    const int b = StatusRank(bStatus);
    if (a != b) return a < b;
    return aId < bId;
}

bool ShowSplit(int index, int lv, int recordCount) {
    // With lv 5, row 6 is marked; if the table has only 6 records, row 6 doesn't exist and row 5
    // is marked.
    return index == lv + 1 || (recordCount == lv + 1 && index == lv);
}

std::string LevelIcon(int id, int part) {
    // Rounds up: with part 10, ids 1 to 10 give 1 and id 11 gives 2.
    const int segment = part <= 0 ? id : (id + part - 1) / part;
    return "SP_Level" + std::to_string(segment);
}

RowDots Dots(int id, int lv, bool freeClaimed, bool secondClaimed, bool unlocked) {
    return {.free = !freeClaimed && lv >= id, .second = !secondClaimed && lv >= id && unlocked};
}

Tap FreeTap(int id, int lv, bool claimed) {
    if (claimed) return Tap::Nothing;
    return lv < id ? Tap::Preview : Tap::Claim;
}

Tap SecondTap(int id, int lv, bool claimed, bool unlocked) {
    if (claimed) return Tap::Nothing;
    return unlocked && lv >= id ? Tap::Claim : Tap::Preview;
}

// From level 2 to 4 with need {100, 120, 150} and 20 new points, the end is 20 + 100 + 120 = 240.
BarRun::BarRun(int oldPoints, int newPoints, int oldLevel, std::vector<int> need)
    : start_(oldPoints), end_(newPoints), oldLevel_(oldLevel), need_(std::move(need)) {
    // Every entry but the last is a level passed on the way.
    for (size_t k = 0; k + 1 < need_.size(); ++k) end_ += need_[k];
}

BarFrame BarRun::At(int value) const {
    int a = value;
    size_t k = 0;
    // With need {100, 120, 150} and old level 2, value 150 leaves 50 of 120 at level 4.
    while (k < need_.size() && a >= need_[k]) {
        a -= need_[k];
        ++k;
    }
    // Past the list (the top level, whose next record is missing): the last segment.
    if (k == need_.size() && k > 0) --k;
    const int need = k < need_.size() ? need_[k] : 0;
    return {.points = a, .need = need, .level = oldLevel_ + static_cast<int>(k) + 1};
}

std::string ProgressText(int points, int need) {
    if (need <= 0) return {};
    return std::to_string(points) + "/" + std::to_string(need);
}

float Fill(int points, int need) {
    if (need <= 0) return 1.0f;
    return std::clamp(static_cast<float>(points) / static_cast<float>(need), 0.0f, 1.0f);
}

bool CountdownKnown(double seconds) { return seconds >= 0; }

}  // namespace game::season_pass_rules
