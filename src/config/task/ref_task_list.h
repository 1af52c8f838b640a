#pragma once
/// Every counted goal of the meta game: the season pass's tasks and special tasks, the timed
/// tasks, the achievements and the daily tasks. A row says what is counted (`Type` and
/// `Condition`), how far (`Num`) and what finishing it pays (`Rewards`).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/ref_base.h"
#include "config/table_keys.h"
#include "engine/core/fields.h"
#include "foundation/json/json_value.h"

namespace game {

/// The lists that tasks belong to, by `Group`.
namespace TaskGroup {
inline constexpr int SeasonPass = 1;
inline constexpr int SeasonPassSpecial = 2;
inline constexpr int Timed = 3;
inline constexpr int Daily = 4;
inline constexpr int Achievement = 5;
}  // namespace TaskGroup

struct TaskData {
    int Id = 0;
    std::string Name;
    std::string English;
    std::string Traditional;
    /// Format texts over the "|" parts of `Value`.
    std::string Desc;
    std::string DescEnglish;
    std::string DescTraditional;
    int Group = 0;
    /// The counted event, a task-type code of the season pass.
    int Type = 0;
    /// "count" or "count|condition"; timed tasks hold "seconds|chapter".
    std::string Value;
    /// Points (groups 1 and 2), reward ids joined by "|" (timed), one reward id (achievements)
    /// or diamonds (daily).
    std::string Rewards;
    /// Written by the progress form of `GetTasksByGroup`.
    int sortNum = 0;

    /// The count of `Value`, set when the table loads.
    int Num() const { return num_; }
    /// The text after the first "|" of `Value`, or empty; set when the table loads.
    const std::string& Condition() const { return condition_; }
    /// `Rewards` as points for groups 1 and 2; 0 for the others.
    int RewardPoints() const { return rewardPoints_; }
    /// `Condition` as an integer, 0 when it is not one.
    int LimitChapter() const;

    /// `English` for "English", else `Name`.
    const std::string& GetName() const;
    /// `DescEnglish` for "English", else `Desc`, formatted with the "|" parts of `Value`; a
    /// placeholder beyond them throws `engine::FormatError`.
    std::string GetDesc() const;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Name", Name)("English", English)("Traditional", Traditional);
        v("Desc", Desc)("DescEnglish", DescEnglish)("DescTraditional", DescTraditional);
        v("Group", Group)("Type", Type)("Value", Value)("Rewards", Rewards)("sortNum", sortNum);
    }

private:
    friend class RefTaskList;
    int num_ = 0;
    std::string condition_;
    int rewardPoints_ = 0;
};

/// One task's entry of the legacy saved task list.
class RefTaskList : public BaseRefDataSingleton<RefTaskList, TaskData> {
public:
    /// The six daily tasks, read by id.
    static constexpr int kFirstDailyId = 4000;
    static constexpr int kLastDailyId = 4005;

    std::string_view AssetPath() const override { return "Task"; }

    /// Derives `Num`, `Condition` and `RewardPoints` row by row. A count that is not an
    /// integer, or points of group 1 or 2 that are not one, throw and leave the later rows
    /// without derived values.
    void OnLoaded() override;

    TaskData* Get(int Id) { return First(&TaskData::Id, Id); }
    /// The rows of a group, in table order.
    std::vector<TaskData*> GetTasksByGroup(int group);
    /// The same rows, each with `sortNum` set from the legacy saved progress: `taskList` maps
    /// the task id in decimal to an object with "TaskStatus" and "TaskType", `records` a record
    /// key to an object with "AllHadCount".
    /// Rows still running get 2000 − Id, rows without an entry or of status 1 get 1000 − Id,
    /// finished rows Id + 10000. Compares the progress with the whole `Value` as an
    /// integer, so a saved row whose `Value` holds a condition throws `engine::ParseError`.
    std::vector<TaskData*> GetTasksByGroup(int group, const JsonPtr& taskList, const JsonPtr& records);

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
