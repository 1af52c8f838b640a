#pragma once
/// One owned equipment piece, built on demand from its saved record and its row of the
/// equipment table. It answers the windows and the fight: stats at its level, upgrade costs,
/// the outcome of feeding experience, the dismantle yield, merging, sorting and the attribute
/// text. It never writes the save; the common inventory functions do.
///
/// The saved record, one member of "GameDataPlayerEquipData" under the piece's unique id:
/// {"Id": unique id, "EquipId": row id in decimal, "EquipLvl": int, "EquipExp": int,
/// "EquipImproveLvl": int}, and, written by nothing but read when present, "Effect" (effect
/// ids joined by "|") and "Value" (an object kept as read).
#include <memory>
#include <string>
#include <vector>

#include "config/gear/ref_equip_effect_list.h"
#include "config/gear/ref_equip_level_list.h"
#include "config/gear/ref_equip_list.h"
#include "foundation/json/json_value.h"
#include "profile/items/base_item_info.h"

namespace game {

class EquipInfo : public BaseItemInfo {
public:
    /// The piece of one saved record over `data`, or over the row of its "EquipId" when
    /// `data` is null. Null, with a warning, when there is no such row: the record cannot be
    /// modelled, and lists of owned pieces leave it out while it stays in the save. Null too,
    /// logged as a damaged record, when a member that the game writes as a number is not one.
    static std::unique_ptr<EquipInfo> Create(const JsonPtr& json, const EquipData* data = nullptr);

    bool CanCombine(const BaseItemInfo& other) const override;
    void GetResolveMatsNum(int& gold, int& mat, bool resolve) override;
    int MaterialId() const override { return Data->GetMaterialId(); }
    int ItemID() const override { return Data->Id; }
    bool IsMaxLevel() const override { return Level >= Data->MaxLevel; }

    /// Stats at the current level, from the row's level curve.
    int Hp() const;
    int Attack() const { return 0; }
    int Defense() const;
    float Critical() const;
    float CriticalDmg() const;
    float AttackPer() const;
    float DefensePer() const;
    float HpPer() const;
    float Ele_Fire() const;
    float Ele_Water() const;
    float Ele_Thunder() const;
    float Ele_Ice() const;

    /// The level-table row of the current level (an empty row when the table has none).
    const EquipLevelData& LevelData();
    /// Gold and materials for the next level.
    int CostGD();
    int UpgradeMat();
    /// Experience still needed to reach the end of the quality's experience table.
    int GetExpToMax() const;

    /// Feeds experience (the upgrade window, while it animates); see the source for the walk.
    void Upgrade(int addExp);
    /// One level bought with gold and materials, up to the row's `MaxLevel`.
    void NewUpgrade();
    /// The improve level moved by `add`, kept within 1 … 5.
    void Improve(int add);
    /// The red-dot flag; nothing sets it.
    void CheckUpgradable() { CanUpgrade = false; }

    /// The equipment list's order: negative when this piece comes first.
    int CompareTo(const EquipInfo& next, int type) const;
    void RefreshSortNum(int sortType);
    /// The rows of `Effects` that exist, the largest `Type` first.
    std::vector<EquipEffectData*> GetEffectData() const;
    std::string GetEffectDesc() const;
    /// One line for the key property, with the next level's gain while below the cap.
    std::string GetAttrStr();

    static constexpr std::string_view strAttrFormat = "(<color=#35FFABFF>↑+{0}</color>)";

    std::string Id;
    int ImproveLvl = 1;
    int Exp = 0;
    const EquipData* Data = nullptr;
    int sortNum = 0;
    std::vector<int> Effects;
    JsonPtr Value;
    EquipLevelData lvlData;
    bool CanUpgrade = false;
    std::string strAttr;

private:
    EquipInfo(const JsonPtr& json, const EquipData& data);
    float LevelValue(int level, EquipProperty property) const;
};

}  // namespace game
