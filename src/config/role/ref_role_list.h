#pragma once
/// The heroes: one row per playable hero with its texts, model, passives, fragment item, costs
/// and base stats. The hero model of the profile turns a row and its saved progress into stats.
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct RoleData {
    int Id = 0;
    std::string Name;
    std::string Name_enUS;
    std::string Desc;
    std::string Desc_enUS;
    /// Passive skill ids joined by "|".
    std::string PassiveSkill_IDs;
    /// One improve level per passive, joined by "|": the passive is active from that level on.
    std::string PassiveSkill_UnlockImprove;
    /// The hero's sprite; its fragments show `Icon` + "_fragment".
    std::string Icon;
    std::string Skill_Icon;
    int Skill_NameID = 0;
    int Skill_Des = 0;
    /// The fight model; the interface shows `Model` + "_UI".
    std::string Model;
    /// The "Equip" row of kind HeroFragment that is this hero's fragment.
    int FragmentID = 0;
    /// Hero experience for one level-up at level 1; the hero model grows it per level.
    int Upgrade = 0;
    /// Fragments that unlock the hero.
    int UnlockCost = 0;
    /// Fragments per improve step: the step to improve level n + 1 costs `Improve` × (n + 1).
    int Improve = 0;
    /// The least hero level for each improve step, joined by "|" (entry n: from improve level n).
    std::string ImproveLimit;
    int Attack = 0;
    float Attack_Add = 0;
    int Defence = 0;
    float Defence_Add = 0;
    int HP = 0;
    float HP_Add = 0;
    /// Critical damage factor, in percent.
    float CritDamage = 0;
    /// Critical chance, in percent.
    float Crit = 0;
    /// "Attack", "HP", "Defence", "Crit", "CritDamage", or "NULL" for none.
    std::string StrongProperty_Name;
    float StrongProperty_Value_Add = 0;
    std::string Remarks;

    /// `Name` for the two Chinese languages, else `Name_enUS`.
    const std::string& Name_Local() const;
    /// `Desc` for the two Chinese languages, else `Desc_enUS`.
    const std::string& Desc_Local() const;
    /// True when the strong property is the one of this property code (101 attack, 201 hit
    /// points, 301 defence, 401 critical chance, 501 critical damage).
    bool IsStrongProperty(int propertyCode) const;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Name", Name)("Name_enUS", Name_enUS)("Desc", Desc)("Desc_enUS", Desc_enUS);
        v("PassiveSkill_IDs", PassiveSkill_IDs)("PassiveSkill_UnlockImprove", PassiveSkill_UnlockImprove);
        v("Icon", Icon)("Skill_Icon", Skill_Icon)("Skill_NameID", Skill_NameID)("Skill_Des", Skill_Des);
        v("Model", Model)("FragmentID", FragmentID)("Upgrade", Upgrade)("UnlockCost", UnlockCost);
        v("Improve", Improve)("ImproveLimit", ImproveLimit);
        v("Attack", Attack)("Attack_Add", Attack_Add)("Defence", Defence)("Defence_Add", Defence_Add);
        v("HP", HP)("HP_Add", HP_Add)("CritDamage", CritDamage)("Crit", Crit);
        v("StrongProperty_Name", StrongProperty_Name)("StrongProperty_Value_Add", StrongProperty_Value_Add);
        v("Remarks", Remarks);
    }
};

class RefRoleList : public BaseRefDataSingleton<RefRoleList, RoleData> {
public:
    /// The hero that every new player owns.
    static constexpr int kStarterId = 1001;
    /// A hero's shards are the item row of the hero's id plus a multiple of this: windows
    /// that show a shard reward find its hero by the item id modulo this.
    static constexpr int kFragmentIdStep = 10000;
    static int HeroOfFragment(int itemId) { return itemId % kFragmentIdStep; }

    std::string_view AssetPath() const override { return "Role"; }

    RoleData* Get(int Id) { return First(&RoleData::Id, Id); }

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
