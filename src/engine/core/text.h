#pragma once
/// Small helpers for UTF-8 text.
///
/// Texts are UTF-8 throughout. Blanks, for trimming and parsing, are the ASCII ones:
/// space, tab, line feed, vertical tab, form feed and carriage return. The no-break
/// space U+00A0 is deliberately not a blank: labels use it to glue words together.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The replacement character, given for every byte that does not start a valid sequence.
inline constexpr char32_t kReplacementChar = U'\uFFFD';

bool IsBlank(char c);
/// Without leading and trailing blanks.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty pieces kept: "a||b" gives "a", "", "b" and ""
/// gives one empty piece. The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Decodes the code point at `pos` and moves `pos` past it. A malformed or truncated
/// sequence (also an overlong form or a surrogate) gives kReplacementChar and moves one byte.
/// `pos` must be below text.size().
char32_t NextCodePoint(std::string_view text, size_t& pos);
/// Code points in the text, counting each malformed byte as one.
size_t CodePointCount(std::string_view text);
/// Appends the UTF-8 form of `c`; an invalid code point appends kReplacementChar.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace engine
