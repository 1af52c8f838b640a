#pragma once
/// The language setting that every text lookup reads afresh: "Chinese" (simplified, the value
/// while nothing is saved), "English" or "Chinese2" (traditional).
#include <string>
#include <string_view>

#include "foundation/core/prefs.h"

namespace game {

inline constexpr TextPref SystemLanguage{"GameData_SystemLanguage", "Chinese"};

namespace Language {
inline constexpr std::string_view Chinese = "Chinese";
inline constexpr std::string_view English = "English";
inline constexpr std::string_view Chinese2 = "Chinese2";

/// The rule of most tables: the Chinese columns for "Chinese" and "Chinese2", the English ones
/// for any other value.
inline bool ReadsChinese(std::string_view language) { return language == Chinese || language == Chinese2; }
/// The rule of the tables that fall back to Chinese: the English columns only for "English".
inline bool ReadsEnglish(std::string_view language) { return language == English; }
}  // namespace Language

}  // namespace game
