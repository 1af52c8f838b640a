/*
 * Checks the markup parser by turning its result into one readable string, so that a case can
 * state characters and formats together. ParseMarkup is driven with tags on and off, StripMarkup
 * with good and faulty tags, and ParseMarkupColor with names and hex codes. A tag that can't be
 * understood is expected to stay in the text, character by character.
 */
#include "engine/ui/text/markup.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/text.h"
#include "engine/ui/text/text_engine.h"

namespace engine {
namespace {

// Each character with its format, as "c:color" where c is coloured, else just the character;
// bold adds '*', strike-through '~', a size "@N".
std::string Describe(const MarkedText& marked) {
    std::string out;
    for (size_t i = 0; i < marked.chars.size(); ++i) {
        // Formats are stored apart from the characters, and formatOf gives each character the
        // index of its own.
        const MarkupFormat& f = marked.formats[marked.formatOf[i]];
        // The separator comes before all but the first character, so a space in the text shows as
        // three blanks: "1 <" becomes "1   <".
        if (!out.empty()) out += ' ';
        AppendUtf8(out, marked.chars[i]);
        if (f.hasColor)
            out += fmt::format(":{:02X}{:02X}{:02X}{:02X}", int(std::lround(f.color.r * 255)),
                               int(std::lround(f.color.g * 255)), int(std::lround(f.color.b * 255)),
                               int(std::lround(f.color.a * 255)));
        if (f.bold) out += '*';
        // Only the red byte of a strike colour is written: @FF0000 gives "~FF", while a strike
        // without its own colour gives a bare "~".
        if (f.strike)
            out += f.hasStrikeColor ? fmt::format("~{:02X}", int(std::lround(f.strikeColor.r * 255))) : "~";
        if (f.size > 0) out += fmt::format("@{}", f.size);
    }
    return out;
}

TEST(Markup, TagsAndTheirFaults) {
    const struct {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"named colour", "<color=red>a</color>b", "a:FF0000FF b"},
        {"nested colours", "<color=yellow>a<color=#00FF0080>b</color>c</color>",
         "a:FFFF00FF b:00FF0080 c:FFFF00FF"},
        {"bold and size", "<b>a<size=50>b</size></b>c", "a* b*@50 c"},
        {"strike with its own colour", "<s color=@FF0000>9</s><s>8</s>", "9~FF 8~"},
        {"unknown colour is text", "<color=mauve>x", "< c o l o r = m a u v e > x"},
        {"closing the wrong tag is text", "<b>a</color>", "a* <* /* c* o* l* o* r* >*"},
        {"an open tag runs to the end", "<color=#0000FF>ab", "a:0000FFFF b:0000FFFF"},
        {"a lone angle bracket", "1 < 2>", "1   <   2 >"},
        {"bad hex length", "<color=#12345>x", "< c o l o r = # 1 2 3 4 5 > x"},
        {"invalid UTF-8 as U+FFFD", "a\xFF\xC3", "a \uFFFD \uFFFD"},
    };
    // True turns tag parsing on. In the wrong-closing case the bold stays open, so each character
    // of "</color>" carries a star too.
    for (const auto& c : cases) EXPECT_EQ(Describe(ParseMarkup(c.text, true)), c.expected) << c.name;
}

TEST(Markup, PlainTextKeepsTagsAndStripMarkupDropsThem) {
    EXPECT_EQ(Describe(ParseMarkup("<b>x", false)), "< b > x");
    EXPECT_EQ(TextEngine::StripMarkup("<color=green>+5</color> gold <s>100</s>"), "+5 gold 100");
    // The size isn't a number, so the tag is kept as text, while the stray byte still becomes
    // U+FFFD.
    EXPECT_EQ(TextEngine::StripMarkup("<size=abc>x\xFF"), "<size=abc>x\uFFFD");
}

TEST(Markup, ColoursByNameAndHex) {
    const struct {
        const char* text;
        bool valid;
        uint32_t rgba;
    } cases[] = {
        {"white", true, 0xFFFFFFFF},
        {"grey", true, 0x808080FF},
        {"gray", true, 0x808080FF},
        {"orange", true, 0xFFA500FF},
        {"#1D1440", true, 0x1D1440FF},
        {"#1d144080", true, 0x1D144080},
        {"@F0304A", true, 0xF0304AFF},
        {"#12", false, 0},
        {"Red", false, 0},
        {"#GG0000", false, 0},
    };
    for (const auto& c : cases) {
        Color color;
        // An assertion, not an expectation: a wrong verdict ends the test before the colour is
        // compared.
        ASSERT_EQ(ParseMarkupColor(c.text, color), c.valid) << c.text;
        // For a rejected text the case's rgba is just a filler, so the output colour isn't looked
        // at.
        if (c.valid) {
            EXPECT_EQ(color, Color::Rgba(c.rgba)) << c.text;
        }
    }
}

}  // namespace
}  // namespace engine
