#pragma once
/// The way to the recording level: with the developer tools installed, key F9 in the lobby
/// starts a run of that level through the run launcher, without paying energy; the next lobby
/// gives the level choice back to the player. The level's id lies below every chapter's, so no
/// chapter leads to it.
#include <string_view>

namespace engine {
class World;
}

namespace game::dev {

/// The level row of the recording level (scene "Studio_ads").
inline constexpr int kRecordingLevelId = -1;
inline constexpr std::string_view kRecordingKey = "f9";

/// Picks the recording level for the next run and starts the run; false (logged) when there
/// is no run launcher.
bool StartRecordingLevel();

}  // namespace game::dev
