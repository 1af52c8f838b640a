/*
 * Splits each task's Value cell into a count and an optional condition at load, then serves texts,
 * group lists and sort keys from the rows. OnLoaded has to run first, since LimitChapter and the
 * condition checks build on what it stores. GetTasksByGroup hands out pointers to the table's own
 * rows, and its longer form writes a sort key into them from the saved progress. CheckRows tests
 * each row by the rules of its group, then the table as a whole.
 */
#include "config/task/ref_task_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>

#include "config/reward/ref_reward_list.h"
#include "config/text/system_language.h"
#include "engine/core/format.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "foundation/json/json_utility_plus.h"

namespace game {

namespace {

constexpr char kSeparator = '|';

// The season pass's sort keys of the legacy quest list.
constexpr int kUntouchedBase = 1000;
// Ids from 0 to 999 keep the three bands of keys apart: 1 to 1000 for untouched, 1001 to 2000 for
// running, and 10000 upwards for finished tasks.
constexpr int kRunningBase = 2000;
constexpr int kFinishedOffset = 10000;
constexpr int kClaimedStatus = 1;
constexpr int kSynthesisTaskType = 1;

// The task-type codes of the season pass's progress event.
constexpr int kHighestTaskType = 17;
constexpr int kNeverCountedType = 5;
constexpr std::array<int, 3> kQualityTypes = {7, 8, 9};
constexpr int kHighestQuality = 5;
constexpr int kSkillEffectType = 14;
// Compared as text, not as numbers. The fault message in CheckCondition spells out the same ids,
// so both have to change together.
constexpr std::array<std::string_view, 5> kCountedSkillEffects = {"100013", "100041", "100042", "100049",
                                                                  "100052"};
constexpr int kSkillKillType = 15;

// Timed tasks share out their slots by id, ten apart.
constexpr int kTimedIdSpacing = 10;

// Splits at every bar and keeps the parts as text: "5|100013" gives 5 for {0} and 100013 for {1}.
std::vector<engine::FormatArg> ValueParts(std::string_view value) {
    std::vector<engine::FormatArg> parts;
    for (std::string_view part : engine::Split(value, kSeparator)) parts.emplace_back(part);
    return parts;
}

// Reports at most one fault per task. Types that are not counted return first, since their
// condition does not matter. Of the others, 7 to 9 need a quality, 14 a listed skill and 15 any
// text, while the rest must have no condition. So type 7 passes with "3|5" but not with "3|6" or a
// bare "3".
void CheckCondition(TableCheck& check, size_t row, const std::string& key, const TaskData& task) {
    const std::string& condition = task.Condition();
    if (task.Type == kNeverCountedType) {
        check.Fault(row, key, "Type", "5 is never counted, so the task never advances");
        return;
    }
    if (task.Type < 1 || task.Type > kHighestTaskType) {
        check.Fault(row, key, "Type",
                    fmt::format("{} is no counted event (1 to {})", task.Type, kHighestTaskType));
        return;
    }
    if (std::ranges::find(kQualityTypes, task.Type) != kQualityTypes.end()) {
        int quality = 0;
        if (!engine::TryParse(condition, quality) || quality < 1 || quality > kHighestQuality) {
            check.Fault(row, key, "Value",
                        fmt::format("type {} needs a quality from 1 to {} as its condition", task.Type,
                                    kHighestQuality));
        }
    } else if (task.Type == kSkillEffectType) {
        if (std::ranges::find(kCountedSkillEffects, condition) == kCountedSkillEffects.end()) {
            check.Fault(
                row, key, "Value",
                "type 14 needs one of the skills 100013, 100041, 100042, 100049, 100052 as its condition");
        }
    } else if (task.Type == kSkillKillType) {
        if (condition.empty()) check.Fault(row, key, "Value", "type 15 needs a skill id as its condition");
    } else if (!condition.empty()) {
        check.Fault(row, key, "Value",
                    fmt::format("type {} is counted without a condition, so \"{}\" never matches", task.Type,
                                condition));
    }
}

// A timed task pays only rows of its own, which its window rewrites in place.
void CheckTimedReward(int id) {
    // Faults are thrown, not noted, because this runs inside a Cell call, which catches them and
    // files them under the row and field.
    RefRewardList& rewards = RefRewardList::Instance();
    if (!RefRewardList::IsTimedTaskRow(id))
        throw std::out_of_range(fmt::format("names reward {}; timed tasks pay only their own rows {}-{}", id,
                                            RefRewardList::kTimedTaskFirst, RefRewardList::kTimedTaskLast));
    if (!rewards.Get(id)) throw std::out_of_range(fmt::format("names no reward {}", id));
}

void CheckIntegerCell(TableCheck& check, size_t row, const std::string& key, std::string_view field,
                      std::string_view cell) {
    // The number is dropped; only the exception of a failed parse matters.
    check.Cell(row, key, field, [&] { engine::Parse<int32_t>(cell); });
}

}  // namespace

int TaskData::LimitChapter() const {
    // A missing condition and one that is no integer both give 0: "20|3" yields 3, "20" yields 0.
    int chapter = 0;
    return engine::TryParse(condition_, chapter) ? chapter : 0;
}

const std::string& TaskData::GetName() const {
    return Language::ReadsEnglish(SystemLanguage.Get()) ? English : Name;
}

std::string TaskData::GetDesc() const {
    const std::string& text = Language::ReadsEnglish(SystemLanguage.Get()) ? DescEnglish : Desc;
    // Uses the whole Value cell, so a text can show the condition as {1}. With no bar in Value
    // there is only {0}, and a text that asks for {1} throws.
    return engine::FormatList(text, ValueParts(Value));
}

// The first cell that fails to parse ends the load with an error that names its row, Id and field.
void RefTaskList::OnLoaded() {
    for (size_t i = 0; i < refList.size(); ++i) {
        TaskData& row = refList[i];
        const char* field = "Value";
        try {
            // Only the first bar splits: "3|a|b" gives the count 3 and the condition "a|b", and
            // "12" gives 12 and no condition.
            const size_t bar = row.Value.find(kSeparator);
            if (bar == std::string::npos) {
                row.num_ = engine::Parse<int32_t>(row.Value);
                row.condition_.clear();
            } else {
                row.num_ = engine::Parse<int32_t>(std::string_view(row.Value).substr(0, bar));
                row.condition_ = row.Value.substr(bar + 1);
            }
            // Keeps the error message right: from here on a failed parse concerns Rewards, not
            // Value.
            field = "Rewards";
            // Other groups are left out because Rewards need not be a single number there: timed
            // tasks join several reward ids with bars, which this parse would reject.
            if (row.Group <= TaskGroup::SeasonPassSpecial)
                row.rewardPoints_ = engine::Parse<int32_t>(row.Rewards);
        } catch (const engine::ParseError& error) {
            throw engine::ParseError(fmt::format("rows[{}] (Id {}).{}: {}", i, row.Id, field, error.what()));
        }
    }
}

// The pointers lead to the table's own rows, in file order, so a change made through them is seen
// by everyone who reads the table. A group without rows gives an empty list.
std::vector<TaskData*> RefTaskList::GetTasksByGroup(int group) {
    std::vector<TaskData*> tasks;
    for (TaskData& row : refList) {
        if (row.Group == group) tasks.push_back(&row);
    }
    return tasks;
}

// Only writes sortNum; the list itself stays in file order, and sorting is left to the caller. The
// keys live in the shared rows, so a later call overwrites them.
std::vector<TaskData*> RefTaskList::GetTasksByGroup(int group, const JsonPtr& taskList,
                                                    const JsonPtr& records) {
    std::vector<TaskData*> tasks = GetTasksByGroup(group);
    for (TaskData* task : tasks) {
        const JsonPtr saved = taskList->Get(std::to_string(task->Id));
        // A task with no saved entry and a claimed one get the same key: id 12 gives 1000 − 12 =
        // 988.
        if (JsonUtilityPlus::IsNull(saved) ||
            JsonUtilityPlus::GetInt(saved, "TaskStatus") == kClaimedStatus) {
            task->sortNum = kUntouchedBase - task->Id;
            continue;
        }
        // Stays true when a task outside the season pass has no record, so such a task counts as
        // running.
        bool running = true;
        if (group == TaskGroup::SeasonPass) {
            // The season pass ignores `records` and reads one of two saved counters, chosen by the
            // saved TaskType.
            const int progress = JsonUtilityPlus::GetInt(saved, "TaskType") == kSynthesisTaskType
                                     ? PlayerDaliySynthesisNum.Get()
                                     : PlayerDaliyAdsNum.Get();
            running = progress < engine::Parse<int32_t>(task->Value);
        } else if (const JsonPtr record = records->Get(task->Value); !JsonUtilityPlus::IsNull(record)) {
            running = JsonUtilityPlus::GetInt(record, "AllHadCount") < engine::Parse<int32_t>(task->Value);
        }
        // Id 12 gets 2000 − 12 = 1988 while running and 12 + 10000 = 10012 when finished. Running
        // keys fall as ids rise; finished keys rise with them.
        task->sortNum = running ? kRunningBase - task->Id : task->Id + kFinishedOffset;
    }
    return tasks;
}

void RefTaskList::CheckRows(TableCheck& check) {
    RefRewardList& rewards = RefRewardList::Instance();
    std::set<int> seen;
    // Each timed task's rows, which its window rewrites, by reward id.
    std::map<int, int> timedRewardOwner;
    int specialTasks = 0;
    // The last timed task that gets a slot of its own.
    const TaskData* lastTimed = nullptr;
    for (size_t i = 0; i < refList.size(); ++i) {
        const TaskData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        if (row.Name.empty()) check.Fault(i, key, "Name", "is empty, so Chinese players see no name");
        if (row.English.empty()) check.Fault(i, key, "English", "is empty, so English players see no name");

        const size_t bar = row.Value.find(kSeparator);
        // Without a bar, `bar` is npos and substr takes the whole cell.
        CheckIntegerCell(check, i, key, "Value", std::string_view(row.Value).substr(0, bar));
        // Both languages are tested with the row's real Value, whatever language is set, so a
        // placeholder too many shows up here before GetDesc throws on it.
        for (const auto& [field, text] :
             {std::pair{"Desc", &row.Desc}, std::pair{"DescEnglish", &row.DescEnglish}}) {
            if (text->empty()) {
                check.Fault(i, key, field, "is empty");
            } else {
                check.Cell(i, key, field,
                           [&row, text = text] { engine::FormatList(*text, ValueParts(row.Value)); });
            }
        }

        const bool daily = row.Id >= kFirstDailyId && row.Id <= kLastDailyId;
        // Comparing the two truths catches both directions: a daily id in another group, and
        // another id in the daily group.
        if (daily != (row.Group == TaskGroup::Daily)) {
            check.Fault(i, key, "Group",
                        fmt::format("group {} holds exactly the daily tasks {} to {}", TaskGroup::Daily,
                                    kFirstDailyId, kLastDailyId));
        }
        switch (row.Group) {
            case TaskGroup::SeasonPassSpecial:
                ++specialTasks;
                [[fallthrough]];
            case TaskGroup::SeasonPass:
            case TaskGroup::Daily:
                CheckIntegerCell(check, i, key, "Rewards", row.Rewards);
                CheckCondition(check, i, key, row);
                break;
            case TaskGroup::Achievement: {
                CheckIntegerCell(check, i, key, "Rewards", row.Rewards);
                int reward = 0;
                // Parsed again without throwing, so a malformed cell yields the integer fault
                // alone and no lookup of reward 0.
                if (engine::TryParse(row.Rewards, reward)) {
                    if (const std::string fault = rewards.NameFault(reward, kLobbyKinds); !fault.empty())
                        check.Fault(i, key, "Rewards", fault);
                }
                CheckCondition(check, i, key, row);
                break;
            }
            case TaskGroup::Timed:
                CheckIntegerCell(check, i, key, "Value", row.Condition());
                // The first throw ends the cell, so reward ids after a bad one go unchecked until
                // it is corrected.
                check.Cell(i, key, "Rewards", [&] {
                    for (std::string_view text : engine::Split(row.Rewards, kSeparator)) {
                        const int id = engine::Parse<int32_t>(text);
                        CheckTimedReward(id);
                        // try_emplace keeps the first owner of a reward id, which the message then
                        // names. An id listed twice in one row is caught too.
                        const auto [at, first] = timedRewardOwner.try_emplace(id, row.Id);
                        if (!first)
                            throw std::out_of_range(
                                fmt::format("names reward {}, which the timed task {} names already, and the "
                                            "window rewrites it for each",
                                            id, at->second));
                    }
                });
                // The gap is measured from the last task that got a slot, not from the row before.
                // With ids 100, 105 and 112, 105 is only 5 away and fails, while 112 is compared
                // with 100 and passes. A lower id than the last gives a negative gap and fails, so
                // timed tasks must stand in rising order.
                if (lastTimed && row.Id - lastTimed->Id < kTimedIdSpacing) {
                    check.Fault(i, key, "Id",
                                fmt::format("lies within {} of the timed task {}, so it gets no slot",
                                            kTimedIdSpacing, lastTimed->Id));
                } else {
                    lastTimed = &row;
                }
                break;
            default:
                check.Fault(i, key, "Group", fmt::format("{} is no task list (1 to 5)", row.Group));
        }
    }
    // The loop above judges only rows that exist; a missing daily task shows up only by asking for
    // each id.
    for (int id = kFirstDailyId; id <= kLastDailyId; ++id) {
        if (!Get(id)) check.Fault(fmt::format("no row for the daily task {}", id));
    }
    if (specialTasks < 2) {
        check.Fault(
            fmt::format("holds {} special tasks (group 2); the first login needs at least 2", specialTasks));
    }
}

}  // namespace game
