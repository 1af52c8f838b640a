#include "lab/play.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/gfx/image.h"
#include "engine/store/preference_store.h"
#include "lab/cli.h"
#include "lab_paths.h"
#include "support/log_guard.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

// A script written for one test, removed after it.
struct ScriptFile {
    fs::path path;
    ScriptFile(const std::string& name, const std::string& text)
        : path(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".play")) {
        std::ofstream(path) << text;
    }
    ~ScriptFile() { fs::remove(path); }
};

struct Played {
    int code;
    std::string out, err;
};

Played PlayFixture(const std::string& script, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"play",     script,
                                     "--layout", "UI/Layouts/Covered",
                                     "--data",   (test_paths::Fixtures() / "data").string()};
    args.insert(args.end(), more.begin(), more.end());
    std::ostringstream out, err;
    const int code = RunLab(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(Play, TheSampleWindowPlaysThroughRealTaps) {
    std::ostringstream out, err;
    const std::string script = (test_paths::SourceDir() / "tests/play/sample.play").string();
    EXPECT_EQ(RunLab({"play", script, "--layout", "UI/Layouts/Sample"}, out, err), kExitOk) << err.str();
    EXPECT_NE(out.str().find("steps passed"), std::string::npos) << out.str();
}

TEST(Play, ATapReachesTheHandlerAndTextsReadAsDrawn) {
    const ScriptFile script("taps", R"(tap WndCovered.btnFree
tap btnFree
expect pref click.OnFree == 2
expect text WndCovered.txtScore Score 12
expect hidden WndCovered.btnHidden
bot until visible WndCovered.btnFree 1
tree
)");
    const Played played = PlayFixture(script.path.string());
    EXPECT_EQ(played.code, kExitOk) << played.err;
    // The tree lists what is visible, with texts, and leaves the hidden out.
    EXPECT_NE(played.out.find("  btnFree"), std::string::npos) << played.out;
    EXPECT_NE(played.out.find("\"Score 12\""), std::string::npos) << played.out;
    EXPECT_EQ(played.out.find("btnHidden"), std::string::npos) << played.out;
}

// The game's own host: the lobby starts as the program starts it, and its windows answer taps.
TEST(Play, TheGamePlaysFromItsLobby) {
    const ScriptFile script("game", R"(wait 0.5
set-pref gameDataHandGuideLevel int 11
set-pref GameData_SystemLanguage text English
restart
wait 1
expect text WndNewMain.txtEnergy 40/40
tap WndNewMain.btnSetting
wait 0.6
expect visible WndNewSetting.objToggleEnglish
tap WndNewSetting.objToggleChinese
expect pref GameData_SystemLanguage == Chinese
expect text WndNewSetting.txtLanguage 语言
)");
    std::ostringstream out, err;
    EXPECT_EQ(RunLab({"play", script.path.string(), "--game"}, out, err), kExitOk) << err.str();
    EXPECT_NE(out.str().find("12 steps passed"), std::string::npos) << out.str();
}

// The bot takes a new save through the tutorial and chapter 1 back to the lobby, and the script
// checks the rewards; the same seed, date and script give the same save, byte for byte, but for
// the device's id: each installation draws its own, never from the seed, and the player's id is
// made from it.
TEST(Play, TheBotPlaysANewSaveThroughChapterOneTheSameWayTwice) {
    const std::string script = (test_paths::SourceDir() / "tests/play/chapter_one.play").string();
    const fs::path folder = fs::temp_directory_path() / ("bot-saves-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::string saves[2];
    for (int run = 0; run < 2; ++run) {
        const fs::path save = folder / ("save" + std::to_string(run) + ".db");
        std::ostringstream out, err;
        ASSERT_EQ(RunLab({"play", script, "--game", "--seed", "2", "--date", "2027-01-04T10:00", "--save",
                          save.string()},
                         out, err),
                  kExitOk)
            << err.str();
        std::string device;
        {
            engine::StoreOpenResult opened = engine::PreferenceStore::Open({.path = save.string()});
            ASSERT_TRUE(opened.store);
            device = opened.store->GetString("TLDeviceId");
        }
        ASSERT_EQ(device.size(), 32u);
        std::ifstream file(save, std::ios::binary);
        saves[run].assign(std::istreambuf_iterator<char>(file), {});
        for (size_t at = saves[run].find(device); at != std::string::npos; at = saves[run].find(device, at))
            saves[run].replace(at, device.size(), std::string(device.size(), '*'));
    }
    fs::remove_all(folder);
    EXPECT_FALSE(saves[0].empty());
    EXPECT_TRUE(saves[0] == saves[1]) << "the two saves differ";
}

// An endless run taken up again through the launcher's endless entry: the bot fights until the
// hero falls, the endless result opens, and the saved run is gone while the day's best is kept.
TEST(Play, TheBotClimbsAnEndlessRunToItsResult) {
    const std::string script = (test_paths::SourceDir() / "tests/play/endless.play").string();
    const fs::path save = fs::temp_directory_path() / ("endless-" + std::to_string(::getpid()) + ".db");
    std::ostringstream out, err;
    ASSERT_EQ(RunLab({"play", script, "--game", "--seed", "3", "--save", save.string()}, out, err), kExitOk)
        << err.str();
    engine::StoreOpenResult opened = engine::PreferenceStore::Open({.path = save.string()});
    ASSERT_TRUE(opened.store);
    EXPECT_GT(opened.store->GetInt("PrefKey_EndlessFireId"), 10) << "the best level of the fire challenge";
    EXPECT_EQ(opened.store->GetString("GameProgressData"), "") << "the run is over";
    opened.store.reset();
    fs::remove(save);
}

// The player's ways through the game, each from a new save on a fixed date and seed: the
// revive offers, the pause window's way home, a restart in mid-run, the change of language, an
// adventure of each panel kind on chapter 1's second level and the guided first one (its event drawn by the
// seed: the bot walks onto the marker, the script takes a choice or buys a good, and the effect lands) and
// the card flip that the prize wheel opens after the boss; then the lobby's pages by taps: a new hero in a
// fight, a hero levelled, improved, unlocked and selected, gear worn, upgraded, fed, merged and dismantled,
// the talents trained through their wait, an endless run from its page and the codex. Chapter 1 with its
// rewards is played twice below.
struct GameScriptCase {
    const char* name;
    const char* seed;
    const char* date = "2027-01-04T10:00";
    // With the developer tools, as the program's `--dev`.
    bool dev = false;
};

// The case as the command line that plays it, so that a test's name reads as what it runs.
void PrintTo(const GameScriptCase& played, std::ostream* os) {
    *os << "tests/play/" << played.name << ".play --seed " << played.seed << " --date " << played.date
        << (played.dev ? " --dev" : "");
}

class GameScript : public testing::TestWithParam<GameScriptCase> {};

TEST_P(GameScript, Passes) {
    const std::string script = (test_paths::SourceDir() / "tests/play" / GetParam().name).string() + ".play";
    std::ostringstream out, err;
    std::vector<std::string> args{"play",          script,   "--game",       "--seed",
                                  GetParam().seed, "--date", GetParam().date};
    if (GetParam().dev) args.emplace_back("--dev");
    EXPECT_EQ(RunLab(args, out, err), kExitOk) << err.str();
    EXPECT_NE(out.str().find("steps passed"), std::string::npos) << out.str();
}

INSTANTIATE_TEST_SUITE_P(
    Play, GameScript,
    testing::Values(
        GameScriptCase{"revive", "3"}, GameScriptCase{"pause_leave", "3"}, GameScriptCase{"pause_cells", "2"},
        GameScriptCase{"door_keys", "2"}, GameScriptCase{"restart_resume", "3"},
        GameScriptCase{"language", "3"}, GameScriptCase{"event_choice", "6"},
        GameScriptCase{"event_guide", "4"}, GameScriptCase{"event_shop", "28"},
        GameScriptCase{"lottery", "3"}, GameScriptCase{"gear_content", "3"},
        GameScriptCase{"gear_talent", "3"}, GameScriptCase{"gear_codex", "3"},
        GameScriptCase{"gear_panel", "3"}, GameScriptCase{"gear_content_heroes", "3"},
        GameScriptCase{"gear_merge", "3"}, GameScriptCase{"gear_bag", "3"},
        GameScriptCase{"gear_choosers", "3"}, GameScriptCase{"gear_upgrade", "3"},
        // A Wednesday, when the tide trial plays.
        GameScriptCase{"gear_endless", "3", "2027-01-06T10:00"}, GameScriptCase{"shop_chest", "3"},
        GameScriptCase{"shop_vip", "3"}, GameScriptCase{"shop_vip_new_year", "3", "2027-12-31T23:50"},
        GameScriptCase{"shop_idle", "3"}, GameScriptCase{"shop_idle_year", "3", "2026-12-31T22:30"},
        GameScriptCase{"shop_store", "3"}, GameScriptCase{"shop_store_year", "3", "2027-12-31T23:50"},
        GameScriptCase{"shop_pass", "3"}, GameScriptCase{"shop_tasks", "3"},
        GameScriptCase{"shop_tasks_dates", "3", "2027-12-31T20:00"}, GameScriptCase{"lobby_guide", "20"},
        GameScriptCase{"lobby_guide_restart", "5"}, GameScriptCase{"lobby_tabs", "3"},
        GameScriptCase{"shop_tour", "3"}, GameScriptCase{"dev_tools", "3", "2027-01-04T10:00", true},
        GameScriptCase{"dev_recording", "3", "2027-01-04T10:00", true}, GameScriptCase{"chapter_2", "3"},
        GameScriptCase{"chapter_3", "3"}, GameScriptCase{"chapter_4", "3"}, GameScriptCase{"chapter_5", "3"},
        GameScriptCase{"chapter_6", "3"}, GameScriptCase{"chapter_7", "3"}, GameScriptCase{"chapter_8", "3"},
        GameScriptCase{"chapter_9", "3"}, GameScriptCase{"chapter_10", "3"},
        // A death under a boss's bar.
        GameScriptCase{"boss_death", "3"},
        // One short drag that stops the hero over the adventure marker's sign.
        GameScriptCase{"event_reach", "4"}),
    [](const testing::TestParamInfo<GameScriptCase>& played) { return std::string(played.param.name); });

TEST(Play, AFailedStepNamesItsLine) {
    const struct {
        const char* name;
        const char* step;
        const char* reason;
    } cases[] = {
        {"covered", "tap WndCovered.btnUnder", "Cover lies over it"},
        {"hidden", "tap WndCovered.btnHidden", "is hidden"},
        {"off the screen", "tap WndCovered.btnOff", "lies off the screen"},
        {"unknown", "tap WndCovered.btnNone", "nothing is named"},
        {"wrong text", "expect text WndCovered.txtScore Score 13", "shows \"Score 12\""},
        {"pref", "expect pref click.OnFree > 5", "is 1"},
        {"no hero to kill", "kill hero", "no hero stands in a fight"},
        {"no hero to look at", "expect hero alive", "no hero is in a fight"},
        {"no hero to weigh", "expect hero health > 100", "no hero is in a fight"},
        {"time-out", "until hidden WndCovered.btnFree 0.5", "still visible after 0.5 s"},
        {"bot time-out", "bot until visible WndCovered.btnHidden 0.5",
         "still not visible after 0.5 s of the bot's play"},
    };
    for (const auto& c : cases) {
        const ScriptFile script(
            c.name, std::string("# first the free button\ntap WndCovered.btnFree\n") + c.step + "\n");
        const Played played = PlayFixture(script.path.string());
        EXPECT_EQ(played.code, kExitFailed) << c.name;
        EXPECT_NE(played.err.find(script.path.string() + ":3: " + c.step), std::string::npos)
            << c.name << ": " << played.err;
        EXPECT_NE(played.err.find(c.reason), std::string::npos) << c.name << ": " << played.err;
    }
}

TEST(Play, AScreenshotWritesOnePictureForEachSize) {
    const fs::path folder = fs::temp_directory_path() / ("lab-play-shots-" + std::to_string(::getpid()));
    fs::create_directories(folder / "400x711");
    fs::create_directories(folder / "1080x1920");
    const ScriptFile script("shots", "screenshot " + (folder / "{size}" / "covered-{size}.png").string() +
                                         " 400x711 1080x1920\n");
    const Played played = PlayFixture(script.path.string());
    EXPECT_EQ(played.code, kExitOk) << played.err;
    for (const auto& [name, width, height] : {std::tuple{"400x711", 400, 711}, {"1080x1920", 1080, 1920}}) {
        engine::Image picture;
        std::string error;
        const fs::path file = folder / name / (std::string("covered-") + name + ".png");
        ASSERT_TRUE(engine::LoadImageFile(file, 1.0f, picture, error)) << file << ": " << error;
        EXPECT_EQ(picture.width, width);
        EXPECT_EQ(picture.height, height);
    }
    fs::remove_all(folder);
}

TEST(Play, ABadScriptLineExitsTwo) {
    const ScriptFile script("bad", "wait 1\ntapp WndCovered.btnFree\n");
    const Played played = PlayFixture(script.path.string());
    EXPECT_EQ(played.code, kExitUsage);
    EXPECT_NE(played.err.find(":2: unknown step 'tapp'"), std::string::npos) << played.err;

    const Played missing = PlayFixture("no-such-script.play");
    EXPECT_EQ(missing.code, kExitUsage);
    EXPECT_NE(missing.err.find("no-such-script.play: cannot be read"), std::string::npos) << missing.err;
}

TEST(Play, PreferencesStayInTheSaveAcrossRestarts) {
    const fs::path save = fs::temp_directory_path() / ("lab-play-save-" + std::to_string(::getpid()) + ".db");
    const ScriptFile first("first", "set-pref Gold int 40\ntap btnFree\nrestart\nexpect pref Gold == 40\n");
    EXPECT_EQ(PlayFixture(first.path.string(), {"--save", save.string()}).code, kExitOk);
    const ScriptFile second("second", "expect pref Gold > 39\nexpect pref click.OnFree == 1\n");
    const Played again = PlayFixture(second.path.string(), {"--save", save.string()});
    EXPECT_EQ(again.code, kExitOk) << again.err;
    for (const char* suffix : {"", "-wal", "-shm", ".bak", ".lock"}) fs::remove(save.string() + suffix);
}

TEST(Play, AProgramThatDoesNotStartFailsWithWhatWasLogged) {
    test::ExpectError logged("Missing");
    const ScriptFile script("missing", "wait 0.1\n");
    std::ostringstream out, err;
    const int code = RunLab({"play", script.path.string(), "--layout", "UI/Layouts/Missing", "--data",
                             (test_paths::Fixtures() / "data").string()},
                            out, err);
    EXPECT_EQ(code, kExitFailed);
    EXPECT_NE(err.str().find("did not start: an error was logged"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Missing"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace lab
