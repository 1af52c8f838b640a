// The chapter and endless modes on the arena: a run whose chosen row is missing is left at
// once, with its snapshot dropped, instead of going on without a level.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/support/arena.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_progress.h"
#include "support/log_guard.h"

namespace {

struct MissingRow {
    const char* name;
    bool endless;
    const char* logged;
};

class ModeWithMissingRow : public ::testing::TestWithParam<MissingRow> {};

TEST_P(ModeWithMissingRow, LeavesTheRunAndDropsTheSnapshot) {
    const MissingRow& c = GetParam();
    test::Arena arena;
    game::HandGuideLevel.Set(6);
    game::GameProgressData snapshot;
    snapshot.GameMode = c.endless ? game::RoomType::BlateEndless : game::RoomType::BlateSolo;
    snapshot.LevelId = 99999;
    snapshot.Save();
    game::MgrNewMain::GameProgressData() = snapshot;

    // Leaving loads the lobby: an empty one here.
    engine::SceneManager& scenes = arena.World().Scenes();
    scenes.SetBuildList({"Scene_Ui_New"});
    scenes.SetBuilder([](engine::Scene&) { return true; });

    test::ExpectError expected(c.logged);
    std::unique_ptr<game::GameModeBase> mode;
    if (c.endless)
        mode = std::make_unique<game::GameModeEndless>();
    else
        mode = std::make_unique<game::GameModeSolo>();
    game::GameModeBase* running = mode.get();
    arena.ModeManager().SetGameMode(std::move(mode));
    running->Init();
    arena.Step(0.1f);

    EXPECT_GE(expected.Count(), 1);
    EXPECT_FALSE(game::MgrNewMain::GameProgressData());
    EXPECT_TRUE(game::GameDataManager::GameProgressData.Get().empty());
    // No level was entered.
    EXPECT_FALSE(game::GameModeManager::Instance() && game::GameModeManager::Instance()->CurMission &&
                 game::GameModeManager::Instance()->CurMission->LevelId() == 99999);
}

INSTANTIATE_TEST_SUITE_P(Runs, ModeWithMissingRow,
                         ::testing::Values(MissingRow{"Chapter", false, "关卡数据不存在,id:99999"},
                                           MissingRow{"Endless", true, "无尽配置不存在,id:99999"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
