#pragma once
/// Markup of rich labels, read into characters and the format each is drawn with.
///
/// Tags: `<color=name>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>` ... `</color>`; `<b>` ... `</b>`;
/// `<size=N>` ... `</size>` (N in reference pixels); `<s>` or `<s color=@RRGGBB>` ... `</s>`
/// (strike-through; `#` may stand for `@`). Tags nest. A tag that does not read as one of
/// these, and a closing tag that does not close the innermost open tag, is drawn as the text
/// it is; an open tag never closed runs to the end. Invalid UTF-8 gives U+FFFD for
/// each bad byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MarkupFormat {
    bool hasColor = false;
    Color color;
    /// Size in reference pixels; 0 keeps the style's.
    float size = 0;
    bool bold = false;
    bool strike = false;
    /// The strike's colour; the text's own colour when unset.
    bool hasStrikeColor = false;
    Color strikeColor;
    bool operator==(const MarkupFormat&) const = default;
};

struct MarkedText {
    std::vector<char32_t> chars;
    /// Per character, an index into `formats`; format 0 is the plain one.
    std::vector<uint16_t> formatOf;
    std::vector<MarkupFormat> formats;
};

/// Reads `text`; with `rich` false every character is plain, tags included.
MarkedText ParseMarkup(std::string_view text, bool rich);

/// A colour by name (white, black, red, green, blue, yellow, orange, grey or gray, purple, cyan,
/// magenta) or as `#RRGGBB` / `#RRGGBBAA`; `@` may stand for `#`. False when it is neither.
bool ParseMarkupColor(std::string_view text, Color& out);

}  // namespace engine
