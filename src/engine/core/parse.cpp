/*
 * Turns text into integers, reals and switches behind one overload set, TryParse. Each overload
 * trims blanks, insists that the whole remaining text fits its grammar, and writes the result only
 * on success. Integers go through ParseInteger, which accumulates digits by hand; for reals,
 * ScanReal first settles the grammar and decimal magnitude, then std::from_chars does the
 * rounding. ThrowParseError builds the error for the throwing Parse in the header.
 */
#include "engine/core/parse.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "engine/core/text.h"

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Folds only the ASCII letters A to Z, so the locale plays no part and other bytes must match
// exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

template <class I>
bool ParseInteger(std::string_view text, I& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Catches empty text and a lone sign, which the digit loops would let through as 0.
    if (text.empty()) return false;
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    // Accumulate negatively so that the smallest value, whose magnitude has no
    // positive counterpart, reads too.
    I value = 0;
    for (char c : text) {
        const I digit = static_cast<I>(c - '0');
        // Division truncates toward zero, so the bound is the smallest value that can still take
        // this digit. For int32_t and digit 8 it is -2147483640 / 10 = -214748364, so
        // "-2147483648" fits; for digit 9 it is -214748363, so "-2147483649" fails before the
        // multiplication can overflow.
        if (value < (std::numeric_limits<I>::min() + digit) / 10) return false;
        value = static_cast<I>(value * 10 - digit);
    }
    if (!negative) {
        if (value == std::numeric_limits<I>::min()) return false;
        value = static_cast<I>(-value);
    }
    out = value;
    return true;
}

// Checks the grammar of a finite real (after the sign) and estimates its decimal
// magnitude, so that an out-of-range result can be told apart as overflow or underflow.
struct RealShape {
    bool valid = false;
    bool zero = true;
    int64_t magnitude = 0;  // decimal exponent of the first significant digit
};

RealShape ScanReal(std::string_view text) {
    RealShape shape;
    size_t i = 0;
    int64_t integerDigits = 0;
    int64_t leadingFractionZeros = 0;
    bool anyDigit = false;
    bool seenNonZero = false;
    while (i < text.size() && IsDigit(text[i])) {
        anyDigit = true;
        if (text[i] != '0' || seenNonZero) {
            seenNonZero = true;
            ++integerDigits;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            anyDigit = true;
            if (text[i] != '0') seenNonZero = true;
            if (!seenNonZero) ++leadingFractionZeros;
            ++i;
        }
    }
    if (!anyDigit) return shape;
    int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        if (i == text.size()) return shape;
        constexpr int64_t kExponentCap = 100000;  // far beyond any representable magnitude
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            // Stops growing past the cap, so a long run of exponent digits cannot overflow; the
            // loop still consumes them to check the grammar.
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (i != text.size()) return shape;
    shape.valid = true;
    shape.zero = !seenNonZero;
    // Power of ten of the first non-zero digit: "250" gives 3 - 1 = 2, "0.005" gives -2 - 1 = -3,
    // and "0.005e3" gives 0.
    shape.magnitude = (integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1) + exponent;
    return shape;
}

template <class F>
bool ParseReal(std::string_view text, F& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const F sign = negative ? F(-1) : F(1);
    if (text == "Infinity") {
        out = sign * std::numeric_limits<F>::infinity();
        return true;
    }
    if (text == "NaN") {
        out = std::numeric_limits<F>::quiet_NaN();
        return true;
    }
    // from_chars alone would also take "inf" and a minus sign, so "--5" would read; ScanReal
    // refuses both.
    const RealShape shape = ScanReal(text);
    if (!shape.valid) return false;
    if (shape.zero) {
        out = sign * F(0);
        return true;
    }
    F value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) {
        out = sign * value;
        return true;
    }
    // from_chars reports overflow and underflow with the same error, so the magnitude decides: for
    // float, "1e39" has 39 and fails, while "1e-60" has -60 and becomes zero.
    if (error != std::errc::result_out_of_range) return false;
    // Out of range: too large fails; too small is zero.
    if (shape.magnitude >= 0) return false;
    out = sign * F(0);
    return true;
}

}  // namespace

bool TryParse(std::string_view text, int32_t& out) { return ParseInteger(text, out); }
bool TryParse(std::string_view text, int64_t& out) { return ParseInteger(text, out); }
bool TryParse(std::string_view text, float& out) { return ParseReal(text, out); }
bool TryParse(std::string_view text, double& out) { return ParseReal(text, out); }

bool TryParse(std::string_view text, bool& out) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

namespace detail {

void ThrowParseError(std::string_view text, const char* typeName) {
    // Quote a bounded prefix: the text may be a whole file cell.
    constexpr size_t kQuotedChars = 80;
    // A text of exactly 80 bytes is quoted whole; from 81 on, the dots mark the cut.
    const char* more = text.size() > kQuotedChars ? "..." : "";
    throw ParseError(fmt::format("\"{}{}\" is not a valid {}", text.substr(0, kQuotedChars), more, typeName));
}

}  // namespace detail

}  // namespace engine
