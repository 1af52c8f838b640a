#include "profile/save/saved_json.h"

#include <exception>

#include "engine/core/log.h"
#include "foundation/core/prefs.h"
#include "foundation/json/json_utility_plus.h"

namespace game {

void LogDamagedValue(std::string_view key, std::string_view text, std::string_view why) {
    engine::log::Error("saved value \"{}\" is damaged ({}), read as absent: {}", key, why, text);
}

JsonPtr ReadSavedJson(std::string_view key, std::string_view fallback) {
    const std::string text = PlayerPrefs::Store().GetString(key, fallback);
    if (text.empty()) return nullptr;
    try {
        return JsonUtilityPlus::ToObject(text);
    } catch (const std::exception& error) {
        LogDamagedValue(key, text, error.what());
    }
    // Read as absent: the fallback's record (a fallback is the game's own text and parses).
    if (fallback.empty() || text == fallback) return nullptr;
    try {
        return JsonUtilityPlus::ToObject(fallback);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace game
