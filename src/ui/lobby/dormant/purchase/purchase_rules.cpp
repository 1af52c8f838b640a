/*
 * Stateless calculations for the purchase page: time in whole seconds, and texts cut from the gift
 * and shop records. Malformed input gives empty or shorter results instead of errors.
 */
#include "ui/lobby/dormant/purchase/purchase_rules.h"

#include <charconv>

#include "config/dormant/lobby_catalogs.h"

namespace game::purchase_rules {

int64_t SecondsLeft(int64_t now, int64_t registerDate) {
    // A floored remainder: a clock set back before the first run still counts to the next
    // period's end instead of past a day.
    int64_t into = (now - registerDate) % kDaySeconds;
    // C++ keeps the dividend's sign in %: 10 s before the register date gives -10, raised to
    // 86390, so 10 s are left.
    if (into < 0) into += kDaySeconds;
    return kDaySeconds - into;
}

std::string CountdownText(int64_t secondsLeft, const Units& units) {
    // 3661 s gives 1 hour and 1 minute and drops the second; exactly 3600 s still takes the lower
    // form, 60 minutes and 0 seconds.
    if (secondsLeft > 3600) {
        return std::to_string(secondsLeft / 3600) + units.hours + std::to_string(secondsLeft % 3600 / 60) +
               units.minutes;
    }
    return std::to_string(secondsLeft / 60) + units.minutes + std::to_string(secondsLeft % 60) +
           units.seconds;
}

// "CT|5;;ADS" gives {CT, 5} and {ADS, empty}; only the first '|' splits an entry.
std::vector<RewardEntry> ParseRewards(std::string_view rewards) {
    std::vector<RewardEntry> entries;
    while (!rewards.empty()) {
        const size_t end = rewards.find(';');
        const std::string_view entry = rewards.substr(0, end);
        rewards = end == std::string_view::npos ? std::string_view() : rewards.substr(end + 1);
        if (entry.empty()) continue;
        const size_t bar = entry.find('|');
        entries.push_back({std::string(entry.substr(0, bar)), bar == std::string_view::npos
                                                                  ? std::string()
                                                                  : std::string(entry.substr(bar + 1))});
    }
    return entries;
}

// Returns a reference into `gift`, so the record must outlive its use.
const std::string& GiftName(const RefNewGift& gift, std::string_view language) {
    if (language == "English") return gift.description;
    if (language == "Chinese2") return gift.chinese2;
    return gift.displayName;
}

std::string FreeText(std::string_view free) {
    int value = 0;
    const auto [end, error] = std::from_chars(free.data(), free.data() + free.size(), value);
    // The whole text must be digits: "5x", " 5" and "+5" all fail, while "05" gives "+05".
    if (error != std::errc() || end != free.data() + free.size() || value <= 0) return {};
    return "+" + std::string(free);
}

}  // namespace game::purchase_rules
