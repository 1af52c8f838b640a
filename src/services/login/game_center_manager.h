#pragma once
/// The platform's game service: the local player's login, leaderboards, scores, friends and
/// achievements. The service exists only on the phone platform that has it; this game's
/// platforms have none, so the player stays signed out, nothing is reported and nothing
/// opens. What the component does with the service's answers is kept for a platform that has
/// one (a `GameService` connected in `GameServiceLinks`).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace game {

enum class GameCenterID { PlayerRank = 0, Magic_Diamond = 1, Magic_Gold = 2 };

std::string_view EnumName(GameCenterID id);

/// One score of a leaderboard as the service gives it.
struct GameCenterScore {
    std::string leaderboardID;
    int64_t value = 0;
    int rank = 0;
    std::string date;
};

/// The platform's game service.
class GameService {
public:
    virtual ~GameService() = default;
    virtual bool InIPhone() = 0;
    virtual bool Authenticated() = 0;
    virtual std::string PlayerName() = 0;
    virtual std::string PlayerId() = 0;
    virtual bool Underage() = 0;
    virtual std::vector<std::string> Friends() = 0;
    virtual void LoadScores(std::string_view leaderboardID,
                            std::function<void(std::vector<GameCenterScore>)> done) = 0;
    virtual void ReportScore(std::string_view leaderboardID, int64_t score,
                             std::function<void(bool)> done) = 0;
    virtual void ShowLeaderboardUI() = 0;
};

/// The running world's game service. Unconnected: not the phone platform, signed out.
class GameServiceLinks : public engine::Service {
public:
    static GameServiceLinks& Current() { return engine::World::Current().Get<GameServiceLinks>(); }

    UpwardLink<GameService> service;
};

class GameCenterManager : public engine::Component {
public:
    /// The first created component; later ones do not replace it.
    static GameCenterManager* instance();

    void Awake() override;
    void Start() override;

    void HandleAuthenticated(bool success);
    void ReportScore(GameCenterID centerID, int64_t score);
    void ShowLeaderboard();

    void HandleDiamondScoreReported(bool success);
    void HandleRankScoreReported(bool success);
    void HandleProgressReported(bool success);
    void HandleFriendsLoaded(bool success);
    void HandleAchievementsLoaded(const std::vector<std::string>& list);
    void HandleAchievementDescriptionsLoaded(const std::vector<std::string>& list);
    void LoadScoreCallBack(const std::vector<GameCenterScore>& scores);
    void LoadRankCallBack(const std::vector<GameCenterScore>& scores);

    std::string userInfo;

private:
    static GameService* Service();
    bool LoggedIn() const;
};

}  // namespace game
