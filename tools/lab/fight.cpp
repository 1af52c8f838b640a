/*
 * Plays a fight without the game's menus: a level, a hero built from the save, and either asked
 * monsters or the level's own steps. RunFight parses the scripted input, opens a save, prepares
 * the world with PrepareFightWorld and sets the stage with OpenFightStage, then runs a fixed loop
 * of 60 steps a second. Each pass takes the pictures that are due, feeds in drags, keys, strikes,
 * chains and the bot's decisions, and only then steps the world and moves the manual clock. What
 * happened to the hero and the monsters is reported at the end.
 */
#include "fight.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "app/setup/game_setup.h"
#include "bot.h"
#include "config/level/ref_level_list.h"
#include "config/mgr_ref_data.h"
#include "config/monster/ref_monster_list.h"
#include "config/role/ref_role_list.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/gfx/image.h"
#include "engine/nav/collider_geometry.h"
#include "engine/nav/navigation.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "fight/camera/game_camera.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/door.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/game_mode_play.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/sub_mission.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/triggers/chain_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight_ring.h"
#include "foundation/core/layer_manager.h"
#include "foundation/core/prefs.h"
#include "lab_world.h"
#include "log_capture.h"
#include "offscreen.h"
#include "profile/common/common_inventory.h"
#include "profile/items/role_info.h"
#include "profile/login/mgr_game_data_login.h"
#include "profile/save/keys_profile.h"
#include "profile/save/keys_progress.h"
#include "temporary_folder.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFightScene = "Fight";
// The pointer that scripted drags use.
constexpr int kDragPointer = 0;

// The level's named markers.
constexpr std::string_view kStartPoint = "StartPoint";
constexpr std::string_view kSpawnPoints = "SpawnPoints";
// The id the lab's chain casts go by, and the spark each strike leaves.
constexpr std::string_view kChainSkillId = "20000900";
constexpr const char* kChainHitFx = "20201224Elec";
// Far enough to reach the spawn points from the start point.
constexpr float kChainReach = 30.0f;
// The first tutorial step at which the hero takes damage.
constexpr int kPastTutorialStep = 5;
// The last fighter id drawn before a playable mode's first spawn: its fighters are 101, 102, ...
constexpr int kPlayableFirstFighterId = 100;

// Takes the whole trimmed text or nothing: `1.5` passes, while `1.5x`, an empty text, `inf` and
// `nan` are refused. The copy gives strtod the terminating zero that a string_view lacks. `out`
// may be written even when the result is false, so callers parse into locals.
bool ParseNumber(std::string_view text, double& out) {
    const std::string copy(engine::Trim(text));
    if (copy.empty()) return false;
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && std::isfinite(out);
}

// Goes root by root, testing the root's own name before looking below it, so a match under an
// earlier root wins over a later root of the same name.
engine::GameObject* FindInScene(const engine::Scene& scene, std::string_view name) {
    for (const auto& root : scene.Roots()) {
        if (root->Name() == name) return root.get();
        if (engine::Transform* found = root->Transform().Find(name)) return &found->GameObject();
    }
    return nullptr;
}

template <typename T>
T* FindComponentInScene(const engine::Scene& scene) {
    for (const auto& root : scene.Roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// The hero as the playable modes build it from the save: the saved player and hero, the hero
// row's stats at the saved level, its controls and its automatic skills.
engine::Ref<game::PlayerCtrl> BuildHero(game::RoomDataManager& room, const engine::Transform& start) {
    engine::Ref<game::PlayerCtrl> hero = room.CreateCtrl("MainPlayer");
    // The caller must test the result, since a hero that could not be created is returned as the
    // null reference it is.
    if (!hero) return hero;
    hero->GameObject().SetLayer(game::LayerManager::LAYER_PLAYER_ROLE);
    auto record = std::make_shared<game::PlayerPrivateData>();
    record->PlayerID = game::GameDataManager::PlayerID.Get();
    record->NickName = game::GameDataManager::PlayerNickname.Get();
    record->isRobot = false;
    record->AutoSkillAI = true;
    record->TeamID = 1;
    record->MoveSpeed = 25;
    record->PassivePoint = 0;
    record->playerMaxHealth = game::PlayerPrivateData::BaseHealth;
    const int roleId = game::GameDataManager::PlayerCurrentRole.Get();
    const game::RoleData* row = game::RefRoleList::Instance().Get(roleId);
    const std::optional<game::RoleMsg> saved = game::CommonFunction::GetRoleMsgFromID(std::to_string(roleId));
    // Without both the table row and the saved hero, the record keeps the base health set above,
    // and its attack, defense, critical values and role id stay at their defaults.
    if (row && saved) {
        const game::RoleInfo info(*row, *saved);
        record->playerMaxHealth = info.HP();
        record->Attack = info.Attack();
        record->Defense = info.Defence();
        // The role's critical values are percentages and the record holds fractions: 25 becomes
        // 0.25.
        record->Critical = info.Crit() * 0.01f;
        record->CriticalDmg = info.CritDamage() * 0.01f;
        record->RoleId = roleId;
    }
    record->PlayerScore = 0;
    record->BaseRadius = 1.5f;
    record->ModelRadius = 0.5f;
    hero->Transform().SetPosition(start.Position());
    hero->Transform().SetRotation(start.Rotation());
    hero->Init(record, nullptr);
    hero->BindJoyStick();
    hero->InitPlayerAI();
    return hero;
}

// One asked monster and what the run has seen of it. A `startHealth` of 0 marks one that did not
// spawn, and the loops in RunFight skip it by that value.
struct Monster {
    int row = 0;
    std::string name;
    engine::Ref<game::PlayerCtrl> ctrl;
    int startHealth = 0;
    int lowestHealth = 0;
    /// Casts by skill id, in id order; a cast is a new main skill on one of its entities.
    std::map<std::string, int> casts;
    // The main skill last seen for each skill id, kept only to compare addresses; it is never
    // dereferenced, so it may point to a skill that is gone.
    std::map<std::string, const void*> lastCast;
    /// The step at which it was first seen dead; none while it lives.
    std::optional<int> diedAt;

    // Called after each world step with the number of steps done. The first sight of a dead or
    // vanished fighter fixes `diedAt`, and later calls change nothing.
    void Watch(int step) {
        game::PlayerCtrl* live = ctrl.TryGet();
        if (diedAt) return;
        if (!live || live->HasDead) {
            diedAt = step;
            return;
        }
        // Reached only while the monster lives, so the killing blow is not recorded here; RunFight
        // therefore counts a dead monster as hit whatever its lowest health.
        lowestHealth = std::min(lowestHealth, live->Health());
        for (const auto& entity : live->SkillComponent()->ActiveSkills()) {
            const void* main = entity->SkillMain().get();
            // A reference into the map, which starts as null for a new id. Seen over five steps,
            // the mains null, A, A, null, B count two casts: A once although it lasts two steps,
            // and B when it replaces null.
            const void*& last = lastCast[entity->SkillId()];
            if (main && main != last) ++casts[entity->SkillId()];
            last = main;
        }
    }
    std::string Report() const {
        std::string line = fmt::format("monster {} ({}):", row, name);
        if (casts.empty()) line += " cast nothing";
        // The first entry opens the list and the others follow a comma, as in ` cast 101 x3, 102
        // x1`.
        for (auto it = casts.begin(); it != casts.end(); ++it)
            line += fmt::format("{} {} x{}", it == casts.begin() ? " cast" : ",", it->first, it->second);
        // Steps become seconds at 60 a second: a death at step 150 reads `dead at 2.5 s`.
        line += diedAt ? fmt::format("; dead at {:.1f} s", *diedAt / 60.0) : std::string("; alive");
        return line;
    }
};

// Where a screenshot of moment `index` of `count` goes.
fs::path ShotPath(const std::string& file, double time, size_t count) {
    // A single picture keeps the asked name. With several, the time goes in before the extension:
    // `out/a.png` at 2.5 seconds becomes `out/a_2.5s.png`, which keeps the pictures from
    // overwriting each other.
    if (count <= 1) return file;
    const fs::path path(file);
    return path.parent_path() /
           fmt::format("{}_{:g}s{}", path.stem().string(), time, path.extension().string());
}

}  // namespace

// Reads start, x1, y1, x2, y2 and duration, as in `1,100,200,300,200,0.5`. The start may be 0 but
// the duration must be positive; the coordinates may be any finite numbers. `out` is written only
// on success.
bool ParseFightDrag(std::string_view text, FightDrag& out) {
    const std::vector<std::string_view> parts = engine::Split(text, ',');
    if (parts.size() != 6) return false;
    double v[6];
    for (size_t i = 0; i < 6; ++i)
        if (!ParseNumber(parts[i], v[i])) return false;
    if (v[0] < 0 || v[5] <= 0) return false;
    out = {v[0], float(v[1]), float(v[2]), float(v[3]), float(v[4]), v[5]};
    return true;
}

// Start, key name and duration. The name is trimmed and must not be empty, and since commas
// separate the parts, it cannot contain one.
bool ParseFightKey(std::string_view text, FightKey& out) {
    const std::vector<std::string_view> parts = engine::Split(text, ',');
    if (parts.size() != 3) return false;
    double start = 0, seconds = 0;
    const std::string_view key = engine::Trim(parts[1]);
    if (!ParseNumber(parts[0], start) || !ParseNumber(parts[2], seconds) || key.empty()) return false;
    if (start < 0 || seconds <= 0) return false;
    out = {start, std::string(key), seconds};
    return true;
}

// Start and radius; the radius must be above 0. As in the other parsers, `out` is untouched on
// failure.
bool ParseFightStrike(std::string_view text, FightStrike& out) {
    const std::vector<std::string_view> parts = engine::Split(text, ',');
    if (parts.size() != 2) return false;
    double start = 0, radius = 0;
    if (!ParseNumber(parts[0], start) || !ParseNumber(parts[1], radius) || start < 0 || radius <= 0)
        return false;
    out = {start, float(radius)};
    return true;
}

bool ParseFightChain(std::string_view text, FightChain& out) {
    const std::vector<std::string_view> parts = engine::Split(text, ',');
    if (parts.size() != 2) return false;
    double start = 0, hits = 0;
    // The count is read as a floating number, so its wholeness is tested apart: `2,3` passes,
    // while `2,2.5` and `2,0` are refused.
    if (!ParseNumber(parts[0], start) || !ParseNumber(parts[1], hits) || start < 0 || hits < 1 ||
        hits != std::floor(hits))
        return false;
    out = {start, int(hits)};
    return true;
}

// Makes the world ready for any fight, before a scene loads. The save's store must already be
// attached to the player preferences, because the last step reads the player id and may fill in
// first-start data. The tables are initialised ahead of that.
void PrepareFightWorld(engine::World& world, const std::string& dataDir) {
    PrepareLabWorld(world, dataDir);
    game::ConnectGame();
    world.Get<engine::Input>();
    world.Get<engine::EventSystem>();
    world.Get<engine::UiSystem>();
    for (game::RefBase* table : game::MgrRefData::RecordTables()) table->Init();
    // A save that never saw the lobby gets the first start's data, as the login gives it.
    if (game::GameDataManager::PlayerID.Get().empty()) game::MgrGameDataLogin::Create().OnInitData();
}

// Loads both scenes and fills `stage` up to a hero who stands in a started mission. The world must
// have gone through PrepareFightWorld. `stage` should be a fresh one, as spawn points are appended
// to it; on false `error` says why and `stage` may be partly filled.
bool OpenFightStage(engine::World& world, const game::LevelData& level, FightStage& stage,
                    std::string& error) {
    const std::string levelScene = level.ResName;
    world.Scenes().SetBuildList({std::string(kFightScene), levelScene});
    world.Scenes().LoadScene(kFightScene);
    // A load finishes at the end of a step; the next step starts the mode manager.
    world.Step();
    // The level is added beside the fight scene, which must stay loaded because the fighter
    // registry is searched for there.
    world.Scenes().LoadScene(levelScene, engine::LoadSceneMode::Additive);
    world.Step();
    const engine::Scene* fight = world.Scenes().SceneByName(kFightScene);
    const engine::Scene* field = world.Scenes().SceneByName(levelScene);
    stage.modes = game::GameModeManager::Instance();
    stage.room = fight ? FindComponentInScene<game::RoomDataManager>(*fight) : nullptr;
    stage.mission = field ? FindComponentInScene<game::MissionManager>(*field) : nullptr;
    engine::GameObject* start = field ? FindInScene(*field, kStartPoint) : nullptr;
    engine::GameObject* spawns = field ? FindInScene(*field, kSpawnPoints) : nullptr;
    // Everything found above is tested in one place, before the code below uses the pointers
    // unchecked.
    if (!fight || !field || !stage.modes || !stage.modes->GameMode() || !stage.room || !stage.mission ||
        !start || !spawns) {
        error = fmt::format(
            "the scenes {} and {} must load with a game mode, a fighter registry, a mission manager, a {} "
            "and {}",
            kFightScene, levelScene, kStartPoint, kSpawnPoints);
        return false;
    }
    // The order of the markers' children decides where monsters stand, since RunFight hands out
    // points by index.
    for (engine::Transform* child : spawns->Transform().Children())
        stage.spawnPoints.push_back(child->Position());
    stage.mission->SetLevel(level);
    stage.modes->CurMission = engine::Ref<game::MissionManager>(stage.mission);
    if (engine::GameObject* canvas = FindInScene(*fight, "Canvas2D"))
        stage.modes->Canvas2D = engine::Ref<engine::GameObject>(canvas);
    // The hero does not exist yet, so the camera gets the start marker, the place where the hero
    // will be put.
    if (game::GameCamera* camera = game::GameCamera::instance()) camera->SetTarget(&start->Transform());

    // The walkable grid of the level, from its floor and its walls.
    engine::Navigation& navigation = world.Get<engine::Navigation>();
    navigation.SetGeometrySource(engine::ColliderGeometrySource(world, {}));
    // Runs after both scenes are in, so their colliders can count. A level without a grid is no
    // failure here: the result is kept in the stage and RunFight prints a notice.
    stage.walkable = navigation.Rescan();

    // The fight's mode has no level flow and numbers its fighters from 1; the registry never
    // finds a fighter by a one-character id, so skills, buffs and the bot would miss the first
    // nine spawns. Each `GetPlayerIndex` draws an id: draw them up to where a playable mode
    // starts.
    game::GameModeBase& mode = *stage.modes->GameMode();
    while (mode.GetPlayerIndex() < kPlayableFirstFighterId) continue;
    stage.modes->GameMode()->SetModeState(game::ModeState::MissionStart);
    stage.hero = BuildHero(*stage.room, start->Transform());
    if (!stage.hero) {
        error = "the hero could not be built";
        return false;
    }
    // The hero stands in a mission that has started: its rings show, as the mission's start
    // shows them.
    game::GameModePlay::ShowHeroOrbits(true);
    return true;
}

// Returns 2 for a scripted input that does not parse and for a level or monster that the tables
// lack; 1 when the save, the stage, the ring kind or a picture fails; 0 otherwise. A dead hero or
// logged errors do not change the result.
int RunFight(const FightOptions& options, std::ostream& out, std::ostream& err) {
    // All scripted input is parsed before a folder, a save or a world is made, so a mistyped
    // option ends the run at once with nothing started.
    std::vector<FightChain> chains;
    for (const std::string& text : options.chains) {
        FightChain chain;
        if (!ParseFightChain(text, chain)) {
            err << "lab fight: --chain: expected T,HITS, got '" << text << "'\n";
            return 2;
        }
        chains.push_back(chain);
    }
    std::vector<FightStrike> strikes;
    for (const std::string& text : options.strikes) {
        FightStrike strike;
        if (!ParseFightStrike(text, strike)) {
            err << "lab fight: --strike: expected T,RADIUS, got '" << text << "'\n";
            return 2;
        }
        strikes.push_back(strike);
    }
    std::vector<FightDrag> drags;
    std::vector<FightKey> keys;
    for (const std::string& text : options.drags) {
        FightDrag drag;
        if (!ParseFightDrag(text, drag)) {
            err << "lab fight: --drag: expected T,X1,Y1,X2,Y2,SECONDS, got '" << text << "'\n";
            return 2;
        }
        drags.push_back(drag);
    }
    for (const std::string& text : options.keys) {
        FightKey key;
        if (!ParseFightKey(text, key)) {
            err << "lab fight: --key: expected T,KEY,SECONDS, got '" << text << "'\n";
            return 2;
        }
        keys.push_back(key);
    }

    // Declared ahead of the store and the world, and so destroyed after them: the folder object
    // outlives the store whose file lies in it.
    TemporaryFolder temporary("lab-fight");
    std::string savePath = options.savePath;
    if (savePath.empty()) {
        if (temporary.Path().empty()) {
            err << "lab fight: cannot make a folder for the save\n";
            return 1;
        }
        savePath = (temporary.Path() / "save.db").string();
    }
    engine::StoreOpenResult opened = engine::PreferenceStore::Open({.path = savePath});
    if (!opened.store) {
        err << "lab fight: " << opened.notice.message << "\n";
        return 1;
    }

    // Stands before the world is made, so that errors logged during preparation and loading are in
    // the count at the end.
    LogCapture logs(false);
    // The clock starts at the present time but moves only when the loop advances it, so game time
    // follows the number of steps and not how long they take to compute.
    const auto clock = std::make_shared<engine::ManualClock>(engine::SystemClock().UtcMicros());
    engine::World world({.clock = clock, .seed = options.seed});
    // Has to come before PrepareFightWorld, which reads the saved player id.
    game::PlayerPrefs::Attach(*opened.store);
    PrepareFightWorld(world, options.dataDir);
    // The temporary save starts past the tutorial, during which the hero takes no damage, so
    // that monster blows land; a given save keeps its own step.
    if (options.savePath.empty()) game::GameDataManager::HandGuideLevel.Set(kPastTutorialStep);
    // The fight plays under a mode without a level flow: a chapter or endless mode would build
    // a hero of its own (hidden until its level entry, and registered under the same player id
    // as the one built here) and enter a level of its own beside the one loaded here.
    game::GameDataManager::RoomType.Set(game::RoomType::NONE);

    // Looked up after PrepareFightWorld, which initialises the tables.
    const game::LevelData* level = game::RefLevelList::Instance().Get(options.level);
    if (!level) {
        err << "lab fight: the level table has no level " << options.level << "\n";
        return 2;
    }
    FightStage stage;
    std::string error;
    if (!OpenFightStage(world, *level, stage, error)) {
        err << "lab fight: " << error << "\n";
        return 1;
    }
    game::GameModeManager* modes = stage.modes;
    game::RoomDataManager* room = stage.room;
    game::MissionManager* mission = stage.mission;
    engine::Ref<game::PlayerCtrl> hero = stage.hero;
    if (!stage.walkable) err << "lab fight: " << level->ResName << ": no walkable grid\n";
    std::optional<StandInRing> ring;
    StandInRing::Kind ringKind = StandInRing::Kind::Plain;
    // The kind is checked even when no blades are asked, so a wrong name ends the run in either
    // case.
    if (!StandInRing::ParseKind(options.ringKind, ringKind)) {
        err << "lab fight: no ring kind '" << options.ringKind << "'\n";
        return 1;
    }
    // The ring is built on the hero and declared after the world, so it is gone before the world
    // is.
    if (options.ringBlades > 0) ring.emplace(*hero, options.ringBlades, ringKind);
    for (const std::string& id : options.passives) hero->SkillComponent()->AddPassive(id);

    // Without asked rows the level plays its own steps: the mission manager builds them from
    // the level row, drops the hero in and starts them; asked rows stand at the spawn points.
    const bool levelSteps = options.monsters.empty();
    std::vector<int> rows = options.monsters;
    // A mode that does not hand deaths to the running step (any but the chapter mode) gets them
    // handed here, as the chapter mode would.
    struct StepDeaths {
        game::MissionManager* mission = nullptr;
        int deaths = 0;
        // `CurSubMission` may be null, when no step is there to be told; the death still counts.
        void OnDeath(const std::string& id) {
            ++deaths;
            if (game::SubMission* step = mission->CurSubMission()) step->PlayerDie(id);
        }
    } stepDeaths{mission};
    // The lambda refers to the local `stepDeaths`, so the listener must be released before
    // RunFight returns. The callback is kept in a variable because the release at the end names
    // the same one.
    const auto onDeath = game::Callback<const std::string&>::Owned(
        *mission, [&stepDeaths](const std::string& id) { stepDeaths.OnDeath(id); });
    if (levelSteps) {
        // The solo mode passes deaths to the step by itself; listening there too would report each
        // death twice.
        if (!dynamic_cast<game::GameModeSolo*>(modes->GameMode()))
            game::FightBus<game::ModeMsg::PlayerDie>::Listen(modes->GameMode()->Notify(), onDeath);
        // Init builds the steps, so their number can be printed only after it.
        mission->Init(level->Id, level->Level);
        out << fmt::format("level {} ({}): {} steps\n", level->Id, level->Name, mission->Missions.size());
    }
    const std::vector<engine::Vec3>& points = stage.spawnPoints;
    std::vector<Monster> monsters;
    // Rows take the spawn points in turn and start over: five rows on three points stand at 0, 1,
    // 2, 0, 1. Without points the loop does not run, which also keeps the remainder below from
    // dividing by zero.
    for (size_t i = 0; i < rows.size() && !points.empty(); ++i) {
        const game::MonsterData* row = game::RefMonsterList::Instance().Get(rows[i]);
        if (!row) {
            err << "lab fight: the monster table has no row " << rows[i] << "\n";
            return 2;
        }
        const engine::Vec3 at = points[i % points.size()];
        Monster monster;
        monster.row = rows[i];
        monster.name = row->Name;
        monster.ctrl = room->CreateMonster(*row, at, {0, -90, 0}, 0, true, game::MonsterGroupType::Normal);
        // Both healths start equal, so a later `lowestHealth` below `startHealth` means that the
        // monster was hurt. For a failed spawn both stay 0.
        if (monster.ctrl) monster.startHealth = monster.lowestHealth = monster.ctrl->Health();
        out << fmt::format("monster {} ({}) at ({:.1f}, {:.1f}): {}\n", row->ID, row->Name, at.x, at.z,
                           monster.ctrl ? fmt::format("health {}", monster.startHealth) : "did not spawn");
        monsters.push_back(std::move(monster));
    }

    // The chains' casts: a record of their own, and the casts kept until the run ends.
    const game::RuneSkillData chainRecord(
        std::string(kChainSkillId), nullptr, game::FunctionType::Damage, game::DamageType::Fixed, 0.0f, 0.0f,
        std::make_shared<game::PointerDt>(), std::make_shared<game::RuneFxData>(), game::Element::None);
    // Declared after the record, and so destroyed before it: no cast outlives the record it was
    // built from.
    std::vector<game::SubSkillPtr> chainCasts;

    std::vector<double> times = options.times;
    // Without asked times there is one picture, at the end of the run. Sorting lets `nextShot`
    // walk the list once, forwards.
    if (times.empty()) times.push_back(options.seconds);
    std::sort(times.begin(), times.end());
    OffscreenDrawer drawer;
    engine::Input& input = world.Get<engine::Input>();
    // With the bot, the hero is steered as a player would, through the stick's keys.
    std::optional<Bot> bot;
    BotHands hands;
    if (options.bot) bot.emplace(options.seed);
    const engine::Vec3 heroStart = hero->Transform().Position();
    // At least one step is played, even for 0 seconds; 2.5 seconds give 150.
    const int steps = std::max(1, int(std::lround(options.seconds * 60)));
    size_t nextShot = 0;
    int failures = 0;
    auto stepOf = [](double seconds) { return int(std::lround(seconds * 60)); };
    // Runs one pass more than there are steps. Pass 0 can draw the untouched start, and the last
    // pass only draws, so that a picture at the end shows the world after its final step.
    for (int step = 0; step <= steps; ++step) {
        // A loop and not a single test, because two times can round to the same step: 1.0 and
        // 1.005 seconds both give 60. A time beyond the last step is not drawn.
        while (!options.screenshot.empty() && nextShot < times.size() && stepOf(times[nextShot]) <= step) {
            engine::Image picture;
            error.clear();
            const fs::path file = ShotPath(options.screenshot, times[nextShot], times.size());
            if (!drawer.Draw(world, options.width, options.height, picture, error) ||
                !engine::SavePng(picture, file, error)) {
                err << "lab fight: " << file.string() << ": " << error << "\n";
                ++failures;
            } else {
                const engine::Vec3 at = hero ? hero->Transform().Position() : engine::Vec3{};
                out << fmt::format("{:g} s: {} (hero at ({:.1f}, {:.1f}))\n", times[nextShot], file.string(),
                                   at.x, at.z);
            }
            // Moves on after a failed picture as well; otherwise the loop would try the same one
            // forever.
            ++nextShot;
        }
        if (step == steps) break;
        for (const FightDrag& drag : drags) {
            // A drag from 1 second lasting 0.5 has `from` 60 and `length` 30: the pointer goes
            // down at step 60, moves at steps 61 to 90 and goes up at 91. The last move lands
            // exactly on the end point, and the release has a step of its own after it.
            const int from = stepOf(drag.start), length = std::max(1, stepOf(drag.seconds));
            const engine::Vec2 a{drag.x1, drag.y1}, b{drag.x2, drag.y2};
            if (step == from) input.PushPointerDown(kDragPointer, a);
            if (step > from && step <= from + length)
                input.PushPointerMove(kDragPointer, a + (b - a) * (float(step - from) / float(length)));
            if (step == from + length + 1) input.PushPointerUp(kDragPointer, b);
        }
        for (const FightKey& key : keys) {
            // `1,D,0.5` presses before step 60 and releases before step 90. A hold too short to
            // span a step does both in one pass, the press first.
            if (step == stepOf(key.start)) input.PushKeyDown(key.key);
            if (step == stepOf(key.start + key.seconds)) input.PushKeyUp(key.key);
        }
        for (const FightStrike& strike : strikes) {
            // The exact match makes each strike fall once, and a strike whose hero is gone by then
            // is skipped.
            if (step != stepOf(strike.start) || !hero) continue;
            const engine::Vec3 centre = hero->Transform().Position();
            for (const game::PlayerPrivateDataPtr& record : room->GetEnemiesByTeamID(hero->SideID())) {
                // A record can be listed without a fighter to go with it, so the lookup is tested
                // before use.
                game::CharacterBaseCtrl* enemy = room->GetPlayerCtrl(record->PlayerID);
                if (!enemy || enemy->HasDead) continue;
                const engine::Vec3 at = enemy->Transform().Position();
                const float dx = at.x - centre.x, dz = at.z - centre.z;
                // Distance is measured on the ground, without height, and compared squared. The
                // edge is inside: with radius 5, an enemy at 3 and 4 gives 25 against 25 and is
                // struck.
                if (dx * dx + dz * dz > strike.radius * strike.radius) continue;
                enemy->OnDamage(hero->Attack(), hero->OwnerID(), {}, 0, nullptr, 0.0f);
                // A blow can have consequences that remove the hero, and the next turn would read
                // its attack.
                if (!hero) break;
            }
        }
        for (const FightChain& chain : chains) {
            if (step != stepOf(chain.start) || !hero) continue;
            // Built at its own moment, so the damage is the hero's attack at that time and not at
            // the start of the run.
            game::CastBuilder cast(*hero, chainRecord);
            game::SubSkillPtr link =
                cast.Sub("1")
                    .Opening()
                    .Now(game::cast::FxConnectTarget{.hitCount = chain.hits,
                                                     .fxHit = kChainHitFx,
                                                     .startBySelf = true,
                                                     .dis = kChainReach})
                    .Now(game::cast::Hit{.hitCount = 999, .damage = float(hero->Attack())})
                    .Done();
            link->StartLogic(hero->OwnerID());
            // Keeps the started cast alive beyond this block, where `cast` and `link` end.
            chainCasts.push_back(std::move(link));
        }
        // The bot judges the world as the last step left it, and its input goes in before the step
        // that will act on it.
        if (bot) hands.Act(world, bot->Decide(LookAtWorld(world, {})));
        // Read before the step, which may move the mission on; the comparison below finds the
        // change.
        const int stepIndex = mission->SubMissionIndex();
        world.Step();
        // Advanced after the step, so the whole step sees the time at which it began.
        clock->Advance(engine::kStepSeconds);
        if (levelSteps && mission && mission->SubMissionIndex() != stepIndex) {
            // The index counts from 0 and the text from 1. An index equal to the number of steps
            // means that none is left.
            const bool more = mission->SubMissionIndex() < static_cast<int>(mission->Missions.size());
            out << fmt::format("{:.2f} s: {}\n", (step + 1) / 60.0,
                               more ? fmt::format("step {} starts", mission->SubMissionIndex() + 1)
                                    : std::string("the steps are done"));
        }
        for (Monster& monster : monsters)
            if (monster.startHealth) monster.Watch(step + 1);
        // The test for an empty list matters: `all_of` is true for no monsters, and a run of the
        // level's own steps would end after its first step. Monsters that did not spawn count as
        // cleared.
        if (options.untilClear && !monsters.empty() &&
            std::all_of(monsters.begin(), monsters.end(),
                        [](const Monster& monster) { return !monster.startHealth || monster.diedAt; }))
            break;
    }

    if (hero) {
        const engine::Vec3 at = hero->Transform().Position();
        out << fmt::format("hero {}: from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}), health {}/{}\n",
                           hero->OwnerID(), heroStart.x, heroStart.z, at.x, at.z, hero->Health(),
                           hero->MaxHealth);
    } else {
        out << "hero: gone\n";
    }
    // A dead monster counts in both numbers: of three, one untouched, one hurt and one dead, 2 are
    // hit and 1 is dead.
    int hit = 0, dead = 0;
    for (const Monster& monster : monsters) {
        if (!monster.startHealth) continue;
        const bool gone = monster.diedAt || !monster.ctrl || monster.ctrl->HasDead;
        if (gone || monster.lowestHealth < monster.startHealth) ++hit;
        if (gone) ++dead;
    }
    if (levelSteps) {
        out << fmt::format(
            "level: {} monsters killed, door {}\n", stepDeaths.deaths,
            mission && mission->Door ? (mission->Door->Open() ? "open" : "closed") : "missing");
        // Uses the same condition as the listening above, so that a listener is released exactly
        // when one was added.
        if (!dynamic_cast<game::GameModeSolo*>(modes->GameMode()))
            game::FightBus<game::ModeMsg::PlayerDie>::Release(modes->GameMode()->Notify(), onDeath);
    } else {
        for (const Monster& monster : monsters)
            if (monster.startHealth) out << monster.Report() << "\n";
        out << fmt::format("monsters: {} spawned, {} hit, {} dead\n", monsters.size(), hit, dead);
    }
    // What the content still lacks is logged and counted, but the run itself stands.
    const size_t errors = logs.Errors().size();
    if (errors) out << fmt::format("{} error{} logged\n", errors, errors == 1 ? "" : "s");
    return failures ? 1 : 0;
}

}  // namespace lab
