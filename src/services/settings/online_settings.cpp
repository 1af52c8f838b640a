/*
 * Turns a per-user JSON file into a server list and two strings, either as a whole or not at all.
 * The constructor works out the path and hands it to ReadFile, which passes the file's bytes on to
 * ReadText. Both readers clear the old values first. ReadText then collects the new ones in locals
 * and moves them into the members only after every check has passed, so a failed read leaves
 * everything empty rather than half filled.
 */
#include "services/settings/online_settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "foundation/json/json_utility_plus.h"

namespace game {

namespace {

constexpr std::string_view kTimeServers = "timeServers";
constexpr std::string_view kLeaderboardAddress = "leaderboardAddress";
constexpr std::string_view kLeaderboardSalt = "leaderboardSalt";

/// An absolute folder from the environment, or empty.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path path(value);
    // A relative value counts as unset, so the settings folder does not depend on the directory
    // the program was started in.
    return path.is_absolute() ? path : std::filesystem::path{};
}

/// A member that must be a text when present. False when it is there with another kind.
bool ReadMemberText(const JsonPtr& root, std::string_view key, std::string& out) {
    // An absent member and a JSON null both succeed and leave `out` untouched, so the caller's
    // empty string stands as the value.
    if (!root->HasKey(key)) return true;
    const JsonPtr member = root->Get(key);
    if (member->GetValueType() == JsonValueType::NullNode) return true;
    if (member->GetValueType() != JsonValueType::String) return false;
    out = member->GetString();
    return true;
}

}  // namespace

OnlineSettings::OnlineSettings() { ReadFile(FilePath()); }

OnlineSettings& OnlineSettings::Current() { return engine::World::Current().Get<OnlineSettings>(); }

std::filesystem::path OnlineSettings::FilePath() {
    std::filesystem::path config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    if (config.empty()) {
        const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
        // ReadFile takes the empty path as "no file", so a missing home folder ends in empty
        // settings without a log entry.
        if (home.empty()) return {};
        config = home / ".config";
    }
    return config / "whirlsteel" / "online.json";
}

void OnlineSettings::ReadFile(const std::filesystem::path& file) {
    Clear();
    std::error_code error;
    // With the error_code overload a failing check returns false instead of throwing, so such a
    // path is treated like a missing file.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A failed open leaves the fail bit set on `in`. An empty file sets it on `text` instead, so
    // it still goes on to ReadText as an empty string.
    if (!in) {
        engine::log::Error("{}: cannot be read; the online settings stay empty", file.string());
        return;
    }
    ReadText(text.str(), file.string());
}

void OnlineSettings::ReadText(std::string_view text, std::string_view source) {
    Clear();
    JsonPtr root;
    try {
        root = JsonUtilityPlus::ToObject(text);
    } catch (const std::exception&) {
        // The reader's message quotes the text near the fault, which may be the salt.
        engine::log::Error("{}: not a JSON object; the online settings stay empty", source);
        return;
    }
    if (!root || !root->IsObject()) {
        engine::log::Error("{}: not a JSON object; the online settings stay empty", source);
        return;
    }
    std::vector<std::string> servers;
    bool wellFormed = true;
    if (root->HasKey(kTimeServers)) {
        const JsonPtr list = root->Get(kTimeServers);
        if (list->IsArray()) {
            for (int i = 0; i < list->GetLength(); ++i) {
                const JsonPtr server = list->Get(i);
                // One entry of another kind rejects the whole text: a list of "a" and 5 does not
                // keep "a".
                if (server->GetValueType() != JsonValueType::String) {
                    wellFormed = false;
                    break;
                }
                if (!server->IsNull()) servers.push_back(server->GetString());
            }
        } else if (list->GetValueType() != JsonValueType::NullNode) {
            wellFormed = false;
        }
    }
    std::string address;
    std::string salt;
    const bool addressRead = ReadMemberText(root, kLeaderboardAddress, address);
    const bool saltRead = ReadMemberText(root, kLeaderboardSalt, salt);
    if (!wellFormed || !addressRead || !saltRead) {
        // Names the first faulty member in the order servers, address, salt. The log gets the key
        // but not the value.
        const std::string_view member = !wellFormed    ? kTimeServers
                                        : !addressRead ? kLeaderboardAddress
                                                       : kLeaderboardSalt;
        engine::log::Error("{}: \"{}\" has the wrong kind of value; the online settings stay empty", source,
                           member);
        return;
    }
    timeServers_ = std::move(servers);
    leaderboardAddress_ = std::move(address);
    leaderboardSalt_ = std::move(salt);
}

void OnlineSettings::Clear() {
    timeServers_.clear();
    leaderboardAddress_.clear();
    leaderboardSalt_.clear();
}

}  // namespace game
