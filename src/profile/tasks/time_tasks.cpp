/*
 * Reads a task row into a timed-task slot, finds slots by id, and keeps the one cached record that
 * loading and saving share.
 */
#include "profile/tasks/time_tasks.h"

#include <charconv>

#include "profile/save/key_names.h"
#include "profile/tasks/task_record_io.h"

namespace game {

// Only leading digits count: "3x" gives 3, while "x3" leaves 0 and so no limit. Time and Cooling
// keep their values.
void TimeTasks::Info::ParseData(const TaskData& data) {
    Id = data.Id;
    const std::string& condition = data.Condition();
    int value = 0;
    if (!condition.empty()) std::from_chars(condition.data(), condition.data() + condition.size(), value);
    Max = value;
    Number = value;
    Limit = Max > 0;
}

TimeTasks::Info* TimeTasks::Get(int Id) {
    for (Info& info : Data)
        if (info.Id == Id) return &info;
    return nullptr;
}

namespace GameDataManager {

TimeTasks& PlayerTimeTasks() {
    TimeTasksCache& cache = engine::World::Current().Get<TimeTasksCache>();
    if (!cache.loaded) {
        // Set before the read, so a failed load is not tried again.
        cache.loaded = true;
        ReadTaskRecord(PrefKey_TimeTasks, cache.record);
    }
    return cache.record;
}

void SavePlayerTimeTasks() { WriteTaskRecord(PrefKey_TimeTasks, PlayerTimeTasks()); }

}  // namespace GameDataManager

}  // namespace game
