#pragma once
/// The fight task counter of a run: a tally of fight tasks by task kind and condition
/// parameter, fed through the mode bus (`CalculateFightTask` 407 with one record,
/// `CalculateFightTasks` 408 with several). The chapter and endless runs make one; nothing in
/// the game sends it a record yet, so its tallies stay empty in play.
#include <vector>

#include "fight/messages/fight_msg.h"
#include "profile/launch/fight_task_info.h"

namespace game {

class FightTaskManager {
public:
    FightTaskManager() = default;
    ~FightTaskManager();
    FightTaskManager(const FightTaskManager&) = delete;
    FightTaskManager& operator=(const FightTaskManager&) = delete;

    /// Starts empty tallies for the run's task kinds and listens on the mode bus.
    void Init(FightNotify& notify);
    FightNotify* Notify() const { return _notify; }

    /// Adds the record's count to every tally of its kind and condition; a record that
    /// matches none becomes a tally of its own.
    void CalculateFightTask(const FightTaskInfoBase& info);
    void CalculateFightTasks(const std::vector<FightTaskInfoBase>& infos);

    const FightTaskDic& TaskDic() const { return _taskDic; }

private:
    FightNotify* _notify = nullptr;
    FightTaskDic _taskDic;
    Callback<const FightTaskInfoBase&> _onTask;
    Callback<const std::vector<FightTaskInfoBase>&> _onTasks;
};

}  // namespace game
