#include "fight/mode/fight_task_manager.h"

#include <array>

namespace game {

namespace {

// The kinds that start with an empty tally, in this order.
constexpr std::array kRunTaskKinds = {
    TaskType::KillTotal,        TaskType::AssistToTal,         TaskType::DeadOneGame,
    TaskType::ScoreOneGame,     TaskType::UseRuneSkillOneGame, TaskType::RankWinner,
    TaskType::GetSkillsOneGame, TaskType::UseHookOneGame,      TaskType::Match};

}  // namespace

FightTaskManager::~FightTaskManager() {
    // The mode clears its bus with it, but a manager replaced within a run must not be heard.
    if (!_notify) return;
    FightBus<ModeMsg::CalculateFightTask>::Release(*_notify, _onTask);
    FightBus<ModeMsg::CalculateFightTasks>::Release(*_notify, _onTasks);
}

void FightTaskManager::Init(FightNotify& notify) {
    _notify = &notify;
    _taskDic.clear();
    _onTask = Callback<const FightTaskInfoBase&>::From(
        [this](const FightTaskInfoBase& info) { CalculateFightTask(info); });
    _onTasks = Callback<const std::vector<FightTaskInfoBase>&>::From(
        [this](const std::vector<FightTaskInfoBase>& infos) { CalculateFightTasks(infos); });
    FightBus<ModeMsg::CalculateFightTask>::Listen(notify, _onTask);
    FightBus<ModeMsg::CalculateFightTasks>::Listen(notify, _onTasks);
    for (TaskType kind : kRunTaskKinds) _taskDic[kind];
}

void FightTaskManager::CalculateFightTask(const FightTaskInfoBase& info) { AddFightTask(_taskDic, info); }

void FightTaskManager::CalculateFightTasks(const std::vector<FightTaskInfoBase>& infos) {
    for (const FightTaskInfoBase& info : infos) CalculateFightTask(info);
}

}  // namespace game
