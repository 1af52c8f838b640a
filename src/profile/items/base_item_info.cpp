#include "profile/items/base_item_info.h"

#include "engine/core/rounding.h"

namespace game {

bool BaseItemInfo::CanCombine(const BaseItemInfo&) const { return false; }
void BaseItemInfo::GetResolveMatsNum(int&, int&, bool) {}
int BaseItemInfo::MaterialId() const { return 0; }
int BaseItemInfo::ItemID() const { return 0; }
bool BaseItemInfo::IsMaxLevel() const { return false; }

int LevelCost(int surchargePercent, int base) {
    return engine::FloorToInt((static_cast<float>(surchargePercent) * 0.01f + 1.0f) *
                              static_cast<float>(base));
}

int HalfToEven(int total) { return engine::RoundToInt(static_cast<float>(total) * 0.5f); }

}  // namespace game
