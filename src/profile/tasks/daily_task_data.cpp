/*
 * Counts progress events against a fixed list of daily tasks and marks their rewards and the daily
 * bonus as claimed. A task's `Status` goes from 0 (counting) to 1 (claimable) in `Record` and to 2
 * (claimed) in `GetTaskReward`. Changes are saved before listeners are told to refresh.
 */
#include "profile/tasks/daily_task_data.h"

#include <algorithm>

#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_time.h"
#include "profile/links/task_links.h"
#include "profile/tasks/task_record_io.h"

namespace game {

DailyTaskData::DailyTaskData() { TaskRecordListener<DailyTaskData>::AddOnce(); }

void DailyTaskData::OnLoad() { IsTimeOut(CommonFunction::NowUnixSeconds()); }

bool DailyTaskData::IsTimeOut(int64_t now) {
    // On the same day the saved progress stays, and each task only looks its table row up again.
    if (CommonFunction::GetDays(now, Timespan) <= 0) {
        for (SeasonTask& task : Data) task.LoadData();
        return false;
    }
    // `ResetData` saves, so the counters and the time must be set before it.
    Count = 0;
    Recved = false;
    Timespan = now;
    ResetData();
    return true;
}

void DailyTaskData::ResetData() {
    Data.clear();
    for (int id = RefTaskList::kFirstDailyId; id <= RefTaskList::kLastDailyId; ++id) Data.emplace_back(id);
    Save();
}

bool DailyTaskData::CheckOpen() {
    isOpen = true;
    return true;
}

bool DailyTaskData::CanRecv() const {
    if (std::any_of(Data.begin(), Data.end(), [](const SeasonTask& task) { return task.Status == 1; }))
        return true;
    if (DailyTaskWindow* window = TaskLinks::Current().dailyTaskWindow.Get()) return window->BonusCanRecv();
    return false;
}

void DailyTaskData::Record(TaskType type, std::string_view condition, int64_t num) {
    // `isOpen` is not among the saved fields, so after each start events count for nothing until
    // `CheckOpen` has run.
    if (!isOpen) return;
    const MgrSeasonPass::EventScope event;
    isComplete = false;
    for (SeasonTask& task : Data) {
        if (task.IsNull() || task.Status > 0 || !task.Contains(type, condition)) continue;
        task.UpdateNum(num);
        Save();
        if (task.Status == 1) isComplete = true;
    }
    // One refresh covers however many tasks this event finished; progress short of the goal is
    // saved but not broadcast.
    if (isComplete) Messenger::Broadcast(MessengerEvent::RefreshDailyTask);
}

bool DailyTaskData::GetReward() {
    if (Recved) return false;
    Recved = true;
    Save();
    Messenger::Broadcast(MessengerEvent::RefreshDailyTask);
    return true;
}

bool DailyTaskData::GetTaskReward(int id) {
    SeasonTask* task = SeasonTask::Find(Data, id);
    // A second claim finds status 2 here and fails, so `Count` rises once per task.
    if (!task || task->Status != 1) return false;
    task->Status = 2;
    ++Count;
    Save();
    Messenger::Broadcast(MessengerEvent::RefreshDailyTask);
    return true;
}

bool DailyTaskData::CanGetTaskReward(int id) const {
    const SeasonTask* task = SeasonTask::Find(Data, id);
    return task && task->Status == 1;
}

}  // namespace game
