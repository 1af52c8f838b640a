#pragma once
/// A level in the test arena: the arena's mission manager with a start point, spawn points on a
/// layer-10 `SpawnPointConfig` round it, optionally an exit door, and small table rows (levels,
/// missions, monster groups, monsters) added to the shipped tables for the case at hand. Deaths
/// reach the running step as the chapter mode hands them on.
///
///     test::LevelFixture level;
///     level.AddMonster(990, 30);
///     level.AddGroup(9001, 990, 4);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "fight/mode/game_mode_base.h"
#include "fight/support/arena.h"
#include "fight/support/hud_interface.h"
#include "support/log_guard.h"

namespace game {
class Door;
class SubMission;
}  // namespace game

namespace test {

/// A chapter-like mode that counts its level ends.
class CountingMode : public game::GameModeBasic {
public:
    CountingMode() { _playerIndex = 100; }
    void MissionEnd() override { ++missionEnds; }
    int missionEnds = 0;
};

class LevelFixture {
public:
    /// Level rows of this fixture are in chapter 1 from this number on.
    static constexpr int kLevelNumber = 50;

    explicit LevelFixture(uint64_t seed = 1);
    /// The level run by `mode` (in `MissionStart`) instead of a counting mode.
    LevelFixture(uint64_t seed, std::unique_ptr<game::GameModeBasic> mode);
    ~LevelFixture();

    Arena& World() { return arena_; }
    game::MissionManager& Mission() { return arena_.Mission(); }
    game::PlayerCtrl& Hero() { return *hero_; }
    CountingMode& Mode() { return *counting_; }
    game::GameModeBasic& RunningMode() { return *mode_; }

    /// A still monster (no AI, no skills) of `hp` health per spawn, with radius × scale `size`.
    static void AddMonster(int id, int hp, float size = 1.0f);
    /// A group of family 0 with one slot.
    static void AddGroup(int id, int monster, int count);
    /// A chapter-1 level row of id `id` and number `level`.
    static game::LevelData& AddLevel(int id, int level, float battleExp = 1.0f);
    static void AddMission(int id, int type, const std::string& param, const std::string& groups,
                           const std::string& spawnTime);
    /// The first mission row id of a fixture level number.
    static int FirstMission(int level) { return 1000 + level * 10 + 1; }

    /// Starts `step` as the level's running step, which deaths then reach.
    void Start(game::SubMission& step);
    /// A view for the head-up display, which a boss's entrance asks for.
    void ShowHud();

    /// An exit door at (14, 0, 0) facing −x.
    game::Door& AddDoor();
    /// A step of kind `T` under the manager, configured by the caller.
    template <class T>
    T& AddStep(const std::string& name = "Step") {
        engine::Ref<engine::GameObject> object =
            engine::GameObject::Create(name, &arena_.Mission().Transform());
        return object->AddComponent<T>();
    }

    /// Every enemy of the hero, living.
    std::vector<game::CharacterBaseCtrl*> Enemies();
    /// Kills every enemy of the hero.
    int KillAll();
    /// Steps until `done` or `seconds` have passed; returns the seconds stepped.
    float StepUntil(const std::function<bool()>& done, float seconds);

private:
    Arena arena_;
    /// The battle flow reaches the head-up display through it.
    HudInterface panels_;
    /// The level's landing effect is content still to come.
    AllowError landingFx_{"109018"};
    engine::Ref<game::SubMission> current_;
    engine::Ref<engine::GameObject> hud_;
    game::PlayerCtrl* hero_ = nullptr;
    game::GameModeBasic* mode_ = nullptr;
    CountingMode* counting_ = nullptr;
    engine::Ref<engine::GameObject> start_;
    engine::Ref<engine::GameObject> spawns_;
    engine::Ref<engine::GameObject> door_;
};

}  // namespace test
