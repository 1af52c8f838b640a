// Where the tutorial's tips, the notice of a combined passive and the warning banner stand:
// never over the hero or its bar, and the tips never over the open exit door that they send
// the hero to. The bot plays a new save through the tutorial and chapter 1, where it takes
// passives that combine.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/door.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "lab/game_play_host.h"
#include "lab/options.h"
#include "lab/play.h"
#include "lab/play_runner.h"
#include "ui/fight/hud/hero_on_screen.h"

#include "chapter_one_run.h"

namespace lab {
namespace {

constexpr const char* kTips = "Canvas2D/UIFightBase/WndGuide/TipsBox";
constexpr const char* kNoticeBand = "Canvas2D/UIFightBase/SkillDetailPanel/Band";
constexpr const char* kWarningBand = "Canvas2D/UIFightBase/WndGameConsoleMono/goWarning/Band";
constexpr float kGateHeight = 3.0f;

// The world rectangle of a shown node, or none.
const engine::RectTransform* ShownRect(GamePlayHost& host, const char* path) {
    const engine::GameObject* node = host.Find(path);
    return node && node->ActiveInHierarchy() ? node->GetComponent<engine::RectTransform>() : nullptr;
}

TEST(NoticesClear, TheTipsTheNoticesAndTheWarningNeverHideTheHeroOrTheOpenGate) {
#if defined(WS_SANITIZE)
    GTEST_SKIP() << "minutes of bot play take too long under the sanitizers; the release run plays them";
#endif
    int tipsFrames = 0, noticeFrames = 0, warningFrames = 0, gateFrames = 0;
    std::string hidden;
    const bool ended = PlayChapterOne("notices", 2, [&](GamePlayHost& host, PlayRunner& runner) {
        const game::PlayerCtrl* hero = game::PlayerCtrl::LocalPlayerInstance();
        if (!hero || !engine::Camera::Main() || !hero->GameObject().ActiveInHierarchy() ||
            game::CurrentModeState() != game::ModeState::MissionStart)
            return true;
        const engine::Vec3 at = hero->Transform().Position();
        const auto where = [&](const char* what, const char* over) {
            return fmt::format("at {:.1f} s {} stood over {}; the hero at ({:.1f}, {:.1f})", runner.Seconds(),
                               what, over, at.x, at.z);
        };
        if (const engine::RectTransform* band = ShownRect(host, kNoticeBand)) {
            ++noticeFrames;
            if (game::hero_on_screen::HeroOn(band->WorldRect(), true))
                hidden = where("the passive notice", "the hero");
        }
        if (const engine::RectTransform* band = ShownRect(host, kWarningBand)) {
            ++warningFrames;
            if (game::hero_on_screen::HeroOn(band->WorldRect(), true))
                hidden = where("the warning", "the hero");
        }
        const engine::RectTransform* tips = ShownRect(host, kTips);
        if (!tips) return hidden.empty();
        ++tipsFrames;
        const engine::Rect box = tips->WorldRect();
        if (game::hero_on_screen::HeroOn(box, true)) hidden = where("the tips", "the hero");
        const game::GameModeManager* modes = game::GameModeManager::Instance();
        const game::MissionManager* mission = modes ? modes->CurMission.TryGet() : nullptr;
        const game::Door* door = mission ? mission->Door.TryGet() : nullptr;
        if (!door || !door->Open()) return hidden.empty();
        ++gateFrames;
        if (game::hero_on_screen::StandsOn(door->Transform().Position(), kGateHeight, box))
            hidden = where("the tips", "the open gate");
        return hidden.empty();
    });
    EXPECT_EQ(hidden, "");
    // The play showed each of them over the running fight for a while: else it tests nothing.
    // The notice comes mostly while a choice holds the fight, so few of its frames count.
    EXPECT_TRUE(ended) << "the chapter did not end in " << kChapterSeconds << " s";
    EXPECT_GT(tipsFrames, 60 * 10);
    EXPECT_GT(gateFrames, 30);
    EXPECT_GT(noticeFrames, 20);
    EXPECT_GT(warningFrames, 60);
}

}  // namespace
}  // namespace lab
