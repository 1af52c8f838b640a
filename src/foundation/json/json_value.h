#pragma once
/// The game's own JSON node. Save entries, leaderboard posts, the run hand-over record and
/// analytics payloads are built and read through it; `JsonUtilityPlus` turns it into text and
/// back. It is not the engine's field-name JSON, and its quirks are relied on by saved texts.
///
/// The node is forgiving: `Get` of a member that is not there answers the shared null node,
/// whose getters answer 0, false or empty text, so a save entry reads without a test per key:
///
///     JsonPtr entry = JsonUtilityPlus::ToObject(text);
///     int level = entry->Get("Level")->GetInt();      // 0 when absent
///
/// Containers are shared, never copied: a node got with `Get` refers to the same object or
/// array as its parent, so changes through it show in the parent.
///
/// An object keeps its members in the order their keys were first inserted, and a removed
/// key frees its place for the next new key (the most recently freed place first); only when
/// no freed place is left does a new key go to the end. The writer emits that order.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace game {

class JsonValue;
class JsonObject;
/// A node. Null stands for "no node", which callers treat like a null member.
using JsonPtr = std::shared_ptr<JsonValue>;
using JsonArray = std::vector<struct JsonHeld>;

/// A conversion that a typed getter cannot make: a boolean asked of a number, a number out of
/// the asked type's range, or a container or nothing asked as a number.
class JsonConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The kind of a node's held value.
enum class JsonValueType { None, Object, Array, String, Long, Int, Double, Float, Boolean, NullNode };

/// The null node held as a member value (`Add` of the null node).
struct JsonNullMember {
    bool operator==(const JsonNullMember&) const = default;
};

/// What a node holds. Objects and arrays are held by shared pointer, so nodes share them.
struct JsonHeld {
    using Variant = std::variant<std::monostate, std::shared_ptr<JsonObject>, std::shared_ptr<JsonArray>,
                                 std::string, int64_t, int32_t, double, float, bool, JsonNullMember>;
    Variant value;

    JsonHeld() = default;
    JsonHeld(std::string_view text) : value(std::string(text)) {}  // NOLINT: a text is a held value
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, JsonHeld>) JsonHeld(T&& v)  // NOLINT: a plain value
        : value(std::forward<T>(v)) {}
};

namespace detail {
/// Visits a `JsonHeld` with one lambda per kind.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;
}  // namespace detail

/// An object's members: insertion order, with freed places reused most recent first.
class JsonObject {
public:
    /// The value of `key`, or null.
    JsonHeld* Find(std::string_view key);
    bool Contains(std::string_view key) const;
    /// Sets `key`: in place when present, else at the most recently freed place or the end.
    void Set(std::string_view key, JsonHeld value);
    bool Remove(std::string_view key);
    size_t Size() const { return index_.size(); }

    /// Calls `visit(key, value)` for each member in member order.
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& slot : slots_) {
            if (slot) visit(slot->first, slot->second);
        }
    }

private:
    std::vector<std::optional<std::pair<std::string, JsonHeld>>> slots_;
    std::vector<size_t> freed_;
    std::unordered_map<std::string, size_t> index_;
};

class JsonValue {
public:
    /// The length of a node that is neither object nor array.
    static constexpr int INVOID_LENGTH = -1;

    /// A node holding a new empty object.
    JsonValue();
    /// A node holding `value` unchanged.
    explicit JsonValue(JsonHeld value);
    virtual ~JsonValue() = default;

    static JsonPtr Object();
    static JsonPtr Array();

    /// The held value's text form: integers in decimal, booleans "True" or "False", reals as
    /// the writer prints them, texts as they are, nothing as empty text. Containers give their
    /// written JSON.
    virtual std::string ToString() const;
    virtual JsonValueType GetValueType() const;
    virtual bool HasKey(std::string_view key) const;
    /// A new node around the member's value; the null node when the key is absent or this is
    /// not an object.
    virtual JsonPtr Get(std::string_view key) const;
    /// True when some member's value is a text equal to `text`.
    virtual bool IsGetValue(std::string_view text) const;
    /// A new node around element `index`; no node when this is not an array. Throws
    /// `std::out_of_range` for an index outside the array.
    virtual JsonPtr Get(int index) const;
    /// The keys in member order; empty when this is not an object.
    virtual std::vector<std::string> GetKeys() const;
    /// Member or element count; `INVOID_LENGTH` for other kinds.
    virtual int GetLength() const;

    /// The typed getters convert where the table of conversions allows and throw
    /// `JsonConversionError` (range, kind) or `engine::ParseError` (unparsable text) otherwise.
    virtual uint64_t GetULong() const;
    virtual int64_t GetLong() const;
    virtual int32_t GetInt() const;
    virtual float GetFloat() const;
    virtual double GetDouble() const;
    /// Only a held boolean; every other kind throws.
    virtual bool GetBoolean() const;
    /// Empty text when `IsNull()`, else the text form.
    virtual std::string GetString() const;
    /// True when nothing is held or the text form, trimmed, is empty. Containers never are.
    virtual bool IsNull() const;
    virtual bool IsObject() const;
    virtual bool IsArray() const;

    /// Appends to an array; changes nothing on other kinds. A node is unwrapped to its held
    /// value; the null node is stored as a null member.
    virtual JsonValue& Add(const JsonHeld& value);
    virtual JsonValue& Add(const JsonValue& value);
    virtual JsonValue& Add(const JsonPtr& value);
    /// Removes a member of an object; nothing otherwise.
    virtual JsonValue& Remove(std::string_view key);
    /// Sets a member of an object (a present key keeps its place); nothing on other kinds.
    virtual JsonValue& Add(std::string_view key, const JsonHeld& value);
    virtual JsonValue& Add(std::string_view key, const JsonValue& value);
    virtual JsonValue& Add(std::string_view key, const JsonPtr& value);

    // Keep plain texts texts: without these a string literal would pick the bool overload.
    JsonValue& Add(const char* value) { return Add(JsonHeld(std::string(value))); }
    JsonValue& Add(std::string_view key, const char* value) { return Add(key, JsonHeld(std::string(value))); }

    const JsonHeld& Held() const { return value_; }

protected:
    struct NullTag {};
    explicit JsonValue(NullTag) {}

private:
    JsonHeld value_;
};

/// The shared null node: what `Get(key)` answers for an absent member.
class JsonNull final : public JsonValue {
public:
    static const JsonPtr& GetInstance();

    std::string ToString() const override { return {}; }
    JsonValueType GetValueType() const override { return JsonValueType::None; }
    JsonPtr Get(std::string_view) const override { return nullptr; }
    JsonPtr Get(int) const override { return nullptr; }
    std::vector<std::string> GetKeys() const override { return {}; }
    int GetLength() const override { return 0; }
    uint64_t GetULong() const override { return 0; }
    int64_t GetLong() const override { return 0; }
    int32_t GetInt() const override { return 0; }
    float GetFloat() const override { return 0; }
    double GetDouble() const override { return 0; }
    bool GetBoolean() const override { return false; }
    std::string GetString() const override { return {}; }
    bool IsNull() const override { return true; }
    bool IsObject() const override { return false; }
    bool IsArray() const override { return false; }
    JsonValue& Add(const JsonHeld&) override { return *this; }
    JsonValue& Add(const JsonValue&) override { return *this; }
    JsonValue& Add(const JsonPtr&) override { return *this; }
    JsonValue& Remove(std::string_view) override { return *this; }
    JsonValue& Add(std::string_view, const JsonHeld&) override { return *this; }
    JsonValue& Add(std::string_view, const JsonValue&) override { return *this; }
    JsonValue& Add(std::string_view, const JsonPtr&) override { return *this; }
    bool HasKey(std::string_view) const override { return false; }
    using JsonValue::Add;

private:
    struct Key {};

public:
    explicit JsonNull(Key) : JsonValue(NullTag{}) {}
};

}  // namespace game
