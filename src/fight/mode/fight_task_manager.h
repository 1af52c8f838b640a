#pragma once
/// The fight task counter of a run: a tally of fight tasks by task kind and condition
/// parameter, fed through the mode bus (`CalculateFightTask` 407 with one record,
/// `CalculateFightTasks` 408 with several). The chapter and endless runs make one; nothing in
/// the game sends it a record yet, so its tallies stay empty in play.
#include <map>
#include <vector>

#include "fight/messages/fight_msg.h"

namespace game {

enum class TaskType : int {
    None = 0,
    KillTotal = 1,
    AssistToTal = 3,
    ScoreOneGame = 5,
    UseRuneSkillOneGame = 6,
    RankWinner = 7,
    Match = 8,
    GetSkillsOneGame = 9,
    UseHookOneGame = 10,
    DeadOneGame = 11,
    GetItemTotal = 12,
    CombineRuneSkillTotal = 13,
};

/// One tally.
class FightTaskInfoBase {
public:
    FightTaskInfoBase(game::TaskType type, int conditionParam, int count)
        : _type(type), _conditionParam(conditionParam), Count(count) {}

    game::TaskType TaskType() const { return _type; }
    int ConditionParam() const { return _conditionParam; }
    /// Both count the same condition.
    bool CheckCondition(const FightTaskInfoBase& other) const { return other._conditionParam == _conditionParam; }

private:
    game::TaskType _type;
    int _conditionParam;

public:
    int Count;
};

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

    const std::map<game::TaskType, std::vector<FightTaskInfoBase>>& TaskDic() const { return _taskDic; }

private:
    FightNotify* _notify = nullptr;
    std::map<game::TaskType, std::vector<FightTaskInfoBase>> _taskDic;
    Callback<const FightTaskInfoBase&> _onTask;
    Callback<const std::vector<FightTaskInfoBase>&> _onTasks;
};

}  // namespace game
