/*
 * Works the immediate-mode debug overlay by clicking at pixel positions, as a player would, and
 * checks which page is shown, what is stored and what is sent. QdDebug and QdDebugCheat keep their
 * page flags in statics and hand the screen to each other through them. Typed text follows the
 * last clicked field, so a test clicks the field before it types. The connection test runs against
 * a small local HTTP server, and its answer is awaited in real time while the world is stepped.
 */
#include "devtools/overlay/qd_debug.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "dev_fixture.h"
#include "devtools/overlay/dev_settings.h"
#include "engine/net/local_servers.h"
#include "engine/net/network.h"
#include "engine/render/dev_overlay.h"
#include "engine/scene/game_object.h"
#include "support/log_guard.h"

namespace game::dev {
namespace {

// Centres of the overlay's rows (ImGui's pixels, y down).
constexpr float kButtonX = engine::kScreenWidth - 40.0f;
constexpr float kFieldX = engine::kScreenWidth - 100.0f;
// Both pages place their controls on the same rows, so a row number means something only together
// with the page that is open at that moment.
float Row(int n) { return QdDebug::RowTop(n) + 15.0f; }

class Overlay : public ::testing::Test {
protected:
    // The page flags, the remembered address and ResPath are static, so they are cleared before
    // the component is added; otherwise a test would begin on the page where the previous one
    // ended.
    Overlay() {
        dev_test::PrepareContent(game);
        QdDebugCheat::ResetStatics();
        QdDebug::ResPath.clear();
        Add();
    }

    // The name is set before the first steps, so the component already has it when it starts.
    // After the two steps its first page can be clicked.
    QdDebug& Add() {
        tools = engine::GameObject::Create("DevTools");
        debug = &tools->AddComponent<QdDebug>();
        debug->Name = "Ping";
        World().Run(2);
        return *debug;
    }

    engine::World& World() { return game.World(); }
    void Click(float x, float y) { dev_test::ClickOverlay(World(), x, y); }
    bool Drawn() { return !World().Get<engine::DevOverlay>().Draw().vertices.empty(); }
    // The page is pasted into the JSON text unescaped, so it must not contain quotes or
    // backslashes.
    void UseServer(const std::string& page) {
        DevSettings::Current().ReadText(R"({"debugPage": ")" + page + R"("})", "test");
    }
    // The answer comes on the network's own time.
    void RunUntilAnswered() {
        // The limit is real time, because the network does not follow the world's clock; the short
        // sleep gives it room without a busy loop. If the answer has already come, the loop does
        // not run at all. A failed assertion leaves this helper but not the test that called it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (debug->Testing() && std::chrono::steady_clock::now() < until) {
            World().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(debug->Testing());
    }

    test::GameWorld game;
    engine::Ref<engine::GameObject> tools;
    QdDebug* debug = nullptr;
};

TEST_F(Overlay, OpenDebugLeadsToTheCheatPageAndBackReturns) {
    EXPECT_TRUE(QdDebug::isShow);
    EXPECT_EQ(QdDebug::xOffset, engine::kScreenWidth - 80.0f);
    EXPECT_TRUE(Drawn());

    Click(kButtonX, Row(0));
    EXPECT_FALSE(QdDebug::isShow);
    EXPECT_TRUE(QdDebugCheat::isShow);

    Click(kButtonX, Row(0));  // "Back" stands where "openDebug" stood
    EXPECT_TRUE(QdDebug::isShow);
    EXPECT_FALSE(QdDebugCheat::isShow);
}

TEST_F(Overlay, CloseDebugLeavesNothingOnScreen) {
    Click(kButtonX, Row(0));
    // Row 4 belongs to the cheat page, which the first click has opened.
    Click(kButtonX, Row(4));
    EXPECT_FALSE(QdDebug::isShow);
    EXPECT_FALSE(QdDebugCheat::isShow);
    World().Run(2);
    EXPECT_FALSE(Drawn());
    // Where the buttons stood, a click finds none.
    Click(kButtonX, Row(0));
    EXPECT_FALSE(QdDebug::isShow);
    EXPECT_FALSE(QdDebugCheat::isShow);
}

TEST_F(Overlay, TheTestButtonsChangeNothing) {
    Click(kButtonX, Row(2));
    Click(kButtonX, Row(3));
    EXPECT_TRUE(QdDebug::isShow);
    EXPECT_FALSE(QdDebugCheat::isShow);
}

// Typing alone stores nothing here; the click on row 3 does. A newly made QdDebugCheat then starts
// with the stored text, which is how the next page gets it.
TEST_F(Overlay, CheatStoresTheTypedItemTextForTheNextPage) {
    Click(kButtonX, Row(0));
    Click(kFieldX, Row(1));
    dev_test::Type(World(), "9001_50");
    Click(kButtonX, Row(3));
    EXPECT_EQ(CheatSting.Get(), "9001_50");
    EXPECT_EQ(QdDebugCheat().ItemInfo, "9001_50");
}

TEST_F(Overlay, TheUserIdFieldIsEditedAndNotStored) {
    Click(kButtonX, Row(0));
    Click(kFieldX, Row(2));
    dev_test::Type(World(), "player-22");
    dev_test::PressKey(World(), "backspace");
    World().Run(2);
    // Nine characters less one backspace. The empty item text shows that the typing reached the
    // field on row 2 and not the one above it.
    EXPECT_EQ(debug->Cheat()->UserId, "player-2");
    EXPECT_TRUE(debug->Cheat()->ItemInfo.empty());
}

TEST_F(Overlay, TheAddressIsStoredOnlyWhenItChanges) {
    Click(kButtonX, Row(0));
    Click(kFieldX, Row(5));
    dev_test::Type(World(), "10.0.0.2:7000");
    EXPECT_EQ(LocalSetIpPort.Get(), "10.0.0.2:7000");

    // The same address again leaves the store alone, even when the key was changed elsewhere.
    LocalSetIpPort.Set("elsewhere");
    QdDebugCheat::SetIpAndPort("10.0.0.2:7000");
    EXPECT_EQ(LocalSetIpPort.Get(), "elsewhere");

    // A run that remembers nothing reads the stored one.
    QdDebugCheat::ResetStatics();
    EXPECT_EQ(QdDebugCheat::IpAndPort(), "elsewhere");
}

// Without a stored value the toggle counts as on, so the first click switches it off and writes 0,
// and the second writes 1.
TEST_F(Overlay, TheGuideToggleStartsOnAndStoresZeroWhenSwitchedOff) {
    ASSERT_FALSE(LocalSetIsOpenGuideAndCG.Has());
    EXPECT_TRUE(QdDebugCheat::IsOpenGuideAndCG());
    Click(kButtonX, Row(0));
    Click(engine::kScreenWidth - 140.0f, Row(6));
    ASSERT_TRUE(LocalSetIsOpenGuideAndCG.Has());
    EXPECT_EQ(LocalSetIsOpenGuideAndCG.Get(), 0);
    EXPECT_FALSE(QdDebugCheat::IsOpenGuideAndCG());

    Click(engine::kScreenWidth - 140.0f, Row(6));
    EXPECT_EQ(LocalSetIsOpenGuideAndCG.Get(), 1);
    // A stored value wins over the remembered one.
    LocalSetIsOpenGuideAndCG.Set(0);
    EXPECT_FALSE(QdDebugCheat::IsOpenGuideAndCG());
}

TEST_F(Overlay, TheGreetingOfTheDebugServerHidesTheOverlay) {
    test::HttpResponder server(test::HttpResponder::Reply(200, std::string(DevSettings::kGreeting)));
    UseServer(server.Url("/debug.txt"));
    // The click's own frames may already carry the answer, so the request count is what shows it was sent.
    Click(kButtonX, Row(5));
    RunUntilAnswered();
    // Exactly one request: stepping on while the answer is awaited must not send another.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].target, "/debug.txt");
    EXPECT_FALSE(QdDebug::isShow);
}

// Hiding takes both the status 200 and the greeting. The first reply has the status with another
// text, the second the right text with a 404.
TEST_F(Overlay, AnyOtherAnswerLeavesTheOverlay) {
    const std::string replies[] = {test::HttpResponder::Reply(200, "hello"),
                                   test::HttpResponder::Reply(404, std::string(DevSettings::kGreeting))};
    for (const std::string& reply : replies) {
        test::HttpResponder server(reply);
        UseServer(server.Url("/debug.txt"));
        World().Run(30);  // two clicks in a row would make a double click
        Click(kButtonX, Row(5));
        RunUntilAnswered();
        EXPECT_EQ(server.Requests().size(), 1u) << reply;
        EXPECT_TRUE(QdDebug::isShow);
    }
    // A server that is not there.
    UseServer("http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/debug.txt");
    World().Run(30);
    Click(kButtonX, Row(5));
    RunUntilAnswered();
    EXPECT_TRUE(QdDebug::isShow);
}

TEST_F(Overlay, WithoutADebugServerNothingIsSent) {
    DevSettings::Current().ReadText("{}", "test");
    Click(kButtonX, Row(5));
    EXPECT_FALSE(debug->Testing());
    // Nothing is even queued when no page is set, so the click cannot leave a request behind.
    EXPECT_EQ(World().Get<engine::Network>().Http().Pending(), 0);
    EXPECT_TRUE(QdDebug::isShow);
}

TEST(DevSettingsFile, TakesOnlyAPlainWebAddress) {
    test::GameWorld game;
    DevSettings& settings = game.World().Get<DevSettings>();
    settings.ReadText(R"({"debugPage": "http://10.1.1.1:8080/hello.txt"})", "test");
    EXPECT_EQ(settings.DebugPage(), "http://10.1.1.1:8080/hello.txt");
    {
        test::ExpectError error("debugPage must be an http:// address");
        settings.ReadText(R"({"debugPage": "ftp://10.1.1.1/x"})", "test");
    }
    // A rejected address also clears the one read before it, so the earlier page is no longer in
    // use.
    EXPECT_TRUE(settings.DebugPage().empty());
    {
        test::ExpectError error("not a settings object");
        settings.ReadText("[1]", "test");
    }
    EXPECT_TRUE(settings.DebugPage().empty());
}

TEST_F(Overlay, TheConfigurationFileIsReadIntoResPath) {
    const std::string path = QdDebug::GetWriteToTxtPath();
    EXPECT_EQ(std::filesystem::path(path).filename(), "DebugConfig.txt");
    EXPECT_EQ(std::filesystem::path(path).parent_path(),
              std::filesystem::path(game.Store().Path()).parent_path());

    debug->ReadConfigFile();  // no file yet: only logged
    World().Run(2);
    EXPECT_TRUE(QdDebug::ResPath.empty());

    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // read starts.
    std::ofstream(path) << "server=10.0.0.2";
    debug->ReadConfigFile();
    EXPECT_TRUE(QdDebug::ResPath.empty());  // read across frames, not at once
    World().Run(2);
    EXPECT_EQ(QdDebug::ResPath, "server=10.0.0.2");

    std::ofstream(path, std::ios::trunc).flush();  // an empty file keeps what was read
    debug->ReadConfigFile();
    World().Run(2);
    EXPECT_EQ(QdDebug::ResPath, "server=10.0.0.2");
}

}  // namespace
}  // namespace game::dev
