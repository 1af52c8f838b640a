#pragma once
/// One special effect of a worn item, fired on the hero's hits or kills: a chance to multiply
/// damage, to heal, to poison or stun the target, or a stacking bonus per kill.
#include "config/gear/ref_equip_effect_list.h"
#include "config/gear/ref_equip_list.h"
#include "fight/records/skill_effect.h"

namespace game {

class CharacterBaseCtrl;

class EquipEffectTrigger {
public:
    EquipEffectTrigger(const EquipEffectData& data, EquipType type);

    EquipEffectType Type = EquipEffectType::PassiveData;
    game::EquipType EquipType = game::EquipType::None;
    int Interval = 0;
    int Probability = 0;
    float Value = 0;
    float Duration = 0;
    int TriggerCount = 0;
    int ValueLimit = 0;
    int CheckCount = 0;

    bool IsFired();
    bool IsEffectiveOnDeath() const;
    /// The hit effect; `type` is the ring of the weapon skill that hit (0, 1, or -1 for none).
    void Check(game::EquipType type, float& damageRate, SkillEffectList& effects, const std::string& heroId);
    /// The kill effect, for the hero `owner`.
    void Check(CharacterBaseCtrl& owner);
    void Print() const;
    std::string ToJson() const;
};

}  // namespace game
