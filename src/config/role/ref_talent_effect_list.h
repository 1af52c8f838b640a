#pragma once
/// The account-wide talents: one row per kind of talent, with its unlock level, its value at
/// level 1 and growth per level, its upgrade cost and its texts. The talent progress of the
/// profile computes levels, costs and values from these rows.
#include <span>
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"

namespace game {

/// The kind of a talent; a talent row's `ID` is its kind.
enum class TalentEffectType : int32_t {
    HpMax = 1,
    Attack = 2,
    Heal = 3,
    Gold = 4,
    Speed = 5,
    Defense = 6,
    WeaponAttrPer = 7,
    ArmorAttrPer = 8,
    JewelryAttrPer = 9,
    Critical = 10,
    CriticalDmg = 11,
    ElementDmg = 12,
    SuperSkillEnergy = 13,
    GoldAdd = 14,
    HeroExpAdd = 15,
};

struct TalentEffectData {
    /// The talent's id, which is its `TalentEffectType`.
    int ID = 0;
    /// The player's current level from which the talent unlocks; 0 or less: never, and the
    /// talent list hides it. The lock text shows `UnlockLv` / 10.
    int UnlockLv = 0;
    /// Colours the title.
    int Quality = 0;
    int Chance = 0;
    int MaxLv = 0;
    /// The effect value at level 1.
    int BaseValue = 0;
    /// The effect value added per level.
    float Upgarde = 0;
    /// Gold for the first upgrade; the talent model grows it per level.
    int Cost = 0;
    std::string Icon;
    std::string Title;
    std::string Title_enUS;
    std::string Title_zhTW;
    /// Format texts with {0} for the value.
    std::string Description;
    std::string Description_enUS;
    std::string Description_zhTW;

    /// True for the kinds whose values are fractions (10 to 15).
    bool IsFloatEffect() const { return ID >= 10 && ID <= 15; }
    /// `Title_enUS` for "English", else `Title`.
    const std::string& GetName() const;
    /// `Description_enUS` for "English", else `Description`, formatted with `args` as {0},
    /// {1}, …; a placeholder without an argument throws `engine::FormatError`.
    std::string GetDescription(std::span<const engine::FormatArg> args) const;
    /// The description of the value at a level: `BaseValue` + `Upgarde` × (level − 1).
    std::string GetDescriptionByLevel(int level) const;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID)("UnlockLv", UnlockLv)("Quality", Quality)("Chance", Chance)("MaxLv", MaxLv);
        v("BaseValue", BaseValue)("Upgarde", Upgarde)("Cost", Cost)("Icon", Icon);
        v("Title", Title)("Title_enUS", Title_enUS)("Title_zhTW", Title_zhTW);
        v("Description", Description)("Description_enUS", Description_enUS)("Description_zhTW",
                                                                            Description_zhTW);
    }
};

class RefTalentEffectList : public BaseRefDataSingleton<RefTalentEffectList, TalentEffectData> {
public:
    std::string_view AssetPath() const override { return "TalentEffect"; }

    TalentEffectData* Get(int ID) { return First(&TalentEffectData::ID, ID); }

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
