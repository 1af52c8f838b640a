/*
 * Builds a small playable level inside the arena and lets tests drive it. The constructor installs
 * the mode, passes its death messages on to the running step, and places the start point, spawn
 * points and hero. The static Add functions append rows to the shared config tables, and tests
 * call them before the mission manager's Init, which builds its steps from those rows. KillAll and
 * StepUntil are made to be combined: with KillAll in the condition, the field is cleared before
 * each frame.
 */
#include "fight/mode/level_fixture.h"

#include "config/level/ref_level_list.h"
#include "config/level/ref_mission_config_list.h"
#include "config/monster/ref_monster_group_list.h"
#include "config/monster/ref_monster_list.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/door.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/sub_mission.h"
#include "fight/mode/spawn_point_config.h"
#include "foundation/core/layer_manager.h"
#include "ui/fight/hud/wnd_game_console.h"

namespace test {

LevelFixture::LevelFixture(uint64_t seed) : LevelFixture(seed, std::make_unique<CountingMode>()) {}

LevelFixture::LevelFixture(uint64_t seed, std::unique_ptr<game::GameModeBasic> mode) : arena_(seed) {
    // The raw pointer has to be taken before the move below empties `mode`; from then on the mode
    // manager holds the object and this class only points at it.
    mode_ = mode.get();
    // Null when the mode is of another kind, so Mode() may be used only with the counting mode,
    // while RunningMode() works for both.
    counting_ = dynamic_cast<CountingMode*>(mode_);
    arena_.ModeManager().SetGameMode(std::move(mode));
    mode_->SetModeState(game::ModeState::MissionStart);
    game::FightBus<game::ModeMsg::PlayerDie>::Listen(
        mode_->Notify(),
        game::Callback<const std::string&>::Owned(arena_.Mission(), [this](const std::string& id) {
            // A step given to Start comes before the manager's own current step, so a test can run
            // a step that the manager did not build. With neither, the death goes nowhere.
            game::SubMission* step = current_ ? current_.TryGet() : arena_.Mission().CurSubMission();
            if (step) step->PlayerDie(id);
        }));

    start_ = engine::GameObject::Create("StartPoint");
    arena_.Mission().StartPoint = engine::Ref<engine::Transform>(&start_->Transform());
    spawns_ = engine::GameObject::Create("SpawnPoints");
    spawns_->SetLayer(game::LayerManager::LAYER_AIRWALL);
    auto& box = spawns_->AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // With a height of 1 the box spans y -3.5 to -2.5, below the hero, who stands at y 0.
    box.SetCenter({0, -3, 0});
    box.SetSize({1, 1, 1});
    auto& config = spawns_->AddComponent<game::SpawnPointConfig>();
    for (float z : {-4.0f, 0.0f, 4.0f}) {
        engine::Ref<engine::GameObject> point = engine::GameObject::Create("Spawn", &spawns_->Transform());
        point->Transform().SetPosition({8, 0, z});
        config.SpawnPoints.emplace_back(&point->Transform());
    }
    hero_ = &arena_.SpawnHero({0, 0, 0});
    // Monsters out of every camera's sight for a while die; this one sees the whole field.
    arena_.LookFromAbove(20.0f);
}

void LevelFixture::Start(game::SubMission& step) {
    // Set before the step starts, so that a death during SubMissionStart already reaches it.
    current_ = engine::Ref<game::SubMission>(&step);
    step.SubMissionStart();
}

void LevelFixture::ShowHud() {
    hud_ = engine::GameObject::Create("WndGameConsoleMono");
    game::WndGameConsole::Instance().mono =
        engine::Ref<game::WndGameConsoleMono>(&hud_->AddComponent<game::WndGameConsoleMono>());
}

LevelFixture::~LevelFixture() = default;

void LevelFixture::AddMonster(int id, int hp, float size) {
    // The shipped row 67 must exist. It is copied, so the fields not set here keep usable values
    // and the shipped row stays as it was.
    game::MonsterData row = *game::RefMonsterList::Instance().Get(67);
    row.ID = id;
    row.Hp = row.TopHp = hp;
    row.Radius = size;
    row.Scale = "1";
    game::RefMonsterList::Instance().Rows().Add(row);
}

void LevelFixture::AddGroup(int id, int monster, int count) {
    game::MonsterGroupData row;
    row.ID = id;
    row.UnlockMin = 1;
    row.UnlockMax = 7;
    row.Active = 1;
    row.Group1 = monster;
    row.Group1Count = count;
    game::RefMonsterGroupList::Instance().Rows().Add(row);
}

game::LevelData& LevelFixture::AddLevel(int id, int level, float battleExp) {
    game::LevelData row = *game::RefLevelList::Instance().Get(1);
    row.Id = id;
    row.Level = level;
    row.Name = "1-" + std::to_string(level);
    row.ResName = "Fixture";
    row.BattleExp = battleExp;
    row.CamStartPos = row.RoleStartPos = "0|0|0";
    game::RefLevelList::Instance().Rows().Add(row);
    // Hands back the row stored in the table rather than the local copy, so a caller's later edits
    // reach the level.
    return *game::RefLevelList::Instance().Get(id);
}

// Ids count up from FirstMission: level 50 starts at 1501 and level 51 at 1511, so an eleventh row
// would run into the next level's range.
void LevelFixture::AddMission(int id, int type, const std::string& param, const std::string& groups,
                              const std::string& spawnTime) {
    game::MissionConfigData row;
    row.Id = id;
    row.MissonType = type;
    row.MissionParam = param;
    row.MonsterIds = groups;
    row.SpawnTime = spawnTime;
    game::RefMissionConfigList::Instance().Rows().Add(row);
}

game::Door& LevelFixture::AddDoor() {
    door_ = engine::GameObject::Create("Door");
    door_->Transform().SetPosition({14, 0, 0});
    door_->Transform().SetRotation(engine::Quat::Euler(0, -90, 0));
    engine::Ref<engine::GameObject> trigger = engine::GameObject::Create("DoorTrigger", &door_->Transform());
    // The door faces -x, so 1.2 ahead puts the trigger at x 12.8; its depth of 2.5 covers x 11.55
    // to 14.05.
    trigger->Transform().SetLocalPosition({0, 0, 1.2f});
    auto& box = trigger->AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetCenter({0, 1.25f, 0});
    box.SetSize({3, 2.5f, 2.5f});
    game::Door& door = trigger->AddComponent<game::Door>();
    trigger->SetActive(false);
    arena_.Mission().Door = engine::Ref<game::Door>(&door);
    return door;
}

// The result is a snapshot, so KillAll can go through it while the deaths it causes change the
// room. Records without a controller are passed over.
std::vector<game::CharacterBaseCtrl*> LevelFixture::Enemies() {
    std::vector<game::CharacterBaseCtrl*> enemies;
    for (const game::PlayerPrivateDataPtr& record : arena_.Room().GetEnemiesByTeamID(hero_->SideID())) {
        game::CharacterBaseCtrl* enemy = arena_.Room().GetPlayerCtrl(record->PlayerID);
        if (enemy && !enemy->HasDead) enemies.push_back(enemy);
    }
    return enemies;
}

int LevelFixture::KillAll() {
    int killed = 0;
    for (game::CharacterBaseCtrl* enemy : Enemies()) {
        enemy->OnDamage(999999, hero_->OwnerID(), {}, 0, nullptr, 0.0f);
        ++killed;
    }
    return killed;
}

// The condition is tested before each frame: if it holds at once, nothing is stepped and 0 comes
// back. When the time runs out it is not tested again, so callers check the outcome themselves.
float LevelFixture::StepUntil(const std::function<bool()>& done, float seconds) {
    float stepped = 0;
    while (stepped < seconds && !done()) {
        arena_.Step(1.0f / 60);
        stepped += 1.0f / 60;
    }
    return stepped;
}

}  // namespace test
