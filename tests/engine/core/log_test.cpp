/*
 * Checks which lines reach the log file and when. Lines go to the file by its level and to sinks
 * whatever that level is, so the first test compares both after the same calls. The logger is
 * shared by the whole process, so the fixture opens the file before a test and resets it
 * afterwards.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::log::Level;

/// A log file of its own for one test, closed and removed afterwards; the file level is put
/// back to its default.
struct LogFile : testing::Test {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "whirlsteel-log-test.log";

    void SetUp() override {
        std::filesystem::remove(path);
        // Without an open file the test has nothing to read, so a failure here skips its body.
        ASSERT_TRUE(engine::log::OpenFile(path.string()));
    }
    void TearDown() override {
        engine::log::SetFileLevel(Level::Info);
        engine::log::CloseFile();
        std::filesystem::remove(path);
    }
    std::string Written() {
        // Closed first so that the text read is complete. TearDown closes it a second time.
        engine::log::CloseFile();
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(LogFile, LeavesDebugLinesOutUnlessAsked) {
    std::vector<std::string> seen;
    const int sink = engine::log::AddSink([&](Level level, std::string_view message) {
        if (level == Level::Debug) seen.emplace_back(message);
    });
    engine::log::Debug("被动个数 = {}", 3);
    engine::log::Info("content from here");
    engine::log::Warning("a warning");
    engine::log::SetFileLevel(Level::Debug);
    engine::log::Debug("RPC SetHealthUIActive = {}", true);
    // The sink refers to the local seen, so it has to go before the test returns.
    engine::log::RemoveSink(sink);

    const std::string text = Written();
    EXPECT_EQ(text.find("被动个数"), std::string::npos) << text;
    EXPECT_NE(text.find(" I content from here"), std::string::npos) << text;
    EXPECT_NE(text.find(" W a warning"), std::string::npos) << text;
    EXPECT_NE(text.find(" D RPC SetHealthUIActive = true"), std::string::npos) << "asked for: " << text;
    EXPECT_EQ(seen, (std::vector<std::string>{"被动个数 = 3", "RPC SetHealthUIActive = true"}))
        << "a sink gets every level";
}

TEST_F(LogFile, EachLineIsOnTheDiskBeforeTheFileCloses) {
    engine::log::Info("content from here");
    // Read while the log still has it open; Written would close it and so hide lines held in a
    // buffer.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find(" I content from here"), std::string::npos) << "a killed game keeps its lines";
}

}  // namespace
