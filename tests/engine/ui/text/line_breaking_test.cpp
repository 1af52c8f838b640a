/*
 * Checks where a line may break. Each case is written with bars at the expected breaks; the helper
 * strips them, asks BreakOpportunities about the bare characters and puts bars back where it says
 * yes, so a right answer gives back the case's own text.
 */
#include "engine/ui/text/line_breaking.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/text.h"

namespace engine {
namespace {

// The case's text with '|' where a line may break, and the opportunities found, marked alike.
std::string Marked(std::string_view withBars) {
    std::u32string chars;
    for (size_t pos = 0; pos < withBars.size();) {
        // NextCodePoint moves pos past what it reads, which is why the loop has no step.
        const char32_t c = NextCodePoint(withBars, pos);
        if (c != U'|') chars.push_back(c);
    }
    const std::vector<bool> breaks = BreakOpportunities(chars);
    std::string out;
    for (size_t i = 0; i < chars.size(); ++i) {
        // A break belongs to the character after it: in "one |two" breaks[4] is true, the index of
        // 't'.
        if (breaks[i]) out += '|';
        AppendUtf8(out, chars[i]);
    }
    return out;
}

TEST(LineBreaking, OpportunitiesInEnglishAndChinese) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"after spaces", "one |two  |three"},
        {"hyphen between letters", "well-|known"},
        {"no break after a sign", "lose |-5 |HP"},
        {"no-break space joins", "5\u00A0km |away |5\u00A0\u00A0km"},
        {"no-break space joins ideographs", "三\u00A0天|秒"},
        {"between any two ideographs", "击|败|首|领"},
        {"not before closing punctuation", "获|得，|金|币。|好！"},
        {"not after opening punctuation", "他|说|「你|好」|吧"},
        {"mixed scripts", "击|败|Boss|获|得 |100|金"},
        {"currency sign stays with its number", "价|￥30 |$5"},
        {"kana", "さ|く|ら"},
        {"English punctuation", "Hi, |you. |(ok)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Marked(c.text), c.text) << c.name;
}

}  // namespace
}  // namespace engine
