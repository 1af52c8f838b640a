/*
 * Holds the defaults for pieces that override nothing, and the level arithmetic that equipment and
 * relics share. LevelRow finds a level's surcharges, LevelCost applies them to a base price and
 * AddLevelsCost sums those prices; FeedExperience works apart from them, on an experience table
 * handed in by the caller.
 */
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

EquipLevelData LevelRow(int level) {
    const EquipLevelData* row = RefEquipLevelList::Instance().GetLevelData(level);
    return row ? *row : EquipLevelData{};
}

int FeedExperience(const std::vector<int>& table, int& level, int& exp, int addExp) {
    const int length = static_cast<int>(table.size());
    if (level >= length || level < 0) return -1;
    int e = exp;
    int a = addExp;
    int i = 0;
    // With table {10, 20, 30}, level 1, exp 5 and addExp 40, the 45 pays entry 1 (20) and the 25
    // left falls short of entry 2 (30): level 2, exp 25, result 1.
    while (e + a >= table[level + i]) {
        a = e + a - table[level + i];
        e = 0;
        exp = 0;
        ++i;
        if (level + i >= length) break;
    }
    exp = e + a;
    level += i;
    if (level >= length) exp = 0;
    return i;
}

void AddLevelsCost(int level, int goldBase, int matBase, int& gold, int& mat, bool resolve) {
    for (int paid = 1; paid < level; ++paid) {
        const EquipLevelData row = LevelRow(paid);
        gold += LevelCost(row.CostGD, goldBase);
        mat += LevelCost(row.CostMat, matBase);
    }
    if (!resolve) return;
    // The halving covers the whole running total, including what the caller passed in. At level 1
    // with goldBase 101 and gold 0, 50.5 becomes 50.
    gold = engine::RoundToInt(static_cast<float>(gold + goldBase) * 0.5f);
    mat = engine::RoundToInt(static_cast<float>(mat + matBase) * 0.5f);
}

}  // namespace game
