/*
 * Converts advert enumerators to text and platform text back, using each value as an index into a
 * name table, so the tables must keep the enumerators' order.
 */
#include "services/ads/ad_types.h"

#include <array>
#include <charconv>

namespace game {

namespace {

constexpr std::array<std::string_view, 4> kPlatformNames = {"none", "applovin", "admob", "Max"};
constexpr std::array<std::string_view, 4> kTypeNames = {"Insert", "Banner", "Video", "Native"};

}  // namespace

std::string_view AdPlatformName(AdPlatform platform) {
    const auto index = static_cast<size_t>(platform);
    // A value outside the table gives an empty view.
    return index < kPlatformNames.size() ? kPlatformNames[index] : std::string_view{};
}

// Names match by exact case. Otherwise the whole text must be a number in range: "3" gives Max,
// but "4", "2x" and empty text fail and leave platform untouched.
bool ParseAdPlatform(std::string_view text, AdPlatform& platform) {
    for (size_t i = 0; i < kPlatformNames.size(); ++i) {
        if (kPlatformNames[i] == text) {
            platform = static_cast<AdPlatform>(i);
            return true;
        }
    }
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value >= static_cast<int>(kPlatformNames.size())) {
        return false;
    }
    platform = static_cast<AdPlatform>(value);
    return true;
}

std::string_view AdTypeName(AdType type) {
    const auto index = static_cast<size_t>(type);
    return index < kTypeNames.size() ? kTypeNames[index] : std::string_view{};
}

}  // namespace game
