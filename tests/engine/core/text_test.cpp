/*
 * Checks splitting, trimming and UTF-8 handling. Decoding walks a string by a position that
 * NextCodePoint moves on, and turns malformed bytes into U+FFFD instead of failing; AppendUtf8 is
 * the way back and does the same for values that are no valid code point.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

using namespace engine;

// There is one piece more than there are separators, so an empty text gives one empty piece and
// "|" gives two.
TEST(Text, SplitKeepsEmptyPieces) {
    const struct {
        const char* text;
        std::vector<std::string_view> pieces;
    } cases[] = {
        {"a|b|c", {"a", "b", "c"}}, {"a||b", {"a", "", "b"}}, {"", {""}}, {"|", {"", ""}},
        {"x|", {"x", ""}},          {"1_2_3", {"1_2_3"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text, '|'), c.pieces) << c.text;
}

TEST(Text, TrimTakesOnlyAsciiBlanks) {
    EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim(""), "");
    // The no-break space belongs to the text.
    EXPECT_EQ(Trim("\u00A0x\u00A0"), "\u00A0x\u00A0");
}

TEST(Text, DecodesCodePointsAndReplacesMalformedBytes) {
    const struct {
        const char* name;
        std::string text;
        std::u32string expected;
    } cases[] = {
        {"ascii", "ab", U"ab"},
        {"two, three and four bytes", "\u00A0\u221A\uFFE5\U0001F600", U"\u00A0\u221A\uFFE5\U0001F600"},
        {"stray continuation byte", "a\x80z", U"a\uFFFDz"},
        {"truncated sequence", "\xE2\x88", U"\uFFFD\uFFFD"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"bad byte", "\xFF!", U"\uFFFD!"},
    };
    for (const auto& c : cases) {
        std::u32string decoded;
        // The loop has no step of its own: NextCodePoint must advance pos even on a bad byte, or
        // it would never end. In these malformed cases each bad byte gives its own U+FFFD, so the
        // three-byte surrogate gives three.
        for (size_t pos = 0; pos < c.text.size();) decoded += NextCodePoint(c.text, pos);
        EXPECT_EQ(decoded, c.expected) << c.name;
        EXPECT_EQ(CodePointCount(c.text), c.expected.size()) << c.name;
    }
}

TEST(Text, EncodesWhatItDecodes) {
    std::string out;
    // These take 1, 2, 3, 3 and 4 bytes, so each encoded length is covered.
    for (char32_t c : std::u32string(U"a\u00A0\u2191\u4E2D\U0001F600")) AppendUtf8(out, c);
    EXPECT_EQ(out, "a\u00A0\u2191\u4E2D\U0001F600");
    out.clear();
    // A surrogate, then the first value past the last code point, U+10FFFF.
    AppendUtf8(out, 0xD800);
    AppendUtf8(out, 0x110000);
    EXPECT_EQ(out, "\uFFFD\uFFFD");
}
