#pragma once
/// A headless fight for tests on real fighters.
///
/// What it provides:
/// - a world (seeded) with the project's shipped tables, models and effects, and a save of
///   its own: player id "Arena_Hero", 1000 gold, hero 1001 selected;
/// - every record table loaded, and the engine's, foundation's and fight's components
///   registered;
/// - a flat ground collider on layer 18 (top at y = 0), 200 by 200 units round the origin;
/// - the object pool (without preload, first frame run), the timer service, the fighter
///   registry (`RoomDataManager`), the HP bar root, the skill trigger manager and the
///   game-mode manager running a `GameModeBasic` already in `MissionStart`, whose fighter ids
///   start at 101 as in the playable modes, with a mission
///   manager holding level 1 of chapter 1 (monster health and attack scale with it);
/// - stand-in passives, which no event fires, for the ids the shipped tables hand every
///   spawn (100003 and the heroes' own passives), whose configurations are content not in
///   this build (`QuietPassive` adds more);
/// - with `activeSkills` (content's construction list of active skills) and `passives` (its
///   passives), those registered as the game registers them: handed to the registry before the
///   mode starts;
/// - `SpawnHero(pos)`: the hero from the save, with its equipment, skills and auto-fighting
///   AI (`SpawnHero(pos, true)` also binds its movement and stick), placed at `pos`;
/// - `SpawnMonster(monsterId, pos)`: a monster of the shipped table through
///   `RoomDataManager::CreateMonster`, its health scaled by the level;
/// - `LookFromAbove()`: a main camera over the origin;
/// - `Step(seconds)`: steps the world by frames of 1/60 s (at least one);
/// - `Hero()`, `Room()`, `Mode()`, `ModeManager()`, `Triggers()`, `Pool()`.
///
///     test::Arena arena;
///     game::PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
///     engine::Ref<game::PlayerCtrl> gloop = arena.SpawnMonster(1, {4, 0, 0});
///     arena.Step(1.0f);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "support/game_world.h"

namespace game {
class GamePool;
class HpUIRoot;
namespace SkillTrigger {
class SkillTriggerManager;
}
}  // namespace game

namespace test {

class Arena {
public:
    static constexpr const char* kHeroId = "Arena_Hero";
    static constexpr int kHeroRole = 1001;
    static constexpr int64_t kGold = 1000;
    /// The level whose factors scale the monsters (chapter 1, level 1).
    static constexpr int kLevelId = 1;

    explicit Arena(uint64_t seed = 1, std::function<void()> activeSkills = {},
                   std::function<void()> passives = {});
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    /// The hero from the save, at `pos` (its height becomes the spawn height, then it falls to
    /// the ground), with its skills and auto-fighting AI; with `withStick` also its movement
    /// and the "SimpleJoyStick" controls, as the playable modes build it.
    game::PlayerCtrl& SpawnHero(engine::Vec3 pos = {}, bool withStick = false);
    /// Registers `id` as a passive that no event fires, unless it has a configuration.
    static void QuietPassive(const std::string& id);
    /// A monster of the shipped table; the result reads null when the spawn failed.
    engine::Ref<game::PlayerCtrl> SpawnMonster(int monsterId, engine::Vec3 pos,
                                               game::MonsterGroupType group = game::MonsterGroupType::Normal);
    /// A monster of the shipped table with its row's AI rules left out, so that it casts only
    /// what the test casts; the row keeps its rules.
    engine::Ref<game::PlayerCtrl> SpawnMonsterWithoutRules(int monsterId, engine::Vec3 pos);
    /// A main camera straight above the origin, orthographic with `halfHeight` units from the
    /// centre to the top of the screen: fighters near the origin are on screen (a monster out
    /// of every camera's sight for a while dies, as its AI demands).
    engine::Ref<engine::GameObject> LookFromAbove(float halfHeight = 15.0f);
    /// Four walls (layer 16, 3 high) round the origin, `halfWidth` units from it on x and z, as a
    /// level's walls close its field; gone with the returned objects.
    std::vector<engine::Ref<engine::GameObject>> CloseRoom(float halfWidth);
    /// Steps the world by frames of 1/60 s: `seconds` × 60 rounded, at least one.
    void Step(float seconds);

    game::PlayerCtrl* Hero() const;
    game::RoomDataManager& Room() const { return *room_; }
    game::GameModeManager& ModeManager() const { return *modeManager_; }
    game::GameModeBase& Mode() const { return *modeManager_->GameMode(); }
    game::MissionManager& Mission() const { return *mission_; }
    game::SkillTrigger::SkillTriggerManager& Triggers() const;
    game::GamePool& Pool() const { return *pool_; }
    game::HpUIRoot& Bars() const { return *bars_; }
    GameWorld& Game() { return game_; }
    engine::World& World() { return game_.World(); }

private:
    GameWorld game_;
    engine::Ref<engine::GameObject> scene_;
    engine::Ref<engine::GameObject> ground_;
    game::GamePool* pool_ = nullptr;
    game::RoomDataManager* room_ = nullptr;
    game::GameModeManager* modeManager_ = nullptr;
    game::MissionManager* mission_ = nullptr;
    game::HpUIRoot* bars_ = nullptr;
};

}  // namespace test
