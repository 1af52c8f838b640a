#pragma once
/// One owned relic: a level, upgrade experience and one main property whose value grows with
/// the level. Made fresh when a relic is granted, or read back from the relic bag, and
/// written to the bag by the common relic functions.
///
/// The bag record, one member of "PrefKey_PlayerRelicBagData" under the relic's unique id:
/// {"UniID", "RelicID", "Level", "Exp", "FirstPropertyID", "GroupId", "propertyEntities"}.
/// Sub-properties are never made: a read relic has none and writes an empty object.
#include <memory>
#include <string>
#include <vector>

#include "config/gear/ref_equip_level_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/gear/ref_relic_random_property_list.h"
#include "foundation/json/json_value.h"
#include "profile/items/base_item_info.h"
#include "profile/items/property_entity.h"

namespace game {

class RelicInfo : public BaseItemInfo {
public:
    /// A new relic of the row, at level 1, with a main property drawn from the row's range
    /// and a fresh unique id. Null, with a warning, when the drawn property has no row.
    static std::unique_ptr<RelicInfo> Create(const RelicData& relicData);
    /// The relic of one bag record. Types 1 and 2 take main property 201, types 3 and 4 take
    /// 301. Null, with a warning, when the relic or its main property has no row: the record
    /// cannot be modelled, and lists leave it out while it stays in the save. Null too, logged
    /// as a damaged record, when a member that the game writes as a number is not one.
    static std::unique_ptr<RelicInfo> Create(const JsonPtr& json);

    bool CanCombine(const BaseItemInfo& other) const override;
    void GetResolveMatsNum(int& gold, int& mat, bool resolve) override;
    int MaterialId() const override { return Data->GetMaterialId(); }
    int ItemID() const override { return Data->Id; }
    bool IsMaxLevel() const override;

    /// The main value at the current level.
    std::string GetMainPropertyValue() const;
    PropertyEntity mainPropertyEntity() const;
    std::string GetMainPropertyDes() const;
    /// Each sub-property's text and "\n"; empty, as no relic has any.
    std::string GetPartPropertyDes() const;
    JsonPtr ToJsonValue() const;
    /// A diagnostic block for the log.
    std::string ToString() const;
    /// Sub-properties are not rolled: does nothing.
    void AddRandomProperty(int addtimes) { (void)addtimes; }
    /// Feeds experience (the relic upgrade window); see the source for the walk.
    void Upgrade(int addExp);
    /// One level, up to the experience table's end; true when the new level is a multiple
    /// of 4.
    bool NewUpgrade();

    const EquipLevelData& LevelData();
    int BaseMatCost() const;
    int BaseGoldCost() const;
    /// Materials and gold for the next level.
    int UpgradeMat();
    int CostGD();

    int RelicID = 0;
    const RelicData* Data = nullptr;
    int Exp = 0;
    int FirstPropertyID = 0;
    /// The main value at level 1.
    std::string FirstPropertyValue;
    int GroupId = 0;
    const RelicRandomPropertyData* mainRRPData = nullptr;
    std::vector<PropertyEntity> propertyEntities;
    EquipLevelData lvlData;

private:
    RelicInfo() { ItemType = BaseItemType::Relic; }
    /// Name, icon and quality from the row; the main property's row and level-1 value.
    bool TakeRows(const RelicData& row);
};

}  // namespace game
