/*
 * Asks the connected game service for scores, sends it new ones and writes its answers to the log.
 * Each path fetches the service anew through `Service()` and does nothing with it when that is
 * null. A successful login result enters at `HandleAuthenticated`, which fills `userInfo` and
 * requests two leaderboards; their answers return through `LoadScoreCallBack` and
 * `LoadRankCallBack`. Callbacks given to the service hold an `engine::Ref` to the component and
 * test it first, so an answer that comes after the component is gone is dropped.
 */
#include "services/login/game_center_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "foundation/core/debug_game.h"

namespace game {

namespace {

// Kept in the world rather than in a static variable, so each world has its own current component.
struct GameCenterInstance : engine::Service {
    engine::Ref<GameCenterManager> instance;
};

std::string_view Result(bool success) { return success ? "True" : "False"; }

}  // namespace

// These texts are the leaderboard ids sent to the service, so changing one addresses another
// leaderboard. A value outside the enum gives an empty text.
std::string_view EnumName(GameCenterID id) {
    switch (id) {
        case GameCenterID::PlayerRank:
            return "PlayerRank";
        case GameCenterID::Magic_Diamond:
            return "Magic_Diamond";
        case GameCenterID::Magic_Gold:
            return "Magic_Gold";
    }
    return "";
}

// Null before the first `Awake` and again once the registered component is gone.
GameCenterManager* GameCenterManager::instance() {
    return engine::World::Current().Get<GameCenterInstance>().instance.Get();
}

void GameCenterManager::Awake() {
    GameCenterInstance& slot = engine::World::Current().Get<GameCenterInstance>();
    // A later component takes the slot only when the reference in it has become empty.
    if (!slot.instance) slot.instance = this;
}

GameService* GameCenterManager::Service() { return GameServiceLinks::Current().service.Get(); }

// A missing service counts as signed out, so a true result also means that `Service()` is not
// null.
bool GameCenterManager::LoggedIn() const {
    GameService* service = Service();
    return service != nullptr && service->Authenticated();
}

// Nothing starts the login.
void GameCenterManager::Start() {
    if (GameService* service = Service()) service->InIPhone();
}

// After a failed login `userInfo` keeps its former text and no scores are requested.
void GameCenterManager::HandleAuthenticated(bool success) {
    if (!success) {
        engine::log::Error("苹果游戏中心初始化失败！");
        return;
    }
    DebugGame::Log("苹果游戏中心初始化成功！", DebugColor::Green);
    GameService* service = Service();
    if (service == nullptr) return;
    userInfo = fmt::format("Username: {}\nUser ID: {}\nIsUnderage: {}", service->PlayerName(),
                           service->PlayerId(), Result(service->Underage()));
    DebugGame::Log(userInfo);
    engine::Ref<GameCenterManager> self(this);
    // The two requests are independent: each has its own callback, and neither waits for the
    // other's answer. Magic_Gold is not requested.
    service->LoadScores(EnumName(GameCenterID::Magic_Diamond),
                        [self](const std::vector<GameCenterScore>& scores) {
                            if (self) self->LoadScoreCallBack(scores);
                        });
    service->LoadScores(EnumName(GameCenterID::PlayerRank),
                        [self](const std::vector<GameCenterScore>& scores) {
                            if (self) self->LoadRankCallBack(scores);
                        });
}

void GameCenterManager::ReportScore(GameCenterID centerID, int64_t score) {
    GameService* service = Service();
    // The null test must come first, since the other two call the service. A score that arrives
    // while the player is signed out is dropped, not kept for later.
    if (service == nullptr || !service->InIPhone() || !service->Authenticated()) return;
    engine::Ref<GameCenterManager> self(this);
    switch (centerID) {
        case GameCenterID::Magic_Diamond:
            service->ReportScore(EnumName(centerID), score, [self](bool success) {
                if (self) self->HandleDiamondScoreReported(success);
            });
            break;
        case GameCenterID::PlayerRank:
            service->ReportScore(EnumName(centerID), score, [self](bool success) {
                if (self) self->HandleRankScoreReported(success);
            });
            break;
        // Magic_Gold ends here: it has an id but is not reported.
        default:
            break;
    }
}

void GameCenterManager::ShowLeaderboard() {
    if (!LoggedIn()) {
        DebugGame::Log("GameCenter 未登录！");
        return;
    }
    // No null test is needed here, because `LoggedIn` has just found a service.
    Service()->ShowLeaderboardUI();
}

void GameCenterManager::HandleDiamondScoreReported(bool success) {
    DebugGame::Log(fmt::format("*** DiamondReported: success = {}", Result(success)));
}

void GameCenterManager::HandleRankScoreReported(bool success) {
    DebugGame::Log(fmt::format("*** RankReported: success = {}", Result(success)));
}

void GameCenterManager::HandleProgressReported(bool success) {
    DebugGame::Log(fmt::format("*** HandleProgressReported: success = {}", Result(success)));
}

void GameCenterManager::HandleFriendsLoaded(bool success) {
    DebugGame::Log(fmt::format("*** HandleFriendsLoaded: success = {}", Result(success)));
    // The names are read from the service itself; the callback brings only the success flag.
    if (GameService* service = Service()) {
        for (const std::string& friendName : service->Friends())
            DebugGame::Log(fmt::format("* friend = {}", friendName));
    }
}

void GameCenterManager::HandleAchievementsLoaded(const std::vector<std::string>& list) {
    DebugGame::Log("* HandleAchievementsLoaded");
    for (const std::string& achievement : list)
        DebugGame::Log(fmt::format("* achievement = {}", achievement));
}

void GameCenterManager::HandleAchievementDescriptionsLoaded(const std::vector<std::string>& list) {
    DebugGame::Log("*** HandleAchievementDescriptionsLoaded");
    for (const std::string& description : list) {
        DebugGame::Log(fmt::format("* achievementDescription = {}", description));
    }
}

namespace {

// Writes four lines per score: leaderboard id, value, live worldwide rank and time of the last
// update. An empty list writes nothing.
void LogScores(const std::vector<GameCenterScore>& scores) {
    for (const GameCenterScore& score : scores) {
        DebugGame::Log(fmt::format("类型id{}", score.leaderboardID));
        DebugGame::Log(fmt::format("类型值{}", score.value));
        DebugGame::Log(fmt::format("该值在全球实时排名为：{}", score.rank));
        DebugGame::Log(fmt::format("该值上次更新时间：{}", score.date));
    }
}

}  // namespace

void GameCenterManager::LoadScoreCallBack(const std::vector<GameCenterScore>& scores) { LogScores(scores); }
void GameCenterManager::LoadRankCallBack(const std::vector<GameCenterScore>& scores) { LogScores(scores); }

}  // namespace game
