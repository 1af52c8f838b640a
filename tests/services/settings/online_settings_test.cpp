/*
 * Checks where the online settings file is looked for, how its keys are read, and that bad text
 * leaves every value empty without putting the salt in the log. Some tests place a real file under
 * a temporary configuration folder and then start a world; others hand text straight to ReadText.
 * ConfigHome redirects the environment for a test, and LogRecorder keeps the log lines to be
 * searched.
 */
#include "services/settings/online_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/game_world.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace game {
namespace {

/// Points the user's configuration folder at a test folder for one test.
class ConfigHome {
public:
    ConfigHome() {
        // Copied at once, because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old, hadOld_ = true;
        ::setenv("XDG_CONFIG_HOME", folder_.Path().c_str(), 1);
    }
    // A variable that was not set before is removed again rather than left as an empty one. The
    // folder is deleted after this body, when the environment no longer names it.
    ~ConfigHome() {
        if (hadOld_) {
            ::setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
    }
    void Write(const std::string& text) const {
        std::filesystem::create_directories(folder_.Path() / "whirlsteel");
        std::ofstream(folder_.Path() / "whirlsteel" / "online.json", std::ios::trunc) << text;
    }
    const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    test::TempFolder folder_;
    std::string old_;
    bool hadOld_ = false;
};

/// Everything logged while it lives.
class LogRecorder {
public:
    // The sink holds this object's address, so a recorder must not be copied or moved. The line
    // list is declared before the id and so exists before the sink can be called.
    LogRecorder()
        : id_(engine::log::AddSink(
              [this](engine::log::Level, std::string_view line) { lines_.emplace_back(line); })) {}
    ~LogRecorder() { engine::log::RemoveSink(id_); }
    bool Mentions(std::string_view text) const {
        for (const std::string& line : lines_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    std::vector<std::string> lines_;
    int id_;
};

TEST(OnlineSettings, TheFileLivesInTheUsersConfigurationFolder) {
    const ConfigHome home;
    EXPECT_EQ(OnlineSettings::FilePath(), home.Path() / "whirlsteel" / "online.json");
}

TEST(OnlineSettings, AMissingFileLeavesEverythingEmpty) {
    // Made before the world, so the redirected folder is in place before the settings are first
    // read.
    const ConfigHome home;
    test::GameWorld game;
    const OnlineSettings& online = OnlineSettings::Current();
    EXPECT_TRUE(online.TimeServers().empty());
    EXPECT_TRUE(online.LeaderboardAddress().empty());
    EXPECT_TRUE(online.LeaderboardSalt().empty());
}

TEST(OnlineSettings, TheFileSetsServersAddressAndSalt) {
    const ConfigHome home;
    home.Write(R"({
        "timeServers": ["127.0.0.1", "time.example.org", ""],
        "leaderboardAddress": "http://127.0.0.1:8080/board",
        "leaderboardSalt": "pepper"
    })");
    test::GameWorld game;
    const OnlineSettings& online = OnlineSettings::Current();
    // Three servers are listed and two remain: the empty entry is dropped.
    EXPECT_EQ(online.TimeServers(), (std::vector<std::string>{"127.0.0.1", "time.example.org"}));
    EXPECT_EQ(online.LeaderboardAddress(), "http://127.0.0.1:8080/board");
    EXPECT_EQ(online.LeaderboardSalt(), "pepper");
}

TEST(OnlineSettings, AFileThatSetsOnlySomeKeysLeavesTheRestEmpty) {
    test::GameWorld game;
    OnlineSettings& online = OnlineSettings::Current();
    online.ReadText(R"({"timeServers": ["a.example.org"]})", "online.json");
    EXPECT_EQ(online.TimeServers().size(), 1u);
    EXPECT_TRUE(online.LeaderboardAddress().empty());
    EXPECT_TRUE(online.LeaderboardSalt().empty());
}

TEST(OnlineSettings, AMalformedFileIsLoggedWithoutItsSaltAndReadsAsEmpty) {
    // In order: text that is cut off, a string where a list belongs, a number as address, a list
    // as salt, a list at the top level, and no JSON at all. Each contains the salt, so a log that
    // quotes the input would be caught.
    const std::vector<std::string> malformed = {
        R"({"leaderboardSalt": "s3cr3t-salt", "leaderboardAddress": )",
        R"({"leaderboardSalt": "s3cr3t-salt", "timeServers": "one.example.org"})",
        R"({"leaderboardSalt": "s3cr3t-salt", "leaderboardAddress": 8080})",
        R"({"leaderboardSalt": ["s3cr3t-salt"]})",
        R"(["s3cr3t-salt"])",
        "s3cr3t-salt",
    };
    test::GameWorld game;
    OnlineSettings& online = OnlineSettings::Current();
    for (const std::string& text : malformed) {
        // Valid values are read first, so the empty results below show that a failed read clears
        // what was there before.
        online.ReadText(R"({"timeServers": ["kept.example.org"], "leaderboardSalt": "old"})", "online.json");
        const LogRecorder log;
        const test::ExpectError expected("online.json");
        online.ReadText(text, "online.json");
        EXPECT_TRUE(online.TimeServers().empty()) << text;
        EXPECT_TRUE(online.LeaderboardSalt().empty()) << text;
        EXPECT_TRUE(online.LeaderboardAddress().empty()) << text;
        EXPECT_FALSE(log.Mentions("s3cr3t")) << text;
    }
}

}  // namespace
}  // namespace game
