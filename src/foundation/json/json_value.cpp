#include "foundation/json/json_value.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "engine/core/format.h"
#include "engine/core/parse.h"
#include "engine/core/rounding.h"
#include "engine/core/text.h"
#include "foundation/json/json_writer.h"

namespace game {

// ---- object members

JsonHeld* JsonObject::Find(std::string_view key) {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
}

bool JsonObject::Contains(std::string_view key) const { return index_.contains(std::string(key)); }

void JsonObject::Set(std::string_view key, JsonHeld value) {
    if (JsonHeld* present = Find(key)) {
        *present = std::move(value);
        return;
    }
    size_t at = slots_.size();
    if (!freed_.empty()) {
        at = freed_.back();
        freed_.pop_back();
    } else {
        slots_.emplace_back();
    }
    slots_[at].emplace(std::string(key), std::move(value));
    index_.emplace(std::string(key), at);
}

bool JsonObject::Remove(std::string_view key) {
    auto it = index_.find(std::string(key));
    if (it == index_.end()) return false;
    slots_[it->second].reset();
    freed_.push_back(it->second);
    index_.erase(it);
    return true;
}

// ---- conversions

namespace {

[[noreturn]] void ThrowKind(std::string_view asked, std::string_view held) {
    throw JsonConversionError(fmt::format("a JSON {} cannot be read as {}", held, asked));
}

std::string_view KindName(const JsonHeld& held) {
    return std::visit(
        detail::Overload{[](std::monostate) { return "null"; },
                         [](const std::shared_ptr<JsonObject>&) { return "object"; },
                         [](const std::shared_ptr<JsonArray>&) { return "array"; },
                         [](const std::string&) { return "text"; }, [](int64_t) { return "integer"; },
                         [](int32_t) { return "integer"; }, [](double) { return "real"; },
                         [](float) { return "real"; }, [](bool) { return "boolean"; },
                         [](JsonNullMember) { return "null node"; }},
        held.value);
}

/// Reads an unsigned decimal: blanks around it and a leading '+' allowed.
uint64_t ParseUnsigned(std::string_view text) {
    std::string_view digits = engine::Trim(text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) throw engine::ParseError(fmt::format("\"{}\" is not an unsigned integer", text));
    uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            throw engine::ParseError(fmt::format("\"{}\" is not an unsigned integer", text));
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
            throw JsonConversionError(fmt::format("\"{}\" is outside the unsigned 64-bit range", text));
        }
        value = value * 10 + digit;
    }
    return value;
}

/// An integer of type T from the held value, by the getters' conversion rules.
template <class T>
T ToInteger(const JsonHeld& held, std::string_view asked) {
    const auto fromWide = [asked](auto value) -> T {
        if (!std::in_range<T>(value))
            throw JsonConversionError(fmt::format("{} is outside {}", value, asked));
        return static_cast<T>(value);
    };
    const auto fromReal = [asked](double value) -> T {
        const double rounded = engine::Round(value);
        // Powers of two, exact in a double: the range is [lowest, top).
        const double top = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lowest = std::is_signed_v<T> ? -top : 0.0;
        if (std::isnan(rounded) || rounded < lowest || rounded >= top) {
            throw JsonConversionError(fmt::format("{} is outside {}", value, asked));
        }
        return static_cast<T>(rounded);
    };
    return std::visit(
        detail::Overload{[&](int64_t v) { return fromWide(v); }, [&](int32_t v) { return fromWide(v); },
                         [&](double v) { return fromReal(v); }, [&](float v) { return fromReal(v); },
                         [&](bool v) { return static_cast<T>(v ? 1 : 0); },
                         [&](const std::string& v) -> T {
                             if constexpr (std::is_same_v<T, uint64_t>) {
                                 return ParseUnsigned(v);
                             } else {
                                 return engine::Parse<T>(v);
                             }
                         },
                         [&](const auto&) -> T { ThrowKind(asked, KindName(held)); }},
        held.value);
}

template <class T>
T ToReal(const JsonHeld& held, std::string_view asked) {
    return std::visit(detail::Overload{[](int64_t v) { return static_cast<T>(v); },
                                       [](int32_t v) { return static_cast<T>(v); },
                                       [](double v) { return static_cast<T>(v); },
                                       [](float v) { return static_cast<T>(v); },
                                       [](bool v) { return static_cast<T>(v ? 1 : 0); },
                                       [](const std::string& v) { return engine::Parse<T>(v); },
                                       [&](const auto&) -> T { ThrowKind(asked, KindName(held)); }},
                      held.value);
}

/// What a node stores of `value` when it is put into a container.
JsonHeld Unwrapped(const JsonValue& value) {
    if (dynamic_cast<const JsonNull*>(&value)) return JsonNullMember{};
    return value.Held();
}

}  // namespace

// ---- the node

JsonValue::JsonValue() : value_(std::make_shared<JsonObject>()) {}
JsonValue::JsonValue(JsonHeld value) : value_(std::move(value)) {}

JsonPtr JsonValue::Object() { return std::make_shared<JsonValue>(); }
JsonPtr JsonValue::Array() { return std::make_shared<JsonValue>(JsonHeld(std::make_shared<JsonArray>())); }

std::string JsonValue::ToString() const {
    return std::visit(
        detail::Overload{[](std::monostate) { return std::string(); },
                         [this](const std::shared_ptr<JsonObject>&) { return JsonWriter::Write(*this); },
                         [this](const std::shared_ptr<JsonArray>&) { return JsonWriter::Write(*this); },
                         [](const std::string& v) { return v; }, [](int64_t v) { return std::to_string(v); },
                         [](int32_t v) { return std::to_string(v); },
                         [](double v) { return engine::ToString(v); },
                         [](float v) { return engine::ToString(v); },
                         [](bool v) { return std::string(v ? "True" : "False"); },
                         [](JsonNullMember) { return std::string(); }},
        value_.value);
}

JsonValueType JsonValue::GetValueType() const {
    return std::visit(
        detail::Overload{
            [](std::monostate) { return JsonValueType::None; },
            [](const std::shared_ptr<JsonObject>&) { return JsonValueType::Object; },
            [](const std::shared_ptr<JsonArray>&) { return JsonValueType::Array; },
            [](const std::string&) { return JsonValueType::String; },
            [](int64_t) { return JsonValueType::Long; }, [](int32_t) { return JsonValueType::Int; },
            [](double) { return JsonValueType::Double; }, [](float) { return JsonValueType::Float; },
            [](bool) { return JsonValueType::Boolean; },
            [](JsonNullMember) { return JsonValueType::NullNode; }},
        value_.value);
}

bool JsonValue::HasKey(std::string_view key) const {
    const auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_.value);
    return object && (*object)->Contains(key);
}

JsonPtr JsonValue::Get(std::string_view key) const {
    const auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_.value);
    if (!object) return JsonNull::GetInstance();
    JsonHeld* member = (*object)->Find(key);
    if (!member) return JsonNull::GetInstance();
    return std::make_shared<JsonValue>(*member);
}

bool JsonValue::IsGetValue(std::string_view text) const {
    const auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_.value);
    if (!object) return false;
    bool found = false;
    (*object)->ForEach([&](const std::string&, const JsonHeld& member) {
        const auto* held = std::get_if<std::string>(&member.value);
        if (held && *held == text) found = true;
    });
    return found;
}

JsonPtr JsonValue::Get(int index) const {
    const auto* array = std::get_if<std::shared_ptr<JsonArray>>(&value_.value);
    if (!array) return nullptr;
    if (index < 0 || static_cast<size_t>(index) >= (*array)->size()) {
        throw std::out_of_range(fmt::format("index {} is outside an array of {}", index, (*array)->size()));
    }
    return std::make_shared<JsonValue>((**array)[static_cast<size_t>(index)]);
}

std::vector<std::string> JsonValue::GetKeys() const {
    std::vector<std::string> keys;
    const auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_.value);
    if (object) (*object)->ForEach([&](const std::string& key, const JsonHeld&) { keys.push_back(key); });
    return keys;
}

int JsonValue::GetLength() const {
    if (const auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_.value)) {
        return static_cast<int>((*object)->Size());
    }
    if (const auto* array = std::get_if<std::shared_ptr<JsonArray>>(&value_.value)) {
        return static_cast<int>((*array)->size());
    }
    return INVOID_LENGTH;
}

uint64_t JsonValue::GetULong() const {
    if (const auto* v = std::get_if<int64_t>(&value_.value); v && *v < 0) {
        throw JsonConversionError(fmt::format("{} is outside the unsigned 64-bit range", *v));
    }
    return ToInteger<uint64_t>(value_, "an unsigned 64-bit integer");
}
int64_t JsonValue::GetLong() const { return ToInteger<int64_t>(value_, "a 64-bit integer"); }
int32_t JsonValue::GetInt() const { return ToInteger<int32_t>(value_, "a 32-bit integer"); }
float JsonValue::GetFloat() const { return ToReal<float>(value_, "a real"); }
double JsonValue::GetDouble() const { return ToReal<double>(value_, "a real"); }

bool JsonValue::GetBoolean() const {
    const auto* v = std::get_if<bool>(&value_.value);
    if (!v) ThrowKind("a boolean", KindName(value_));
    return *v;
}

std::string JsonValue::GetString() const {
    if (IsNull()) return {};
    return ToString();
}

bool JsonValue::IsNull() const {
    if (IsObject() || IsArray()) return false;
    return engine::Trim(ToString()).empty();
}

bool JsonValue::IsObject() const { return std::holds_alternative<std::shared_ptr<JsonObject>>(value_.value); }
bool JsonValue::IsArray() const { return std::holds_alternative<std::shared_ptr<JsonArray>>(value_.value); }

JsonValue& JsonValue::Add(const JsonHeld& value) {
    if (auto* array = std::get_if<std::shared_ptr<JsonArray>>(&value_.value)) (*array)->push_back(value);
    return *this;
}
JsonValue& JsonValue::Add(const JsonValue& value) { return Add(Unwrapped(value)); }
JsonValue& JsonValue::Add(const JsonPtr& value) { return value ? Add(*value) : Add(JsonHeld()); }

JsonValue& JsonValue::Remove(std::string_view key) {
    if (auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_.value)) (*object)->Remove(key);
    return *this;
}

JsonValue& JsonValue::Add(std::string_view key, const JsonHeld& value) {
    auto* object = std::get_if<std::shared_ptr<JsonObject>>(&value_.value);
    if (!object) return *this;
    // Removing first and inserting again puts the member back in the place it frees.
    (*object)->Remove(key);
    (*object)->Set(key, value);
    return *this;
}
JsonValue& JsonValue::Add(std::string_view key, const JsonValue& value) { return Add(key, Unwrapped(value)); }
JsonValue& JsonValue::Add(std::string_view key, const JsonPtr& value) {
    return value ? Add(key, *value) : Add(key, JsonHeld());
}

const JsonPtr& JsonNull::GetInstance() {
    // Holds nothing and never changes, so one instance serves every world.
    static const JsonPtr instance = std::make_shared<JsonNull>(Key{});
    return instance;
}

}  // namespace game
