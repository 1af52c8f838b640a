#pragma once
/// Plain records as field-name JSON: `{"Id": 3, "SceneName": "Level_3", "Drops": [1, 2]}`.
///
/// Any type with a field list (`core/fields.h`) reads from and writes to JSON text.
///
/// Writing puts the members in declaration order. Floats are written in their shortest form
/// that reads back to the same float; 64-bit integers are written exactly.
///
/// Reading:
/// - a member that is missing keeps the field's default; one that the record does not list is
///   ignored;
/// - integers are read as integers, so 64-bit values above 2^53 stay exact; a number with a
///   fraction where an integer belongs, or one out of the field's range, is a fault;
/// - an enum is its integer value;
/// - `null` reads as empty text and as an empty list; anywhere else it is a fault;
/// - vectors, rotations and colours are `[x, y, z]` or `{"x": .., "y": .., "z": ..}`
///   (`r`, `g`, `b`, `a` for colours); they are written as objects;
/// - comments (`//`, `/* */`) and trailing commas are allowed.
///
/// A type mismatch never reads as 0: it is a fault, logged as `<source>: <entry>: <reason>`,
/// e.g. `RefData/Monster.json: rows[44].Model: expected text, found 3`, where the entry is the
/// path of the member (`Drops[2]`, `Reward.Items[0].Count`) and rows count from 0. Reading
/// goes on past a fault (the field keeps its value) so that one pass reports them all, and the
/// result says whether there was any.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

namespace detail {
bool ReadJsonRecord(std::string_view text, RecordSlot& record, std::string_view source);
bool ReadJsonRows(std::string_view text, ListSlot& rows, std::string_view source);
std::string WriteJsonRecord(RecordSlot& record, int indent);
std::string WriteJsonRows(ListSlot& rows, int indent);
}  // namespace detail

/// Reads one JSON object into `record`. `source` names the file (or other origin) in messages.
/// Returns false, having logged every fault, when the text is malformed or any member is wrong.
template <HasFields T>
[[nodiscard]] bool ReadJson(std::string_view text, T& record, std::string_view source) {
    detail::TypedRecordSlot<T> slot(record);
    return detail::ReadJsonRecord(text, slot, source);
}

/// Reads a JSON array of objects into `rows` (replacing what it held), one record per element.
/// Entries in messages are `rows[i]`.
template <HasFields T>
[[nodiscard]] bool ReadJsonArray(std::string_view text, std::vector<T>& rows, std::string_view source) {
    detail::TypedListSlot<T> slot(rows);
    return detail::ReadJsonRows(text, slot, source);
}

/// Writes a record as a JSON object. `indent` < 0 writes one line; otherwise that many spaces
/// per level. References to scene objects are written as null: a plain record holds none.
template <HasFields T>
std::string WriteJson(const T& record, int indent = -1) {
    // The field list is one function for reading and writing, so it takes the record mutably;
    // the writer only reads.
    detail::TypedRecordSlot<T> slot(const_cast<T&>(record));
    return detail::WriteJsonRecord(slot, indent);
}

/// Writes records as a JSON array of objects.
template <HasFields T>
std::string WriteJsonArray(const std::vector<T>& rows, int indent = -1) {
    detail::TypedListSlot<T> slot(const_cast<std::vector<T>&>(rows));
    return detail::WriteJsonRows(slot, indent);
}

}  // namespace engine
