/*
 * Tests the component that passes scores and login results to a platform game service. A recording
 * service is connected through the links before the component is created, the manager's methods
 * are called directly, and the record shows what got through. The cases cover no service at all, a
 * signed-out player, the filter on boards and both outcomes of a login.
 */
#include "services/login/game_center_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

struct RecordingGameService : engine::Tracked, GameService {
    // The defaults describe a signed-in player on an iPhone; a test changes a field to get another
    // case.
    bool iphone = true, authenticated = true;
    std::vector<std::pair<std::string, int64_t>> reported;
    std::vector<std::string> loaded;
    int shown = 0;
    bool InIPhone() override { return iphone; }
    bool Authenticated() override { return authenticated; }
    std::string PlayerName() override { return "Ada"; }
    std::string PlayerId() override { return "G:1"; }
    bool Underage() override { return false; }
    std::vector<std::string> Friends() override { return {}; }
    void LoadScores(std::string_view board, std::function<void(std::vector<GameCenterScore>)> done) override {
        loaded.emplace_back(board);
        // Answers inside the call with one made-up score for the requested board, so tests need no
        // step to see the result.
        done({{std::string(board), 10, 1, "2027-01-01"}});
    }
    void ReportScore(std::string_view board, int64_t score, std::function<void(bool)> done) override {
        // The score is recorded before the callback runs, so the list is already up to date if the
        // callback leads to a look at it.
        reported.emplace_back(board, score);
        done(true);
    }
    void ShowLeaderboardUI() override { ++shown; }
};

TEST(GameCenterManager, WithoutAServiceThePlayerStaysSignedOut) {
    test::GameWorld game;
    auto object = engine::GameObject::Create("GameCenter");
    GameCenterManager& manager = object->AddComponent<GameCenterManager>();
    auto other = engine::GameObject::Create("Another");
    // Adding a second component must not take over the shared instance.
    other->AddComponent<GameCenterManager>();
    EXPECT_EQ(GameCenterManager::instance(), &manager) << "the first one stays";
    game.World().Step();
    // With no service connected, both calls must simply return and leave no player details.
    manager.ReportScore(GameCenterID::PlayerRank, 10);
    manager.ShowLeaderboard();
    EXPECT_TRUE(manager.userInfo.empty());
}

TEST(GameCenterManager, OnlyTheDiamondAndRankBoardsAreReported) {
    test::GameWorld game;
    RecordingGameService service;
    // Connected before the component exists, so the service is there from the component's first
    // moment.
    GameServiceLinks::Current().service.Connect(service);
    auto object = engine::GameObject::Create("GameCenter");
    GameCenterManager& manager = object->AddComponent<GameCenterManager>();
    // The gold board is filtered out and leaves no record. The other two arrive under their
    // enumerators' names, in the order of the calls.
    manager.ReportScore(GameCenterID::Magic_Gold, 10);
    manager.ReportScore(GameCenterID::Magic_Diamond, 20);
    manager.ReportScore(GameCenterID::PlayerRank, 30);
    EXPECT_EQ(service.reported,
              (std::vector<std::pair<std::string, int64_t>>{{"Magic_Diamond", 20}, {"PlayerRank", 30}}));

    // The sign-in state is asked for at each call, so changing it on the live service is enough:
    // the count of reports stays at 2 and no board is shown.
    service.authenticated = false;
    manager.ReportScore(GameCenterID::PlayerRank, 40);
    manager.ShowLeaderboard();
    EXPECT_EQ(service.reported.size(), 2u);
    EXPECT_EQ(service.shown, 0);
}

TEST(GameCenterManager, ALoginDescribesThePlayerAndLoadsTwoBoards) {
    test::GameWorld game;
    RecordingGameService service;
    GameServiceLinks::Current().service.Connect(service);
    auto object = engine::GameObject::Create("GameCenter");
    GameCenterManager& manager = object->AddComponent<GameCenterManager>();
    // The result of the login is handed in directly, so no real sign-in is needed.
    manager.HandleAuthenticated(true);
    EXPECT_EQ(manager.userInfo, "Username: Ada\nUser ID: G:1\nIsUnderage: False");
    // These are the same two boards for which scores are reported.
    EXPECT_EQ(service.loaded, (std::vector<std::string>{"Magic_Diamond", "PlayerRank"}));
    {
        // A failed login must log this text. The guard's scope ends right after the call, so the
        // successful login above is not covered by it.
        const test::ExpectError expected("苹果游戏中心初始化失败！");
        manager.HandleAuthenticated(false);
    }
}

}  // namespace
}  // namespace game
