/*
 * Checks that the developer tools enter the game through InstallDevTools and not otherwise. The
 * fixture loads a lobby and a fight scene that are empty by themselves, so any tool found by
 * walking the scene trees was put there by the installation. Tools made for the lobby live in the
 * kept scene and survive scene changes, while the test panel belongs to the fight scene and goes
 * with it. Comparing the tool count before, during and after the fight shows both.
 */
#include "devtools/dev_tools.h"

#include <gtest/gtest.h>

#include "dev_fixture.h"
#include "devtools/overlay/cheat_console.h"
#include "devtools/overlay/diagnostics.h"
#include "devtools/overlay/overlay_tools.h"
#include "devtools/overlay/qd_debug.h"
#include "devtools/overlay/test_panel.h"
#include "engine/render/dev_overlay.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game::dev {
namespace {

// How many components of the overlay's tools the loaded scenes hold, kept ones included.
int ToolsIn(engine::World& world) {
    int count = 0;
    // A std::function, because the lambda has to call itself by name through its own capture.
    const std::function<void(engine::Transform&)> walk = [&](engine::Transform& at) {
        engine::GameObject& object = at.GameObject();
        // Each comparison adds 0 or 1, so one object that carries several kinds of tool counts
        // once for each kind.
        count +=
            (object.GetComponent<QdDebug>() != nullptr) + (object.GetComponent<CheatConsole>() != nullptr) +
            (object.GetComponent<ShowFPS>() != nullptr) + (object.GetComponent<DebugScreen>() != nullptr) +
            (object.GetComponent<LogUI>() != nullptr) + (object.GetComponent<TestPanel>() != nullptr) +
            (object.GetComponent<DevToolKeys>() != nullptr);
        for (engine::Transform* child : at.Children()) walk(*child);
    };
    engine::SceneManager& scenes = world.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i)
        for (const auto& root : scenes.SceneAt(i).Roots()) walk(root->Transform());
    for (const auto& root : scenes.KeptScene().Roots()) walk(root->Transform());
    return count;
}

// The lobby and the fight scene, empty but for what the tools put in.
class DevSwitch : public ::testing::Test {
protected:
    // The order matters: the components are registered and the scene list and builder set before
    // the tools are installed, and the installation comes before the first load, because the tools
    // arrive with the lobby. The builder reports success without building anything.
    void Start(bool dev) {
        dev_test::PrepareContent(game);
        RegisterDevToolComponents();
        engine::SceneManager& scenes = game.World().Scenes();
        scenes.SetBuildList({"Scene_Ui_New", "Fight"});
        scenes.SetBuilder([](engine::Scene&) { return true; });
        if (dev) InstallDevTools(game.World());
        scenes.LoadScene("Scene_Ui_New");
        game.World().Run(2);
    }
    void Fight() {
        game.World().Scenes().LoadScene("Fight");
        game.World().Run(2);
    }
    test::GameWorld game;
};

TEST_F(DevSwitch, WithoutDevNoToolIsInAnyScene) {
    Start(false);
    EXPECT_EQ(ToolsIn(game.World()), 0);
    Fight();
    EXPECT_EQ(ToolsIn(game.World()), 0);
    EXPECT_EQ(CheatConsole::Instance.TryGet(), nullptr);
    // Find may return null where no overlay was ever made; a missing overlay and an invisible one
    // both pass.
    const engine::DevOverlay* overlay = game.World().Find<engine::DevOverlay>();
    EXPECT_TRUE(!overlay || !overlay->Visible());
}

TEST_F(DevSwitch, DevPutsTheToolsIntoTheLobbyOnceAndThePanelIntoTheFight) {
    Start(true);
    OverlayTools* installed = OverlayTools::Find();
    ASSERT_NE(installed, nullptr);
    ASSERT_TRUE(installed->tools);
    EXPECT_EQ(installed->tools->GetScene(), &game.World().Scenes().KeptScene());
    EXPECT_TRUE(installed->tools->GetComponent<QdDebug>());
    EXPECT_EQ(installed->tools->GetComponent<QdDebug>()->Name, "Ping");
    EXPECT_TRUE(installed->tools->GetComponent<ShowFPS>()->isShow);
    EXPECT_TRUE(game.World().Get<engine::DevOverlay>().Visible());
    ASSERT_NE(CheatConsole::Instance.TryGet(), nullptr);
    // The log window exists from the start but stays hidden until its key is pressed.
    ASSERT_TRUE(installed->log);
    EXPECT_FALSE(installed->log->GameObject().ActiveSelf());

    // The keys show the canvas and the log, and hide them again.
    dev_test::PressKey(game.World(), "f2");
    EXPECT_TRUE(CheatConsole::Instance->GameObject().ActiveSelf());
    EXPECT_TRUE(CheatConsole::Instance->goPanelMain->ActiveSelf());
    dev_test::PressKey(game.World(), "f2");
    EXPECT_FALSE(CheatConsole::Instance->GameObject().ActiveSelf());
    dev_test::PressKey(game.World(), "f3");
    EXPECT_TRUE(installed->log->GameObject().ActiveSelf());

    // The lobby's count is the baseline for the two comparisons below. A tool made a second time
    // on a scene change would raise the count above it.
    const int kept = ToolsIn(game.World());
    Fight();
    ASSERT_TRUE(installed->testPanel);
    EXPECT_EQ(installed->testPanel->GameObject().GetScene(), game.World().Scenes().SceneByName("Fight"));
    // The panel is made hidden, so it does not cover the fight until F4 is pressed.
    EXPECT_FALSE(installed->testPanel->GameObject().ActiveSelf());
    dev_test::PressKey(game.World(), "f4");
    EXPECT_TRUE(installed->testPanel->GameObject().ActiveSelf());
    // The kept tools are not made again; the fight adds only its panel.
    EXPECT_EQ(ToolsIn(game.World()), kept + 1);

    // Returning to the lobby unloads the fight scene together with its panel. The count falls back
    // to the baseline, and the handle to the panel reads as empty.
    game.World().Scenes().LoadScene("Scene_Ui_New");
    game.World().Run(2);
    EXPECT_EQ(ToolsIn(game.World()), kept);
    EXPECT_FALSE(installed->testPanel);
}

}  // namespace
}  // namespace game::dev
