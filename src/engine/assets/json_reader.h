#pragma once
/// For the engine's readers of JSON content: parsing with comments and trailing commas,
/// descriptions of values for messages, and the field reader over parsed JSON that plain
/// records (`json_fields.cpp`) and object trees (`object_tree.cpp`) share. Only the JSON
/// library's forward declarations are included.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/fields.h"

namespace engine::assets {

/// Parses JSON that may hold `//` and `/* */` comments and trailing commas. On failure logs
/// `<source>: line L, column C: <reason>` and returns false.
[[nodiscard]] bool ParseJsonText(std::string_view text, std::string_view source, nlohmann::json& out);

/// A short description of a value for messages: `text "abc"`, `3`, `null`, `an object`.
std::string Describe(const nlohmann::json& value);

/// Names the member that identifies the items of a list (`"name"`, `"id"`, `"type"`) by the
/// list's own member name, or null for a list that a file replaces whole.
using ListKeyOf = const char* (*)(std::string_view member);

/// A file's JSON over its base's (`"base"` inheritance): objects merge member by member at any
/// depth; in a list that `keyOf` names, the n-th item with a key merges into the base's n-th
/// item with that key, and items that match none are added at the end; any other value of
/// `over` replaces the base's.
nlohmann::json MergeJson(const nlohmann::json& base, const nlohmann::json& over, ListKeyOf keyOf);

/// Resolves `"@Body/Muzzle"` references while an object tree is read.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// Points `slot` at the object named by `path` (the text after '@'). Returns false with
    /// `reason` filled when there is no such object or none of the slot's type.
    virtual bool Resolve(std::string_view path, RefSlot& slot, std::string& reason) = 0;
};

/// Reads field lists from JSON, logging each fault as `<source>: <entry>: <reason>`.
class JsonFieldReader final : public FieldVisitor {
public:
    /// `entry` is the path prefix of everything read (e.g. `rows[3]`, `Body: Mover`).
    JsonFieldReader(std::string_view source, std::string entry, ReferenceResolver* references = nullptr);

    /// Reads the members of a JSON object into the fields of a record or component.
    template <class Record>
    void ReadFields(const nlohmann::json& object, Record& record) {
        if (!EnterObject(object)) return;
        if constexpr (std::is_base_of_v<RecordSlot, Record>) {
            record.VisitFields(*this);
        } else {
            record.Fields(*this);
        }
        current_ = nullptr;
    }
    /// Reads one whole value into a field of any supported type.
    template <class Field>
    void ReadValue(const nlohmann::json& value, Field& field) {
        current_ = &value;
        if constexpr (std::is_base_of_v<ListSlot, Field>) {
            List("", field);
        } else {
            (*this)("", field);
        }
        current_ = nullptr;
    }

    /// Logs a fault at the current entry.
    void Fault(std::string_view reason);
    int Faults() const { return faults_; }
    const std::string& Entry() const { return entry_; }

    void Value(std::string_view name, FieldSlot slot) override;
    void Enum(std::string_view name, EnumSlot slot) override;
    void Reference(std::string_view name, RefSlot& slot) override;
    void List(std::string_view name, ListSlot& slot) override;
    void Record(std::string_view name, RecordSlot& slot) override;

private:
    // The value of member `name` of the current object, or the current value itself for "";
    // null when the member is missing. Extends the entry path; the caller restores it.
    const nlohmann::json* Member(std::string_view name);
    bool EnterObject(const nlohmann::json& object);

    std::string source_;
    std::string entry_;
    ReferenceResolver* references_;
    const nlohmann::json* current_ = nullptr;
    int faults_ = 0;
};

}  // namespace engine::assets
