#pragma once
/// The kinds of rubbish that a damaged save can hold under one key, and which of them fit a
/// row of each kind: the checks that every other key keeps its value walk these.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/preference_store.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_rows.h"

namespace game::test_rubbish {

struct Rubbish {
    const char* what;
    void (*write)(engine::PreferenceStore&, std::string_view key);
};

inline const Rubbish kTextForNumber{
    "a text where a number belongs",
    [](engine::PreferenceStore& s, std::string_view k) { s.SetString(k, "rubbish"); }};
inline const Rubbish kBadLong{"an unparsable long",
                              [](engine::PreferenceStore& s, std::string_view k) { s.SetString(k, "12x"); }};
inline const Rubbish kBrokenJson{
    "broken JSON", [](engine::PreferenceStore& s, std::string_view k) { s.SetString(k, R"({"Level":)"); }};
// Read by the lenient JSON reader as null, unless the reader checks.
inline const Rubbish kGarbageJson{
    "a word that is no JSON", [](engine::PreferenceStore& s, std::string_view k) { s.SetString(k, "~x"); }};
inline const Rubbish kNumberForText{"a number where a text belongs",
                                    [](engine::PreferenceStore& s, std::string_view k) { s.SetInt(k, 42); }};

/// The rubbish that applies to a row of `kind`.
inline std::vector<const Rubbish*> RubbishFor(SavedKind kind) {
    switch (kind) {
        case SavedKind::Int:
        case SavedKind::Float:
            return {&kTextForNumber};
        case SavedKind::Long:
            return {&kBadLong, &kNumberForText};
        case SavedKind::Json:
            return {&kBrokenJson, &kGarbageJson, &kNumberForText};
        case SavedKind::Text:
            return {&kNumberForText};
    }
    return {};
}

/// Every row's value as read through its accessor, by key.
inline std::map<std::string, std::string> ReadEveryRow() {
    std::map<std::string, std::string> values;
    for (const auto& rows : GameDataManager::AllSavedRows)
        for (const SavedRow& row : rows) values[std::string(row.key)] = row.read();
    return values;
}

}  // namespace game::test_rubbish
