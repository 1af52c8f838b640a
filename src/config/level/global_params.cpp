/*
 * Finds the level that opens a lobby function by scanning the limits in order, so of two entries
 * with the same name the earlier one counts.
 */
#include "config/level/global_params.h"

#include <algorithm>

namespace game {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Folds ASCII letters only; other bytes must match exactly, whatever the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Given both ends, std::equal also compares the lengths, so "Shop" does not match "ShopChest".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

int GlobalParams::GetFuncLimit(std::string_view key) const {
    if (key.empty()) return 0;
    for (const FuncLimit& limit : Level_Limits) {
        if (SameIgnoringCase(limit.FuncName, key)) return limit.Level;
    }
    return 0;
}

}  // namespace game
