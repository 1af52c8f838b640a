#pragma once
/// The daily tasks: six fixed tasks (rows 4000 to 4005) counted from "TaskRecord" that start
/// afresh on every calendar day of the device's clock, and one daily bonus. Saved whole under
/// "DailyTaskData". Progress counts only once the lobby's main window has opened in this run
/// (`CheckOpen`).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "profile/save/base_pref_data.h"
#include "profile/tasks/mgr_season_pass.h"

namespace game {

class DailyTaskData : public BasePrefData<DailyTaskData> {
public:
    using SeasonTask = MgrSeasonPass::SeasonTask;
    using TaskType = MgrSeasonPass::TaskType;

    static constexpr std::string_view kTypeName = "DailyTaskData";

    bool isOpen = false;
    std::vector<SeasonTask> Data;
    /// Unix seconds (device clock) of the last day change.
    int64_t Timespan = 0;
    /// Task rewards claimed today.
    int Count = 0;
    /// Today's bonus claimed.
    bool Recved = false;
    bool isComplete = false;

    /// Checks for a new day with the time now.
    /// Adds the "TaskRecord" listener (once per running game).
    DailyTaskData();

    void OnLoad() override;
    /// On a later calendar day than `Timespan`: starts the day afresh (saved) and answers true;
    /// otherwise binds the rows again and answers false.
    bool IsTimeOut(int64_t now);
    void ResetData();
    bool CheckOpen();
    bool CanRecv() const;
    void Record(TaskType type, std::string_view condition, int64_t num);
    bool GetReward();
    bool GetTaskReward(int id);
    bool CanGetTaskReward(int id) const;

    void Fields(engine::FieldVisitor& v) {
        v("Data", Data)("Timespan", Timespan)("Count", Count)("Recved", Recved);
    }
};

}  // namespace game
