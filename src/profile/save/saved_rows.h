#pragma once
/// The save's rows as a list: each `keys_*.h` ends with one line per row of it,
///
///     inline constexpr SavedRow kGearRows[] = {ListedJson<PlayerEquipData>(), Listed<PlayerEquips>(), ...};
///
/// so that checks over the whole save (every key keeps its value when another one is
/// damaged) walk the same rows that the game reads. A row's kind follows from its type;
/// texts that hold JSON say so.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/json/json_utility_plus.h"
#include "profile/save/pref_kinds.h"
#include "profile/save/saved_json.h"

namespace game {

/// How a row's value sits in the store.
enum class SavedKind { Int, Float, Text, Long, Json };

/// One row of the save: its key, its kind, and its value as read through its accessor, as
/// text.
struct SavedRow {
    std::string_view key;
    SavedKind kind;
    std::string (*read)();
};

namespace detail {

template <class R>
constexpr std::string_view KeyOf(const R& row) {
    if constexpr (requires { row.key; }) {
        return row.key;
    } else {
        return KeyOf(row.row);
    }
}

template <class R>
constexpr SavedKind KindOf() {
    if constexpr (requires(R r) { r.row; }) {
        return KindOf<decltype(R{}.row)>();
    } else if constexpr (std::is_same_v<R, LongPref> || std::is_same_v<R, NowFallbackPref>) {
        return SavedKind::Long;
    } else if constexpr (std::is_same_v<R, TextPref> || std::is_same_v<R, AppendingTextPref>) {
        return SavedKind::Text;
    } else if constexpr (std::is_same_v<R, Pref<float>>) {
        return SavedKind::Float;
    } else {
        return SavedKind::Int;
    }
}

template <class V>
std::string Render(const V& value) {
    if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<int64_t>(value));
    } else if constexpr (std::is_convertible_v<V, std::string_view>) {
        return std::string(value);
    } else {
        return std::to_string(value);
    }
}

template <const auto& Row>
std::string ReadRow() {
    return Render(Row.Get());
}

// A JSON text read as its record: a text that does not parse reads as the row's default.
template <const auto& Row>
std::string ReadJsonRow() {
    return JsonUtilityPlus::ToString(ReadSavedJson(Row.key, Row.fallback));
}

}  // namespace detail

/// The list entry of `Row`.
template <const auto& Row>
constexpr SavedRow Listed() {
    return {detail::KeyOf(Row), detail::KindOf<std::remove_cvref_t<decltype(Row)>>(), &detail::ReadRow<Row>};
}

/// The list entry of a text row that holds a JSON record.
template <const TextPref& Row>
constexpr SavedRow ListedJson() {
    return {Row.key, SavedKind::Json, &detail::ReadJsonRow<Row>};
}

}  // namespace game
