#pragma once
/// The game mode of a chapter run (run type 12): it builds the hero from the saved hero,
/// chooses the level to start on (the tutorial level, a resumed run, the selected level or the
/// chapter's first level), enters each level scene in turn behind the loading curtain and hands
/// it to the level's mission manager, pays the gold of kills into the run, and ends the run in
/// the result panel after the chapter's last level, or after the hero's death when no revive
/// is left.
#include "config/level/ref_level_list.h"
#include "engine/core/math.h"
#include "fight/mode/game_mode_base.h"

namespace game {

class GameModeSolo : public GameModeBasic {
public:
    void Init() override;
    void GameStart() override;
    void GameOver() override;
    void GameCountDownEverySec(int nowTime) override;
    void ExitGame() override;
    /// The level's steps are done.
    void MissionEnd() override;
    void PlayerDie(const std::string& playerId) override;

    /// The nine-card lottery closed on the chapter's last level: the result comes after
    /// 1000 ms instead of 2000 ms.
    void FastEnd();
    /// Pays gold into the run (kills, adventure events).
    void addGold(engine::Vec3 pos, int gold);

    /// The number within its chapter of the level being played.
    int LoadLevel() const { return _loadlevel; }
    /// The level the run started on; its `Chapter` is the run's chapter.
    const LevelData& CurLevelDt() const { return _curLevelDt; }

protected:
    int _loadlevel = 1;
    LevelData _curLevelDt;
    int _loadLevelId = 0;
};

}  // namespace game
