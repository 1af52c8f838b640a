/*
 * Feeds play scripts as text to ParsePlayScript and checks the steps or the error that come back;
 * no game is started and no step is run. The first two tests read good scripts and look at the
 * fields of the parsed steps, the last reads scripts with one bad line each. A step is found by
 * its place in the script, so the indexes in the checks follow the order of the script's lines.
 */
#include "lab/play_script.h"

#include <gtest/gtest.h>

namespace lab {
namespace {

TEST(PlayScript, ReadsEveryKindOfStep) {
    const char* script = R"(# a comment, then a blank line

wait 1.5
until visible WndNewMain.btnBattle
until hidden Canvas/Loading 30
tap WndNewMain.btnBattle
drag 540 300 700 300 0.5
key left 2
bot until visible WndResult 600
expect visible WndNewMain
expect hidden WndPause
expect text WndNewMain.txtGold 18.4K gold
expect pref EpicChestCount > 2
set-pref PlayerName text Ada Lovelace
set-pref Gold int -5
clock 86400
restart
screenshot shots/lobby.png 540x960
tree
launch endless
bot for 30
kill hero
expect hero alive
expect hero health < 1200
)";
    PlayScript parsed;
    std::string error;
    ASSERT_TRUE(ParsePlayScript(script, "smoke.play", parsed, error)) << error;
    // The 24 lines of text give 22 steps, as the comment and the blank line make none. This must
    // stop the test on a mismatch, because the checks below index up to 21.
    ASSERT_EQ(parsed.steps.size(), 22u);

    const auto& steps = parsed.steps;
    EXPECT_EQ(steps[0].kind, StepKind::Wait);
    EXPECT_DOUBLE_EQ(steps[0].seconds, 1.5);
    // Skipped lines still count for the line number: the comment is 1, the blank 2, so the first
    // step stands on 3.
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[1].kind, StepKind::UntilVisible);
    // No time is written on this step, so the default fills in; the next one ends in 30 and keeps
    // that.
    EXPECT_DOUBLE_EQ(steps[1].seconds, kDefaultUntilSeconds);
    EXPECT_EQ(steps[2].kind, StepKind::UntilHidden);
    EXPECT_DOUBLE_EQ(steps[2].seconds, 30);
    EXPECT_EQ(steps[4].kind, StepKind::Drag);
    EXPECT_FLOAT_EQ(steps[4].x2, 700);
    EXPECT_DOUBLE_EQ(steps[4].seconds, 0.5);
    EXPECT_EQ(steps[6].kind, StepKind::BotUntilVisible);
    EXPECT_EQ(steps[9].text, "18.4K gold") << "TEXT runs to the end of the line";
    EXPECT_EQ(steps[10].comparison, Comparison::Greater);
    // The value to compare with stays text in the step, even where it is a number.
    EXPECT_EQ(steps[10].text, "2");
    EXPECT_FALSE(steps[11].integer);
    EXPECT_EQ(steps[11].text, "Ada Lovelace");
    EXPECT_EQ(steps[18].kind, StepKind::BotFor);
    EXPECT_DOUBLE_EQ(steps[18].seconds, 30);
    EXPECT_EQ(steps[19].kind, StepKind::KillHero);
    EXPECT_EQ(steps[20].kind, StepKind::ExpectHero);
    // For a hero step the same flag that marks a whole-number preference holds true for "alive".
    EXPECT_TRUE(steps[20].integer);
    EXPECT_EQ(steps[21].kind, StepKind::ExpectHeroHealth);
    EXPECT_EQ(steps[21].comparison, Comparison::Less);
    EXPECT_EQ(steps[21].text, "1200");
    EXPECT_TRUE(steps[12].integer);
    ASSERT_EQ(steps[15].sizes.size(), 1u);
    EXPECT_EQ(steps[15].sizes[0].width, 540);
    EXPECT_EQ(steps[15].sizes[0].height, 960);
    EXPECT_EQ(steps[16].kind, StepKind::Tree);
    EXPECT_EQ(steps[17].kind, StepKind::LaunchEndless);
}

TEST(PlayScript, AScreenshotTakesAnyNumberOfSizes) {
    PlayScript parsed;
    std::string error;
    ASSERT_TRUE(ParsePlayScript("screenshot a.png\nscreenshot {size}/a.png 400x711 1080x1920\n", "sizes.play",
                                parsed, error))
        << error;
    ASSERT_EQ(parsed.steps.size(), 2u);
    EXPECT_TRUE(parsed.steps[0].sizes.empty()) << "no size keeps the game's";
    ASSERT_EQ(parsed.steps[1].sizes.size(), 2u);
    EXPECT_EQ(parsed.steps[1].sizes[0].width, 400);
    EXPECT_EQ(parsed.steps[1].sizes[0].height, 711);
    EXPECT_EQ(parsed.steps[1].sizes[1].width, 1080);
    EXPECT_EQ(parsed.steps[1].sizes[1].height, 1920);
}

TEST(PlayScript, ABadLineIsNamedWithItsNumber) {
    // The reason is only a fragment that the message must contain, so the wording around it may
    // change.
    const struct {
        const char* name;
        const char* line;
        const char* reason;
    } cases[] = {
        {"unknown verb", "tapp Button", "unknown step 'tapp'"},
        {"wait without time", "wait", "wait SECONDS"},
        {"negative wait", "wait -1", "wait SECONDS"},
        {"time not a number", "wait soon", "wait SECONDS"},
        {"tap without a name", "tap", "tap NAME"},
        {"drag short of numbers", "drag 1 2 3 0.5", "drag X1 Y1"},
        {"until what", "until shown X", "until visible|hidden"},
        {"bot until hidden", "bot until hidden X", "bot until visible"},
        {"bad comparison", "expect pref Gold >= 3", "==|<|>"},
        {"set-pref type", "set-pref Gold float 1", "int|text"},
        {"set-pref int not whole", "set-pref Gold int 1.5", "whole number"},
        {"screenshot size", "screenshot a.png 540by960", "WxH"},
        {"screenshot second size", "screenshot a.png 540x960 big", "WxH"},
        {"restart with words", "restart now", "expected: restart"},
        {"launch what", "launch chapter", "expected: launch endless"},
        {"kill what", "kill monster", "expected: kill hero"},
        {"bot for how long", "bot for ever", "bot for SECONDS"},
        {"hero how", "expect hero asleep", "alive|dead"},
        {"hero health not whole", "expect hero health == lots", "expect hero health"},
        {"hero health how", "expect hero health >= 5", "expect hero health"},
    };
    for (const auto& c : cases) {
        PlayScript parsed;
        std::string error;
        const std::string script = std::string("wait 1\n") + c.line + "\n";
        EXPECT_FALSE(ParsePlayScript(script, "case.play", parsed, error)) << c.name;
        EXPECT_NE(error.find("case.play:2:"), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
}  // namespace lab
