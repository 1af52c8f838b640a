#pragma once
/// A value in the preference store: exactly one of its three types.
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;

/// The same type and the same value; floats compare by their bits, so that writing
/// NaN twice, or -0 over 0, is seen for what it is.
bool SameStoreValue(const StoreValue& a, const StoreValue& b);

}  // namespace engine
