/*
 * Works out the codex's figures from plain values: the saved text becomes entries, these are
 * matched against the listed ids, and the result is written as a percentage. The lock of a row
 * comes from the chapter of the saved level.
 */
#include "ui/lobby/wnd_ability_rules.h"

#include <algorithm>
#include <string>

#include "config/level/ref_level_list.h"
#include "engine/core/format.h"
#include "foundation/json/json_helper.h"

namespace game::ability_rules {

std::vector<SkillJson> Learned(std::string_view saved) {
    if (saved.empty()) return {};
    try {
        return JsonHelper::getJsonArray<SkillJson>(saved, false, HasLearnSkill.key);
    } catch (const JsonTypedError&) {
        // The reader has logged the damaged text; it teaches nothing.
        return {};
    }
}

Collection Count(std::span<const SkillJson> learned, std::span<const std::string> listed) {
    Collection out;
    out.total = static_cast<int>(listed.size());
    // Goes by cell, not by learned entry: with "a" learned, the cells a, a, b give 2 of 3. A
    // passive saved twice adds nothing, so count never exceeds total.
    out.count = static_cast<int>(std::count_if(listed.begin(), listed.end(), [&](const std::string& id) {
        return std::any_of(learned.begin(), learned.end(),
                           [&](const SkillJson& entry) { return entry.SkillId == id; });
    }));
    return out;
}

double Percent(Collection collection) {
    // Keeps 0 / 0 from giving a NaN.
    if (collection.total == 0) return 0;
    return static_cast<double>(collection.count) / static_cast<double>(collection.total) * 100.0;
}

std::string PercentText(Collection collection) {
    // A double shortened to seven digits: a float quotient would print 1/3 as 33.33334.
    return engine::Format("{0:G7}%  ({1}/{2})", Percent(collection), collection.count, collection.total);
}

int CurrentChapter(RefLevelList& levels, int currentLevel) {
    const LevelData* row = levels.Get(std::min(currentLevel, levels.LastLevel()));
    return row ? row->Chapter : 0;
}

// In chapter 3, the row with 2 is open (3 < 3 fails) and the row with 3 is locked (3 < 4).
bool RowLocked(int currentChapter, int unlockChapter) { return currentChapter < unlockChapter + 1; }

}  // namespace game::ability_rules
