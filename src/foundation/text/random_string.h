#pragma once
/// Random texts of the common helpers, drawn from the engine's shared generator.
#include <string>

namespace game::CommonFunction {

/// `length` characters, each drawn uniformly from the 26 capital letters and the 10 digits;
/// the empty text for a length of 0 or less.
std::string GetRandomString(int length);

}  // namespace game::CommonFunction
