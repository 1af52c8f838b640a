/*
 * Indexes the levels by chapter, draws rewards from weighted id ranges, and checks the level
 * table. OnLoaded fills the index, so it must run before the lookups by chapter. The index holds
 * pointers into refList, so adding, removing or moving rows afterwards would leave them stale.
 * Level rewards go through Draw, which first settles how many draws to make and then picks a range
 * and an id for each. The checks use the same cell parsers as the draws, so both read a cell in
 * the same way.
 */
#include "config/level/ref_level_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <span>
#include <stdexcept>

#include "config/content_art.h"
#include "config/level/global_params.h"
#include "config/reward/ref_reward_list.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "foundation/core/debug_game.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

/// One entry of a count list: a number of draws and its weight.
struct DrawCount {
    // Serves as a loop bound in Draw, so zero or a negative number means no draws.
    int Count = 0;
    int Weight = 0;
};

/// A count list, "count;weight|…"; an entry without its weight is a malformed cell.
std::vector<DrawCount> ToDrawCounts(std::string_view cell) {
    // "1;70|2;30" becomes one draw with weight 70 and two draws with weight 30. Numbers after the
    // second in an entry are ignored.
    std::vector<DrawCount> out;
    for (const std::string& entry : ValueParseTool::ToStrs(cell, '|')) {
        const std::vector<int> numbers = ValueParseTool::ToInts(entry, ';');
        if (numbers.size() < 2) {
            throw std::out_of_range(fmt::format("count entry \"{}\" has no weight after ';'", entry));
        }
        out.push_back({numbers[0], numbers[1]});
    }
    return out;
}

std::vector<IdRange> ToWeightedRanges(std::string_view cell) {
    // The final true asks for a weight with each range, which the drop columns carry; the
    // ShowReward check passes false instead.
    return ValueParseTool::ToRanges(cell, ';', '_', true);
}

/// A range drawn by weight, or null when none is drawn or it holds no id.
const IdRange* PickRange(const std::vector<IdRange>& ranges) {
    const std::optional<size_t> pick = WeightedPick(
        ranges, [](const IdRange& r) { return r.Weight; }, DrawFrom::RandomTool);
    // A range without ids must be turned away here, because PickId would have no number to choose
    // from.
    if (!pick || ranges[*pick].Count() == 0) return nullptr;
    // The pointer leads into the caller's vector, which must stay alive and unchanged while the
    // range is in use.
    return &ranges[*pick];
}

// Relies on Range leaving out its upper bound. For the range 101 to 105 the count is 5, so the
// offset runs from 0 to 4 and both ends can be drawn. The count must be above 0.
int PickId(const IdRange& range) { return range.Min + RandomTool::Range(0, range.Count()); }

std::string RowKey(const LevelData& row) { return fmt::format("Id {}", row.Id); }

// Throws the first fault of a reward range list whose reader pays only `kinds` (any kind when
// empty).
void CheckRewardRanges(const std::vector<IdRange>& ranges, std::span<const RewardType> kinds) {
    for (const IdRange& range : ranges) {
        // Tested first, so RangeFault is asked only about ranges that hold at least one id.
        if (range.Count() == 0)
            throw std::out_of_range(fmt::format("range {}_{} holds no id", range.Min, range.Max));
        if (const std::string fault = RefRewardList::Instance().RangeFault(range.Min, range.Max, kinds);
            !fault.empty())
            throw std::out_of_range(fmt::format("range {}_{} {}", range.Min, range.Max, fault));
    }
}

// Throws when a reward that a killed monster drops has no template to lie in the field as.
void CheckFieldIcons(const std::vector<IdRange>& ranges) {
    for (const IdRange& range : ranges) {
        // Both ends belong to the range, hence the <= in the condition.
        for (int id = range.Min; id <= range.Max; ++id) {
            const RewardData* reward = RefRewardList::Instance().Get(id);
            // An id without a reward row, or a reward without an icon, is passed over: this check
            // concerns the field sprite alone.
            if (reward && !reward->Icon.empty() && !ContentArt::WorldIconExists(reward->Icon)) {
                throw std::out_of_range(fmt::format(
                    "reward {} drops in the field, but no \"Sprite/{}\" shows it there", id, reward->Icon));
            }
        }
    }
}

}  // namespace

std::string_view LevelData::ChapterIconName() const {
    // "Forest_3" gives "Forest". Without an underscore, find returns npos and the whole name comes
    // back. The view refers to ResName, so it must not outlive that string or a change to it.
    const size_t cut = ResName.find('_');
    return std::string_view(ResName).substr(0, cut);
}

// `level` is the 1-based place in the chapter's list, not a search for the row's Level column; the
// two agree in a table that passes CheckRows. Levels below 1 are refused first because they would
// index before the start of the list.
LevelData* RefLevelList::Get(int chapter, int level) {
    if (level < 1) return nullptr;
    const std::vector<LevelData*>* levels = m_dic.Find(chapter);
    if (!levels || static_cast<int>(levels->size()) < level) return nullptr;
    return (*levels)[level - 1];
}

int RefLevelList::GetLevelCount(int chapter) const {
    const std::vector<LevelData*>* levels = m_dic.Find(chapter);
    // Counts indexed rows, so the tutorial row of id 0 is not part of chapter 1's number.
    return levels ? static_cast<int>(levels->size()) : 0;
}

int RefLevelList::CurrentChapter() {
    const int current = PrefKey_CurrentLevel.Get();
    const LevelData* row = Get(current);
    if (!row) {
        engine::log::Error("The current level {} has no row in RefData/Level", current);
        // Chapters run from 1 in a table that passes CheckRows, so a lookup with this 0 finds no
        // levels there.
        return 0;
    }
    return row->Chapter;
}

void RefLevelList::OnLoaded() {
    // Without this, a second load would append to lists that still hold pointers from the first.
    m_dic.Clear();
    lastLevel_ = 0;
    for (LevelData& row : refList) {
        // The tutorial row belongs to chapter 1. If it were indexed, it could take the first place
        // there, and Get(1, 1) would return it in place of level 1.
        if (row.Id <= 0) continue;
        m_dic[row.Chapter].push_back(&row);
        // Ends up as the id of the last indexed row in file order. That is the highest id only
        // because CheckRows demands rising ids.
        lastLevel_ = row.Id;
    }
    // The content check loads the tables without a profile.
    if (!PlayerPrefs::Attached()) return;
    const int current = PrefKey_CurrentLevel.Get();
    // If the game was finished on level 60 and the table now ends at 70, the code goes on. If it
    // still ends at 60, it returns here and the finished mark stays.
    if (PrefKey_GameClear.Get() <= 0 || current >= lastLevel_) return;
    // The table now holds levels beyond the one the player finished the game on. Without a row
    // for that level or a chapter after it there is nowhere to move the player: it stays.
    PrefKey_GameClear.Set(0);
    const LevelData* row = Get(current);
    // Looks for the first level of the following chapter, so a player who finished in chapter 6 is
    // headed for the start of chapter 7.
    const LevelData* next = row ? Get(row->Chapter + 1, 1) : nullptr;
    // The maximum makes sure that the saved level is not moved back, even if the next chapter
    // began with a lower id.
    if (next) PrefKey_CurrentLevel.Set(std::max(current, next->Id));
}

// The two columns come in as pointers to members, so the same steps serve normal and boss rewards.
// An unknown level or an empty range cell gives an empty result before the count cell is parsed.
std::vector<int> RefLevelList::Draw(int levelId, std::string LevelData::*counts,
                                    std::string LevelData::*ranges) {
    const LevelData* row = Get(levelId);
    if (!row || (row->*ranges).empty()) return {};
    const std::vector<DrawCount> countList = ToDrawCounts(row->*counts);
    const std::optional<size_t> countPick = WeightedPick(
        countList, [](const DrawCount& c) { return c.Weight; }, DrawFrom::RandomTool);
    // If the weighted pick yields nothing, the first entry's count is used. An empty list has no
    // first entry, so it must be caught beforehand and means no draws.
    const int draws = countList.empty() ? 0 : countList[countPick.value_or(0)].Count;

    // Parsed once for all draws, and kept in a local because PickRange returns a pointer into it.
    const std::vector<IdRange> rangeList = ToWeightedRanges(row->*ranges);
    std::vector<int> out;
    // Each pass draws from the full list again, so an id can come up more than once. A pass that
    // finds no range is logged and skipped, which leaves the result shorter than `draws`.
    for (int i = 0; i < draws; ++i) {
        const IdRange* range = PickRange(rangeList);
        if (!range) {
            DebugGame::LogError("奖励池的数量不足");
            continue;
        }
        out.push_back(PickId(*range));
    }
    return out;
}

std::vector<int> RefLevelList::GetReward(int levelId) {
    return Draw(levelId, &LevelData::DropCount, &LevelData::DropReward);
}

std::vector<int> RefLevelList::GetRewardBoss(int levelId) {
    return Draw(levelId, &LevelData::BossDropCount, &LevelData::BossDropReward);
}

int RefLevelList::GetChapterRewardNormalRandom(int chapter) {
    const std::vector<LevelData*>* levels = m_dic.Find(chapter);
    const IdRange* range = nullptr;
    // Declared outside the block because `range` points into it and is still read by the final
    // return.
    std::vector<IdRange> rangeList;
    if (levels && !levels->empty()) {
        // The chapter's last level alone supplies these drops; the earlier levels' ranges play no
        // part.
        rangeList = ToWeightedRanges(levels->back()->DropReward);
        range = PickRange(rangeList);
    }
    // Covers an unknown chapter, a draw that picks no range and a picked range without ids. The
    // caller gets 0 in all three cases.
    if (!range) {
        engine::log::Error("普通掉落配置出错请检查！");
        return 0;
    }
    return PickId(*range);
}

// The same vector is passed along for each cell, so the ids gather level by level and, within a
// level, in the order of `columns`. An unknown chapter gives an empty list and no log entry.
std::vector<int> RefLevelList::ChapterIds(int chapter,
                                          std::initializer_list<std::string LevelData::*> columns) {
    std::vector<int> out;
    const std::vector<LevelData*>* levels = m_dic.Find(chapter);
    if (!levels) return out;
    for (const LevelData* row : *levels) {
        for (std::string LevelData::*column : columns)
            ValueParseTool::AddIntRanges(out, row->*column, ';', '_');
    }
    return out;
}

std::vector<int> RefLevelList::GetChapterRewardsAll(int chapter) {
    return ChapterIds(chapter, {&LevelData::DropReward, &LevelData::BossDropReward});
}

std::vector<int> RefLevelList::GetChapterRewards(int chapter) {
    return ChapterIds(chapter, {&LevelData::ShowReward});
}

std::vector<int> RefLevelList::GetChapterRewardsNormal(int chapter) {
    return ChapterIds(chapter, {&LevelData::DropReward});
}

bool RefLevelList::LastOfChapter(const LevelData& row) const {
    if (row.Id <= 0) return false;
    const std::vector<LevelData*>* levels = m_dic.Find(row.Chapter);
    // Compares addresses, not contents, so `row` must be the element of refList itself. A copy of
    // the last level would give false.
    return levels && !levels->empty() && levels->back() == &row;
}

// Goes from single rows to chapter numbers, then to each row's place in its chapter, and last to
// the settings asset. The later stages and LastOfChapter read the index, so OnLoaded must have run
// on these same rows.
void RefLevelList::CheckRows(TableCheck& check) {
    constexpr int kHighestLevelNumber = 98;
    constexpr int kHighestElement = 4;
    constexpr float kHighestExceed = 100;

    std::set<int> seen;
    int previousId = -1;
    int expectedId = 1;
    bool tutorial = false;
    for (size_t i = 0; i < refList.size(); ++i) {
        const LevelData& row = refList[i];
        const std::string key = RowKey(row);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        // The first row has no predecessor, so it is exempt whatever its id.
        if (i > 0 && row.Id <= previousId) check.Fault(i, key, "Id", "does not rise in file order");
        previousId = row.Id;
        if (row.Id > 0) {
            if (row.Id != expectedId) {
                check.Fault(i, key, "Id",
                            fmt::format("should be {}: the next level is the id + 1", expectedId));
            }
            // Continues from the id found, not from the one expected, so a gap is reported once:
            // ids 1, 2, 5, 6 give a fault at 5 and none at 6.
            expectedId = row.Id + 1;
        }
        if (row.Id == 0) {
            tutorial = true;
            if (row.Chapter != 1) check.Fault(i, key, "Chapter", "of the tutorial row must be 1");
            if (row.Level != 0) check.Fault(i, key, "Level", "of the tutorial row must be 0");
            if (row.ResName.find("_Guide") == std::string::npos) {
                check.Fault(i, key, "ResName", "of the tutorial row must contain \"_Guide\"");
            }
            if (row.LevelDifficultyIncrease <= 0.1f) {
                check.Fault(
                    i, key, "LevelDifficultyIncrease",
                    "of the tutorial row must be well above 0.1: endless split monsters are scaled by it");
            }
            if (row.LevelDifficultyIncreaseDmg <= 0) {
                check.Fault(i, key, "LevelDifficultyIncreaseDmg", "of the tutorial row must be above 0");
            }
        }
        if (row.ResName.find('_') == std::string::npos) {
            check.Fault(i, key, "ResName", "has no \"_\" before which the chapter icon is named");
        }
        if (row.Element < 0 || row.Element > kHighestElement) {
            check.Fault(i, key, "Element", "must be 0 (none) to 4 (thunder)");
        }
        if (row.Exceed > kHighestExceed) check.Fault(i, key, "Exceed", "is a percentage: at most 100");
        // The parsed positions are dropped; these two calls matter only for the errors they raise.
        check.Cell(i, key, "RoleStartPos", [&] { ValueParseTool::ToVector(row.RoleStartPos, '|'); });
        check.Cell(i, key, "CamStartPos", [&] { ValueParseTool::ToVector(row.CamStartPos, '|'); });
        for (auto [field, cell] :
             {std::pair{"DropEquip_New", &row.DropEquip_New}, {"DropMat_New", &row.DropMat_New}}) {
            // The lambda takes its own copy of the pointer in place of the structured binding,
            // which C++ before C++20 does not let a lambda capture.
            check.Cell(i, key, field, [&, cell = cell] {
                const std::vector<std::string> parts = ValueParseTool::ToStrs(*cell, '|');
                if (parts.size() < 2) throw std::out_of_range("must be \"rate|max\"");
                const float rate = ValueParseTool::ToFloat(parts[0]);
                // Called only for its failure on text that is no number; the maximum itself is not
                // bounded.
                ValueParseTool::ToInt(parts[1]);
                if (rate < 0 || rate > 1) throw std::out_of_range("rate must be from 0 to 1 per kill");
            });
        }
        for (auto [rangeField, range, countField, count] :
             {std::tuple{"DropReward", &row.DropReward, "DropCount", &row.DropCount},
              {"BossDropReward", &row.BossDropReward, "BossDropCount", &row.BossDropCount}}) {
            // Leaves the matching count cell unchecked as well, in step with Draw, which does not
            // read it when the range cell is empty.
            if (range->empty()) continue;
            // The result panel pays what the drops and the boss give; a monster's drop, drawn
            // from the chapter's last level, shows the item or relic whose id the reward holds.
            const bool monsterDrops = range == &row.DropReward && LastOfChapter(row);
            const std::span<const RewardType> kinds =
                monsterDrops ? std::span<const RewardType>(kItemDropKinds) : kResultKinds;
            check.Cell(i, key, rangeField, [&, range = range] {
                const std::vector<IdRange> ranges = ToWeightedRanges(*range);
                CheckRewardRanges(ranges, kinds);
                // Runs after the range check has ruled out ranges without ids. Only monster drops
                // lie in the field, so the other rewards need no sprite there.
                if (monsterDrops) CheckFieldIcons(ranges);
            });
            check.Cell(i, key, countField, [count = count] { ToDrawCounts(*count); });
        }
        // These ranges carry no weight, and the empty list of kinds admits any kind of reward.
        check.Cell(i, key, "ShowReward",
                   [&] { CheckRewardRanges(ValueParseTool::ToRanges(row.ShowReward, ';', '_', false), {}); });
        check.Cell(i, key, "PassReward", [&] {
            // An empty cell is valid and means that the level has no pass reward.
            if (row.PassReward.empty()) return;
            // The chapter-clear window pays these in the lobby.
            for (int id : ValueParseTool::ToInts(row.PassReward, ';')) {
                if (const std::string fault = RefRewardList::Instance().NameFault(id, kLobbyKinds);
                    !fault.empty())
                    throw std::out_of_range(fault);
            }
        });
    }
    if (!tutorial) check.Fault("has no row of Id 0, the tutorial and endless level");

    // Counts along with the index and does not catch up after a gap: chapters 1, 2, 4, 5 give
    // faults at both 4 and 5.
    int chapter = 0;
    for (const auto& entry : m_dic) {
        ++chapter;
        if (entry.first != chapter) {
            check.Fault(
                fmt::format("chapters must run from 1 without gaps: chapter {} stands where {} belongs",
                            entry.first, chapter));
        }
    }
    for (size_t i = 0; i < refList.size(); ++i) {
        const LevelData& row = refList[i];
        if (row.Id <= 0) continue;
        // Needs no null test, because OnLoaded has entered each row with a positive id under its
        // chapter.
        const std::vector<LevelData*>& levels = *m_dic.Find(row.Chapter);
        // The distance from the start plus one gives the same 1-based number that Get(chapter,
        // level) takes.
        const auto place = std::find(levels.begin(), levels.end(), &row) - levels.begin() + 1;
        if (row.Level != place) {
            check.Fault(i, RowKey(row), "Level",
                        fmt::format("should be {}, the row's place in its chapter", place));
        }
        if (row.Level > kHighestLevelNumber) check.Fault(i, RowKey(row), "Level", "must stay below 99");
        // Other levels may leave the cell empty. On the last one, GetChapterRewardNormalRandom
        // would have no ranges to draw from.
        if (&row == levels.back() && row.DropReward.empty()) {
            check.Fault(i, RowKey(row), "DropReward",
                        "is empty on the chapter's last level, which supplies its drops");
        }
    }

    // UnlockEndLess is a level id kept outside this table, so renumbering or cutting levels can
    // leave it without a row. With the default of 40, a level of id 40 must exist.
    const GlobalParams* params = engine::Resources::Current().Load<GlobalParams>(GlobalParams::kResourcePath);
    if (!params) {
        check.Fault(fmt::format("the settings asset \"{}\" is missing", GlobalParams::kResourcePath));
    } else if (!Get(params->UnlockEndLess)) {
        check.Fault(fmt::format("{}: UnlockEndLess {} names no level", GlobalParams::kResourcePath,
                                params->UnlockEndLess));
    }
}

}  // namespace game
