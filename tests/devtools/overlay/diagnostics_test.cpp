/*
 * Checks the frame-rate text, the whole-second frame counter, the log panel, the frame-rate view
 * and an effect's guide segments. ShowFPS is driven by world steps and follows the time scale,
 * while DebugScreen is ticked by hand against a manual clock. The panel tests share a fixture that
 * builds the log window over the shipped content; the others make a bare world of their own.
 */
#include "devtools/overlay/diagnostics.h"

#include <gtest/gtest.h>

#include "dev_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/dev_overlay.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "ui/framework/view_builder.h"
#include "ui/framework/view_fixture.h"

namespace game::dev {
namespace {

TEST(ShowFps, ReadsTheFrameRateWeightedByTheTimeScale) {
    test::GameWorld game;
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Fps");
    ShowFPS& fps = object->AddComponent<ShowFPS>();
    fps.isShow = true;
    EXPECT_EQ(ShowFPS::instance.TryGet(), &fps);
    game.World().Run(40);  // steady 60 steps a second
    EXPECT_EQ(fps.Text(), "FPS:60.00");
    // Shown by the overlay while any tool draws.
    EXPECT_TRUE(game.World().Get<engine::DevOverlay>().Visible());
    EXPECT_FALSE(game.World().Get<engine::DevOverlay>().Draw().vertices.empty());

    game.World().SetTimeScale(0);
    // The text is refreshed about every half second. 70 steps at 60 a second last 1.17 s, so at
    // least one whole interval lies after the change, and 60 frames weighted by a scale of 0 read
    // 0.00.
    game.World().Run(70);  // past the half second that straddled the change
    EXPECT_EQ(fps.Text(), "FPS:0.00");
}

TEST(DebugScreenCount, CountsWholeFramesOnTheWallClock) {
    auto clock = std::make_shared<engine::ManualClock>(1'700'000'000'000'000);
    engine::World world({.clock = clock});
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Screen");
    DebugScreen& screen = object->AddComponent<DebugScreen>();
    // The last rate is static and outlives the component, so it is cleared before counting.
    DebugScreen::mLastFps = 0;
    // 45 frames a second: 1000/45 ms apart.
    for (int frame = 0; frame <= 50; ++frame) {
        screen.UpdateTick();
        clock->Advance(1.0 / 45.0);
    }
    EXPECT_EQ(DebugScreen::mLastFps, 45);
    const engine::Color yellow{1, 1, 0, 1};
    // The edges of the bands: 41 to 50 is yellow, 51 is already green and 40 is still red.
    EXPECT_EQ(DebugScreen::FpsColor(45), yellow);
    EXPECT_EQ(DebugScreen::FpsColor(41), yellow);
    EXPECT_EQ(DebugScreen::FpsColor(50), yellow);
    EXPECT_EQ(DebugScreen::FpsColor(51), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(DebugScreen::FpsColor(40), (engine::Color{1, 0, 0, 1}));
    // 10,000 ticks make a millisecond and the rest is cut off: 12,345.6789 becomes 12,345.
    EXPECT_EQ(DebugScreen::TickToMilliSec(123'456'789), 12'345);
}

class LogPanel : public ::testing::Test {
protected:
    LogPanel() {
        // Registers the interface's components, so it has to run before the view is built. The
        // step afterwards lets the panel start.
        dev_test::PrepareContent(game);
        panel = BuildView<LogUI>(LogUI::kLayout, nullptr);
        game.World().Step();
    }
    test::GameWorld game;
    LogUI* panel = nullptr;
};

TEST_F(LogPanel, ShowsTheLogsLastLinesAndIsKeptAcrossScenes) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GameObject().GetScene(), &game.World().Scenes().KeptScene());
    for (int i = 0; i < 20; ++i) engine::log::Info("line {}", i);
    engine::log::Warning("the last");
    game.World().Step();
    ASSERT_EQ(panel->Lines().size(), LogUI::kLines);
    EXPECT_EQ(panel->Lines().back(), "W the last");
    EXPECT_EQ(panel->Lines().front(), "I line 7");
    // One label a line under the lines' parent, the template hidden.
    int shown = 0;
    std::string last;
    for (engine::Transform* child : panel->goLogParent->Transform().Children())
        if (child->GameObject().ActiveSelf()) {
            ++shown;
            last = child->GameObject().GetComponent<engine::Label>()->Text();
        }
    EXPECT_EQ(shown, int(LogUI::kLines));
    EXPECT_EQ(last, "W the last");

    view_fixture::Tap(panel->btnClear.TryGet());
    // The emptied list is read one step after the tap.
    game.World().Step();
    EXPECT_TRUE(panel->Lines().empty());
    view_fixture::Tap(panel->btnClose.TryGet());
    EXPECT_FALSE(panel->GameObject().ActiveSelf());
}

TEST_F(LogPanel, TheFrameRateViewBindsItsTexts) {
    WndFpsMono* view = BuildView<WndFpsMono>(WndFpsMono::kLayout, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Txt_FpsValue && view->Txt_FpsUnit && view->Txt_PingValue && view->Txt_PingUnit);
}

TEST(GuideSegments, RunFromAheadOfTheEffectToItsSides) {
    test::GameWorld game;
    engine::Ref<engine::GameObject> fx = engine::GameObject::Create("Fx");
    // The effect stands at (10, 0, 5) facing +x. Each segment starts 8 ahead and 2 to the side and
    // ends level with the effect, so the right one runs from (18, 0, 3) to (10, 0, 3).
    fx->Transform().SetPosition({10, 0, 5});
    fx->Transform().SetEulerAngles({0, 90, 0});  // facing +x: its right is -z
    DrawGiz& giz = fx->AddComponent<DrawGiz>();
    giz.Init(*fx);
    auto near = [](engine::Vec3 a, engine::Vec3 b) { return engine::Distance(a, b) < 1e-4f; };
    EXPECT_TRUE(near(giz.right.start, {18, 0, 3}));
    EXPECT_TRUE(near(giz.right.end, {10, 0, 3}));
    EXPECT_TRUE(near(giz.left.start, {18, 0, 7}));
    EXPECT_TRUE(near(giz.left.end, {10, 0, 7}));
}

}  // namespace
}  // namespace game::dev
