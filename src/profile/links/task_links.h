#pragma once
/// What the task models need of the layers above them: the reward granter of the window
/// layer's common helpers, and whether the lobby's main window and the daily-task window exist.
/// The program connects them; while nothing is connected rewards go nowhere and the windows
/// count as absent.
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace game {

/// Grants a reward row of the reward table.
class RewardGranter {
public:
    virtual ~RewardGranter() = default;
    virtual void AddNewReward(int rewardId, int multiple) = 0;
};

/// The lobby's main window: the task models raise its window events only while it is bound.
class LobbyMainWindow {
public:
    virtual ~LobbyMainWindow() = default;
    virtual bool IsMainWindowBound() = 0;
};

/// The daily-task window; connected while it exists.
class DailyTaskWindow {
public:
    virtual ~DailyTaskWindow() = default;
    /// Whether a daily bonus chest can be opened.
    virtual bool BonusCanRecv() = 0;
};

class TaskLinks : public engine::Service {
public:
    static TaskLinks& Current() { return engine::World::Current().Get<TaskLinks>(); }

    UpwardLink<RewardGranter> rewards;
    UpwardLink<LobbyMainWindow> mainWindow;
    UpwardLink<DailyTaskWindow> dailyTaskWindow;
};

}  // namespace game
