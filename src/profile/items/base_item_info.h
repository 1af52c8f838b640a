#pragma once
/// The common base of the owned pieces that have their own identity and progress: equipment
/// and relics. Each is saved once under its unique id; name, icon and quality come from its
/// table row.
#include <cstdint>
#include <string>
#include <vector>

#include "config/gear/ref_equip_level_list.h"

namespace game {

enum class BaseItemType : int32_t {
    /// Every equipment piece, whatever its slot.
    Weapon = 0,
    Relic = 1,
};

class BaseItemInfo {
public:
    virtual ~BaseItemInfo() = default;

    /// Whether `other` can be merged with this piece.
    virtual bool CanCombine(const BaseItemInfo& other) const;
    /// Adds the dismantle yield (or, without `resolve`, what the levels gained have cost) to
    /// the running totals.
    virtual void GetResolveMatsNum(int& gold, int& mat, bool resolve);
    /// The upgrade material item of the piece.
    virtual int MaterialId() const;
    /// The piece's table row id.
    virtual int ItemID() const;
    virtual bool IsMaxLevel() const;

    /// The piece's unique id, the member name of its saved record.
    std::string UniID;
    BaseItemType ItemType = BaseItemType::Weapon;
    int Level = 1;
    int Quality = 0;
    std::string ItemName;
    std::string ItemIcon;
};

/// A level-up cost: floor((surcharge in percent × 0.01 + 1) × base), in single precision.
int LevelCost(int surchargePercent, int base);
/// The level-table row of `level`, or an empty row when the table has none.
EquipLevelData LevelRow(int level);
/// Feeds `addExp` into an item of `level` and `exp` over its experience table (entry L takes
/// level L to L + 1): whole steps are paid while the experience covers them, and at the
/// table's end what is left is dropped. The levels gained, or -1 when the item is already at
/// or past the end (nothing changes).
int FeedExperience(const std::vector<int>& table, int& level, int& exp, int addExp);
/// Adds to the running totals what the levels 1 … `level` − 1 have cost over the bases; with
/// `resolve` adds one more level at the bases and halves both totals, halves to even.
void AddLevelsCost(int level, int goldBase, int matBase, int& gold, int& mat, bool resolve);

}  // namespace game
