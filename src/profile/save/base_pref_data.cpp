/*
 * Runs a reader on a saved text through untyped pointers, so that one ordinary function serves
 * every `BasePrefData` record type.
 */
#include "profile/save/base_pref_data.h"

#include "engine/core/log.h"
#include "profile/save/saved_json.h"

namespace game::detail {

bool ReadSavedRecord(std::string_view key, const std::string& text, bool (*read)(std::string_view, void*),
                     void* record) {
    if (read(text, record)) return true;
    LogDamagedValue(key, text, "not a record of its kind, started afresh");
    return false;
}

}  // namespace game::detail
