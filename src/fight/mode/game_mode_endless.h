#pragma once
/// The game mode of an endless run (run type 13): it builds the hero as the chapter mode does,
/// picks the endless configuration row of the run, loads the single scene "Endless" and hands
/// it to its mission manager. The climb through the difficulty levels belongs to the endless
/// step, which raises `DiffultLevel`, pays the endless gold and ends the run after level 20;
/// the mode handles the hero's death with the chapter mode's revive decision. Kills pay no gold
/// here.
///
/// A run whose configuration id has no row is logged and left at once: the run snapshot is
/// dropped and the lobby loads.
#include <string>

#include "config/endless/ref_endless_config_list.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "fight/mode/game_mode_play.h"

namespace game {

class SubMission_Endless;

class GameModeEndless : public GameModePlay {
public:
    /// The one scene of every endless run.
    static constexpr const char* kSceneName = "Endless";

    void GameStart() override;
    /// State `MissionEnd`, without notification.
    void MissionEnd() override;
    /// Kills pay nothing through the mode.
    void MonsterDie(engine::Vec3 /*pos*/, int /*gold*/) override {}
    /// Enters the "Endless" scene: a routine on the mode manager.
    engine::Routine EnterLevel();

    /// The row of the level before the one being played; none in the first level. The end
    /// screen of a run lost by death shows it.
    const EndlessConfigData* PreLevelRow() const;
    /// The endless step of the running level, or null before the court is entered.
    static SubMission_Endless* Step();

    /// The object of the endless passive choice made for this run (a `FightEndlessChoice`).
    engine::Ref<engine::GameObject> SkillPanel;
    /// Opens the endless passive choice, when it was made, for `count` choices.
    void OpenSkillChoice(int count);

    /// The current difficulty level, written by the endless step.
    int DiffultLevel = 0;
    /// The endless configuration row of this run.
    EndlessConfigData endlessConfig;

protected:
    std::string PlayName() const override;
    void OpenEndScreen() override;
    /// The endless passive choice, among the fight's panels.
    void CreateSkillPanel();

    int _loadlevel = 1;
    int _loadLevelId = 0;
};

}  // namespace game
