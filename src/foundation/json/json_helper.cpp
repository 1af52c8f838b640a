/*
 * Converts between JSON text and records whose fields are announced to a visitor. The four
 * functions at the end parse or print the text and pass a Reader or Writer to the record or list
 * slot, which calls back once per field; nested lists and records are handled by a further Reader
 * or Writer on the inner value. Reader bends mismatched kinds where a conversion exists and
 * otherwise throws JsonTypedError with the path of the member. A Reader or Writer holds a
 * reference to its JSON value, so that value must outlive it.
 */
#include "foundation/json/json_helper.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/core/format.h"
#include "engine/core/parse.h"

namespace game::detail {

namespace {

using Json = nlohmann::ordered_json;

// Folds the letters A to Z alone, so "HeroId" equals "heroid", while bytes of accented or other
// non-ASCII letters must match exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

Json Parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // Turns the library's exception into the one error type that callers of this module are
        // told to expect.
        throw JsonTypedError(fmt::format("malformed JSON: {}", error.what()));
    }
}

/// Reads fields from one JSON value: an object's members by name, or (for the unnamed
/// element of a list) the value itself.
class Reader final : public engine::FieldVisitor {
public:
    Reader(const Json& value, std::string path) : value_(value), path_(std::move(path)) {}

    void Value(std::string_view name, engine::FieldSlot slot) override {
        const Json* member = Lookup(name);
        // A missing member and an explicit null are treated alike: the field keeps the value it
        // had, normally the default from the record's constructor.
        if (!member || member->is_null()) return;
        const std::string where = Path(name);
        std::visit([&](auto* field) { Assign(*member, *field, where); }, slot);
    }
    void Enum(std::string_view name, engine::EnumSlot slot) override {
        const Json* member = Lookup(name);
        if (!member || member->is_null()) return;
        int64_t value = 0;
        // Read as a 64-bit integer first, so an enum accepts what an integer field does, such as
        // the text "2" for 2.
        Assign(*member, value, Path(name));
        slot.Set(value);
    }
    // Plain records point at no scene object.
    void Reference(std::string_view, engine::RefSlot&) override {}
    void List(std::string_view name, engine::ListSlot& slot) override {
        const Json* member = Lookup(name);
        if (!member || member->is_null()) return;
        const std::string where = Path(name);
        if (!member->is_array()) throw JsonTypedError(fmt::format("{}: expected a list", where));
        // Sized to the array before any element is visited, as each element is then filled in
        // place. A null element keeps what the resize gave it.
        slot.Resize(member->size());
        for (size_t i = 0; i < member->size(); ++i) {
            // The index becomes part of the path. A bad field id in the third entry of rows is
            // reported as "rows[2].id": the element carries "rows[2]", an unnamed record passes
            // that on, and Path adds ".id".
            Reader element((*member)[i], fmt::format("{}[{}]", where, i));
            slot.VisitElement(i, element);
        }
    }
    void Record(std::string_view name, engine::RecordSlot& slot) override {
        const Json* member = Lookup(name);
        if (!member || member->is_null()) return;
        const std::string where = Path(name);
        if (!member->is_object()) throw JsonTypedError(fmt::format("{}: expected an object", where));
        Reader fields(*member, where);
        slot.VisitFields(fields);
    }

private:
    const Json* Lookup(std::string_view name) const {
        // List elements have no name, so the value itself is the member.
        if (name.empty()) return &value_;
        if (!value_.is_object()) return nullptr;
        // An exact match first, then one that differs only in letter case.
        if (auto exact = value_.find(std::string(name)); exact != value_.end()) return &*exact;
        // Members are kept in the order of the text, so when several differ from the name only in
        // case, the first one wins.
        for (auto it = value_.begin(); it != value_.end(); ++it) {
            if (SameIgnoringCase(it.key(), name)) return &*it;
        }
        return nullptr;
    }
    std::string Path(std::string_view name) const {
        if (name.empty()) return path_;
        return path_.empty() ? std::string(name) : fmt::format("{}.{}", path_, name);
    }

    // Adds the member's path to whatever the conversion throws, including errors of the engine's
    // parser. The field is assigned only after the conversion succeeds, so a rejected member
    // leaves it unchanged.
    template <class T>
    static void Assign(const Json& json, T& field, const std::string& where) {
        try {
            field = Convert<T>(json);
        } catch (const std::exception& error) {
            throw JsonTypedError(fmt::format("{}: {}", where, error.what()));
        }
    }

    template <class T>
    static T Convert(const Json& json) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_string()) return json.get<std::string>();
            // The integer is printed from its JSON form, so large values keep all their digits
            // instead of passing through a double.
            if (json.is_number_integer()) return json.dump();
            if (json.is_number_float()) return engine::ToString(json.get<double>());
            if (json.is_boolean()) return json.get<bool>() ? "True" : "False";
            throw JsonTypedError("expected text");
        } else if constexpr (std::is_same_v<T, bool>) {
            if (json.is_boolean()) return json.get<bool>();
            if (json.is_number_integer()) return json.get<int64_t>() != 0;
            if (json.is_string()) return engine::Parse<bool>(json.get<std::string>());
            throw JsonTypedError("expected true or false");
        } else if constexpr (std::is_integral_v<T>) {
            // Must come before the signed read below: 9223372036854775808 would turn into a
            // negative number there and slip through the range check for a signed 64-bit field.
            if (json.is_number_unsigned() && json.get<uint64_t>() > uint64_t{INT64_MAX}) {
                throw JsonTypedError("integer out of range");
            }
            if (json.is_number_integer()) {
                const int64_t value = json.get<int64_t>();
                // Refuses instead of cutting off bits: 5000000000 does not fit a 32-bit field, nor
                // -1 an unsigned one.
                if (!std::in_range<T>(value)) throw JsonTypedError(fmt::format("{} is out of range", value));
                return static_cast<T>(value);
            }
            if (json.is_number_float()) {
                const double value = json.get<double>();
                // 3.0 is accepted as 3, and 3.5 is refused. Infinity equals its own floor, hence
                // the separate finite test.
                if (value != std::floor(value) || !std::isfinite(value)) {
                    throw JsonTypedError(fmt::format("{} is not a whole number", value));
                }
                // For a signed T the upper limit is built from the minimum, because minus twice
                // the minimum is a power of two and exact in a double. For 32 bits, 2147483647
                // passes and 2147483648 does not; the 64-bit maximum itself would round up and let
                // one value too many through.
                if (value < static_cast<double>(std::numeric_limits<T>::min()) ||
                    value >= -2.0 * static_cast<double>(std::numeric_limits<T>::min())) {
                    throw JsonTypedError(fmt::format("{} is out of range", value));
                }
                return static_cast<T>(value);
            }
            if (json.is_string()) return engine::Parse<T>(json.get<std::string>());
            if (json.is_boolean()) return json.get<bool>() ? 1 : 0;
            throw JsonTypedError("expected an integer");
        } else if constexpr (std::is_floating_point_v<T>) {
            // Every JSON number is taken, whole or not, and narrowed from double when T is float.
            if (json.is_number()) return static_cast<T>(json.get<double>());
            if (json.is_string()) return engine::Parse<T>(json.get<std::string>());
            throw JsonTypedError("expected a number");
        } else {
            // Vectors, rotations and colours: not part of any lenient record.
            throw JsonTypedError("this field kind is not read here");
        }
    }

    const Json& value_;
    std::string path_;
};

/// Writes fields into one JSON value, the way `Reader` reads them.
class Writer final : public engine::FieldVisitor {
public:
    explicit Writer(Json& out) : out_(out) {}

    void Value(std::string_view name, engine::FieldSlot slot) override {
        std::visit(
            [&](auto* field) {
                using T = std::remove_pointer_t<decltype(field)>;
                // The test is made at compile time for each kind the slot can hold; kinds such as
                // vectors compile to the throw, matching what Reader refuses.
                if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
                    // A float is widened to double, so 0.1f is printed as 0.10000000149011612;
                    // narrowing it on reading gives the same float back.
                    Target(name) = *field;
                } else {
                    throw JsonTypedError(fmt::format("{}: this field kind is not written here", name));
                }
            },
            slot);
    }
    void Enum(std::string_view name, engine::EnumSlot slot) override { Target(name) = slot.Get(); }
    // Written as null to keep the member visible in the text; Reader skips references, so nothing
    // is restored from it.
    void Reference(std::string_view name, engine::RefSlot&) override { Target(name) = nullptr; }
    void List(std::string_view name, engine::ListSlot& slot) override {
        Json& list = Target(name);
        // Set before the loop so that an empty list is written as [] and not as null, which Reader
        // would pass over, leaving the old contents.
        list = Json::array();
        for (size_t i = 0; i < slot.Size(); ++i) {
            Json element;
            // Each element is built in its own value and then moved into the list, so the writer's
            // reference is not disturbed as the list grows.
            Writer writer(element);
            slot.VisitElement(i, writer);
            list.push_back(std::move(element));
        }
    }
    void Record(std::string_view name, engine::RecordSlot& slot) override {
        Json& record = Target(name);
        record = Json::object();
        Writer writer(record);
        slot.VisitFields(writer);
    }

private:
    // A named target is created on first use, and the ordered JSON type keeps members in the order
    // the fields are visited.
    Json& Target(std::string_view name) { return name.empty() ? out_ : out_[std::string(name)]; }

    Json& out_;
};

}  // namespace

void ReadLenientRecord(std::string_view json, engine::RecordSlot& record) {
    // Held in a local because the readers refer into it until the visit ends.
    const Json parsed = Parse(json);
    if (!parsed.is_object()) throw JsonTypedError("expected a JSON object");
    Reader reader(parsed, "");
    // Fields are assigned one by one, so an error leaves the earlier ones already changed.
    // FromJson reads into a record of its own, and its caller gets the exception and no
    // half-filled record.
    record.VisitFields(reader);
}

void ReadLenientList(std::string_view json, engine::ListSlot& list) {
    const Json parsed = Parse(json);
    if (!parsed.is_array()) throw JsonTypedError("expected a JSON array");
    // Existing contents are resized to the array's length, and an empty array empties the list.
    // Errors here start with the index, as in "[2].id".
    list.Resize(parsed.size());
    for (size_t i = 0; i < parsed.size(); ++i) {
        Reader element(parsed[i], fmt::format("[{}]", i));
        list.VisitElement(i, element);
    }
}

std::string WriteLenientRecord(engine::RecordSlot& record) {
    // Starts as an object so that a record without fields gives {} and not null.
    Json out = Json::object();
    Writer writer(out);
    record.VisitFields(writer);
    return out.dump();
}

std::string WriteLenientList(engine::ListSlot& list) {
    // Starts as an array for the same reason: an empty list gives [], which ReadLenientList
    // accepts, whereas it rejects null.
    Json out = Json::array();
    for (size_t i = 0; i < list.Size(); ++i) {
        Json element;
        Writer writer(element);
        list.VisitElement(i, writer);
        out.push_back(std::move(element));
    }
    return out.dump();
}

}  // namespace game::detail
