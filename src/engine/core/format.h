#pragma once
/// Composite text formatting, as the game's texts and tables write it.
///
///     Format("{0} of {1}", 3, 12)          -> "3 of 12"
///     Format("{0:00}:{1:00}", 4, 7)        -> "04:07"
///     Format("[{0,6:F1}]", 2.25f)          -> "[   2.3]"
///     Format("{{{0}}}", "x")               -> "{x}"
///
/// A format item is `{index[,width][:spec]}`: a negative width aligns left, a positive
/// one right, counted in code points. `{{` and `}}` are literal braces. A malformed
/// format or an index without an argument throws FormatError.
///
/// Numbers always use a point as decimal separator, whatever the locale.
/// Specs (letter case does not matter, except the exponent letter that G writes):
/// - none or `G`: general form, 7 significant digits for float, 15 for double, all for
///   integers; `Gn` takes n digits. Trailing zeros go; the exponent form ("1E+07",
///   "1.5E-05") is used below 0.0001 or from 10^digits up.
/// - `Fn`, `Nn`: n decimals (2 when n is left out); `N` adds "," between thousands.
/// - `Dn`: integers only, at least n digits ("-05").
/// - `R`: the shortest text that reads back as the same value (also `ToShortestString`).
/// - a pattern of `0` (digit), `#` (digit if any), one `.`, `,` between digits for
///   thousands, other characters as they stand (`'...'`, `"..."` or `\` quote them).
///
/// `F`, `N` and patterns round half away from zero on the value's decimal digits, a float
/// taken to 7 significant digits and a double to 15 first: 2.675 with F2 is "2.68",
/// 0.25f with F1 is "0.3". A result that rounds to zero has no minus sign.
/// Infinity and NaN are "Infinity", "-Infinity" and "NaN"; true and false are "True" and
/// "False"; a text ignores its spec; a null or absent argument is the empty text.
#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

/// Thrown for a malformed format or spec; the message quotes the format.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of `Format`: a number, a text, a switch, or nothing.
class FormatArg {
public:
    using Value = std::variant<std::monostate, int64_t, uint64_t, float, double, bool, std::string>;

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}  // NOLINT: implicit by design, as for every constructor here
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value) {  // NOLINT
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<int64_t>(value);
        } else {
            value_ = static_cast<uint64_t>(value);
        }
    }
    // Only a real bool: a pointer must not turn into "True".
    template <std::same_as<bool> T>
    FormatArg(T value) : value_(value) {}                     // NOLINT
    FormatArg(char value) : value_(std::string(1, value)) {}  // NOLINT
    FormatArg(float value) : value_(value) {}                 // NOLINT
    FormatArg(double value) : value_(value) {}                // NOLINT
    FormatArg(const char* text) {                             // NOLINT
        if (text) value_ = std::string(text);
    }
    FormatArg(std::string_view text) : value_(std::string(text)) {}  // NOLINT
    FormatArg(const std::string& text) : value_(text) {}             // NOLINT
    FormatArg(std::string&& text) : value_(std::move(text)) {}       // NOLINT
    template <class T>
    FormatArg(const std::optional<T>& value) {  // NOLINT
        if (value) *this = FormatArg(*value);
    }

    const Value& Get() const { return value_; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

private:
    Value value_;
};

/// `format` with its items replaced by the arguments.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view format, A&&... args) {
    const std::array<FormatArg, sizeof...(A)> list{FormatArg(std::forward<A>(args))...};
    return FormatList(format, list);
}

/// One value by a spec as in a format item: ToString(2.5f, "F2") is "2.50".
std::string ToString(const FormatArg& value, std::string_view spec = {});

/// The shortest text that reads back as exactly this value: 0.1f is "0.1", 0.15f * 100
/// is "15.000001". Fixed form from 0.0001 up to 10^7 (float) or 10^15 (double).
std::string ToShortestString(float value);
std::string ToShortestString(double value);

/// A length of time as "[-][d.]hh:mm:ss": 59 is "00:00:59", 90061 is "1.01:01:01".
std::string FormatDuration(int64_t seconds);

}  // namespace engine
