#pragma once
/// Where the game's online services would connect: the time servers, the leaderboard's base
/// address and the salt of its signatures. They are the user's own settings, read from
/// `$XDG_CONFIG_HOME/whirlsteel/online.json` (or `~/.config/whirlsteel/online.json`), and all
/// empty unless that file sets them; with them empty the game opens no socket. The file's form
/// is in docs/online.md.
///
///     const OnlineSettings& online = OnlineSettings::Current();
///     if (online.LeaderboardAddress().empty()) return;   // nothing is posted
///
/// A missing file reads as all empty; a malformed one is logged (never with its contents, so
/// the salt cannot reach the log) and also reads as all empty.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace game {

class OnlineSettings : public engine::Service {
public:
    /// Reads the user's file.
    OnlineSettings();

    /// The running world's settings, read at first use.
    static OnlineSettings& Current();
    /// The user's settings file, whether or not it exists.
    static std::filesystem::path FilePath();

    /// Replaces the settings with those of `file`.
    void ReadFile(const std::filesystem::path& file);
    /// Replaces the settings with those of a settings text; `source` names it in messages.
    void ReadText(std::string_view text, std::string_view source);

    /// Host names (or addresses) of the network time servers, in the order they are asked.
    const std::vector<std::string>& TimeServers() const { return timeServers_; }
    /// The leaderboard's base address, e.g. "https://board.example.org/api"; empty for none.
    const std::string& LeaderboardAddress() const { return leaderboardAddress_; }
    /// The salt of the leaderboard's signatures. Never log it.
    const std::string& LeaderboardSalt() const { return leaderboardSalt_; }

private:
    void Clear();

    std::vector<std::string> timeServers_;
    std::string leaderboardAddress_;
    std::string leaderboardSalt_;
};

}  // namespace game
