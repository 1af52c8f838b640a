#pragma once
/// The game mode of a chapter run (run type 12): it builds the hero from the saved hero,
/// chooses the level to start on (the tutorial level, a resumed run, the selected level or the
/// chapter's first level), enters each level scene in turn behind the loading curtain and hands
/// it to the level's mission manager, pays the gold of kills into the run, and ends the run in
/// the result panel after the chapter's last level, or after the hero's death when no revive
/// is left.
///
/// A run whose chosen level has no row in the level table is logged and left at once: the run
/// snapshot is dropped and the lobby loads.
#include <string>

#include "config/event/ref_level_randomizer_list.h"
#include "config/level/ref_chapter_list.h"
#include "config/level/ref_level_list.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "fight/mode/game_mode_play.h"
#include "profile/snapshot/game_progress_data.h"

namespace game {

class GameModeSolo : public GameModePlay {
public:
    /// Milliseconds from the end of the chapter's last level to the result panel.
    static constexpr int kEndDelayMs = 2000;
    /// The same after the nine-card lottery closed.
    static constexpr int kFastEndDelayMs = 1000;

    void GameStart() override;
    void ExitGame() override;
    /// The level's steps are done.
    void MissionEnd() override;
    void MonsterDie(engine::Vec3 pos, int gold) override;

    /// The nine-card lottery closed on the chapter's last level: the result comes after
    /// 1000 ms instead of 2000 ms.
    void FastEnd();
    /// Pays gold into the run (kills, adventure events).
    void addGold(engine::Vec3 pos, int gold);
    /// A kill's gold: its share × (1 + the hero's gold bonus + the gold buff's stacks), rounded
    /// to the nearest whole number, halves to even.
    static int KillGold(int gold, float goldPer, int goldBuffStacks);
    /// Sends the tutorial's end report.
    void GuideOver();
    /// The adventure event that the chapter's event schedule names for `level`: true, with
    /// `eventId` set, when it names one; false without a schedule row.
    bool TriggerGameEvent(const LevelData& level, int& eventId);
    /// Enters the level `id`: a routine on the mode manager.
    engine::Routine EnterLevel(int id);

    /// The number within its chapter of the level being played.
    int LoadLevel() const { return _loadlevel; }
    /// The level the run started on; its `Chapter` is the run's chapter.
    const LevelData& CurLevelDt() const { return _curLevelDt; }
    /// The id of the level being played.
    int LoadLevelId() const { return _loadLevelId; }
    int EndDelay() const { return endDelay; }

    /// The run's chapter row (drop caps).
    ChapterData chapterData;

protected:
    std::string PlayName() const override;
    void OpenEndScreen() override;

    int _loadlevel = 1;
    LevelData _curLevelDt;
    int _loadLevelId = 0;
    int endDelay = kEndDelayMs;
    /// The chapter's event schedule row, drawn at the start; null when no row serves it.
    LevelRandomizerData* _curLevelEvent = nullptr;
    /// The level scene to unload at the next level entry; "" when none.
    std::string oldSceneName;

private:
    /// Chooses the level to start on; false when its row is missing.
    bool ChooseLevel();
    /// `_curLevelDt`, `chapterData` and the chapter's drop caps from the level row `id`; false
    /// when the row is missing.
    bool TakeLevel(int id);
    void ResumeFromSnapshot(const GameProgressData& snapshot);
    void ChapterResult();
    void StartEnterLevel(int id);
};

}  // namespace game
