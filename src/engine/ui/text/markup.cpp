/*
 * Turns label text into code points, with a format index for each. One pass walks the bytes: at a
 * '<' it tries to read a tag, which changes the current format, and otherwise it takes one
 * character in that format. A stack of open tags remembers the format to go back to, and equal
 * formats share one entry in the table.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <charconv>

#include "engine/core/text.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgb;
};
constexpr NamedColor kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080},
    {"gray", 0x808080},  {"purple", 0x800080}, {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF},
};

// Tags longer than this are text: no real tag comes close, and a stray '<' in a long text
// would otherwise make every later '>' worth a look.
constexpr size_t kLongestTag = 40;
// Sizes beyond these are mistakes, drawn as text rather than as a glyph filling the screen.
constexpr float kSmallestTagSize = 1;
constexpr float kLargestTagSize = 1000;

// Succeeds only when the whole string is hex digits and the value fits 32 bits, so "12G" and nine
// significant digits both fail.
bool ParseHex(std::string_view digits, uint32_t& out) {
    if (digits.empty()) return false;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), out, 16);
    return error == std::errc() && end == digits.data() + digits.size();
}

enum class TagKind { Color, Bold, Size, Strike };

struct Tag {
    TagKind kind = TagKind::Color;
    bool closing = false;
    MarkupFormat change;  // what an opening tag sets
};

// Reads what stands between '<' and '>', matched exactly: no spare spaces, no capitals. On failure
// `tag` may be partly filled, so the caller must drop it.
bool ParseTag(std::string_view body, Tag& tag) {
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "color")
            tag.kind = TagKind::Color;
        else if (body == "b")
            tag.kind = TagKind::Bold;
        else if (body == "size")
            tag.kind = TagKind::Size;
        else if (body == "s")
            tag.kind = TagKind::Strike;
        else
            return false;
        return true;
    }
    if (body == "b") {
        tag.kind = TagKind::Bold;
        tag.change.bold = true;
        return true;
    }
    if (body == "s") {
        tag.kind = TagKind::Strike;
        tag.change.strike = true;
        return true;
    }
    if (body.starts_with("s color=")) {
        tag.kind = TagKind::Strike;
        tag.change.strike = true;
        tag.change.hasStrikeColor = true;
        return ParseMarkupColor(body.substr(8), tag.change.strikeColor);
    }
    if (body.starts_with("color=")) {
        tag.kind = TagKind::Color;
        tag.change.hasColor = true;
        return ParseMarkupColor(body.substr(6), tag.change.color);
    }
    if (body.starts_with("size=")) {
        std::string_view number = body.substr(5);
        float size = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
        if (error != std::errc() || end != number.data() + number.size()) return false;
        // Written as a negated range so that NaN, which from_chars accepts as "nan", is refused
        // too.
        if (!(size >= kSmallestTagSize && size <= kLargestTagSize)) return false;
        tag.kind = TagKind::Size;
        tag.change.size = size;
        return true;
    }
    return false;
}

// Works on a copy of the surrounding format and changes what the tag is about, so nested tags add
// up: `<b>` inside `<size=30>` gives bold at 30.
MarkupFormat Apply(MarkupFormat format, const Tag& tag) {
    switch (tag.kind) {
        case TagKind::Color:
            format.hasColor = true;
            format.color = tag.change.color;
            break;
        case TagKind::Bold:
            format.bold = true;
            break;
        case TagKind::Size:
            format.size = tag.change.size;
            break;
        case TagKind::Strike:
            format.strike = true;
            // Copied even when the tag has no colour, so a plain `<s>` inside a coloured one
            // strikes in the text's colour again.
            format.hasStrikeColor = tag.change.hasStrikeColor;
            format.strikeColor = tag.change.strikeColor;
            break;
    }
    return format;
}

// Reuses an equal format, so returning to bold later in a label adds no entry. Entries are
// appended and not moved, which keeps the indices handed out valid.
uint16_t FormatIndex(MarkedText& out, const MarkupFormat& format) {
    for (size_t i = 0; i < out.formats.size(); ++i)
        if (out.formats[i] == format) return static_cast<uint16_t>(i);
    out.formats.push_back(format);
    return static_cast<uint16_t>(out.formats.size() - 1);
}

}  // namespace

bool ParseMarkupColor(std::string_view text, Color& out) {
    if (!text.empty() && (text.front() == '#' || text.front() == '@')) {
        std::string_view digits = text.substr(1);
        uint32_t value = 0;
        if (!ParseHex(digits, value)) return false;
        // The length decides whether there is an alpha: "#FF0000" is read as RGB, "#FF000080" as
        // RGBA, and "#F00" is refused although it is valid hex.
        if (digits.size() == 6) {
            out = Color::Rgb(value);
            return true;
        }
        if (digits.size() == 8) {
            out = Color::Rgba(value);
            return true;
        }
        return false;
    }
    for (const auto& named : kNamedColors) {
        if (named.name == text) {
            out = Color::Rgb(named.rgb);
            return true;
        }
    }
    return false;
}

MarkedText ParseMarkup(std::string_view text, bool rich) {
    MarkedText out;
    // The plain format must be entered first, since `current` starts at 0 and refers to it.
    out.formats.push_back({});
    out.chars.reserve(text.size());
    out.formatOf.reserve(text.size());
    // Open tags, innermost last, each with the format that was current before it.
    struct Open {
        TagKind kind;
        uint16_t before;
    };
    // Holds format indices rather than formats, so growth of the table does not disturb it.
    std::vector<Open> open;
    uint16_t current = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (rich && text[pos] == '<') {
            size_t close = text.find('>', pos + 1);
            Tag tag{};
            // The distance counts the '<' but not the '>', so the body may have up to 39 bytes.
            if (close != std::string_view::npos && close - pos <= kLongestTag &&
                ParseTag(text.substr(pos + 1, close - pos - 1), tag)) {
                if (!tag.closing) {
                    open.push_back({tag.kind, current});
                    // The new format builds on the current one. In "a<b>b</b>c" the characters get
                    // formats 0, 1 and 0.
                    current = FormatIndex(out, Apply(out.formats[current], tag));
                    pos = close + 1;
                    continue;
                }
                auto match = std::find_if(open.rbegin(), open.rend(),
                                          [&](const Open& o) { return o.kind == tag.kind; });
                // Closing out of order would leave the inner tags' formats half undone.
                if (match == open.rbegin()) {
                    current = open.back().before;
                    open.pop_back();
                    pos = close + 1;
                    continue;
                }
            }
        }
        // A refused tag gives up just its '<' here, and reading goes on right behind it. In
        // "<x<b>y" the first '<' and the x become text, and `<b>` is then read as a tag.
        // NextCodePoint moves `pos` on.
        out.chars.push_back(NextCodePoint(text, pos));
        out.formatOf.push_back(current);
    }
    return out;
}

}  // namespace engine
