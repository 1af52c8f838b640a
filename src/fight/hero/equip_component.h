#pragma once
/// The hero's equipment: turns the saved talents, worn items, hero passives and relics into
/// fight stats on top of the hero's base record, records which skill each weapon slot gives,
/// lends a hero or an item for part of a run and gives it back, and answers the damage
/// pipeline's questions about weapon skills.
///
/// Giving a lent item back undoes exactly what the lending did: the stats of every slot it
/// changed, the lent values as often as they were added, and the lent weapon's active skill.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fight/fighter/fighter_parts.h"
#include "fight/hero/equip_effect_trigger.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/stats/buffer_addition.h"

namespace game {

class CharacterBaseCtrl;
class EquipInfo;
struct EquipData;
struct RoleData;
class RoleInfo;

class EquipComponent : public FighterEquipment {
public:
    using WponSkillData = game::WponSkillData;
    struct PassiveInfo {
        std::string PassiveId;
        int EquipId = 0;
    };

    static constexpr int _eventWponLvl = 90;

    EquipComponent();
    ~EquipComponent() override;

    std::string Wpon1FxName = "Weapon_4";
    std::string Wpon2FxName = "Weapon_7";
    std::string Wpon3FxName = "Weapon_4";
    std::string Wpon4FxName = "Weapon_7";
    int Wpon1AddBlade = 0;
    int Wpon2AddBlade = 0;
    int Wpon3AddBlade = 0;
    int Wpon4AddBlade = 0;
    /// Slot key to its skills, in the order the worn slots were met, as the skill component
    /// takes them.
    WponSkillDictionary WponSkillDic;
    std::vector<EquipEffectTrigger> effectTriggers;

    std::vector<std::string>& EquipSkill() { return _equipSkill; }
    void SetEquipSkill(std::vector<std::string> skills) { _equipSkill = std::move(skills); }
    std::vector<PassiveInfo>& PassiveData() { return _passiveData; }
    void SetPassiveData(std::vector<PassiveInfo> data) { _passiveData = std::move(data); }

    void Init(CharacterBaseCtrl& ctrl);
    void InitPlayerData();
    /// The slot's entry, added empty when missing.
    WponSkillData& GetWponSkillData(const std::string& key);
    bool IsEquipSkill(const std::string& skillId) const override;
    bool IsWponSkill(const std::string& skillId) const override;
    bool IsWponSkill(const std::string& skillId, int& element) const;
    /// 0 for a skill of an outer ("Weapon") slot, 1 for an inner one, -1 for none.
    int GetWponSkill(const std::string& skillId) const override;
    bool CheckEffectTriggerBySkillId(int type, const std::string& skillId) const override;
    void SpecialEffectOnDamage(int type, float& damageRate, SkillEffectList& effects) override;
    void SpecialEffectOnDeath() override;
    int AddedBlades(const std::string& slot) const override;
    std::string BladeFx(const std::string& slot) const override;

    void ChangeRole(const RoleData* data);
    /// `lent` is the lent hero as `ChangeRole` built it.
    void UnwieldTrialRole(const RoleInfo* lent);
    void ChangeEquip(const EquipData* data);
    void UnwieldTrialEquip(const EquipData* lent);

    void Clear() override {}
    void OnUpdate() override {}

    /// The stat record of a worn slot, as added to the stat sum.
    BufferAdditionPtr SlotBuffer(const std::string& key) const;

private:
    struct SlotStats {
        int hp = 0;
        int defense = 0;
        float critical = 0;
        float criticalDmg = 0;
    };
    /// What lending an item changed in one worn slot.
    struct LentSlot {
        std::string key;
        /// The worn item's stats that the lending took off.
        SlotStats worn;
        BufferAdditionPtr wornBuffer;
        WponSkillData wornSkills;
        std::string wornFxName;
    };
    /// One lending of an item, until it is given back.
    struct LentEquip {
        int equipId = 0;
        std::vector<LentSlot> slots;
        /// The lent level-90 records, one per time they were added.
        std::vector<BufferAdditionPtr> lentBuffers;
        float lentCritical = 0;
        float lentCriticalDmg = 0;
        std::string activeSkill;
    };

    /// Puts one worn item on: its slot's skills, its stats raised by the slot's talent, and its
    /// record added to the stat sum.
    void WearItem(const std::string& key, const EquipInfo& item);
    /// A weapon slot's blade effect, extra blades and skills from the worn row.
    void FillWeaponSlot(const std::string& key, const EquipData& row, WponSkillData& skills);
    void AddSlotBuffer(const std::string& key, const EquipInfo& item);
    void AddLentValues(const EquipData& data, LentEquip& record);
    /// The blade effect and the extra blades of a weapon slot; null for any other slot.
    std::string* FxNameOf(const std::string& key);
    const std::string* FxNameOf(const std::string& key) const;
    int* AddBladeOf(const std::string& key);
    const int* AddBladeOf(const std::string& key) const;
    void TakeRoleOff(const RoleInfo& info, bool allPassives);
    void PutRoleOn(const RoleData& row, const RoleInfo* info, bool onlyUnlocked, int improveLevel);
    /// Hides the model the hero shows and loads `modelName` in its place.
    void SwapModel(const std::string& modelName);

    CharacterBaseCtrl* _ctrl = nullptr;
    std::vector<std::string> _equipSkill;
    std::vector<PassiveInfo> _passiveData;
    std::map<std::string, BufferAdditionPtr> _slotBuffers;
    std::vector<LentEquip> _lentEquips;
};

}  // namespace game
