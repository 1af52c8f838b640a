#pragma once
/// Typed JSON of plain records (types with a field list, `engine/core/fields.h`), beside the
/// game's own `JsonValue`:
/// - `JsonHelper::getJsonArray` reads an array through the engine's field-name reader, which
///   takes only an object at the top level, so a bare array is first wrapped as `array`;
/// - `JsonTemplate<T>` is a record with one list, saved whole by the same reader and writer;
/// - `JsonHelperPlus` reads and writes typed records the lenient way: member names match
///   without regard to letter case, numbers in texts and texts of numbers convert.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json_fields.h"
#include "engine/core/fields.h"

namespace game {

/// A text that a typed reader rejects; the message names the member.
class JsonTypedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> array;
        void Fields(engine::FieldVisitor& v) { v("array", array); }
    };

    /// The array of T held by a `Wrapper<T>` text; with `needAddHead` the text is a bare
    /// array and is wrapped first. Throws `JsonTypedError` when the reader rejects it (the
    /// reader has logged each fault).
    template <engine::HasFields T>
    static std::vector<T> getJsonArray(std::string_view json, bool needAddHead,
                                       std::string_view source = "JSON text") {
        Wrapper<T> wrapper;
        const std::string text =
            needAddHead ? std::string("{ \"array\": ").append(json).append("}") : std::string(json);
        if (!engine::ReadJson(text, wrapper, source)) {
            throw JsonTypedError(std::string(source) + " does not read as a list");
        }
        return std::move(wrapper.array);
    }
};

/// A record with one list field, saved and read whole with the field-name writer and reader.
template <class T>
struct JsonTemplate {
    std::vector<T> values;
    void Fields(engine::FieldVisitor& v) { v("values", values); }
};

namespace detail {
void ReadLenientRecord(std::string_view json, engine::RecordSlot& record);
void ReadLenientList(std::string_view json, engine::ListSlot& list);
std::string WriteLenientRecord(engine::RecordSlot& record);
std::string WriteLenientList(engine::ListSlot& list);
}  // namespace detail

class JsonHelperPlus {
public:
    /// The record of a JSON object; nothing for an empty text. Throws `JsonTypedError` for
    /// malformed text or a member of the wrong kind.
    template <engine::HasFields T>
    static std::optional<T> FromJson(std::string_view json) {
        if (json.empty()) return std::nullopt;
        T record{};
        engine::detail::TypedRecordSlot<T> slot(record);
        detail::ReadLenientRecord(json, slot);
        return record;
    }
    /// The records of a JSON array of objects, each made by T's parameterless constructor
    /// before its members are assigned; nothing for an empty text.
    template <engine::HasFields T>
    static std::optional<std::vector<T>> FromJsonArray(std::string_view json) {
        if (json.empty()) return std::nullopt;
        std::vector<T> rows;
        engine::detail::TypedListSlot<T> slot(rows);
        detail::ReadLenientList(json, slot);
        return rows;
    }
    template <engine::HasFields T>
    static std::string ToJson(const T& data) {
        engine::detail::TypedRecordSlot<T> slot(const_cast<T&>(data));
        return detail::WriteLenientRecord(slot);
    }
    template <engine::HasFields T>
    static std::string ToJson(const std::vector<T>& data) {
        engine::detail::TypedListSlot<T> slot(const_cast<std::vector<T>&>(data));
        return detail::WriteLenientList(slot);
    }
};

}  // namespace game
