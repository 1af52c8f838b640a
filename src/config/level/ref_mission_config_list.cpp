/*
 * Counts a chapter's gold-paying missions and checks the mission rows against the level, monster,
 * monster group and event tables. Both jobs get the chapter by dividing the row's `Id` by 1000, so
 * the id layout is the link from a mission to its level. `CheckRows` goes through the rows in file
 * order and, for a known kind, first parses the parameter's form and then looks up the ids inside
 * it. The lookups use the other tables' singletons, so those need their rows before the check
 * runs.
 */
#include "config/level/ref_mission_config_list.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>
#include <utility>

#include "config/event/ref_game_event_list.h"
#include "config/level/ref_level_list.h"
#include "config/monster/ref_monster_group_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/core/text.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

constexpr int kChapterIdStep = 1000;
constexpr int kLevelIdStep = 10;
constexpr int kMostMissionsPerLevel = 10;
// From this chapter on the waves are drawn by element, but the cell must still hold groups.
constexpr int kFirstChapterDrawingWaves = 4;

// Kinds are compared as numbers, so 5 and 6 count too, although `MissionKind` has no name for
// them. Kind 0 counts only with a non-blank `MonsterIds`; kinds -1, 1, 7 and 8 do not count.
bool PaysGold(const MissionConfigData& row) {
    constexpr int kFirstPaying = 2;
    constexpr int kLastPaying = 6;
    if (row.MissonType >= kFirstPaying && row.MissonType <= kLastPaying) return true;
    return row.MissonType == static_cast<int>(MissionKind::ClearAll) && !engine::Trim(row.MonsterIds).empty();
}

// Tests the form only: the parsed values are dropped, so the calls serve just to fail on text they
// cannot read. Kinds without a case, such as `ClearAll`, accept any text.
void CheckParam(const MissionConfigData& row) {
    const std::string& param = row.MissionParam;
    switch (static_cast<MissionKind>(row.MissonType)) {
        case MissionKind::ReachPosition:
            ValueParseTool::ToVector(param, '|');
            break;
        case MissionKind::SurviveTime:
        case MissionKind::TakeDownHealth:
            ValueParseTool::ToFloat(param);
            break;
        case MissionKind::Boss: {
            const std::vector<std::string> parts = ValueParseTool::ToStrs(param, '|');
            // Has to come before the indexing below, since a text without a second part has no
            // `parts[1]`.
            if (parts.size() < 2) throw std::out_of_range("must be \"bossId|x:y:z\"");
            ValueParseTool::ToInt(parts[0]);
            ValueParseTool::ToVector(parts[1], ':');
            break;
        }
        case MissionKind::Event:
            ValueParseTool::ToInts(param, '|');
            break;
        default:
            break;
    }
}

// The boss and the events that a well-formed parameter names; 0 draws one at random.
void CheckParamIds(const MissionConfigData& row) {
    const std::string& param = row.MissionParam;
    if (row.MissonType == static_cast<int>(MissionKind::Boss)) {
        // Taking element 0 unchecked relies on `CheckParam` having passed the same text just
        // before.
        const int boss = ValueParseTool::ToInt(ValueParseTool::ToStrs(param, '|')[0]);
        const MonsterData* monster = RefMonsterList::Instance().Get(boss);
        // Id 0 without a monster row passes both tests, because `monster` is then null; any other
        // id must exist and be of the boss type.
        if (boss != 0 && !monster) throw std::out_of_range(fmt::format("names no monster {}", boss));
        if (monster && monster->Type != MonsterData::kBossType)
            throw std::out_of_range(fmt::format("names monster {}, which is no boss (Type 1)", boss));
    } else if (row.MissonType == static_cast<int>(MissionKind::Event)) {
        for (int event : ValueParseTool::ToInts(param, '|'))
            if (event != 0 && !RefGameEventList::Instance().Get(event))
                throw std::out_of_range(fmt::format("names no event {}", event));
    }
}

bool IsBuiltKind(int kind) {
    // There is no `default`, so a compiler that checks enum switches can point out a newly added
    // kind; numbers such as 5 to 7 match no case and reach the false below.
    switch (static_cast<MissionKind>(kind)) {
        case MissionKind::None:
        case MissionKind::ClearAll:
        case MissionKind::ReachPosition:
        case MissionKind::SurviveTime:
        case MissionKind::TakeDownHealth:
        case MissionKind::Boss:
        case MissionKind::Event:
            return true;
    }
    return false;
}

}  // namespace

int RefMissionConfigList::GetChapterGold(int chapter) const {
    int count = 0;
    for (const MissionConfigData& row : refList) {
        if (row.Id / kChapterIdStep == chapter && PaysGold(row)) ++count;
    }
    return count;
}

void RefMissionConfigList::CheckRows(TableCheck& check) {
    RefLevelList& levels = RefLevelList::Instance();
    const RefMonsterGroupList& groups = RefMonsterGroupList::Instance();
    std::set<int> seen;
    // The levels (chapter, number) met so far: an event row must be its level's first.
    std::set<std::pair<int, int>> levelsMet;
    for (size_t i = 0; i < refList.size(); ++i) {
        const MissionConfigData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);

        const int chapter = row.Id / kChapterIdStep;
        const int rest = row.Id % kChapterIdStep;
        // Taking 1 off first keeps place 10 in its own level: Id 3020 has rest 20, level 19 / 10 =
        // 1 and place 10, while 3021 gives level 2 and place 1. An id such as 3005 yields level 0
        // and is faulted.
        const int level = (rest - 1) / kLevelIdStep;
        const int place = rest - level * kLevelIdStep;
        if (rest <= 0 || level < 1 || place < 1 || place > kMostMissionsPerLevel) {
            check.Fault(i, key, "Id", "must be chapter × 1000 + level × 10 + place (1 to 10)");
        } else if (!levels.Get(chapter, level)) {
            check.Fault(i, key, "Id",
                        fmt::format("names level {} of chapter {}, which has no row", level, chapter));
        }

        if (!IsBuiltKind(row.MissonType)) {
            check.Fault(i, key, "MissonType", "must be -1, 0, 1, 2, 3, 4 or 8");
        } else {
            check.Cell(i, key, "MissionParam", [&] {
                CheckParam(row);
                CheckParamIds(row);
            });
        }
        const bool blankGroups = engine::Trim(row.MonsterIds).empty();
        if (!blankGroups) {
            check.Cell(i, key, "MonsterIds", [&] {
                for (int group : ValueParseTool::ToInts(row.MonsterIds, '|'))
                    if (!groups.Get(group))
                        throw std::out_of_range(fmt::format("names no monster group {}", group));
            });
        }
        // Below chapter 4 a blank cell is allowed; a kind 0 row then pays no gold.
        if (blankGroups && chapter >= kFirstChapterDrawingWaves) {
            check.Fault(i, key, "MonsterIds", "must not be blank from chapter 4 on");
        }
        if (!engine::Trim(row.SpawnTime).empty()) {
            check.Cell(i, key, "SpawnTime", [&] {
                if (ValueParseTool::ToFloats(row.SpawnTime, '|').size() < 2) {
                    throw std::out_of_range("must be \"min|max\" seconds");
                }
            });
        }

        // Done for every row whatever its kind, so an earlier row of another kind also takes the
        // first place: with 1011 of kind 0 ahead of 1012 of kind 8, the insert for 1012 returns
        // false and that row is faulted.
        const bool first = levelsMet.insert({chapter, level}).second;
        if (row.MissonType == static_cast<int>(MissionKind::Event) && !first) {
            check.Fault(i, key, "MissonType", "an event row must be its level's first, so one at most");
        }
    }
}

}  // namespace game
