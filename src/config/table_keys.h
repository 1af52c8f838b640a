#pragma once
/// The save keys that the tables read. They are rows of the profile's save store too, which
/// names them the same way.
#include "foundation/core/prefs.h"

namespace game {

/// The highest level id the player reached.
inline constexpr Pref<int> PrefKey_CurrentLevel{"CurrentLevel", 1};

/// Every chapter cleared; a stored value above 0 is true.
inline constexpr Pref<int> PrefKey_GameClear{"GameClear", 0};

/// The older daily counters that the legacy quest list sorts by.
inline constexpr Pref<int> PlayerDaliySynthesisNum{"GameData_PlayerDaliySynthesisNum", 0};
inline constexpr Pref<int> PlayerDaliyAdsNum{"GameData_PlayerDaliyAdsNum", 0};

/// The run's room type: 12 chapter run, 13 endless run.
inline constexpr Pref<int> gameDataRoomType{"GameData_RoomType", 12};

/// Every passive ever learned, for the codex: `{"array": [SkillJson, …]}` as field-name JSON.
inline constexpr TextPref HasLearnSkill{"HasLearnSkill", ""};

/// The pity counter of the chest draw `Random`: chests since the last one above quality 2.
inline constexpr Pref<int> ChestRatio{"ChestRatio", 0};

/// The tutorial step; the map draw takes the first kind of map before step 2, and below step 5
/// a run costs no stamina.
inline constexpr Pref<int> HandGuideLevel{"gameDataHandGuideLevel", 0};

}  // namespace game
