#pragma once
/// Number and text formatting of the game's common functions: the short gold text of every
/// balance and reward amount, random digit texts, parameter lists and colour codes.
/// (Random letter-and-digit texts are `GetRandomString` in `foundation/text/random_string.h`;
/// the no-break spacing of labels is `RefLanguageList::ClearSpace`.)
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game::CommonFunction {

/// The short text of an amount: below 1000 the plain number; else thousands "K", millions
/// "M" or billions "B" with at most two decimals, cut rather than rounded (1050 gives 1.05K,
/// 1234567 gives 1.23M); above 9.9 billion it shows 9.9B. The quotient is taken in single
/// precision, so 999,999,999 shows as 1000M.
std::string GetGoldValueToNewFormat(int64_t _value);
/// `iLength` digits, each drawn uniformly.
std::string GetRandomString2(int iLength);
/// `param` split at '|'.
std::vector<std::string> ParseString(std::string_view param);
/// Red, green, blue and alpha as two upper-case hex digits each: RRGGBBAA.
std::string ColorToHex(const engine::Color& color);
/// The colour of an RRGGBBAA hex text; clear for a text that is not one.
engine::Color HexToColor(std::string_view hex);

}  // namespace game::CommonFunction
