#include "engine/core/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/text.h"

namespace engine {

namespace {

// Significant digits of the general form, and of the digits F, N and patterns round from.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A number as decimal digits: value = 0.digits x 10^point, so `point` digits stand before
// the decimal point. No leading or trailing zeros; zero has no digits and is never negative.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

void TrimZeros(Decimal& d) {
    size_t end = d.digits.find_last_not_of('0');
    d.digits.erase(end == std::string::npos ? 0 : end + 1);
    if (d.digits.empty()) d = Decimal{};
}

Decimal FromUnsigned(bool negative, uint64_t magnitude) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    TrimZeros(d);
    return d;
}

Decimal FromInteger(int64_t value) {
    // Negate in unsigned arithmetic: the smallest value has no positive counterpart.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return FromUnsigned(value < 0, magnitude);
}

// Parses "d.ddde+XX" as written by to_chars in scientific form.
Decimal FromScientific(bool negative, std::string_view text) {
    Decimal d;
    d.negative = negative;
    size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText[0] == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    d.point = exponent + 1;
    TrimZeros(d);
    return d;
}

// `precision` significant digits, correctly rounded from the binary value; a negative
// precision asks for the shortest digits that read back as the same value.
template <class F>
Decimal FromReal(F value, int precision) {
    char buffer[64];
    const F magnitude = std::fabs(value);
    const auto result = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                      std::chars_format::scientific)
                                      : std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                                      std::chars_format::scientific, precision - 1);
    return FromScientific(std::signbit(value), std::string_view(buffer, result.ptr - buffer));
}

// Keeps the digits before position `keep` (counted from the first digit), rounding half
// away from zero on the digit that follows.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    TrimZeros(d);
}

// The digits before the decimal point ("" for a number below one).
std::string IntegerDigits(const Decimal& d) {
    if (d.point <= 0) return {};
    std::string out = d.digits.substr(0, std::min<size_t>(d.digits.size(), d.point));
    out.append(d.point - out.size(), '0');
    return out;
}

// The first `count` digits after the decimal point, padded with zeros.
std::string FractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        const int index = d.point + i;
        out += index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
    }
    return out;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Fixed(Decimal d, int decimals, bool groups) {
    RoundDigits(d, d.point + decimals);
    std::string integer = IntegerDigits(d);
    if (integer.empty()) integer = "0";
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    out += groups ? Grouped(integer) : integer;
    if (decimals > 0) out += '.' + FractionDigits(d, decimals);
    return out;
}

std::string General(const Decimal& d, int precision, char exponentLetter) {
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    const int exponent = d.point - 1;
    if (exponent >= -4 && exponent < precision) {
        if (d.point <= 0) {
            out += "0." + std::string(-d.point, '0') + d.digits;
        } else {
            out += IntegerDigits(d);
            if (d.point < static_cast<int>(d.digits.size())) out += '.' + d.digits.substr(d.point);
        }
        return out;
    }
    out += d.digits[0];
    if (d.digits.size() > 1) out += '.' + d.digits.substr(1);
    out += exponentLetter;
    out += exponent < 0 ? '-' : '+';
    out += fmt::format("{:02}", std::abs(exponent));
    return out;
}

// --- Custom patterns ----------------------------------------------------------------

struct PatternPiece {
    enum class Kind { Digit, OptionalDigit, Literal } kind;
    std::string literal;
};

struct Pattern {
    std::vector<PatternPiece> integer;
    std::vector<PatternPiece> fraction;
    bool hasPoint = false;
    bool groups = false;
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;
    int fractionPlaceholders = 0;
    int lastRequiredFraction = -1;  // index among fraction placeholders of the last '0'
};

[[noreturn]] void ThrowSpecError(std::string_view spec, std::string_view why) {
    throw FormatError(fmt::format("format spec \"{}\": {}", spec, why));
}

Pattern ParsePattern(std::string_view spec) {
    Pattern p;
    bool seenRequired = false;
    bool pendingComma = false;
    for (size_t i = 0; i < spec.size(); ++i) {
        const char c = spec[i];
        auto& pieces = p.hasPoint ? p.fraction : p.integer;
        auto addLiteral = [&](std::string text) {
            if (!pieces.empty() && pieces.back().kind == PatternPiece::Kind::Literal) {
                pieces.back().literal += text;
            } else {
                pieces.push_back({PatternPiece::Kind::Literal, std::move(text)});
            }
        };
        if (c == '0' || c == '#') {
            const auto kind = c == '0' ? PatternPiece::Kind::Digit : PatternPiece::Kind::OptionalDigit;
            pieces.push_back({kind, {}});
            if (p.hasPoint) {
                if (c == '0') p.lastRequiredFraction = p.fractionPlaceholders;
                ++p.fractionPlaceholders;
            } else {
                if (pendingComma) p.groups = true;
                pendingComma = false;
                if (c == '0') seenRequired = true;
                if (seenRequired) ++p.minIntegerDigits;
                ++p.integerPlaceholders;
            }
        } else if (c == '.') {
            if (p.hasPoint) continue;  // only the first point counts
            if (pendingComma) ThrowSpecError(spec, "a ',' must stand between digits");
            p.hasPoint = true;
        } else if (c == ',') {
            if (p.hasPoint) continue;
            if (p.integerPlaceholders == 0) {
                addLiteral(",");
            } else {
                pendingComma = true;
            }
        } else if (c == '\'' || c == '"') {
            const size_t close = spec.find(c, i + 1);
            if (close == std::string_view::npos) ThrowSpecError(spec, "unclosed quote");
            addLiteral(std::string(spec.substr(i + 1, close - i - 1)));
            i = close;
        } else if (c == '\\') {
            if (i + 1 == spec.size()) ThrowSpecError(spec, "'\\' at the end");
            addLiteral(std::string(1, spec[++i]));
        } else if (c == '%' || c == ';') {
            ThrowSpecError(spec, "percent and sections are not supported");
        } else if ((c == 'e' || c == 'E') && i + 1 < spec.size() &&
                   (spec[i + 1] == '0' || spec[i + 1] == '+' || spec[i + 1] == '-')) {
            ThrowSpecError(spec, "exponents in patterns are not supported");
        } else {
            addLiteral(std::string(1, c));
        }
    }
    if (pendingComma) ThrowSpecError(spec, "a ',' must stand between digits");
    if (p.integerPlaceholders + p.fractionPlaceholders == 0) ThrowSpecError(spec, "unknown format");
    return p;
}

std::string ApplyPattern(Decimal d, std::string_view spec) {
    const Pattern p = ParsePattern(spec);
    RoundDigits(d, d.point + p.fractionPlaceholders);

    std::string integer = IntegerDigits(d);
    if (static_cast<int>(integer.size()) < p.minIntegerDigits) {
        integer.insert(0, p.minIntegerDigits - integer.size(), '0');
    }
    const std::string fraction = FractionDigits(d, p.fractionPlaceholders);
    const size_t lastNonZero = fraction.find_last_not_of('0');
    const int shownFraction =
        std::max(p.lastRequiredFraction,
                 lastNonZero == std::string::npos ? -1 : static_cast<int>(lastNonZero)) +
        1;

    std::string out = d.negative && !d.IsZero() ? "-" : "";
    const int length = static_cast<int>(integer.size());
    auto emitDigit = [&](int index) {
        out += integer[index];
        const int fromRight = length - 1 - index;
        if (p.groups && fromRight > 0 && fromRight % 3 == 0) out += ',';
    };
    // Digits beyond the placeholders all go where the first placeholder stands.
    int placeholder = 0;
    for (const auto& piece : p.integer) {
        if (piece.kind == PatternPiece::Kind::Literal) {
            out += piece.literal;
            continue;
        }
        if (placeholder == 0) {
            for (int i = 0; i < length - p.integerPlaceholders; ++i) emitDigit(i);
        }
        const int index = length - p.integerPlaceholders + placeholder;
        if (index >= 0) emitDigit(index);
        ++placeholder;
    }
    if (p.integerPlaceholders == 0) {
        for (int i = 0; i < length; ++i) emitDigit(i);
    }
    if (shownFraction > 0) out += '.';
    placeholder = 0;
    for (const auto& piece : p.fraction) {
        if (piece.kind == PatternPiece::Kind::Literal) {
            out += piece.literal;
            continue;
        }
        if (placeholder < shownFraction) out += fraction[placeholder];
        ++placeholder;
    }
    return out;
}

// --- Specs --------------------------------------------------------------------------

struct StandardSpec {
    char letter = 0;  // upper case; 0 for a pattern
    bool lower = false;
    int precision = -1;  // -1 when not given
};

StandardSpec ReadStandardSpec(std::string_view spec) {
    StandardSpec s;
    constexpr int kMaxPrecision = 99;
    if (spec.empty()) return s;
    const char c = spec[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return s;
    int precision = -1;
    if (spec.size() > 1) {
        precision = 0;
        for (char digit : spec.substr(1)) {
            if (digit < '0' || digit > '9') return s;  // a pattern with letters in it
            if (precision <= kMaxPrecision) precision = precision * 10 + (digit - '0');
        }
        if (precision > kMaxPrecision) ThrowSpecError(spec, "precision above 99");
    }
    s.lower = c >= 'a';
    s.letter = s.lower ? static_cast<char>(c - 'a' + 'A') : c;
    s.precision = precision;
    return s;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// A number to format: `exact` holds an integer; otherwise `real` is a float or a double.
struct Number {
    std::optional<Decimal> exact;
    double real = 0;
    bool isFloat = false;
};

Decimal RealDigits(const Number& n, int precision) {
    if (n.isFloat) return FromReal(static_cast<float>(n.real), precision);
    return FromReal(n.real, precision);
}

std::string FormatNumber(const Number& n, std::string_view spec) {
    if (!n.exact && !std::isfinite(n.real)) return NonFinite(n.real);
    const int typeDigits = n.isFloat ? kFloatDigits : kDoubleDigits;
    const StandardSpec s = ReadStandardSpec(spec);
    auto rounded = [&] { return n.exact ? *n.exact : RealDigits(n, typeDigits); };
    if (spec.empty()) {
        return n.exact ? General(*n.exact, std::numeric_limits<int>::max(), 'E')
                       : General(RealDigits(n, typeDigits), typeDigits, 'E');
    }
    switch (s.letter) {
        case 0:
            return ApplyPattern(rounded(), spec);
        case 'G': {
            const char exponentLetter = s.lower ? 'e' : 'E';
            if (n.exact) {
                if (s.precision <= 0)
                    return General(*n.exact, std::numeric_limits<int>::max(), exponentLetter);
                Decimal d = *n.exact;
                RoundDigits(d, s.precision);
                return General(d, s.precision, exponentLetter);
            }
            const int precision = s.precision <= 0 ? typeDigits : s.precision;
            return General(RealDigits(n, precision), precision, exponentLetter);
        }
        case 'F':
        case 'N':
            return Fixed(rounded(), s.precision < 0 ? 2 : s.precision, s.letter == 'N');
        case 'D': {
            if (!n.exact) ThrowSpecError(spec, "D takes an integer");
            std::string digits = IntegerDigits(*n.exact);
            if (digits.empty()) digits = "0";
            if (static_cast<int>(digits.size()) < s.precision)
                digits.insert(0, s.precision - digits.size(), '0');
            return (n.exact->negative ? "-" : "") + digits;
        }
        case 'R':
            if (s.precision >= 0) ThrowSpecError(spec, "R takes no precision");
            if (n.exact) return General(*n.exact, std::numeric_limits<int>::max(), 'E');
            return General(RealDigits(n, -1), typeDigits, 'E');
        default:
            ThrowSpecError(spec, "unknown format");
    }
}

struct ArgFormatter {
    std::string_view spec;

    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(int64_t v) const { return FormatNumber({FromInteger(v), 0, false}, spec); }
    std::string operator()(uint64_t v) const {
        return FormatNumber({FromUnsigned(false, v), 0, false}, spec);
    }
    std::string operator()(float v) const { return FormatNumber({std::nullopt, v, true}, spec); }
    std::string operator()(double v) const { return FormatNumber({std::nullopt, v, false}, spec); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(const std::string& v) const { return v; }
};

[[noreturn]] void ThrowFormatError(std::string_view format, std::string_view why) {
    throw FormatError(fmt::format("format \"{}\": {}", format, why));
}

// Reads decimal digits at `pos`; false when there are none. Caps the value to stay
// far below overflow; callers reject values that large.
bool ReadNumber(std::string_view text, size_t& pos, int& value) {
    constexpr int kCap = 10'000'000;
    const size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (value < kCap) value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

void SkipSpaces(std::string_view text, size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

}  // namespace

std::string ToString(const FormatArg& value, std::string_view spec) {
    return std::visit(ArgFormatter{spec}, value.Get());
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    constexpr int kMaxWidth = 1'000'000;
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            ThrowFormatError(format, "unpaired '}'");
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        ++pos;
        int index = 0;
        if (!ReadNumber(format, pos, index)) ThrowFormatError(format, "a '{' must be followed by an index");
        if (index >= static_cast<int>(args.size())) {
            ThrowFormatError(format, fmt::format("index {} but {} argument(s)", index, args.size()));
        }
        SkipSpaces(format, pos);
        int width = 0;
        bool alignLeft = false;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            if (pos < format.size() && format[pos] == '-') {
                alignLeft = true;
                ++pos;
            }
            if (!ReadNumber(format, pos, width) || width > kMaxWidth) ThrowFormatError(format, "bad width");
            SkipSpaces(format, pos);
        }
        std::string_view spec;
        if (pos < format.size() && format[pos] == ':') {
            const size_t start = ++pos;
            while (pos < format.size() && format[pos] != '}' && format[pos] != '{') ++pos;
            spec = format.substr(start, pos - start);
        }
        if (pos >= format.size() || format[pos] != '}') ThrowFormatError(format, "unclosed item");
        ++pos;

        std::string text = ToString(args[index], spec);
        const size_t length = CodePointCount(text);
        const size_t pad = static_cast<size_t>(width) > length ? width - length : 0;
        if (!alignLeft) out.append(pad, ' ');
        out += text;
        if (alignLeft) out.append(pad, ' ');
    }
    return out;
}

std::string ToShortestString(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(FromReal(value, -1), kFloatDigits, 'E');
}

std::string ToShortestString(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return General(FromReal(value, -1), kDoubleDigits, 'E');
}

std::string FormatDuration(int64_t seconds) {
    constexpr uint64_t kSecondsPerDay = 86400;
    const uint64_t magnitude =
        seconds < 0 ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
    const uint64_t days = magnitude / kSecondsPerDay;
    const uint64_t rest = magnitude % kSecondsPerDay;
    std::string out = seconds < 0 ? "-" : "";
    if (days > 0) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest / 60 % 60, rest % 60);
    return out;
}

}  // namespace engine
