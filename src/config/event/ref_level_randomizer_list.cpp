/*
 * Picks a schedule row for a chapter and reads from it the event of a level. OnLoaded must have
 * filled normal before GetByChapter falls back on it; the row returned then answers GetEventId for
 * a level and records the last answer in itself. That row is the table's own entry and not a copy,
 * so the record is seen by everyone who holds it. CheckRows looks ids up in the event table, which
 * must be loaded by then.
 */
#include "config/event/ref_level_randomizer_list.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "config/event/ref_game_event_list.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

const std::string* LevelRandomizerData::Column(int level) const {
    const std::string* columns[kLevels] = {&L1, &L2,  &L3,  &L4,  &L5,  &L6,  &L7, &L8,
                                           &L9, &L10, &L11, &L12, &L13, &L14, &L15};
    if (level < 1 || level > kLevels) return nullptr;
    return columns[level - 1];
}

int LevelRandomizerData::GetEventId(int chapter, int level) {
    const std::string* column = Column(level);
    levelEventStr = column ? *column : std::string();
    if (levelEventStr.empty()) {
        levelEventId = 0;
        return 0;
    }
    // "0" asks for a draw, so repeated calls for one level can give different events. "7" gives 7
    // when event 7 exists and 0 otherwise.
    const int id = ValueParseTool::ToInt(levelEventStr);
    const RefGameEventList& events = RefGameEventList::Instance();
    if (id != 0) {
        // The row remembers the id it names even when the event is missing.
        levelEventId = id;
        return events.Get(id) ? id : 0;
    }
    levelEventId = events.Random(chapter);
    return levelEventId;
}

void RefLevelRandomizerList::OnLoaded() {
    // Clearing first keeps a second load from leaving stale pointers. The new ones lead into
    // refList, which must not be resized afterwards.
    normal.clear();
    for (LevelRandomizerData& row : refList) {
        if (row.Chapter == LevelRandomizerData::kAnyChapter) normal.push_back(&row);
    }
}

const LevelRandomizerData* RefLevelRandomizerList::Get(int ID) const {
    for (const LevelRandomizerData& row : refList) {
        if (row.ID == ID) return &row;
    }
    return nullptr;
}

LevelRandomizerData& RefLevelRandomizerList::GetByChapter(int chapter) {
    temp.clear();
    for (LevelRandomizerData& row : refList) {
        if (row.Chapter == chapter) temp.push_back(&row);
    }
    // Rows of chapter 0 only stand in when the chapter has none; they are never mixed with its
    // own.
    if (temp.empty()) temp = normal;
    if (temp.empty()) throw std::out_of_range(fmt::format("no event schedule serves chapter {}", chapter));
    const int pick = RandomTool::Range(0, static_cast<int>(temp.size()));
    return *temp[static_cast<size_t>(pick)];
}

void RefLevelRandomizerList::CheckRows(TableCheck& check) {
    const RefGameEventList& events = RefGameEventList::Instance();
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const LevelRandomizerData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        check.FirstOfKey(seen, i, key, "ID", row.ID);
        if (row.Chapter < 0) check.Fault(i, key, "Chapter", "is negative");
        for (int level = 1; level <= LevelRandomizerData::kLevels; ++level) {
            // The loop stays within 1 to kLevels, so Column cannot return null here.
            const std::string& column = *row.Column(level);
            if (column.empty()) continue;
            check.Cell(i, key, fmt::format("L{}", level), [&] {
                const int id = ValueParseTool::ToInt(column);
                if (id != 0 && !events.Get(id)) throw std::out_of_range(fmt::format("names no event {}", id));
            });
        }
    }
    if (normal.empty()) check.Fault("has no row of chapter 0, which serves the chapters without rows");
}

}  // namespace game
