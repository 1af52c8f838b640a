// The bot plays a new save through the tutorial and chapter 1 while the test watches where the
// hero stands on the screen: never under the movement stick's background at rest, the super and
// hero-skill buttons, or the head-up display along the top.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/fight_mode_state.h"
#include "lab/game_play_host.h"
#include "lab/options.h"
#include "lab/play.h"
#include "lab/play_runner.h"
#include "lab/ui_probe.h"

namespace lab {
namespace {

constexpr const char* kResultClose =
    "Canvas2D/UIFightBase/ResultPanel/goAllRoot/Content/goButton/Buttons/CloseBtn";
constexpr double kChapterSeconds = 900;

// The controls by the name of their node and of its parent: the stick's background where it
// rests, the two buttons, the console's top row and the boss's bar.
const std::map<std::string, std::string> kControls = {{"Bg", "Rest"},
                                                      {"btnSuper", "UIObj"},
                                                      {"btnMaster", "UIObj"},
                                                      {"btnSuspend", "WndGameConsoleMono"},
                                                      {"Exp", "WndGameConsoleMono"},
                                                      {"Level", "WndGameConsoleMono"},
                                                      {"GoldBar", "WndGameConsoleMono"},
                                                      {"Stage", "WndGameConsoleMono"},
                                                      {"Bar", "Canvas_BossHP"}};

bool IsControl(const engine::GameObject& node) {
    const auto control = kControls.find(node.Name());
    if (control == kControls.end()) return false;
    const engine::Transform* parent = node.Transform().Parent();
    return parent && parent->GameObject().Name() == control->second;
}

TEST(ControlsClear, TheHeroStaysClearOfTheControlsThroughChapterOne) {
#if defined(WS_SANITIZE)
    GTEST_SKIP() << "a whole chapter takes too long under the sanitizers; the release run plays it";
#endif
    PlaySession session;
    std::string error;
    std::ostringstream out, err;
    int64_t date = 0;
    ASSERT_TRUE(ParseDate("2027-01-04T10:00", date));
    ASSERT_TRUE(OpenPlaySession("", 2, date, "", session, error, err)) << error;
    GamePlayHost host;
    PlayRunner runner(host, session.environment, "chapter one", out, {});
    ASSERT_TRUE(runner.Begin(error)) << error;

    // Each control's rectangle as first seen, so a stick that travels with a finger still
    // counts where it rests.
    std::map<std::string, engine::Rect> rests;
    int watched = 0;
    std::string under;
    while (!runner.IsShown(kResultClose) && runner.Seconds() < kChapterSeconds) {
        ASSERT_TRUE(runner.BotStep(error)) << error;
        engine::World& world = host.World();
        VisitActive(world, [&](engine::GameObject& node) {
            const auto* rect = node.GetComponent<engine::RectTransform>();
            if (rect && IsControl(node)) rests.try_emplace(node.Transform().Path(), rect->WorldRect());
        });
        const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
        const engine::Camera* camera = engine::Camera::Main();
        if (!hero || !camera || !hero->GameObject().ActiveInHierarchy() ||
            game::CurrentModeState() != game::ModeState::MissionStart)
            continue;
        const engine::Vec3 screen = camera->WorldToScreenPoint(hero->Transform().Position());
        ++watched;
        for (const auto& [path, rect] : rests) {
            if (!rect.Contains({screen.x, screen.y})) continue;
            const engine::Vec3 at = hero->Transform().Position();
            under = fmt::format(
                "at {:.1f} s the hero stood at ({:.0f}, {:.0f}), ({:.1f}, {:.1f}) on the floor, under {}",
                runner.Seconds(), screen.x, screen.y, at.x, at.z, path);
            break;
        }
        if (!under.empty()) break;
    }
    EXPECT_EQ(under, "");
    EXPECT_TRUE(runner.IsShown(kResultClose)) << "the chapter did not end in " << kChapterSeconds << " s";
    // Every control was found, and the hero fought for minutes of the run.
    std::string found;
    for (const auto& [path, rect] : rests) found += path + "; ";
    EXPECT_EQ(rests.size(), kControls.size()) << found;
    EXPECT_GT(watched, 60 * 60 * 3);
}

}  // namespace
}  // namespace lab
