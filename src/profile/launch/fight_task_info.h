#pragma once
/// Fight task tallies: counts of fight tasks by task kind and condition parameter. The run's
/// fight task counter keeps them, and the launcher has a table of its own that nothing feeds.
#include <map>
#include <vector>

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
    bool CheckCondition(const FightTaskInfoBase& other) const {
        return other._conditionParam == _conditionParam;
    }

private:
    game::TaskType _type;
    int _conditionParam;

public:
    int Count;
};

using FightTaskDic = std::map<game::TaskType, std::vector<FightTaskInfoBase>>;

/// Adds the record's count to every tally of its kind and condition; a record that matches
/// none becomes a tally of its own, as does the first record of a kind.
void AddFightTask(FightTaskDic& dic, const FightTaskInfoBase& info);

}  // namespace game
