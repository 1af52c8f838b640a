/*
 * Decides before which characters of a text a line may end, looking at neighbouring pairs alone.
 * The rules run from strongest to weakest and the first that matches settles the pair: no-break
 * space, spaces, punctuation, hyphen, then script. Swapping them changes results.
 */
#include "engine/ui/text/line_breaking.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr char32_t kNoBreakSpace = U'\u00A0';

// No line may start with these.
constexpr std::u32string_view kClosing =
    U"，。！？、）」』】》〉〕］｝；：．,.!?;:)]}%％…’”ー々ゝゞ"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・";
// No line may end with these.
constexpr std::u32string_view kOpening = U"（「『【《〈〔［｛([{‘“￥＄$£€";

bool IsClosing(char32_t c) { return kClosing.find(c) != std::u32string_view::npos; }
bool IsOpening(char32_t c) { return kOpening.find(c) != std::u32string_view::npos; }

bool IsHyphen(char32_t c) { return c == U'-' || c == U'\u2010'; }

// Latin letters with their accented forms; 0xD7 and 0xF7, the multiplication and division signs,
// sit inside that range and are left out.
bool IsWordCharacter(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

}  // namespace

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

std::vector<bool> BreakOpportunities(std::span<const char32_t> text) {
    std::vector<bool> out(text.size(), false);
    for (size_t i = 1; i < text.size(); ++i) {
        const char32_t before = text[i - 1];
        const char32_t after = text[i];
        // Must come before the script rule, which would otherwise allow a break between U+00A0 and
        // an ideograph.
        if (before == kNoBreakSpace || after == kNoBreakSpace) continue;
        if (IsBreakingSpace(after)) continue;  // spaces stay with the word before them
        if (IsBreakingSpace(before)) {
            out[i] = true;
            continue;
        }
        if (IsClosing(after) || IsOpening(before)) continue;
        if (IsHyphen(before)) {
            // "well-known" may break before the k, while the minus of "-5" or "x -5" stays with
            // its number.
            out[i] = i >= 2 && IsWordCharacter(text[i - 2]) && IsWordCharacter(after);
            continue;
        }
        out[i] = IsCjk(before) || IsCjk(after);
    }
    return out;
}

}  // namespace engine
