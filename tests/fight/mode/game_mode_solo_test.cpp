// The chapter and endless modes on the arena: a run whose chosen row is missing is left at
// once, with its snapshot dropped, instead of going on without a level.
#include <gtest/gtest.h>

#include "config/event/ref_level_randomizer_list.h"
#include "config/level/ref_level_list.h"
#include "config/role/ref_role_list.h"
#include "config/table_keys.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/mode/props/map_props.h"
#include "fight/stats/buffer_addition.h"
#include "fight/support/arena.h"
#include "fight/support/hud_interface.h"
#include "profile/items/role_info.h"
#include "profile/launch/level_choice.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_gear.h"
#include "profile/save/keys_progress.h"
#include "support/log_guard.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/hud/wnd_game_console_mono.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/ui_cache.h"

namespace {

// One mode started on a row that does not exist. `name` becomes the suffix of the test's name and
// `logged` is the error that the mode has to report.
struct MissingRow {
    const char* name;
    bool endless;
    const char* logged;
};

class ModeWithMissingRow : public ::testing::TestWithParam<MissingRow> {};

TEST_P(ModeWithMissingRow, LeavesTheRunAndDropsTheSnapshot) {
    const MissingRow& c = GetParam();
    test::Arena arena;
    // A guide step of 5 or more keeps the chapter mode out of the tutorial, which would ignore the
    // snapshot and its missing id.
    game::HandGuideLevel.Set(6);
    game::GameProgressData snapshot;
    snapshot.GameMode = c.endless ? game::RoomType::BlateEndless : game::RoomType::BlateSolo;
    snapshot.LevelId = 99999;
    // The snapshot exists twice, as saved text and as the object in memory. Both are filled here
    // because leaving has to drop both; one left behind could bring the missing row back at the
    // next start.
    snapshot.Save();
    game::MgrNewMain::GameProgressData() = snapshot;

    // Leaving loads the lobby: an empty one here.
    engine::SceneManager& scenes = arena.World().Scenes();
    scenes.SetBuildList({"Scene_Ui_New"});
    scenes.SetBuilder([](engine::Scene&) { return true; });

    // The guard is set up before the mode starts, so that it is already listening when the error
    // is logged.
    test::ExpectError expected(c.logged);
    std::unique_ptr<game::GameModeBase> mode;
    if (c.endless)
        mode = std::make_unique<game::GameModeEndless>();
    else
        mode = std::make_unique<game::GameModeSolo>();
    // Kept for the `Init` call below, since the move hands the mode to the manager.
    game::GameModeBase* running = mode.get();
    arena.ModeManager().SetGameMode(std::move(mode));
    running->Init();
    arena.Step(0.1f);

    // At least one error is asked for, not an exact number, so the test does not depend on how
    // often the mode reports it.
    EXPECT_GE(expected.Count(), 1);
    EXPECT_FALSE(game::MgrNewMain::GameProgressData());
    EXPECT_TRUE(game::GameDataManager::GameProgressData.Get().empty());
    // No level was entered.
    EXPECT_FALSE(game::GameModeManager::Instance() && game::GameModeManager::Instance()->CurMission &&
                 game::GameModeManager::Instance()->CurMission->LevelId() == 99999);
}

// The id at the end of both messages is the 99999 put into the snapshot, so the error has to name
// the row that was looked for.
INSTANTIATE_TEST_SUITE_P(Runs, ModeWithMissingRow,
                         ::testing::Values(MissingRow{"Chapter", false, "关卡数据不存在,id:99999"},
                                           MissingRow{"Endless", true, "无尽配置不存在,id:99999"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

namespace {

using game::GameModeSolo;

// The bonus share and the stacks are added together before multiplying, and a stack counts as a
// full extra share: 10 gold with 0.5 and one stack is 10 × 2.5 = 25. The bonuses are exact in
// binary, so 7.5 and 4.5 are true halves. Together they tell rounding to even from rounding up,
// which would give 5 for 4.5, and from cutting off, which would give 7 for 7.5.
TEST(ChapterGold, KillShareTimesBonusesRoundsHalvesToEven) {
    struct Case {
        int gold;
        float goldPer;
        int stacks;
        int paid;
    } cases[] = {
        {10, 0.5f, 1, 25},  // 10 × (1 + 0.5 + 1)
        {10, 0.0f, 0, 10},  //
        {5, 0.5f, 0, 8},    // 7.5 → 8 (even)
        {3, 0.5f, 0, 4},    // 4.5 → 4 (even)
        {1, 0.25f, 0, 1},   // 1.25 → 1
        {0, 0.5f, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameModeSolo::KillGold(c.gold, c.goldPer, c.stacks), c.paid)
            << c.gold << " gold, bonus " << c.goldPer << ", stacks " << c.stacks;
    }
}

/// A chapter mode put in place on a level without loading its scene.
class PlacedSolo : public GameModeSolo {
public:
    // Copies the row and sets both level fields that entering a level would leave behind: the
    // row's id and its level number, which are separate values. An unknown id throws, so a changed
    // table stops the test with a message and not with a null pointer.
    void Place(int levelId) {
        const game::LevelData* level = game::RefLevelList::Instance().Get(levelId);
        if (!level) throw std::runtime_error("no level " + std::to_string(levelId));
        _curLevelDt = *level;
        _loadLevelId = level->Id;
        _loadlevel = level->Level;
    }
    // Keeps the pointer and not a copy, so the row has to outlive the calls that read it.
    void UseSchedule(game::LevelRandomizerData* row) { _curLevelEvent = row; }
    /// The run starts without choosing or loading a level.
    void GameStart() override {}
    // `Init` runs with the empty `GameStart`, which enters no level, so the state is set by hand
    // afterwards.
    void Begin() {
        Init();
        SetModeState(game::ModeState::MissionStart);
    }
};

// A chapter run ready for use, past the tutorial and without a snapshot. The arena's manager owns
// the mode; `solo` is a borrowed pointer that stays good while the manager keeps this mode.
struct ChapterArena {
    test::Arena arena;
    PlacedSolo* solo = nullptr;

    ChapterArena() {
        game::HandGuideLevel.Set(6);
        // The snapshot is shared by the whole program, so one left by an earlier test has to be
        // cleared before the mode starts.
        game::MgrNewMain::GameProgressData().reset();
        auto mode = std::make_unique<PlacedSolo>();
        solo = mode.get();
        arena.ModeManager().SetGameMode(std::move(mode));
        solo->Begin();
    }
};

// The same steps run for both ways of ending. The second pass again expects the clear flag to be
// false at first, so a new arena must not carry over the flag set by the pass before.
TEST(ChapterResult, FollowsTheLastLevelAfterItsDelayOnGameTime) {
    for (bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "after the nine cards" : "plain");
        ChapterArena f;
        // The player has reached the table's last level: clearing the chapter clears the game.
        const int last = game::RefLevelList::Instance().LastLevel();
        game::PrefKey_CurrentLevel.Set(last);
        // The number of levels in chapter 1 is used as the id of its last level. This holds while
        // the chapter's ids run from 1 without gaps.
        f.solo->Place(game::RefLevelList::Instance().GetLevelCount(1));
        if (fast)
            f.solo->FastEnd();
        else
            f.solo->MissionEnd();
        const float delay = fast ? 1.0f : 2.0f;
        // The delay is given in milliseconds, while the world is stepped in seconds: 2000 here
        // matches the 2.0 above.
        EXPECT_EQ(f.solo->EndDelay(), fast ? 1000 : 2000);

        // Paused play holds the result back.
        f.arena.World().SetTimeScale(0.0f);
        // Three seconds is longer than either delay, so a timer on wall-clock time would have run
        // out here and failed the next check.
        f.arena.Step(3.0f);
        EXPECT_FALSE(game::GameDataManager::GameClear.Get());
        f.arena.World().SetTimeScale(1.0f);
        // The two steps close in on the deadline from both sides. For the plain end they reach 1.9
        // and then 2.1 seconds, for the fast end 0.9 and then 1.1.
        f.arena.Step(delay - 0.1f);
        EXPECT_FALSE(game::GameDataManager::GameClear.Get());
        f.arena.Step(0.2f);
        EXPECT_TRUE(game::GameDataManager::GameClear.Get());
        // Clearing the last level must not move the reached level past the end of the table.
        EXPECT_EQ(game::PrefKey_CurrentLevel.Get(), last);
    }
}

// The two passes share the same second of waiting and differ in what follows: a revive left is
// used up and the run goes on, none left ends the run.
TEST(ChapterDeath, DecidesTheReviveAfterOneWallClockSecond) {
    for (int revives : {1, 0}) {
        SCOPED_TRACE(revives ? "a revive left" : "no revive left");
        ChapterArena f;
        f.solo->Place(1);
        f.solo->ReviveCount = revives;
        game::PlayerCtrl& hero = f.arena.SpawnHero();
        f.arena.Step(0.1f);
        f.solo->PlayerDie(hero.OwnerID());
        // This flag is set in the call itself, before the second has passed and before anything is
        // decided.
        EXPECT_EQ(game::GameDataManager::DieWaitForAds.Get(), 1);
        // Wall-clock time: the decision comes also while play is paused.
        f.arena.World().SetTimeScale(0.0f);
        // The checks stand at 0.9 and 1.1 seconds, just before and just after the decision. Until
        // then neither the revive count nor the state may change.
        f.arena.Step(0.9f);
        EXPECT_EQ(f.solo->ReviveCount, revives);
        EXPECT_NE(f.solo->ModeState1(), game::ModeState::End);
        f.arena.Step(0.2f);
        if (revives) {
            // The revive is spent by the decision, from 1 to 0, and not by the death itself.
            EXPECT_EQ(f.solo->ReviveCount, 0);
            EXPECT_NE(f.solo->ModeState1(), game::ModeState::End);
        } else {
            EXPECT_EQ(f.solo->ModeState1(), game::ModeState::End);
            // Once over, a further death is ignored.
            f.solo->PlayerDie(hero.OwnerID());
            // Longer than the one-second wait, so a second decision wrongly started by the
            // repeated death would have had time to act.
            f.arena.Step(1.2f);
            EXPECT_EQ(f.solo->ModeState1(), game::ModeState::End);
        }
    }
}

}  // namespace

namespace {

// One start of a chapter run. `guideStep`, `snapshot`, `selected` and `reached` are what the mode
// finds; `level` and `revives` are what it must end up with.
struct LevelChoiceCase {
    const char* name;
    int guideStep;
    bool snapshot;
    int selected;
    int reached;
    int level;
    int revives;
};

class ChapterStart : public ::testing::TestWithParam<LevelChoiceCase> {};

// The sources are tried in a fixed order: the tutorial while the guide step is below 5, then the
// snapshot, then the selected level, and level 1 if nothing is selected.
TEST_P(ChapterStart, ChoosesTheLevel) {
    const LevelChoiceCase& c = GetParam();
    test::Arena arena;
    test::HudInterface hud;
    engine::SceneManager& scenes = arena.World().Scenes();
    std::vector<std::string> names;
    // The scenes of all rows are listed, so whichever level a case leads to can be loaded.
    for (const game::LevelData& row : game::RefLevelList::Instance().Rows()) names.push_back(row.ResName);
    scenes.SetBuildList(names);
    scenes.SetBuilder([](engine::Scene&) { return true; });
    // The stand-in level scenes are empty: the arena's own mission manager stands in.

    game::HandGuideLevel.Set(c.guideStep);
    game::PrefKey_CurrentLevel.Set(c.reached);
    game::LevelChoice::Current().CurrentLevel = c.selected;
    game::MgrNewMain::GameProgressData().reset();
    if (c.snapshot) {
        game::GameProgressData saved;
        saved.GameMode = game::RoomType::BlateSolo;
        saved.LevelId = 3;
        // No revives and the values below differ from a new run, which starts with one revive, so
        // a snapshot that was ignored would show.
        saved.ReviveCount = 0;
        saved.PlayerLevel = 4;
        saved.Gold = 120;
        game::MgrNewMain::GameProgressData() = saved;
    }
    auto mode = std::make_unique<GameModeSolo>();
    GameModeSolo* solo = mode.get();
    arena.ModeManager().SetGameMode(std::move(mode));
    solo->Init();

    EXPECT_EQ(solo->LoadLevelId(), c.level);
    EXPECT_EQ(solo->CurLevelDt().Id, c.level);
    EXPECT_EQ(solo->ReviveCount, c.revives);
    // Entering the tutorial starts it over: the saved guide step goes from 3 back to 0.
    if (c.guideStep < 5) {
        EXPECT_EQ(game::HandGuideLevel.Get(), 0);
    }
    // The snapshot's level and gold reach the HUD only when the snapshot is taken up. In the
    // tutorial case one exists too, but it is passed over.
    if (c.snapshot && c.guideStep >= 5) {
        EXPECT_EQ(game::WndGameConsole::Instance().Level(), 4);
        EXPECT_EQ(game::WndGameConsole::Instance().gold(), 120);
    }
    // The id is known right after `Init`. The level number is checked only after stepping, which
    // gives the scene load time to finish.
    arena.Step(0.2f);
    EXPECT_EQ(solo->LoadLevel(), game::RefLevelList::Instance().Get(c.level)->Level);
}

// In "Tutorial" a snapshot and a selected level are both present and both lose to the guide step.
// In "First" the player has reached level 7 but selected nothing, and the run still starts at 1,
// so the reached level does not decide.
INSTANTIATE_TEST_SUITE_P(Levels, ChapterStart,
                         ::testing::Values(LevelChoiceCase{"Tutorial", 3, true, 5, 1, 0, 1},
                                           LevelChoiceCase{"Resume", 6, true, 5, 1, 3, 0},
                                           LevelChoiceCase{"Selected", 6, false, 4, 1, 4, 1},
                                           LevelChoiceCase{"First", 6, false, 0, 7, 1, 1}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

namespace {

// One start of an endless run. `configId` is the row that must be used, whether it comes from the
// saved id or from the snapshot.
struct EndlessCase {
    const char* name;
    bool snapshot;
    int configId;
    int revives;
    const char* element;
};

class EndlessStart : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessStart, TakesTheRowOfTheRunAndShowsItsElement) {
    const EndlessCase& c = GetParam();
    test::Arena arena;
    engine::SceneManager& scenes = arena.World().Scenes();
    scenes.SetBuildList({game::GameModeEndless::kSceneName});
    scenes.SetBuilder([](engine::Scene&) { return true; });
    game::HandGuideLevel.Set(6);
    // With a snapshot the saved id is set to 1, a different row, so the expected 42 can come only
    // from the snapshot.
    game::GameDataManager::CurrentEcId.Set(c.snapshot ? 1 : c.configId);
    game::MgrNewMain::GameProgressData().reset();
    if (c.snapshot) {
        game::GameProgressData saved;
        saved.GameMode = game::RoomType::BlateEndless;
        saved.LevelId = c.configId;
        saved.ReviveCount = c.revives;
        game::MgrNewMain::GameProgressData() = saved;
    }
    // The HUD is there to show the element.
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("UIFightBase");
    // The fight interface is built and handed to the manager before the mode starts, so that the
    // console exists when the mode shows the row's element and level.
    game::UIFightBase& ui = root->AddComponent<game::UIFightBase>();
    arena.ModeManager().uiFightBase = &ui;
    ui.Init();

    auto mode = std::make_unique<game::GameModeEndless>();
    game::GameModeEndless* endless = mode.get();
    arena.ModeManager().SetGameMode(std::move(mode));
    endless->Init();
    arena.Step(0.2f);

    EXPECT_EQ(endless->endlessConfig.Id, c.configId);
    // A snapshot brings its own count, here 0. The other two cases expect the 1 that a new run
    // starts with.
    EXPECT_EQ(endless->ReviveCount, c.revives);
    game::WndGameConsole& hud = game::WndGameConsole::Instance();
    EXPECT_EQ(hud.mono->LevelElementIcon->Sprite(), game::MgrSprite::Instance().GetSprite(c.element));
    EXPECT_EQ(hud.mono->txtStage->Text(), std::to_string(endless->endlessConfig.Level));
    EXPECT_TRUE(hud.mono->btnSuspend->ActiveSelf());
}

// A row without an element still shows an icon of its own, "Element_None", and does not leave the
// picture empty.
INSTANTIATE_TEST_SUITE_P(Rows, EndlessStart,
                         ::testing::Values(EndlessCase{"SavedRowOfFire", false, 2, 1, "Element_Fire"},
                                           EndlessCase{"DayWithoutElement", false, 81, 1, "Element_None"},
                                           EndlessCase{"Snapshot", true, 42, 0, "Element_Water"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

namespace {

// The expected numbers are worked out through `RoleInfo` from the same level and improve level as
// the saved text, so the test keeps up with changes to the role table.
TEST(HeroBuild, TakesTheSavedHeroWithItsImprovementBonus) {
    test::Arena arena;
    game::GameDataManager::PlayerCurrentRole.Set(1002);
    // Two heroes are owned with different levels. Building the wrong one, or the right one with
    // the other's level, would show in the checks below.
    game::GameDataManager::PlayerRoles.Set(
        R"({"1001":{"Level":1,"ImproveLevel":0},"1002":{"Level":12,"ImproveLevel":1}})");
    GameModeSolo solo;
    game::PlayerCtrl* hero = solo.InitPlayer();
    ASSERT_TRUE(hero);
    const game::RoleData& row = *game::RefRoleList::Instance().Get(1002);
    const game::RoleInfo info(row, game::RoleMsg{.roleID = "1002", .Level = 12, .ImproveLevel = 1});
    EXPECT_EQ(hero->ppData->RoleId, 1002);
    EXPECT_EQ(hero->ppData->Attack, info.Attack());
    EXPECT_EQ(hero->ppData->playerMaxHealth, info.HP());
    EXPECT_FLOAT_EQ(hero->ppData->MoveSpeed, 25.0f);
    EXPECT_EQ(hero->ppData->TeamID, 1);
    // Hero 1002's strong property is its attack.
    EXPECT_FLOAT_EQ(hero->TotalAddition().Add().AddAttackPer, 0.01f * info.StrongValue());
    // The mission manager drops the hero in.
    EXPECT_FALSE(hero->GameObject().ActiveSelf());
}

TEST(HeroBuild, TheBuiltHeroIsFoundByTheLevelProps) {
    test::Arena arena;
    GameModeSolo solo;
    game::PlayerCtrl* hero = solo.InitPlayer();
    ASSERT_TRUE(hero);
    // `InitPlayer` hands the hero over switched off, so it has to be switched on before the
    // tower's trigger can notice it.
    hero->GameObject().SetActive(true);
    hero->SelfTrans().SetPosition({0, 0, 0});
    // At full health a heal could not be seen, so the hero starts with half of it.
    hero->health = hero->ppData->playerMaxHealth / 2;
    const int wounded = hero->health;

    engine::Ref<engine::GameObject> volume = engine::GameObject::Create("Tower");
    engine::BoxCollider& box = volume->AddComponent<engine::BoxCollider>();
    // The volume is left where it was created and the hero is put at the origin, so the box
    // encloses the hero from the first frame.
    box.SetSize({3, 4, 3});
    box.SetIsTrigger(true);
    game::SingleRecoverTowerSystem& tower = volume->AddComponent<game::SingleRecoverTowerSystem>();
    arena.Step(1.2f);
    EXPECT_EQ(tower.stayTimeDict.size(), 1u) << "the tower knows the hero inside it";
    EXPECT_GT(hero->health, wounded) << "and heals it after a second";
}

}  // namespace

namespace {

// Follows one change of level from end to end: entering level 1, ending it, and finding level 2
// loaded with the first scene gone.
TEST(ChapterLevels, LevelEndEntersTheNextAndUnloadsTheFinishedScene) {
    ChapterArena f;
    engine::SceneManager& scenes = f.arena.World().Scenes();
    std::vector<std::string> names;
    for (const game::LevelData& row : game::RefLevelList::Instance().Rows()) names.push_back(row.ResName);
    scenes.SetBuildList(names);
    scenes.SetBuilder([](engine::Scene&) { return true; });
    const game::LevelData& first = *game::RefLevelList::Instance().Get(1);
    const game::LevelData& second = *game::RefLevelList::Instance().Get(2);
    // If both levels used the same scene, the checks that one is gone and the other is there would
    // contradict each other.
    ASSERT_NE(first.ResName, second.ResName);

    // The boss chest, when one exists, hides its child "chest_1" once a level is left.
    engine::Ref<engine::GameObject> chest = engine::GameObject::Create("BossChest");
    engine::Ref<engine::GameObject> child = engine::GameObject::Create("chest_1", &chest->Transform());
    game::SubMission_Boss::Chest() = chest;

    f.solo->Place(1);
    // `EnterLevel` is a routine, so it goes on only while the world is stepped. The manager has to
    // start it and the step below lets it finish.
    f.arena.ModeManager().StartRoutine(f.solo->EnterLevel(1));
    f.arena.Step(0.2f);
    ASSERT_TRUE(scenes.SceneByName(first.ResName));
    EXPECT_TRUE(child->ActiveSelf());  // no level was left yet

    f.solo->MissionEnd();
    // The state changes within the call, while the next level is entered during the step that
    // follows.
    EXPECT_EQ(f.solo->ModeState1(), game::ModeState::MissionEnd);
    f.arena.Step(1.0f);
    EXPECT_EQ(f.solo->LoadLevelId(), 2);
    EXPECT_EQ(f.solo->LoadLevel(), 2);
    EXPECT_FALSE(scenes.SceneByName(first.ResName));
    EXPECT_TRUE(scenes.SceneByName(second.ResName));
    EXPECT_EQ(game::WndGameConsole::Instance().Level(), 1);  // the run level is the HUD's own
    EXPECT_FALSE(child->ActiveSelf());
}

// The column is picked by the level's number: "1" in `L8` gives level 8 event 1, while level 2
// finds nothing in its own column.
TEST(ChapterEvents, TheScheduleRowNamesTheLevelsEvent) {
    ChapterArena f;
    game::LevelData level8, level2;
    level8.Chapter = level2.Chapter = 1;
    level8.Level = 8;
    level2.Level = 2;
    int eventId = -1;
    EXPECT_FALSE(f.solo->TriggerGameEvent(level8, eventId)) << "no schedule row";

    game::LevelRandomizerData row;
    row.L8 = "1";
    f.solo->UseSchedule(&row);
    EXPECT_TRUE(f.solo->TriggerGameEvent(level8, eventId));
    EXPECT_EQ(eventId, 1);
    EXPECT_FALSE(f.solo->TriggerGameEvent(level2, eventId)) << "a level without an event";
    // A level without an event writes 0 over the 1 left from the call before, so a caller that
    // keeps the variable does not see an old event.
    EXPECT_EQ(eventId, 0);
}

}  // namespace

namespace {

TEST(ChapterClock, CountsOnlyWhileTheRunIsInStart) {
    ChapterArena f;  // in `MissionStart`
    f.arena.Step(1.0f);
    // A second in `MissionStart` adds nothing, so the clock does not run from the moment the mode
    // begins.
    EXPECT_FLOAT_EQ(f.solo->RunClock(), 0.0f);
    f.solo->SetModeState(game::ModeState::Start);
    f.arena.Step(1.0f);
    EXPECT_NEAR(f.solo->RunClock(), 1.0f, 0.05f);
    f.solo->SetModeState(game::ModeState::MissionPause);
    f.arena.Step(1.0f);
    // Leaving `Start` stops the clock but keeps its value: after three seconds in all, it still
    // shows the one second spent in `Start`.
    EXPECT_NEAR(f.solo->RunClock(), 1.0f, 0.05f);
}

}  // namespace
