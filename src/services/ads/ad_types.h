#pragma once
/// The enumerations that the advertisement rules, the adapter and the mediation bridge share.
/// Their names and values cross the wire to the mediation manager: keep them as they are.
#include <string_view>

namespace game {

/// The mediation platforms. Calls to the manager name a platform as spelled here; the start-up
/// text uses the name in lower case.
enum class AdPlatform { none = 0, applovin = 1, admob = 2, Max = 3 };

/// Kinds of advertisement. Result messages carry the value; the start-up text the lower-case name.
enum class AdType { Insert = 0, Banner = 1, Video = 2, Native = 3 };

/// The states of one ad unit. A unit only ever takes None, Requesting, Loaded, Error and Cancel.
enum class AdState {
    None = 0,
    Loaded = 1,
    Click = 2,
    Played = 3,
    Cancel = 4,
    Error = 5,
    Reward = 6,
    Requesting = 7
};

/// The placement rules' verdict on a logic point.
enum class ShowResult {
    Success = 0,
    LevelErr = 1,
    CDErr = 2,
    CountErr = 3,
    SpaceErr = 4,
    AdsNotFill = 5,
    LogicPointNotFound = 6
};

std::string_view AdPlatformName(AdPlatform platform);
/// The platform of a name as spelled, or of its decimal value; false when it is neither.
bool ParseAdPlatform(std::string_view text, AdPlatform& platform);
std::string_view AdTypeName(AdType type);

}  // namespace game
