#pragma once
/// Where a line of text may break, for English and Chinese (and Japanese kana).
///
/// - After a run of spaces, and after a hyphen between two letters or digits.
/// - The no-break space U+00A0 joins the words on either side.
/// - Before and after any Chinese or Japanese character, except before closing punctuation
///   (，。！？、）」 and the like, also their ASCII forms) and after opening punctuation
///   (（「《 and the like, and currency signs such as ￥).
/// A word longer than the line is broken anywhere by the layout, not here.
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A character of the Chinese and Japanese scripts (ideographs, kana, their punctuation and
/// full-width forms), between any two of which a line may break.
bool IsCjk(char32_t c);
/// Space, tab or ideographic space: hangs at the end of a line and is not drawn there.
bool IsBreakingSpace(char32_t c);

/// For each character, whether a line may break just before it (false for the first).
/// Line feeds are the layout's business: they always end a line.
std::vector<bool> BreakOpportunities(std::span<const char32_t> text);

}  // namespace engine
