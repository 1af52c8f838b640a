#pragma once
/// Strict reading of numbers and switches from text.
///
/// The whole text must be the value; only blanks (text.h) may stand around it.
/// - Integers: an optional sign ('+' or '-') and decimal digits. A value beyond the
///   type's range fails. No group separators, no hexadecimal.
/// - Reals: an optional sign, digits with at most one point (".5" and "5." count),
///   an optional exponent ("e" or "E", optional sign, digits); or "Infinity",
///   "-Infinity", "NaN", the texts that Format writes. The point is the only decimal
///   separator, whatever the locale. A value too large for the type fails; one too
///   small becomes zero or the nearest subnormal. Result is the nearest representable.
/// - Switches: "true" or "false" in any letter case.
///
///     int count = engine::Parse<int>(cell);          // throws ParseError on "12a"
///     float speed;
///     if (!engine::TryParse(text, speed)) speed = 1;
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Thrown by `Parse`; the message quotes the text and names the type.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the whole text; on failure returns false and leaves `out` unchanged.
bool TryParse(std::string_view text, int32_t& out);
bool TryParse(std::string_view text, int64_t& out);
bool TryParse(std::string_view text, float& out);
bool TryParse(std::string_view text, double& out);
bool TryParse(std::string_view text, bool& out);

namespace detail {
[[noreturn]] void ThrowParseError(std::string_view text, const char* typeName);
template <class T>
constexpr const char* ParseTypeName() {
    if constexpr (std::is_same_v<T, int32_t>) return "int";
    if constexpr (std::is_same_v<T, int64_t>) return "int64";
    if constexpr (std::is_same_v<T, float>) return "float";
    if constexpr (std::is_same_v<T, double>) return "double";
    if constexpr (std::is_same_v<T, bool>) return "bool";
}
}  // namespace detail

/// Reads the whole text as T (int32_t, int64_t, float, double or bool); throws ParseError.
template <class T>
T Parse(std::string_view text) {
    T value{};
    if (!TryParse(text, value)) detail::ThrowParseError(text, detail::ParseTypeName<T>());
    return value;
}

}  // namespace engine
