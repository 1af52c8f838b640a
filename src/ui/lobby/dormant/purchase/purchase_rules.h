#pragma once
/// The older purchase page's calculations apart from its views: the daily countdown counted from
/// the first run, its text, and the reward entries and names of a gift record.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {
struct RefNewGift;
}

namespace game::purchase_rules {

inline constexpr int64_t kDaySeconds = 86400;

/// Seconds to the end of the current 24-hour period counted from `registerDate`: 1 to 86400.
int64_t SecondsLeft(int64_t now, int64_t registerDate);

/// The words that follow each number of the countdown.
struct Units {
    std::string hours, minutes, seconds;
};
/// Above an hour "<h><hours><m><minutes>", else "<m><minutes><s><seconds>", with plain numbers
/// and no blanks between the parts.
std::string CountdownText(int64_t secondsLeft, const Units& units);

/// One entry of a gift's reward list: "kind|value".
struct RewardEntry {
    std::string kind;
    std::string value;
};
/// The entries of a list separated by ';'; an entry without '|' has an empty value, and empty
/// entries are skipped.
std::vector<RewardEntry> ParseRewards(std::string_view rewards);

/// The gift's name in the saved language: "English" the description, "Chinese2" the
/// traditional name, any other the display name.
const std::string& GiftName(const RefNewGift& gift, std::string_view language);

/// The second value of a shop cell: "+" and the free amount when it reads as an integer above
/// 0, else empty.
std::string FreeText(std::string_view free);

}  // namespace game::purchase_rules
