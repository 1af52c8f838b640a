// Where the hero stands on the screen: never under the movement stick's background at rest, the
// super and hero-skill buttons, or the head-up display along the top. The bot plays a new save
// through the tutorial and chapter 1; in the levels that scroll upwards the hero, once the view
// has climbed, walks down as far as it can.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "lab/game_play_host.h"
#include "lab/options.h"
#include "lab/play.h"
#include "lab/play_runner.h"
#include "lab/play_script.h"
#include "lab/ui_probe.h"
#include "ui/fight/hud/fade_over_hero.h"
#include "ui/fight/hud/hero_on_screen.h"

#include "chapter_one_run.h"

namespace lab {
namespace {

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

// Adds the rectangle of each control shown now that is not in `rests` yet.
void AddControlRects(engine::World& world, std::map<std::string, engine::Rect>& rests) {
    VisitActive(world, [&](engine::GameObject& node) {
        const auto* rect = node.GetComponent<engine::RectTransform>();
        if (rect && IsControl(node)) rests.try_emplace(node.Transform().Path(), rect->WorldRect());
    });
}

// The control that the hero stands under, described with the moment; empty when none.
std::string HeroUnder(const std::map<std::string, engine::Rect>& rests, double seconds) {
    const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
    const engine::Camera* camera = engine::Camera::Main();
    if (!hero || !camera) return "";
    const engine::Vec3 at = hero->Transform().Position();
    const engine::Vec3 screen = camera->WorldToScreenPoint(at);
    for (const auto& [path, rect] : rests) {
        if (!rect.Contains({screen.x, screen.y})) continue;
        return fmt::format(
            "at {:.1f} s the hero stood at ({:.0f}, {:.0f}), ({:.1f}, {:.1f}) on the floor, under {}",
            seconds, screen.x, screen.y, at.x, at.z, path);
    }
    return "";
}

TEST(ControlsClear, TheHeroStaysClearOfTheControlsThroughChapterOne) {
#if defined(WS_SANITIZE)
    GTEST_SKIP() << "a whole chapter takes too long under the sanitizers; the release run plays it";
#endif
    // Each control's rectangle as first seen, so a stick that travels with a finger still
    // counts where it rests.
    std::map<std::string, engine::Rect> rests;
    int watched = 0;
    std::string under;
    const bool ended = PlayChapterOne("chapter one", 2, [&](GamePlayHost& host, PlayRunner& runner) {
        AddControlRects(host.World(), rests);
        const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
        if (!hero || !engine::Camera::Main() || !hero->GameObject().ActiveInHierarchy() ||
            game::CurrentModeState() != game::ModeState::MissionStart)
            return true;
        ++watched;
        under = HeroUnder(rests, runner.Seconds());
        return under.empty();
    });
    EXPECT_EQ(under, "");
    EXPECT_TRUE(ended) << "the chapter did not end in " << kChapterSeconds << " s";
    // Every control was found, and the hero fought for minutes of the run.
    std::string found;
    for (const auto& [path, rect] : rests) found += path + "; ";
    EXPECT_EQ(rests.size(), kControls.size()) << found;
    EXPECT_GT(watched, 60 * 60 * 3);
}

// A play of seed 3 from the lab's fixed date, in a host kept after the run so that its world can
// be read.
struct SeededPlay {
    PlaySession session;
    GamePlayHost host;
    std::ostringstream out, err;
};

void RunSeededPlay(SeededPlay& play, const std::string& text, const char* name) {
    PlayScript script;
    std::string error;
    ASSERT_TRUE(ParsePlayScript(text, name, script, error)) << error;
    int64_t date = 0;
    ASSERT_TRUE(ParseDate("2027-01-04T10:00", date));
    ASSERT_TRUE(OpenPlaySession("", 3, date, "", play.session, error, play.err)) << error;
    PlayRunner runner(play.host, play.session.environment, name, play.out, {});
    ASSERT_TRUE(runner.Run(script, error)) << error;
}

// A level whose first step scrolls the view upwards, by its id, and the seconds that the bot
// plays before the climb is surely over (the start sequence, then 3 units a second).
struct ScrollCase {
    int levelId;
    double seconds;
    float targetX;
};

TEST(ControlsClear, AfterAnUpwardScrollTheHeroCannotWalkUnderTheControls) {
#if defined(WS_SANITIZE)
    GTEST_SKIP() << "three levels of bot play take too long under the sanitizers; the release run plays them";
#endif
    // Chapter 2's climb of 12 units, chapter 3's of 16 and chapter 7's of 10.
    for (const ScrollCase& scroll : {ScrollCase{13, 7, 6}, ScrollCase{24, 9, 0}, ScrollCase{63, 7, 2}}) {
        SCOPED_TRACE(fmt::format("level {}", scroll.levelId));
        const std::string text = fmt::format(
            "wait 0.5\n"
            "set-pref gameDataHandGuideLevel int 11\n"
            "set-pref CurrentLevel int {0}\n"
            "set-pref PrefKey_PlayerRoles text {{\"1001\":{{\"Level\":20,\"ImproveLevel\":0}}}}\n"
            "set-pref GameProgressData text {{\"GameMode\": 12, \"LevelId\": {0}}}\n"
            "restart\n"
            "until visible WndReturnGame.BtnOk 10\n"
            "wait 0.5\n"
            "tap WndReturnGame.BtnOk\n"
            "until visible Canvas2D/UIFightBase/WndGameConsoleMono/Stage/txtStage 10\n"
            "bot for {1}\n"
            "key down 3\n",
            scroll.levelId, scroll.seconds);
        SeededPlay play;
        ASSERT_NO_FATAL_FAILURE(RunSeededPlay(play, text, "scroll"));
        ASSERT_EQ(game::CurrentModeState(), game::ModeState::MissionStart);
        const game::GameModeManager* mode = game::GameModeManager::Instance();
        const game::MissionManager* mission = mode ? mode->CurMission.TryGet() : nullptr;
        ASSERT_TRUE(mission && mission->StartPoint);
        EXPECT_NEAR(mission->StartPoint->Position().x, scroll.targetX, 1) << "the view has climbed";
        // The hero, walked down, stops above the tops of the stick and the two buttons.
        std::map<std::string, engine::Rect> rests;
        AddControlRects(play.host.World(), rests);
        float controlsTop = 0;
        int bottomControls = 0;
        for (const auto& [path, rect] : rests) {
            if (!path.ends_with("/Rest/Bg") && !path.ends_with("/UIObj/btnSuper") &&
                !path.ends_with("/UIObj/btnMaster"))
                continue;
            ++bottomControls;
            controlsTop = std::max(controlsTop, rect.Max().y);
        }
        EXPECT_EQ(bottomControls, 3);
        const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
        ASSERT_TRUE(hero && engine::Camera::Main());
        const engine::Vec3 at = hero->Transform().Position();
        EXPECT_GT(engine::Camera::Main()->WorldToScreenPoint(at).y, controlsTop)
            << "the hero stood at (" << at.x << ", " << at.z << ") on the floor";
    }
}

// The hero walked to the arena's top edge, straight up and into both upper corners: its bar
// stays over its point, and each element of the head-up display's top band that the bar reaches
// fades so that the bar reads through it, while the others stay whole. The level counter over
// the gate is the exception: it stays readable over the bar, and fades only over the hero itself.
TEST(ControlsClear, AtTheTopEdgeTheTopBandFadesWhereTheHeroBarReachesIt) {
    const struct {
        const char* name;
        const char* walk;
    } walks[] = {
        {"straight up", "key w 3\n"},
        {"up and right", "key w 3\nkey d 3\n"},
        {"up and left", "key w 3\nkey a 3\n"},
    };
    int reached = 0;
    int counterReached = 0;
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.name);
        const std::string text = fmt::format(
            "wait 0.5\n"
            "set-pref gameDataHandGuideLevel int 11\n"
            "set-pref GameProgressData text {{\"GameMode\": 12, \"LevelId\": 7}}\n"
            "restart\n"
            "until visible WndReturnGame.BtnOk 10\n"
            "wait 0.5\n"
            "tap WndReturnGame.BtnOk\n"
            "until visible Canvas2D/UIFightBase/WndGameConsoleMono/Stage/txtStage 10\n"
            "wait 1\n"
            "{}"
            "wait 0.5\n",
            walk.walk);
        SeededPlay play;
        ASSERT_NO_FATAL_FAILURE(RunSeededPlay(play, text, "top edge"));
        const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
        const game::HpUIRoot* bars = game::HpUIRoot::Instance();
        ASSERT_TRUE(hero && bars && engine::Camera::Main());
        const game::HpItem* bar = bars->Find(hero->OwnerID());
        ASSERT_TRUE(bar && bar->GameObject().ActiveInHierarchy());
        const engine::Rect barRect = bar->GameObject().GetComponent<engine::RectTransform>()->WorldRect();
        const engine::Vec3 at = hero->Transform().Position();
        EXPECT_GT(at.x, 11.0f) << "the hero reached the top edge";
        int topParts = 0;
        VisitActive(play.host.World(), [&](engine::GameObject& node) {
            if (!IsControl(node) || node.Transform().Parent()->GameObject().Name() != "WndGameConsoleMono")
                return;
            ++topParts;
            const engine::Rect rect = node.GetComponent<engine::RectTransform>()->WorldRect();
            const auto* group = node.GetComponent<engine::CanvasGroup>();
            const float alpha = group ? group->Alpha() : 1.0f;
            if (node.Name() == "Stage") {
                if (barRect.Overlaps(rect)) ++counterReached;
                const bool heroUnder = game::hero_on_screen::HeroOn(rect, false);
                EXPECT_FLOAT_EQ(alpha, heroUnder ? game::FadeOverHero::kFadedAlpha : 1.0f)
                    << "the level counter, with the bar at (" << barRect.x << ", " << barRect.y << ")";
                return;
            }
            if (barRect.Overlaps(rect)) {
                ++reached;
                EXPECT_FLOAT_EQ(alpha, game::FadeOverHero::kFadedAlpha)
                    << "the bar at (" << barRect.x << ", " << barRect.y << ") lies under " << node.Name()
                    << ", which stays opaque; the hero stood at (" << at.x << ", " << at.z << ")";
            } else {
                EXPECT_FLOAT_EQ(alpha, 1.0f) << node.Name() << " fades, though the bar stands clear of it";
            }
        });
        EXPECT_EQ(topParts, 5);
    }
    EXPECT_GT(reached, 0) << "the bar never reached the top band: the walks no longer test it";
    EXPECT_GT(counterReached, 0) << "the bar never reached the level counter: the walks no longer test it";
}

// On a boss level the boss's bar lies across the arena's top edge: with the hero walked up into
// the gate under it, the bar fades so that the hero and its bar read through.
TEST(ControlsClear, AtTheTopEdgeTheBossBarFadesOverTheHero) {
    const char* const text =
        "wait 0.5\n"
        "set-pref gameDataHandGuideLevel int 11\n"
        "set-pref PrefKey_PlayerRoles text {\"1001\":{\"Level\":40,\"ImproveLevel\":0}}\n"
        "set-pref GameProgressData text {\"GameMode\": 12, \"LevelId\": 5}\n"
        "restart\n"
        "until visible WndReturnGame.BtnOk 10\n"
        "wait 0.5\n"
        "tap WndReturnGame.BtnOk\n"
        "wait 2\n"
        "bot until visible Canvas_BossHP/Bar 240\n"
        "key w 3\n"
        "wait 0.5\n";
    SeededPlay play;
    ASSERT_NO_FATAL_FAILURE(RunSeededPlay(play, text, "boss bar"));
    const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
    ASSERT_TRUE(hero && !hero->HasDead && engine::Camera::Main());
    EXPECT_GT(hero->Transform().Position().x, 10.0f) << "the hero reached the top edge";
    int bossBars = 0;
    VisitActive(play.host.World(), [&](engine::GameObject& node) {
        if (node.Name() != "Bar" || !node.Transform().Parent() ||
            node.Transform().Parent()->GameObject().Name() != "Canvas_BossHP")
            return;
        ++bossBars;
        const engine::Rect rect = node.GetComponent<engine::RectTransform>()->WorldRect();
        ASSERT_TRUE(game::hero_on_screen::HeroOn(rect, true)) << "the hero stands clear of the boss's bar";
        const auto* group = node.GetComponent<engine::CanvasGroup>();
        EXPECT_FLOAT_EQ(group ? group->Alpha() : 1.0f, game::FadeOverHero::kFadedAlpha)
            << "the boss's bar stays opaque over the hero";
    });
    EXPECT_EQ(bossBars, 1);
}

}  // namespace
}  // namespace lab
