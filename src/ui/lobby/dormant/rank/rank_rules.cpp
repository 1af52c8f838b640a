/*
 * Turns the server's address and answer text, and the locally saved values, into what a
 * leaderboard row shows, without touching a view or keeping state between calls. A caller builds
 * the address with ReadUrl, splits the reply with ReadAnswer, finds the player's index with
 * OwnEntry and reads each row through ReadEntry. Missing or malformed fields become empty text or
 * 0, so one bad row does not stop the others.
 */
#include "ui/lobby/dormant/rank/rank_rules.h"

#include <charconv>
#include <exception>

#include "config/dormant/lobby_catalogs.h"
#include "foundation/core/debug_game.h"
#include "foundation/json/json_utility_plus.h"
#include "services/settings/online_settings.h"

namespace game::rank_rules {

std::optional<std::string> ReadUrl(std::string_view path) {
    const std::string& address = OnlineSettings::Current().LeaderboardAddress();
    if (address.empty()) return std::nullopt;
    // The paths start with a slash, so trailing ones are cut from the address to keep the join at
    // a single slash.
    std::string url = address;
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + std::string(path);
}

std::optional<std::vector<JsonPtr>> ReadAnswer(std::string_view text) {
    if (text.empty() || text == "error" || text == "errorDeviceUniqueId") return std::nullopt;
    JsonPtr root;
    try {
        root = JsonUtilityPlus::ToObject(text);
    } catch (const std::exception& error) {
        DebugGame::Log(std::string("leaderboard answer does not read: ") + error.what());
        return std::nullopt;
    }
    // The server answers an array of rows; anything else holds none.
    if (!root || !root->IsArray() || root->GetLength() <= 0) return std::nullopt;
    std::vector<JsonPtr> entries;
    entries.reserve(size_t(root->GetLength()));
    // Elements that are null or no objects are kept, so indexes match the server's order;
    // ReadEntry later turns them into blank fields.
    for (int i = 0; i < root->GetLength(); ++i) entries.push_back(root->Get(i));
    return entries;
}

namespace {

std::string TextOf(const JsonPtr& json, std::string_view key) {
    if (!json || !json->IsObject()) return {};
    const JsonPtr member = json->Get(key);
    if (!member || member->IsObject() || member->IsArray()) return {};
    return member->GetString();
}

int IntOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "1500" gives 1500, while "12.5", "12a",
    // empty text and an overflow give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

Entry ReadEntry(const JsonPtr& json) {
    return {TextOf(json, "RankId"), TextOf(json, "PlayerName"), IntOf(TextOf(json, "PlayerRank")),
            TextOf(json, "DeviceUniqueId")};
}

int OwnEntry(const std::vector<JsonPtr>& entries, std::string_view deviceId) {
    int own = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        // There is no early exit, so with matches at 2 and 7 the result is 7.
        if (TextOf(entries[i], "DeviceUniqueId") == deviceId) own = static_cast<int>(i);
    }
    return own;
}

int Medal(std::string_view rankId) {
    if (rankId == "1") return 1;
    if (rankId == "2") return 2;
    if (rankId == "3") return 3;
    return 0;
}

int LocalValue(std::string_view tab, int rankScore, std::string_view recordsMax) {
    if (tab == kTabScore) return rankScore;
    if (tab == kTabRecord) return IntOf(recordsMax);
    return 0;
}

Tier TierOf(RefRankList& tiers, int value) {
    Tier shown;
    shown.tier = tiers.GetCurrRank(value);
    // The fallback points into the table itself, so the returned pointer is good only while that
    // table stays unchanged.
    if (!shown.tier && !tiers.refList.empty()) shown.tier = &tiers.refList[tiers.refList.size() - 1];
    if (!shown.tier) return shown;
    shown.showValue = shown.tier->itemId == static_cast<int>(tiers.refList.size());
    // Counted from just below the top score: 520 shows as 21.
    shown.shownValue = value - (RefRankList::kTopScore - 1);
    return shown;
}

}  // namespace game::rank_rules
