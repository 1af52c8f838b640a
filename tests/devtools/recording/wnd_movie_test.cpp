// The recording window over the recording level's grid: its key and buttons, the monster
// dropdown, the spawning run, and the way to the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "devtools/dev_tools.h"
#include "devtools/recording/movie_rules.h"
#include "devtools/recording/recording_tools.h"
#include "devtools/recording/wnd_movie.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/text_widgets.h"
#include "engine/ui/widgets.h"
#include "fight/fighter/player_private_data.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/sub_mission_movie.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "foundation/pool/game_pool.h"
#include "profile/launch/launch_manager.h"
#include "profile/launch/level_choice.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_profile.h"
#include "support/log_guard.h"

namespace game::dev {
namespace {

using Operation = SubMission_Movie::OperationType;
using PointKind = SubMission_Movie::SpawnPointType;

/// The arena holding a recording level: its ground, its movie step (which makes the window)
/// as the level's step, paused as the step leaves it.
class RecordingLevel {
public:
    /// `levelCurrent` false: the window starts before the mode has made the level current, as
    /// when the level's scene has just loaded.
    explicit RecordingLevel(bool levelCurrent = true) {
        // Registered before the step below starts, since that step makes the window.
        RegisterDevToolComponents();
        box = engine::GameObject::Create("Collision box");
        engine::Ref<engine::GameObject> ground = engine::GameObject::Create("ground", &box->Transform());
        ground->SetLayer(LayerManager::LAYER_GROUND);
        ground->AddComponent<engine::BoxCollider>().SetSize({100, 1, 40});
        // The movie step is put under the mission and made its single step, so the mode treats it
        // as the running one.
        step = &engine::GameObject::Create("Movie", &arena.Mission().Transform())
                    ->AddComponent<SubMission_Movie>();
        arena.Mission().Missions = {step};
        engine::Ref<MissionManager> manager = arena.ModeManager().CurMission;
        // The current mission is missing for just the one step in which the window starts, so its
        // first search finds nothing. It is put back before SubMissionStart.
        if (!levelCurrent) arena.ModeManager().CurMission = nullptr;
        arena.Step(0.1f);
        arena.ModeManager().CurMission = manager;
        // Leaves the fight paused, the state in which a recording is set up.
        step->SubMissionStart();
        window = WndMovie::Instance();
    }

    // Press and release are queued together and reach the window in a single step.
    void Key(const char* key) {
        auto& input = engine::World::Current().Get<engine::Input>();
        input.PushKeyDown(key);
        input.PushKeyUp(key);
        arena.Step(0.02f);
    }

    /// Presses a button of the open panel as a click would.
    void Press(const char* name) {
        // An object that cannot be found fails here with its name. The assertion ends this helper
        // but not the calling test, so later failures in the same test may follow from the first.
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on screen";
        engine::Button* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    }

    /// Places a marker of `operation` on tile `index` and lets it start.
    MovieSpawnPoint& Place(Operation operation, size_t index) {
        // Goes straight to the step instead of tapping the screen. The operation must be one that
        // adds a marker and the tile must be free; otherwise the list's last entry is an older
        // marker, or the list is empty and back() is undefined. The step in between matters
        // because a marker takes up its monster when it starts.
        step->CurOperation = operation;
        step->PlaceOn(*step->GroundList[index]);
        arena.Step(0.02f);
        return *step->SpawnPointList.back();
    }

    void TypeDelay(const std::string& text) { window->InputFieldSpawnDelay->SetText(text); }

    /// Monsters of `id` that the registry holds.
    int Monsters(int id) const {
        const auto& all = arena.Room().GetAllPlayerData();
        return static_cast<int>(std::count_if(
            all.begin(), all.end(), [id](const auto& data) { return data && data->MonsterId == id; }));
    }

    int SpawnEffects() const {
        int count = 0;
        // Effects that have finished may still be listed but inactive, so the active state is
        // checked too.
        for (const auto& object : arena.Pool().RunningFxs())
            if (object && object->Name() == "Effect_109022" && object->ActiveSelf()) ++count;
        return count;
    }

    // Declared first and therefore destroyed last, after the handle to the ground's parent. The
    // raw pointers below refer to objects in this arena's world.
    test::Arena arena{1, content::RegisterActiveSkills, content::RegisterPassives};
    engine::Ref<engine::GameObject> box;
    SubMission_Movie* step = nullptr;
    WndMovie* window = nullptr;
};

// The list is filled from the monsters of one type, with options written as "id - name". Its first
// entry, monster 1, is the choice before anyone touches the dropdown.
TEST(WndMovie, StartsClosedWithTheMonstersOfTypeZeroAndMonsterOne) {
    RecordingLevel level;
    ASSERT_NE(level.window, nullptr);
    WndMovie& window = *level.window;
    EXPECT_EQ(window.Mission(), level.step);
    EXPECT_FALSE(window.PanelShown());
    EXPECT_EQ(window.MonsterId(), 1);
    EXPECT_EQ(window.CurOperationTxt->Text(), "按E键打开录制面板");
    const std::vector<std::string>& options = window.dropdownMonster->Options;
    ASSERT_FALSE(options.empty());
    EXPECT_EQ(options.front(), "1 - Gloop");
    EXPECT_NE(std::find(options.begin(), options.end(), "7 - Tusker"), options.end());
    EXPECT_EQ(std::find(options.begin(), options.end(), "57 - CinderKing"), options.end())
        << "bosses are left out";
}

// The first search for the step fails, because no mission is current when the window starts. By
// the time a button needs the step, it must have been found, or the button would have nothing to
// set.
TEST(WndMovie, AWindowThatStartsBeforeItsLevelFindsTheStepLater) {
    RecordingLevel level(false);
    level.Key("e");
    level.Press("Spawn1");
    EXPECT_EQ(level.window->Mission(), level.step);
    EXPECT_EQ(level.step->CurOperation, Operation::AddAnyWhereSpawnPoint);
}

TEST(WndMovie, KeyEPausesTheFightAndOpensThePanelAndCloseResumesIt) {
    RecordingLevel level;
    WndMovie& window = *level.window;
    // Set by hand so that opening the panel has something to clear. While it stayed true, the tap
    // on the close button could also place a marker on the tile behind it.
    level.step->Focus = true;
    EXPECT_EQ(level.arena.Mode().ModeState1(), ModeState::MissionPause);

    level.Key("e");
    EXPECT_TRUE(window.PanelShown());
    EXPECT_EQ(engine::World::Current().Time().timeScale, 0.0f);
    EXPECT_FALSE(level.step->Focus) << "the tap that closes the panel must not place anything";

    level.Press("CloseBtn");
    EXPECT_FALSE(window.PanelShown());
    // Closing undoes both halves of the pause: the world's time scale and the mode's state.
    EXPECT_EQ(engine::World::Current().Time().timeScale, 1.0f);
    EXPECT_EQ(level.arena.Mode().ModeState1(), ModeState::MissionStart);
}

TEST(WndMovie, EachButtonSetsWhatTheNextTapDoesAndNamesIt) {
    // One row for each button: the operation it selects, the kind of spawn point if it sets one,
    // the label's text and the obstacle name after the press. An empty kind means that the point
    // type is not checked.
    struct Case {
        const char* button;
        Operation operation;
        std::optional<PointKind> kind;
        const char* label;
        const char* obstacle;
    };
    const Case cases[] = {
        {"Spawn1", Operation::AddAnyWhereSpawnPoint, PointKind::AnyWhere, "设置任意出怪点", ""},
        {"Spawn2", Operation::AddFixedSpawnPoint, PointKind::FixedPoint, "设置固定出怪点", ""},
        {"TargetIdSpawn", Operation::AddTargetIdPoint, PointKind::TargetIdSpawn, "设置指定ID出怪点", ""},
        {"PutObstacle1", Operation::AddObstacle, std::nullopt, "放置砖块", "Crate"},
        {"ClearObs", Operation::ClearObs, std::nullopt, "清楚障碍", ""},
        {"HideSpawnPoint", Operation::Null, std::nullopt, "出怪点设置结束", "Crate"},
        {"ClearSpawn", Operation::ClearSpawn, std::nullopt, "清楚指定出怪点", "Crate"},
    };
    RecordingLevel level;
    WndMovie& window = *level.window;
    // One window goes through all the rows, so their order matters: PutObstacle1 sets the obstacle
    // name, ClearObs empties it, and the rows after that expect "Crate" again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // E leaves an open panel open. The passes after ClearObs and HideSpawnPoint depend on
        // this, since those buttons do not close it.
        level.Key("e");
        // Chooses the crate first where a row expects it and none is set. For HideSpawnPoint that
        // is needed because ClearObs came just before; for ClearSpawn the name is still there.
        // Choosing an obstacle closes the panel, hence the second E.
        if (c.obstacle == std::string("Crate") && window.ObstacleName().empty()) {
            level.Press("PutObstacle1");
            level.Key("e");
        }
        // Put back to one fixed kind, so that the rows for the fixed and the target points must
        // change it themselves.
        level.step->PointType = PointKind::AnyWhere;
        level.Press(c.button);
        EXPECT_EQ(level.step->CurOperation, c.operation);
        if (c.kind) {
            EXPECT_EQ(level.step->PointType, *c.kind);
        }
        EXPECT_EQ(window.CurOperationTxt->Text(), c.label);
        EXPECT_EQ(window.ObstacleName(), c.obstacle);
        // Relies on the order of the enumeration: the operations that place something lie next to
        // each other, from the first spawn point to the obstacle. Null and the two clearing
        // operations fall outside.
        const bool choosesATap =
            c.operation >= Operation::AddAnyWhereSpawnPoint && c.operation <= Operation::AddObstacle;
        EXPECT_EQ(window.PanelShown(), !choosesATap)
            << "a button that chooses what a tap places closes the panel";
    }
}

TEST(WndMovie, TheOptionOfMonsterSevenMakesTargetMarkersSpawnIt) {
    RecordingLevel level;
    WndMovie& window = *level.window;
    const std::vector<std::string>& options = window.dropdownMonster->Options;
    const auto seven = std::find(options.begin(), options.end(), "7 - Tusker");
    ASSERT_NE(seven, options.end());
    // The dropdown takes the option's position in the list, not the monster's id; the window reads
    // the id back from the caption.
    window.dropdownMonster->SetValue(static_cast<int>(seven - options.begin()));
    EXPECT_EQ(window.MonsterId(), 7);

    // Placed after the choice, because a marker receives the chosen monster and does not follow
    // later changes of the dropdown.
    MovieSpawnPoint& marker = level.Place(Operation::AddTargetIdPoint, 1 * SubMission_Movie::kColumns + 40);
    EXPECT_EQ(marker.MonsterId, 7);
    EXPECT_EQ(marker.SpwanPoint.TryGet(), &marker.Transform());

    // With a delay of 1 the effect is due at 0.5 s and the monster at 1 s. The three steps end at
    // 0.4, 0.6 and 1.1 s, on either side of both moments.
    level.TypeDelay("1");
    level.Key("e");
    level.Press("StartSpawn");
    EXPECT_FALSE(window.PanelShown());
    EXPECT_EQ(level.arena.Mode().ModeState1(), ModeState::MissionStart);
    level.arena.Step(0.4f);
    EXPECT_EQ(level.SpawnEffects(), 0);
    level.arena.Step(0.2f);
    EXPECT_EQ(level.SpawnEffects(), 1) << "the effect comes half a second early";
    EXPECT_EQ(level.Monsters(7), 0);
    level.arena.Step(0.5f);
    ASSERT_EQ(level.Monsters(7), 1);
    for (const auto& data : level.arena.Room().GetAllPlayerData()) {
        if (!data || data->MonsterId != 7) continue;
        EXPECT_EQ(data->playerMaxHealth, WndMovie::kMonsterHealth);
    }
    // Once the monster is there, the run has to be off the waiting list.
    EXPECT_EQ(window.PendingSpawns(), 0u);
}

TEST(WndMovie, TheSpawningRunsOnTheWallClockAndSkipsMarkersOfMonsterZero) {
    RecordingLevel level;
    MovieSpawnPoint& one = level.Place(Operation::AddAnyWhereSpawnPoint, 10);
    MovieSpawnPoint& none = level.Place(Operation::AddAnyWhereSpawnPoint, 20);
    // Changed after Place, because the marker's start would otherwise overwrite it.
    none.MonsterId = 0;
    level.TypeDelay("0.5");
    level.Key("e");
    level.Press("StartSpawn");
    // A slowed fight does not hold the recording back.
    engine::World::Current().SetTimeScale(0.1f);
    // 0.6 s of wall time is only 0.06 s of fight time at this scale, so a delay of 0.5 counted in
    // fight time would not be over yet. The single effect shows that the marker without a monster
    // gets no effect either.
    level.arena.Step(0.6f);
    EXPECT_EQ(level.Monsters(one.MonsterId), 1);
    EXPECT_EQ(level.Monsters(0), 0);
    EXPECT_EQ(level.SpawnEffects(), 1);
}

TEST(WndMovie, ADelayThatIsNoNumberIsLoggedAndSpawnsNothing) {
    RecordingLevel level;
    level.Place(Operation::AddAnyWhereSpawnPoint, 10);
    // Empty text, plain letters, a number with something after it, and two words that number
    // parsers commonly accept but that are no length of time.
    for (const char* typed : {"", "abc", "1.5s", "nan", "inf"}) {
        SCOPED_TRACE(typed);
        // Made anew in each pass, so every text has to log an error of its own.
        const test::ExpectError expected("不是秒数");
        level.TypeDelay(typed);
        level.Key("e");
        level.Press("StartSpawn");
        EXPECT_TRUE(level.window->PanelShown()) << "the panel stays for a better number";
        EXPECT_EQ(level.window->PendingSpawns(), 0u);
    }
    level.Press("CloseBtn");
    // Closing the panel lets the fight run again, so anything scheduled by mistake would have time
    // to appear.
    level.arena.Step(2.0f);
    EXPECT_EQ(level.Monsters(1), 0);
}

// A marker on tile 5 and a crate on tile 6 show the difference: both tiles become free, but only
// the crate is removed.
TEST(WndMovie, ClearObsRemovesTheCratesAndFreesEveryTileMarkersIncluded) {
    RecordingLevel level;
    SubMission_Movie& step = *level.step;
    level.Place(Operation::AddAnyWhereSpawnPoint, 5);
    level.Key("e");
    level.Press("PutObstacle1");
    step.PlaceOn(*step.GroundList[6]);
    ASSERT_EQ(step.ObsList.size(), 1u);
    // The handle is kept because the list is emptied; it turns false once the object is destroyed,
    // which is checked after a step.
    engine::Ref<engine::GameObject> crate = step.ObsList[0];

    level.Key("e");
    level.Press("ClearObs");
    level.arena.Step(0.02f);
    EXPECT_TRUE(step.ObsList.empty());
    EXPECT_FALSE(crate) << "the crate is destroyed";
    EXPECT_FALSE(step.GroundList[5]->HasPut);
    EXPECT_FALSE(step.GroundList[6]->HasPut);
    EXPECT_EQ(step.SpawnPointList.size(), 1u) << "markers stay";

    // Tile 5 is marked free although the first marker still stands on it, so a second one can be
    // placed there and the list grows to two.
    level.Place(Operation::AddFixedSpawnPoint, 5);
    EXPECT_EQ(step.SpawnPointList.size(), 2u) << "the marker's tile takes a new marker";
}

TEST(WndMovie, SpawnPointsEndHandsTheMarkersToTheLevelAndClearSpawnRemovesThem) {
    RecordingLevel level;
    SubMission_Movie& step = *level.step;
    MovieSpawnPoint& first = level.Place(Operation::AddAnyWhereSpawnPoint, 3);
    MovieSpawnPoint& second = level.Place(Operation::AddTargetIdPoint, 4);
    // Ending the placing copies the markers' points into the mission in the order in which they
    // were placed. The markers are hidden but not destroyed, so the mission's references stay
    // valid.
    level.Key("e");
    level.Press("HideSpawnPoint");
    ASSERT_EQ(level.arena.Mission().SpawnPoints.size(), 2u);
    EXPECT_EQ(level.arena.Mission().SpawnPoints[0].TryGet(), first.SpwanPoint.TryGet());
    EXPECT_EQ(level.arena.Mission().SpawnPoints[1].TryGet(), second.SpwanPoint.TryGet());
    EXPECT_FALSE(first.GameObject().ActiveSelf());
    EXPECT_FALSE(second.GameObject().ActiveSelf());

    // Taken before the clearing, because `first` and `second` are plain references that no longer
    // refer to anything once the markers are destroyed. The handle can still be asked.
    engine::Ref<engine::GameObject> marker = &first.GameObject();
    // Pressed without E, as HideSpawnPoint has left the panel open.
    level.Press("ClearSpawn");
    level.arena.Step(0.02f);
    EXPECT_TRUE(step.SpawnPointList.empty());
    EXPECT_FALSE(marker);
}

TEST(MovieRules, ReadTheMonsterOfAnOptionAndTheTypedDelay) {
    EXPECT_EQ(MonsterOption(7, "Tusker"), "7 - Tusker");
    // The id is the number at the start, with blanks around it allowed. "304 - Lobber - big" gives
    // 304 in spite of the second dash, while "- 3" has no number before its dash and gives
    // nothing.
    const std::pair<const char*, std::optional<int>> options[] = {
        {"7 - Tusker", 7},        {" 12 -Peeper", 12},   {"304 - Lobber - big", 304},
        {"Tusker", std::nullopt}, {"- 3", std::nullopt}, {"x7 - Tusker", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [caption, id] : options) EXPECT_EQ(MonsterIdOfOption(caption), id) << caption;
    // The whole text must be one finite number: blanks at the ends are accepted and 0 is a valid
    // delay, but "2,5" is refused and not read as 2.
    const std::pair<const char*, std::optional<float>> delays[] = {
        {"2", 2.0f},        {" 0.5 ", 0.5f},       {"0", 0.0f},           {"abc", std::nullopt},
        {"", std::nullopt}, {"inf", std::nullopt}, {"2,5", std::nullopt},
    };
    for (const auto& [typed, seconds] : delays) EXPECT_EQ(SpawnDelayOf(typed), seconds) << typed;
}

TEST(RecordingLevel, WithoutARunLauncherTheKeyLogsAndStartsNothing) {
    test::Arena arena;
    const test::ExpectError expected("出战启动器");
    // A choice other than the recording level, so that a failed start which still changed it would
    // be noticed.
    LevelChoice::Current().CurrentLevel = 3;
    EXPECT_FALSE(StartRecordingLevel());
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, 3);
}

TEST(RecordingLevel, TheKeyPicksTheLevelAndStartsAChapterRunWithoutEnergy) {
    test::Arena arena;
    engine::GameObject::Create("Launcher")->AddComponent<LaunchManager>();
    // The launcher registers itself as the instance when it starts, so a step is needed before it
    // is used.
    arena.Step(0.02f);
    ASSERT_NE(LaunchManager::Instance(), nullptr);
    GameDataManager::Energy.Set(0);  // the recording level costs none
    EXPECT_TRUE(StartRecordingLevel());
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, kRecordingLevelId);
    EXPECT_EQ(LaunchManager::Instance()->gameRoomState, GameRoomState::WaitingPlayer);
    EXPECT_EQ(GameDataManager::RoomType.Get(), RoomType::BlateSolo);
}

TEST(RecordingLevel, WithTheToolsInstalledTheLobbyListensForTheKey) {
    test::Arena arena;
    engine::GameObject::Create("Launcher")->AddComponent<LaunchManager>();
    engine::SceneManager& scenes = arena.World().Scenes();
    scenes.SetBuildList({"Scene_Ui_New", "Other"});
    scenes.SetBuilder([](engine::Scene&) { return true; });
    InstallRecordingTools(arena.World());
    // Loaded additively, so that the arena's own scene with the launcher stays. The scene that is
    // not the lobby comes first, to show that the key object is tied to the lobby by name.
    scenes.LoadScene("Other", engine::LoadSceneMode::Additive);
    arena.Step(0.02f);
    EXPECT_EQ(engine::GameObject::Find("RecordingLevelKey"), nullptr) << "only the lobby has the key";
    scenes.LoadScene("Scene_Ui_New", engine::LoadSceneMode::Additive);
    arena.Step(0.02f);
    ASSERT_NE(engine::GameObject::Find("RecordingLevelKey"), nullptr);

    auto& input = arena.World().Get<engine::Input>();
    input.PushKeyDown(kRecordingKey);
    input.PushKeyUp(kRecordingKey);
    arena.Step(0.02f);
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, kRecordingLevelId);
    EXPECT_EQ(LaunchManager::Instance()->gameRoomState, GameRoomState::WaitingPlayer);

    // The step lets the unloading finish before the lobby is loaded again. The second load is what
    // resets the level choice from the recording level to 0.
    scenes.UnloadSceneAsync("Scene_Ui_New");
    arena.Step(0.02f);
    scenes.LoadScene("Scene_Ui_New", engine::LoadSceneMode::Additive);
    arena.Step(0.02f);
    EXPECT_EQ(LevelChoice::Current().CurrentLevel, 0) << "back in the lobby the choice is the player's again";
}

TEST(RecordingLevel, ItsSceneKeepsTheMovieStepAndNoChapterLeadsToIt) {
    test::Arena arena{1, content::RegisterActiveSkills, content::RegisterPassives};
    // Needed before the scene is instantiated, so that its objects can receive the tools'
    // components.
    RegisterDevToolComponents();
    const LevelData* row = RefLevelList::Instance().Get(kRecordingLevelId);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->ResName.find("ads"), std::string::npos);
    // The row can be reached by its id but not by chapter and level: no other row's pair leads to
    // it, and its own pair finds nothing.
    for (const LevelData& level : RefLevelList::Instance().Rows()) {
        if (&level == row) continue;
        const LevelData* placed = RefLevelList::Instance().Get(level.Chapter, level.Level);
        EXPECT_NE(placed, row) << "chapter " << level.Chapter;
    }
    EXPECT_EQ(RefLevelList::Instance().Get(row->Chapter, row->Level), nullptr);

    const auto* scene = engine::Resources::Current().Load<engine::SceneFile>("Scenes/" + row->ResName);
    ASSERT_NE(scene, nullptr);
    const std::vector<engine::Ref<engine::GameObject>> roots = scene->Instantiate();
    MissionManager* manager = nullptr;
    // Takes the mission manager from the first root that has one; null roots are skipped.
    for (const engine::Ref<engine::GameObject>& root : roots)
        if (root && !manager) manager = root->GetComponent<MissionManager>();
    ASSERT_NE(manager, nullptr);
    engine::GameObject* ground = engine::GameObject::Find("Collision box/ground");
    EXPECT_EQ(ground, nullptr) << "the movie step switched the level's ground off";
    manager->Init(kRecordingLevelId, row->Level);
    // The cast gives null if Init has replaced the scene's own step with one of another type.
    auto* step = dynamic_cast<SubMission_Movie*>(manager->CurSubMission());
    ASSERT_NE(step, nullptr) << "a scene named with \"ads\" keeps its own steps";
    EXPECT_EQ(manager->Missions.size(), 1u);
    EXPECT_EQ(step->GroundList.size(), 4000u);
    // Set before the step, because the window looks for its movie step through the current mission
    // when it starts.
    arena.ModeManager().CurMission = manager;  // as the mode does once the level has loaded
    arena.Step(0.1f);
    ASSERT_NE(WndMovie::Instance(), nullptr);
    EXPECT_EQ(WndMovie::Instance()->Mission(), step);
}

}  // namespace
}  // namespace game::dev
