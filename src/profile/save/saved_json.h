#pragma once
/// Reading a JSON record that the save keeps as text. A text that does not parse is a damaged
/// value, not a reason to stop: its key and text go to the error log, and the record reads as
/// absent, so that the caller starts it afresh.
#include <string_view>

#include "foundation/json/json_value.h"

namespace game {

/// The record stored under `key`, read as `fallback` while the key is absent and also when
/// its text does not parse or reads as nothing but null without being the word `null` (that
/// text is logged); a null node for an empty text.
JsonPtr ReadSavedJson(std::string_view key, std::string_view fallback = "");

/// Logs a stored value that does not parse, naming its key.
void LogDamagedValue(std::string_view key, std::string_view text, std::string_view why);

/// Logs one record of the value under `key` that its reader cannot take (a member that is not a
/// number where the game writes one), naming the key; the caller leaves that record out.
void LogDamagedRecord(std::string_view key, std::string_view text, std::string_view why);

}  // namespace game
