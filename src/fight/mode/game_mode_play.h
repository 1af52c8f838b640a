#pragma once
/// The base of the two playable modes, chapter (`GameModeSolo`) and endless
/// (`GameModeEndless`): what they do alike. It builds the hero from the saved current hero
/// (`InitPlayer`), counts the run clock while the mode is in `Start`, and handles a fighter's
/// death: another fighter's goes to the current step, the hero's leads, one second of wall-clock
/// time later, to the revive offer while a revive is left, else to the mode's end screen. Its
/// game over keeps the best survival time and arms the launcher's end-of-run action.
///
/// A mode says what differs through `PlayName` (the run's name in the play reports) and
/// `OpenEndScreen` (the chapter or the endless result).
#include <string>

#include "engine/core/math.h"
#include "fight/mode/game_mode_base.h"

namespace game {

class PlayerCtrl;
class UIFightBase;
class MissionManager;

class GameModePlay : public GameModeBasic {
public:
    /// The basic mode's `Init`, one revive, fighter ids from 101, and the mode's listeners of
    /// `PlayerDie` (403) and `MonsterDie` (412); then the mode's `GameStart`.
    void Init() override;
    /// While the mode is in `Start`, adds the frame time to the run clock.
    void GameCountDownEverySec(int nowTime) override;
    /// The basic game over, every mode timer removed, then (one second of wall-clock time later)
    /// the best survival time kept and the launcher's end-of-run action armed.
    void GameOver() override;
    /// Ignored once the run is over; another fighter's death goes to the current step, the
    /// hero's starts the revive decision.
    void PlayerDie(const std::string& playerId) override;
    /// A kill's gold share (mode-bus `MonsterDie`).
    virtual void MonsterDie(engine::Vec3 pos, int gold) = 0;

    /// Builds the hero from the saved current hero: its record, stats, skills, AI and
    /// movement. The hero stays hidden until the mission manager drops it in.
    PlayerCtrl* InitPlayer();
    /// The revive offer while a revive is left, else the end of the run by death. Runs one
    /// second after the hero's death.
    void ReviveDecision();

    /// The start shared by both modes: the basic start, the run clock at 0, state `Start` and
    /// the hero built.
    void BeginRun();
    /// Finds the loaded level scene's mission manager, makes it the current one and starts it
    /// with the level id and the level's number; logged when the scene has none.
    static void StartMission(int levelId, int level, const std::string& sceneName);

    /// Seconds counted while the mode was in `Start`.
    float RunClock() const { return _gameTimeF; }

    /// The fight's interface root, when the fight has one.
    static UIFightBase* Ui();
    /// The current level's mission manager, when one is running.
    static MissionManager* Mission();
    /// Shows or hides the effects of the hero's four orbiting weapons.
    static void ShowHeroOrbits(bool show);
    /// Whole seconds since the run started, rounded up (the play reports' duration).
    int PlaySeconds() const;

protected:
    /// The run's name in the play reports: chapter, "章", level, "关卡".
    virtual std::string PlayName() const = 0;
    /// The end screen of a run lost by death.
    virtual void OpenEndScreen() = 0;

    float _gameTimeF = 0.0f;

private:
    void HeroDied();
    void EndByDeath();
};

}  // namespace game
