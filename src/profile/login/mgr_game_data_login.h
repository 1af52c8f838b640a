#pragma once
/// The local login, run once per process on the first lobby start right after the tables have
/// loaded: the one-time wipe of the save, the first-run profile when no player id is saved, and
/// the loading of the season pass and the achievements.
///
///     MgrGameDataLogin& login = MgrGameDataLogin::Create();
///     login.Init(Callback<>::From([&login] { login.Login(Callback<>::From([] {})); }));
///
/// The game has no server account: the player id is the installation's device id.
#include <string>

#include "engine/scene/world.h"
#include "foundation/events/callback.h"

namespace game {

enum class LoginPlatform { Tourist = 0, WeChat = 1, QQ = 2 };

class MgrGameDataLogin {
public:
    /// The login object of this process, or null before the first lobby start.
    static MgrGameDataLogin* Instance();
    /// Makes the login object of this process (the one there is, when there is one).
    static MgrGameDataLogin& Create();

    /// Never assigned: always `Tourist`.
    static LoginPlatform loginPlatform();
    /// The installation's identity: the player id and the leaderboard identity. Stable and
    /// non-empty (a random id made once per installation and kept in the save).
    static std::string DeviceUniqueId();

    /// Loads every table, then runs `ac`; afterwards `loginSuccess` is cleared.
    void Init(const Callback<>& ac);
    /// The login proper (see the file comment); `action` runs when the profile is ready.
    void Login(const Callback<>& action);
    /// Writes the first-run profile.
    void OnInitData();

    // Legacy operations: nothing in the game calls them.
    /// Writes the legacy quest records from the task table's groups 1 and 2.
    void OnInitTaskData();
    void OnRefreshAddNum(int currType, int currCount);
    void OnInitRefreshTasks() {}
    void AddRewardNewInfo([[maybe_unused]] int rewardType, [[maybe_unused]] int rewardId) {}
    void OnRefreshTaskData([[maybe_unused]] int taskType, [[maybe_unused]] int taskParam,
                           [[maybe_unused]] int count) {}

    Callback<> loginSuccess;
};

}  // namespace game
