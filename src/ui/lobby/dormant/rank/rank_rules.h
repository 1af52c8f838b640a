#pragma once
/// The older leaderboard window's reading of the server apart from its views: where a read goes,
/// which answers count, the fields of a row entry, the player's own entry, and how a row shows
/// its rank and score.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json_value.h"

namespace game {
struct RefNewRank;
class RefRankList;
}  // namespace game

namespace game::rank_rules {

/// Tab "1" lists rank scores, tab "2" best records.
inline constexpr std::string_view kTabScore = "1";
inline constexpr std::string_view kTabRecord = "2";
inline constexpr std::string_view kScorePath = "/Offine/GetLeaderboard4.ashx";
inline constexpr std::string_view kRecordPath = "/Offine/GetLeaderboard3.ashx";

/// The read's address on the leaderboard server that the rank upload uses; none while that
/// address is unset, and then nothing may be sent.
std::optional<std::string> ReadUrl(std::string_view path);

/// The row entries of an answer, in display order; none for an answer that means no data
/// (empty, "error", "errorDeviceUniqueId"), one that does not read, one whose top level is no
/// array, and an empty array.
std::optional<std::vector<JsonPtr>> ReadAnswer(std::string_view text);

/// What a row shows of one entry.
struct Entry {
    std::string rankId;
    std::string playerName;
    int playerRank = 0;
    std::string deviceUniqueId;
};
/// The entry's fields; a member that is missing or of the wrong kind reads as empty or 0.
Entry ReadEntry(const JsonPtr& json);

/// The index of the last entry with the device's id, or -1.
int OwnEntry(const std::vector<JsonPtr>& entries, std::string_view deviceId);

/// The medal of a rank: 1 to 3 for "1" to "3", else 0 (the rank number shows instead).
int Medal(std::string_view rankId);

/// The own row without an entry: the local rank score on tab "1", the local best record read
/// as an integer on tab "2" (0 when empty or no number), 0 on any other tab.
int LocalValue(std::string_view tab, int rankScore, std::string_view recordsMax);

/// How a tab "1" row shows its score.
struct Tier {
    const RefNewRank* tier = nullptr;
    /// Only the top tier shows a number: the score above 499.
    bool showValue = false;
    int shownValue = 0;
};
/// The tier of `value` (the table's last tier when none holds it); no tier with an empty table.
Tier TierOf(RefRankList& tiers, int value);

}  // namespace game::rank_rules
