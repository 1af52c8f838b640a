#pragma once
/// The fight scene's owner of the running game mode. When the fight scene starts it makes
/// sure the timer service exists, initialises the connected fight interface (`FightPanels`),
/// starts the combat music, adds the skill trigger manager, fills the skill registry and
/// builds the mode of the saved run type; every frame it ticks the mode. The rest of the fight
/// reaches the mode, the current level's mission manager and the fight interface through it;
/// the parts of the fight below the mode reach the running fight through `FightRunLink`, which
/// it fills.
///
/// Its destruction ends the run's triggers, clears the mode, cancels the mode's timers and
/// returns every running pooled effect. The launcher reaches it as the running fight: leaving
/// the run destroys its object, so that the next run's manager takes its place.
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/mode/game_mode_base.h"
#include "profile/launch/launch_links.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class MissionManager;
class UIFightBase;
class UITextCollecter;

class GameModeManager : public engine::Component, public LaunchFight, public FightRun {
public:
    /// The running manager, or null.
    static GameModeManager* Instance();
    /// Whether the running manager's mode is in `MissionStart` (the fight is under way).
    static bool InMissionStart();

    GameModeBase* GameMode() const { return _gameMode.get(); }
    /// Puts a mode in place (the start builds the one of the saved run type).
    void SetGameMode(std::unique_ptr<GameModeBase> mode);

    void InitUI();
    void InitMode();
    void GameModeCountDownEverySec(int nowTime) override;
    void DestroyGameModeManager() override;
    /// With `toCamera` shows the interface camera and hides the overhead-bar canvas and the
    /// hero's button panel; without, the reverse. The 2D canvas draws the same either way: the
    /// screen is one fixed rectangle to the game. No flow of the game calls it.
    void ChangeCanvasMode(bool toCamera);

    ModeState RunningModeState() const override;
    FightNotify* RunningModeBus() const override;
    void AdvanceRenderQueue() override;
    std::vector<engine::Vec3> FixedPointPositions() const override;
    bool InGoldRushStep() const override;
    engine::Vec3 TakeStepSpawnPoint() override;
    std::optional<engine::Rect> CanvasRect() const override;
    const LevelData* CurrentLevel() const override;
    std::optional<engine::Vec3> DoorPosition() const override;
    bool InEndlessStep() const override;
    int EndlessSummonHp(int base) const override;
    int EndlessStepAttack() const override;
    std::optional<int> BossBarHp() const override;

    engine::Ref<engine::Transform> UIRoot;
    engine::Ref<MissionManager> CurMission;
    engine::Ref<engine::GameObject> Canvas2D;
    /// The fight interface's component, for the panels that reach each other through it. The
    /// flow itself reaches the interface through `FightPanels`; the field's visit goes through
    /// `FightInterfaceField`.
    engine::Ref<UIFightBase> uiFightBase;
    /// The fight interface's labels, handed to the font switcher when the fight starts.
    engine::Ref<UITextCollecter> textCollecter;
    engine::Ref<engine::Camera> UI_Camera;
    engine::Ref<engine::GameObject> CanvasHP;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<GameModeBase> _gameMode;
};

}  // namespace game
