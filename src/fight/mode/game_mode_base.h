#pragma once
/// The game modes: the abstract `GameModeBase` (state, bus, run clock, id and render-queue
/// counters) and `GameModeBasic`, the base of the chapter and endless modes (revive count,
/// fight task counter, start report).
///
/// The mode bus carries `ModeMsg` ids (deaths, gold, energy) and `BossHpChange`; the mode's
/// state goes to every registered fighter's own bus, not to the mode bus.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fight/messages/fight_msg.h"

namespace game {

class FightTaskManager;

class GameModeBase {
public:
    virtual ~GameModeBase();

    virtual void Init() = 0;
    virtual void GameStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void GameOver() = 0;
    virtual void Clear() = 0;
    virtual void GameCountDownEverySec(int nowTime) = 0;
    /// Time scale 1, hides the hero's buttons and the boss bar, then leaves the offline room
    /// (which destroys the mode manager and loads the lobby).
    virtual void ExitGame();
    virtual void MissionEnd() {}
    /// Sends the state on the own bus of every registered fighter, in registration order.
    virtual void NotifyModeState();
    virtual void LoadUI() = 0;

    ModeState ModeState1() const { return _modeState; }
    /// Stores the state, then `NotifyModeState`.
    void SetModeState(ModeState state);
    FightNotify& Notify() { return _notify; }

    /// The next fighter id: 101, 102, ... in a playable mode.
    int GetPlayerIndex();
    /// The next render-queue number, 2501 .. 2900, then 2500 again.
    int GetRenderQ();

    /// Seconds since the application started, stamped at game start.
    float GameStartTime = 0.0f;
    /// The chapter's remaining equipment and material drops.
    int chapterDropEquipMax = 0;
    int chapterDropMatMax = 0;

protected:
    ModeState _modeState = ModeState::None;
    FightNotify _notify;
    int _renderQ = 2500;
    int _playerIndex = 0;
};

class GameModeBasic : public GameModeBase {
public:
    GameModeBasic();
    ~GameModeBasic() override;

    void Init() override;
    void GameStart() override;
    /// Once per run, on the first frame in which the hero has finished initialising, sends
    /// the state to every fighter.
    void OnUpdate() override;
    /// State `End`, sent to every fighter; then every timer of the timer service is removed.
    void GameOver() override;
    void Clear() override;
    void GameCountDownEverySec(int /*nowTime*/) override {}
    void LoadUI() override {}
    virtual void AddNotify() {}
    virtual void PlayerDie(const std::string& /*playerId*/) {}

    FightTaskManager* TaskManager() const { return _taskManger.get(); }

    /// The mode state was sent once after the hero finished initialising.
    bool HasInit = false;
    /// Revives still offered in this run.
    int ReviveCount = 0;

protected:
    std::unique_ptr<FightTaskManager> _taskManger;
};

}  // namespace game
