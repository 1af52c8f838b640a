/*
 * Compares two stored values by type first, then by content.
 */
#include "engine/store/store_value.h"

#include <bit>

namespace engine {

bool SameStoreValue(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        // The indexes already match, so `std::get` cannot throw.
        return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace engine
