#pragma once
/// The recording window: the developer panel of the recording level. Only the recording
/// level's movie step makes its canvas ("Canvas_Movie"), and only the developer tools reach
/// that level.
///
/// The panel chooses what the next tap on the grid places (spawn markers of three kinds, a
/// crate), picks the monster of target-id markers, clears markers and obstacles, pauses the
/// fight for editing (key E) and starts the spawning: at every marker with a monster, after the
/// typed delay, the monster appears with 10000 health, half a second after its effect. The
/// component builds its look from `layout` when it wakes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/mode/missions/movie_window.h"

namespace engine {
class Dropdown;
class InputField;
class Label;
}  // namespace engine

namespace game {
class SubMission_Movie;
class Timer;
}  // namespace game

namespace game::dev {

class WndMovie final : public engine::Component, public MovieWindow {
public:
    static constexpr const char* kDefaultLayout = "UI/Layouts/Dev/Canvas_Movie";
    static constexpr const char* kObstacle = "Crate";
    static constexpr const char* kSpawnFx = "109022";
    /// The effect shows this long before its monster.
    static constexpr float kFxLead = 0.5f;
    static constexpr int kMonsterHealth = 10000;

    /// The window that started last, while it lives.
    static WndMovie* Instance();

    bool PanelShown() const override;
    int MonsterId() const override { return _monsterId; }
    const std::string& ObstacleName() const override { return _obstacleName; }

    // The buttons.
    void OnClickClose();
    void OnClickSpawn1();
    void OnClickSpawn2();
    void OnClickTargetIdSpawn();
    void OnClickPutObstacle1();
    void OnClickHideSpawnPoint();
    void OnClickStartSpawn();
    void OnClickClearObs();
    void OnClickClearSpawn();
    /// The dropdown's change: the monster id of the option's caption.
    void OnMonsterChanged(int index);

    /// The movie step of the current level, or null. The window starts with the level's scene,
    /// before the mode has made the level current, so the step is looked up until found.
    SubMission_Movie* Mission();
    /// Spawn timers still waiting.
    size_t PendingSpawns() const;

    std::string layout = kDefaultLayout;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Label> CurOperationTxt;
    engine::Ref<engine::Dropdown> dropdownMonster;
    engine::Ref<engine::InputField> InputFieldSpawnDelay;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Build();
    void FillMonsters();
    void ShowOperation(const char* label);
    void HidePanel();
    void Resume();
    void SpawnAt(const engine::Ref<engine::Transform>& point, int monsterId, float delay);
    void DropTimers();

    engine::Ref<SubMission_Movie> _mission;
    int _monsterId = 1;
    std::string _obstacleName;
    std::vector<std::shared_ptr<Timer>> _timers;
};

}  // namespace game::dev
