#pragma once
/// Task records saved whole as field-name JSON under one key of the save store.
#include <string>
#include <optional>
#include <string_view>

#include "engine/assets/json_fields.h"
#include "engine/scene/world.h"
#include "foundation/core/prefs.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/save/saved_json.h"

namespace game {

/// Reads the record saved under `key` into `record`; false, leaving it as it was, when the key
/// is absent or empty, or its text is damaged (logged with its key).
template <engine::HasFields T>
bool ReadTaskRecord(std::string_view key, T& record) {
    const JsonPtr json = ReadSavedJson(key);
    if (!json) return false;
    T read{};
    if (!engine::ReadJson(JsonUtilityPlus::ToString(json), read, key)) {
        LogDamagedValue(key, PlayerPrefs::Store().GetString(key, ""), "not a record of its kind");
        return false;
    }
    record = std::move(read);
    return true;
}

template <engine::HasFields T>
void WriteTaskRecord(std::string_view key, const T& record) {
    PlayerPrefs::Store().SetString(key, engine::WriteJson(record));
}

}  // namespace game

namespace game {

/// The running game's one loaded copy of a whole record of type T; empty until first read.
template <class T>
class LoadedTaskRecord : public engine::Service {
public:
    std::optional<T> record;
};

}  // namespace game
