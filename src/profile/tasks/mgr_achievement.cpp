/*
 * Keeps a list of achievements that is built from the task table once and then carries its
 * progress from run to run. Each progress event picks a single entry and advances at most that
 * one; claiming an entry lets the next matching one count. Refresh messages go out only while the
 * lobby's main window is bound.
 */
#include "profile/tasks/mgr_achievement.h"

#include <algorithm>

#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/links/task_links.h"
#include "profile/tasks/task_record_io.h"

namespace game {
namespace {

bool MainWindowBound() {
    LobbyMainWindow* window = TaskLinks::Current().mainWindow.Get();
    return window && window->IsMainWindowBound();
}

}  // namespace

MgrAchievement::MgrAchievement() { TaskRecordListener<MgrAchievement>::AddOnce(); }

void MgrAchievement::Init() {
    // The stored flag, not an empty list, decides whether to build, so later starts keep the saved
    // progress.
    if (GameDataManager::AchievementInit.Get() == 0) {
        GameDataManager::AchievementInit.Set(1);
        ResetData();
    }
    for (SeasonTask& task : Data) task.LoadData();
}

void MgrAchievement::ResetData() {
    Data.clear();
    for (TaskData* row : RefTaskList::Instance().GetTasksByGroup(TaskGroup::Achievement))
        Data.emplace_back(row->Id);
    Save();
}

bool MgrAchievement::CanRecv() const {
    return std::any_of(Data.begin(), Data.end(), [](const SeasonTask& task) { return task.Status == 1; });
}

// The result points into `Data`, so it is good only until the list is rebuilt.
MgrAchievement::SeasonTask* MgrAchievement::GetTopTask() {
    SeasonTask* top = nullptr;
    auto percent = [](const SeasonTask& task) { return task.IsNull() ? 0.0f : task.GetCompletePercent(); };
    for (SeasonTask& task : Data) {
        if (task.Status >= 2) continue;
        // Status is compared before percentage, so a claimable entry beats one at 90 percent. The
        // strict comparison keeps the earlier entry on a tie, and an entry without a row counts as
        // 0 percent.
        if (!top || task.Status > top->Status ||
            (task.Status == top->Status && percent(task) > percent(*top)))
            top = &task;
    }
    return top;
}

void MgrAchievement::Record(TaskType type, std::string_view condition, int64_t num) {
    // One continuous-opening answer serves the choice and the try.
    const MgrSeasonPass::EventScope event;
    SeasonTask* chosen = nullptr;
    for (SeasonTask& task : Data) {
        // A claimable entry still takes part. With entry 7 at status 1 and entry 8 at status 0,
        // both matching, 7 is chosen and the event advances nothing.
        if (task.Status > 1 || !task.Contains(type, condition)) continue;
        if (!chosen || task.Id < chosen->Id) chosen = &task;
    }
    if (!chosen) return;
    isComplete = false;
    if (chosen->Status == 0 && chosen->Contains(type, condition)) {
        chosen->UpdateNum(num);
        Save();
        if (chosen->Status == 1) isComplete = true;
    }
    if (MainWindowBound()) Messenger::Broadcast(MessengerEvent::RefreshAchievementTaskUI);
}

bool MgrAchievement::GetTaskReward(int id) {
    SeasonTask* task = SeasonTask::Find(Data, id);
    if (!task || task->Status != 1) return false;
    task->Status = 2;
    Save();
    if (MainWindowBound()) Messenger::Broadcast(MessengerEvent::RefreshAchievementTaskUI);
    return true;
}

bool MgrAchievement::CanGetTaskReward(int id) const {
    const SeasonTask* task = SeasonTask::Find(Data, id);
    return task && task->Status == 1;
}

}  // namespace game
