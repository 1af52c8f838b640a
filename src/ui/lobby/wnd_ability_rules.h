#pragma once
/// The passive codex's rules, apart from its view: how much of the collection has been learned,
/// how that is written, and whether a chapter's row is still locked.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/passive/ref_passive_list.h"

namespace game {

class RefLevelList;

namespace ability_rules {

/// Learned passives against the codex's entries.
struct Collection {
    int count = 0;
    int total = 0;
};

/// The saved learned passives ("HasLearnSkill"); none for the empty text, and none (logged)
/// for a text that does not read.
std::vector<SkillJson> Learned(std::string_view saved);

/// The collection against what the codex lists: total is the number of cells that its rows
/// hold (`listed`, one passive id a cell), count the number of those cells whose passive is
/// learned. What no row shows, such as the first chapter's passives, counts in neither.
Collection Count(std::span<const SkillJson> learned, std::span<const std::string> listed);

/// count / total as a percentage, in double precision; 0 for an empty codex.
double Percent(Collection collection);

/// "25%  (3/12)": the percentage with up to seven significant digits, then count and total.
std::string PercentText(Collection collection);

/// The chapter of the saved current level, a level beyond the table read as its last; 0 when
/// the table has no such row.
int CurrentChapter(RefLevelList& levels, int currentLevel);

/// A row of `unlockChapter` (its chapter minus 1) is locked while the current chapter is below
/// its own chapter.
bool RowLocked(int currentChapter, int unlockChapter);

}  // namespace ability_rules
}  // namespace game
