/*
 * Finds the row of an endless challenge stage, gives its texts in the player's language, and turns
 * its pool and reward cells into drawn monster regions and reward ids. The cells stay text in the
 * row and are parsed anew at each use. `CheckRows` runs the same parsers over the whole table, so
 * a cell that would throw or draw nothing during play can be reported beforehand. The draws and
 * the checks share the same idea of where a range ends and have to change together.
 */
#include "config/endless/ref_endless_config_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "config/monster/ref_monster_group_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/text/system_language.h"
#include "engine/scene/world.h"
#include "foundation/core/random_tool.h"

namespace game {

namespace {

std::string InLanguage(const std::string& chinese, const std::string& english) {
    // The language is read on each call, so a change takes effect at the next lookup. A language
    // that reads neither text gets an empty string.
    const std::string language = SystemLanguage.Get();
    if (Language::ReadsChinese(language)) return chinese;
    if (Language::ReadsEnglish(language)) return english;
    return {};
}

}  // namespace

// Null when no row has the id; with duplicates the earlier row hides the later one, which is why
// `CheckRows` tests that ids are unique.
const EndlessConfigData* RefEndlessConfigList::Get(int Id) const {
    for (const EndlessConfigData& row : refList) {
        if (row.Id == Id) return &row;
    }
    return nullptr;
}

const EndlessConfigData* RefEndlessConfigList::GetByDayAndLvl(int dayOfWeek, int lvl) const {
    // Only the stage is clamped: stage 0 becomes the first and stage 25 the last, while an unknown
    // day still finds nothing and gives null.
    const int stage = std::clamp(lvl, kFirstStage, kLastStage);
    for (const EndlessConfigData& row : refList) {
        if (row.DayOfWeek == dayOfWeek && row.Level == stage) return &row;
    }
    return nullptr;
}

// Takes only the challenge from `data` and does not clamp `lvl`, so a stage beyond either end
// gives null instead of the nearest one.
const EndlessConfigData* RefEndlessConfigList::GetByLvl(const EndlessConfigData& data, int lvl) const {
    for (const EndlessConfigData& row : refList) {
        if (row.DayOfWeek == data.DayOfWeek && row.Level == lvl) return &row;
    }
    return nullptr;
}

const EndlessConfigData* RefEndlessConfigList::GetPreLvlData(const EndlessConfigData& configData) const {
    // For the first stage this asks for the one before it, which a valid table does not have, so
    // callers must expect null there.
    return GetByLvl(configData, configData.Level - 1);
}

std::string RefEndlessConfigList::GetName(const EndlessConfigData& data) const {
    return InLanguage(data.DayName, data.DayName_US);
}

std::string RefEndlessConfigList::GetDayDesc(const EndlessConfigData& data) const {
    return InLanguage(data.DayDesc, data.DayDesc_US);
}

IdRange RefEndlessConfigList::ParsePool(std::string_view monsterPool) {
    const std::vector<IdRange> ranges = ValueParseTool::ToRanges(monsterPool, ';', '_', false, false);
    // A pool must be exactly one range. No range, or several joined by ';', throws, and
    // `GetRegionByDayTime` lets that exception through to its caller.
    if (ranges.size() != 1)
        throw std::out_of_range(fmt::format("pool \"{}\" is not one range a_b", monsterPool));
    return ranges.front();
}

std::vector<RefEndlessConfigList::RewardEntity> RefEndlessConfigList::ParseRewards(
    std::string_view dropReward) {
    std::vector<RewardEntity> entries;
    for (const IdRange& range : ValueParseTool::ToRanges(dropReward, ';', '_', true, false))
        entries.push_back({range.Min, range.Max, range.Weight});
    return entries;
}

std::vector<RegionId> RefEndlessConfigList::GetRegionByDayTime(const EndlessConfigData& ecData) const {
    const IdRange pool = ParsePool(ecData.MonsterPool);
    // The upper bound of the draw is exclusive, so the 1 added makes the last group reachable: a
    // pool from 3 to 7 draws 3, 4, 5, 6 or 7.
    const int group = engine::World::Current().Random().Range(pool.Min, pool.Max + 1);
    return RefMonsterGroupList::Instance().GetRegion(group);
}

std::optional<std::vector<int>> RefEndlessConfigList::GetRewardsByDay(
    const EndlessConfigData* configData) const {
    // No row gives no value at all, which a caller can tell from the empty list of a stage whose
    // draws picked nothing.
    if (!configData) return std::nullopt;
    const std::vector<RewardEntity> entries = ParseRewards(configData->DropReward);
    std::vector<int> rewards;
    // A roll from 1 to the total, taking the entry after whose weight it reaches 0 or below,
    // picks exactly as the one weighted pick does with its roll from 0 to the total - 1.
    for (int draw = 0; draw < kRewardDraws; ++draw) {
        // Each draw sees all entries again, so the same entry, and even the same id, can come up
        // more than once. With weights 30 and 70, the first entry is taken in 30 of 100 rolls.
        const std::optional<size_t> picked = WeightedPick(
            entries, [](const RewardEntity& e) { return e.Rd; }, DrawFrom::SharedGenerator);
        // A draw without a pick is skipped and not repeated, so the list can be shorter than
        // `kRewardDraws`.
        if (!picked) continue;
        const RewardEntity& entry = entries[*picked];
        // No 1 is added here, unlike the monster pool: a range from 10 to 15 pays 10 to 14, and
        // one from 10 to 10 pays 10. `CheckRows` works out its last id by the same rule.
        const int id = engine::World::Current().Random().Range(entry.MinId, entry.MaxId);
        rewards.push_back(id);
    }
    return rewards;
}

void RefEndlessConfigList::CheckRows(TableCheck& check) {
    RefRewardList& rewards = RefRewardList::Instance();
    const RefMonsterGroupList& groups = RefMonsterGroupList::Instance();
    std::set<int> seen;
    // Maps challenge and stage to the index of the row, for the checks of the whole table after
    // the loop.
    std::map<std::pair<int, int>, size_t> stages;
    for (size_t i = 0; i < refList.size(); ++i) {
        const EndlessConfigData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        if (row.DayOfWeek < 1 || row.DayOfWeek > kChallenges)
            check.Fault(i, key, "DayOfWeek", "must be a challenge from 1 to 5");
        if (row.Level < kFirstStage || row.Level > kLastStage)
            check.Fault(i, key, "Level", "must be a stage from 1 to 20");
        // `emplace` keeps the existing entry, so a repeated stage is reported on the later row and
        // the earlier one stands for it in the run check.
        if (!stages.emplace(std::pair{row.DayOfWeek, row.Level}, i).second)
            check.Fault(i, key, "Level", "repeats a stage of its challenge");
        const std::pair<const char*, const std::string*> texts[] = {{"DayName", &row.DayName},
                                                                    {"DayName_US", &row.DayName_US},
                                                                    {"DayDesc", &row.DayDesc},
                                                                    {"DayDesc_US", &row.DayDesc_US}};
        for (const auto& [field, text] : texts)
            if (text->empty()) check.Fault(i, key, field, "is empty, so its players see nothing");
        if (row.TotalHp <= 0) check.Fault(i, key, "TotalHp", "must be above 0, or the stage spawns nothing");
        if (row.BaseHp < 0) check.Fault(i, key, "BaseHp", "is negative");
        if (row.LevelAttack < 0) check.Fault(i, key, "LevelAttack", "is negative");
        check.Cell(i, key, "MonsterPool", [&] {
            const IdRange pool = ParsePool(row.MonsterPool);
            // Has to be tested on its own, since the loop below would run zero times over a
            // reversed range and report nothing.
            if (pool.Max < pool.Min) throw std::out_of_range("names no group: its end is below its start");
            // Any group of the pool can be drawn, so each one must exist, not just the two ends.
            for (int group = pool.Min; group <= pool.Max; ++group)
                if (!groups.Get(group))
                    throw std::out_of_range(fmt::format("names no monster group {}", group));
        });
        check.Cell(i, key, "DropReward", [&] {
            int total = 0;
            for (const RewardEntity& entry : ParseRewards(row.DropReward)) {
                if (entry.MaxId < entry.MinId)
                    throw std::out_of_range(
                        fmt::format("range {}_{} ends below its start", entry.MinId, entry.MaxId));
                // Tested entry by entry, because a negative weight could be hidden in the sum by
                // larger ones.
                if (entry.Rd < 0) throw std::out_of_range(fmt::format("weight {} is negative", entry.Rd));
                total += entry.Rd;
                // The draw leaves the end out, unless the range holds its start alone.
                const int last = entry.MaxId == entry.MinId ? entry.MinId : entry.MaxId - 1;
                if (const std::string fault = rewards.RangeFault(entry.MinId, last, kResultKinds);
                    !fault.empty())
                    throw std::out_of_range(fmt::format("range {}_{} {}", entry.MinId, entry.MaxId, fault));
            }
            // Also catches a cell that yields no entries, as the total then stays 0. A single
            // entry of weight 0 is accepted as long as another one has weight.
            if (total <= 0) throw std::out_of_range("weights add up to 0, so the stage pays no reward");
        });
    }
    for (int day = 1; day <= kChallenges; ++day) {
        for (int stage = kFirstStage; stage <= kLastStage; ++stage) {
            // A gap belongs to no row, so this fault is reported for the table as a whole.
            if (!stages.count({day, stage}))
                check.Fault(fmt::format("has no stage {} of challenge {}", stage, day));
        }
        // Rows of one challenge carry consecutive ids, stage by stage.
        const auto first = stages.find({day, kFirstStage});
        // Without its first stage a challenge has no id to count from; that gap was already
        // reported just above.
        if (first == stages.end()) continue;
        const int firstId = refList[first->second].Id;
        for (int stage = kFirstStage + 1; stage <= kLastStage; ++stage) {
            const auto at = stages.find({day, stage});
            // If stage 1 has Id 21, stage 5 must have 21 + 5 - 1 = 25. Missing stages are passed
            // over, and the later ones are still measured from the first, so one gap does not make
            // the rest look wrong.
            if (at != stages.end() && refList[at->second].Id != firstId + stage - kFirstStage)
                check.Fault(at->second, fmt::format("Id {}", refList[at->second].Id), "Id",
                            fmt::format("breaks the run of challenge {}: stage {} must be Id {}", day, stage,
                                        firstId + stage - kFirstStage));
        }
    }
    if (!Get(1)) check.Fault("has no row Id 1, which a new profile starts on");
}

}  // namespace game
