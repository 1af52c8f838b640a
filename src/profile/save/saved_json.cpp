#include "profile/save/saved_json.h"

#include <exception>

#include "engine/core/log.h"
#include "foundation/core/prefs.h"
#include "foundation/json/json_utility_plus.h"

namespace game {

namespace {

bool IsNullWord(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    return first != std::string_view::npos && text.substr(first, last - first + 1) == "null";
}

}  // namespace

void LogDamagedValue(std::string_view key, std::string_view text, std::string_view why) {
    engine::log::Error("saved value \"{}\" is damaged ({}), read as absent: {}", key, why, text);
}

void LogDamagedRecord(std::string_view key, std::string_view text, std::string_view why) {
    engine::log::Error("a record of saved value \"{}\" is damaged, left out: {} ({})", key, text, why);
}

JsonPtr ReadSavedJson(std::string_view key, std::string_view fallback) {
    const std::string text = PlayerPrefs::Store().GetString(key, fallback);
    if (text.empty()) return nullptr;
    try {
        JsonPtr record = JsonUtilityPlus::ToObject(text);
        // The parser reads a word that it does not know as null, so garbage would pass for an
        // empty record. The game writes null only as the word itself.
        if (!JsonUtilityPlus::IsNull(record) || IsNullWord(text)) return record;
        LogDamagedValue(key, text, "not JSON");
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
