#pragma once
/// The item table: every row that the player can own besides relics and heroes. Wearable
/// equipment (main and off-hand weapons, armour, ring, necklace, bracelet), plain items such
/// as chests, upgrade materials and hero fragments. Owned items, reward parameters, shop goods
/// and drops all name their row by `Id`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

/// The kind of an item row, stored in the row by its name.
enum class EquipType : int32_t {
    None = -1,
    Weapon = 0,
    SubWeapon = 1,
    Armor = 2,
    Ring = 3,
    Necklace = 4,
    Bracelet = 5,
    Item = 6,
    Material = 7,
    HeroFragment = 8,
};

/// The kind named exactly (ordinal, case-sensitive) by `name`; empty for any other text.
std::optional<EquipType> EquipTypeByName(std::string_view name);
std::string_view EquipTypeName(EquipType type);

/// The property codes shared by equipment, heroes and relics; an item row names its key
/// property by the enumeration name.
enum class EquipProperty : int32_t {
    AtkPer = 101,
    AtkFixed = 102,
    HpPer = 201,
    HpFixed = 202,
    DecPer = 301,
    DecFixed = 302,
    Critical = 401,
    CriticalDmg = 501,
    EleFire = 601,
    EleThunder = 701,
    EleWater = 801,
    EleIce = 901,
};

/// The enumeration name of a property; the decimal digits of a value without one.
std::string EquipPropertyName(EquipProperty property);

/// The upgrade materials by the kinds that use them, and the material that draws never give.
inline constexpr int kWeaponMaterialId = 3001;
inline constexpr int kArmorMaterialId = 3002;
inline constexpr int kRingMaterialId = 3003;
inline constexpr int kNecklaceMaterialId = 3004;
inline constexpr int kBraceletMaterialId = 3005;
inline constexpr int kUndrawnMaterialId = 9001;

struct EquipData {
    int Id = 0;
    /// The `EquipType` name of the row.
    std::string TypeString;
    /// The model that the lobby shows is "Models/" + `ModeName` + "_L"; a worn weapon's
    /// fight effect takes this name.
    std::string ModeName;
    std::string IconName;
    /// None, Fire, Ice, Water or Thunder; read only by `GetEquipElement`.
    std::string Element;
    int Exp = 0;
    int Quality = 0;
    int MaxLevel = 0;
    int UpgradeGD = 0;
    int UpgradeMat = 0;
    int SellGD = 0;
    /// Diamonds in the daily shop and in adventure events.
    int Price = 0;
    std::string Name;
    std::string Desc;
    std::string Name_zhTW;
    std::string Desc_zhTW;
    std::string Name_enUS;
    std::string Desc_enUS;
    /// The skill ids that wearing the item gives, joined by '|'; may be empty.
    std::string SkillId;
    int Attack = 0;
    float AttackLevelAdd = 0;
    float ImproveLevelAdd = 0;
    /// The `EquipProperty` name of the key property; any other text means none.
    std::string KeyName;
    /// Key-property value at level 1, in hundredths.
    float KeyNameBase = 0;
    /// Key-property value added per level, in hundredths.
    float KeyNameLevelAdd = 0;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("TypeString", TypeString)("ModeName", ModeName)("IconName", IconName)("Element", Element);
        v("Exp", Exp)("Quality", Quality)("MaxLevel", MaxLevel)("UpgradeGD", UpgradeGD)("UpgradeMat",
                                                                                        UpgradeMat);
        v("SellGD", SellGD)("Price", Price)("Name", Name)("Desc", Desc)("Name_zhTW", Name_zhTW);
        v("Desc_zhTW", Desc_zhTW)("Name_enUS", Name_enUS)("Desc_enUS", Desc_enUS)("SkillId", SkillId);
        v("Attack", Attack)("AttackLevelAdd", AttackLevelAdd)("ImproveLevelAdd", ImproveLevelAdd);
        v("KeyName", KeyName)("KeyNameBase", KeyNameBase)("KeyNameLevelAdd", KeyNameLevelAdd);
    }

    /// `TypeString` as a kind; throws `std::invalid_argument` for a text that names none.
    game::EquipType EquipType() const;
    /// A weapon or a sub-weapon: either fits every weapon slot.
    bool IsWeapon() const { return TypeString == "Weapon" || TypeString == "SubWeapon"; }
    int EquipTypeInt() const { return static_cast<int>(EquipType()); }
    /// The Chinese columns for "Chinese" and "Chinese2", else the English ones.
    const std::string& Name_Local() const;
    const std::string& Desc_Local() const;
    /// The upgrade material of the row's kind; 0 for kinds that are not upgraded.
    int GetMaterialId() const;
    /// Sets both entries of `range` to `value`.
    static void GetRange(int value, int (&range)[2]);
};

class RefEquipList : public BaseRefDataSingleton<RefEquipList, EquipData> {
public:
    std::string_view AssetPath() const override { return "Equip"; }

    EquipData* Get(int Id) { return First(&EquipData::Id, Id); }
    /// The skill list split at '|'; empty for an empty text.
    static std::vector<std::string> GetEquipSkill(std::string_view skills);
    /// The row's bonus to `property` at `level`: (base + add × (level − 1)) / 100 when the
    /// row's key property is `property`, else 0. Single precision.
    static float GetLevelValue(const EquipData& row, int level, EquipProperty property);
    /// ceil((`Attack` + `AttackLevelAdd` × (level − 1)) × `ImproveLevelAdd`^(improve − 1)).
    static int GetAttack(const EquipData& row, int level, int improveLevel);
    /// The rows of that kind name and quality, in table order.
    std::vector<EquipData*> GetEquipsByType(std::string_view type, int quality);
    /// A row drawn uniformly from the weapons, materials (not 9001) and hero fragments whose
    /// kind name is `type` and whose quality lies in the range, both ends included. Throws
    /// `std::out_of_range` when there is none, leaving `lastRandomId` as it was.
    EquipData& RandomData(std::string_view type, int minQuality, int maxQuality);
    /// The element value (None 0, Fire 1, Ice 2, Water 3, Thunder 4) of the first row whose
    /// `SkillId` contains `skillId`; 0 when none does. Throws `std::invalid_argument` for an
    /// element text that names none.
    int GetEquipElement(std::string_view skillId);

    void CheckRows(TableCheck& check) override;

    /// The `Id` that `RandomData` drew last.
    int lastRandomId = 0;
};

}  // namespace game
