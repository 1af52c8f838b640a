#pragma once
/// The season pass window's calculations, apart from its views: the order of the task rows,
/// which level row carries the split marker, the red points of a level row, the level bar's
/// segments while it runs through several levels, and the countdown's text.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace game::season_pass_rules {

/// Task rows: claimable (status 1) first, then running (0), then claimed (2); equal statuses
/// by task id ascending. True when the task (aStatus, aId) goes before (bStatus, bId).
bool TaskBefore(int aStatus, int aId, int bStatus, int bId);

/// The split marker of row `index`: the row of the next level, or at the top level (the table
/// has `Lv` + 1 records) the row of the current one.
bool ShowSplit(int index, int lv, int recordCount);

/// The segment sprite of a level row: "SP_Level" and ceil(id / part); `part` at least 1.
std::string LevelIcon(int id, int part);

/// The red points of a level row at pass level `lv`.
struct RowDots {
    bool free = false;
    bool second = false;
};
RowDots Dots(int id, int lv, bool freeClaimed, bool secondClaimed, bool unlocked);

/// What a tap on a level row's cell does.
enum class Tap { Nothing, Claim, Preview };
Tap FreeTap(int id, int lv, bool claimed);
Tap SecondTap(int id, int lv, bool claimed, bool unlocked);

/// One frame of the level bar: the points into the shown level, that level's points (0 when
/// it has no record) and the level shown.
struct BarFrame {
    int points = 0;
    int need = 0;
    int level = 0;
};

/// The level bar's run from (old points, old level) to (new points, new level): `need` holds
/// the points of the records old level + 1 … new level + 1, 0 where a record is missing.
class BarRun {
public:
    BarRun(int oldPoints, int newPoints, int oldLevel, std::vector<int> need);
    /// The value that the tween ends on: the new points plus the points of every level passed.
    int EndValue() const { return end_; }
    int StartValue() const { return start_; }
    /// The frame for the tweened value `value`.
    BarFrame At(int value) const;

private:
    int start_;
    int end_;
    int oldLevel_;
    std::vector<int> need_;
};

/// The bar's progress text "{0}/{1}"; empty when `need` is 0 (the top level).
std::string ProgressText(int points, int need);
/// The bar's fill, 0 … 1; full when `need` is 0.
float Fill(int points, int need);

/// The countdown's seconds as network time answers them: below 0 there is nothing to show.
bool CountdownKnown(double seconds);

}  // namespace game::season_pass_rules
