#pragma once
/// The element rules that the fight's damage pipeline consults, and the look of each element.
///
/// Weapons, skills and monsters carry one of five elements. An element hit on a target of
/// another element can react: the reaction has a name shown as floating text, may raise the
/// damage, and may put a reaction buff on the target; a hit of the right element breaks a
/// target's element shield (the pipeline then triples the damage). How often a reaction may
/// occur is the pipeline's own rule.
///
/// The fighter and buff types live in the fight layer, above this one, so the rules take and
/// give small plain records: `ElementAddition` holds the fields of a fighter's summed stat
/// record that they read, and `ElementBuffEffect` the fields of the effect entry that they
/// fill, which the fight layer copies into its own entry (its other fields keep their
/// defaults).
#include <string>

#include "engine/core/math.h"

namespace game {

enum class Element : int { None = 0, Fire = 1, Ice = 2, Water = 3, Thunder = 4 };

enum class ElementCombo : int {
    Null = 0,
    Evaporation = 1,
    Overload = 2,
    Thaw = 3,
    Electric = 4,
    Conductivity = 5,
    Freeze = 6,
};

/// The reaction and element bonuses of a fighter's summed stat record (`totalAddition`), as
/// fractions.
struct ElementAddition {
    float AddReactionDmg_Fire = 0;
    float AddReactionDmg_Water = 0;
    float Ele_FirePer = 0;
    float Ele_IcePer = 0;
    float Ele_WaterPer = 0;
    float Ele_ThunderPer = 0;
};

/// The fields of a reaction buff's effect entry (`SkillEffect`), with the entry's numbering
/// of effect types, damage types and targets.
struct ElementBuffEffect {
    /// The numbers of the effect types used here (`SkillEffectType`).
    struct SkillEffectType {
        static constexpr int Freeze = 4;
        static constexpr int ElementBuff_Overload = 95;
        static constexpr int DecreaseDef = 99;
    };
    /// The numbers of the damage types used here (`DamageType`).
    struct DamageType {
        static constexpr int Fixed = 0;
        static constexpr int AttackPercent = 10;
    };
    /// The numbers of the buff targets (`BuffTargetType`).
    struct BuffTargetType {
        static constexpr int Atker = 0;
        static constexpr int Beattacker = 1;
        static constexpr int All = 2;
    };

    std::string skillId;
    int effectType = 0;
    float effectValue = 0;
    int damageType = DamageType::Fixed;
    /// Seconds; -1 would be endless.
    float effectTime = 0;
    /// -1: never ticks.
    float effectInterval = -1;
    /// The owner id of the hero, whose hit it came from.
    std::string shoterID;
    int buffTarget = BuffTargetType::Beattacker;
    int buffProbability = 100;
    int SuperpositionMax = 1;
    std::string FxName;
};

namespace CommonFunction {

/// The reaction of a hit of `eleA` on a target of `eleB`, with its floating text's colour,
/// outline colour and text id (white, white and 0 without a reaction); true when there is one.
bool HasElementEffect(Element eleA, Element eleB, engine::Color& txtColor, engine::Color& outLineColor,
                      int& txtLanNum, ElementCombo& eleNum);
/// Whether a hit of `eleA` breaks the element shield of a target of `eleB` (Fire on Water,
/// Ice on Fire, Water on Thunder, Thunder on Ice).
bool ShieldBrokeAdd(Element eleA, Element eleB);
/// The damage after an amplifying reaction of the attacker: Evaporation doubles it plus the
/// fire and water reaction bonuses, Thaw doubles it plus the fire bonus; the factor is single
/// precision and the result rounded half to even. Other reactions leave it and clear
/// `elementReaction`.
int GetElementDmg(const ElementAddition& ctrl, int dmg, ElementCombo eleNum, bool& elementReaction);
/// The reaction buff of Overload, Conductivity or Freeze for the hero `heroOwnerId`
/// (`PlayerCtrl.LocalPlayerInstance`'s owner id); false with no entry for other reactions.
bool GetElementBuff(const ElementAddition& shoterAdd, ElementCombo eleNum, const std::string& heroOwnerId,
                    ElementBuffEffect& effect);
/// The fighter's damage bonus for the element; 0 for None and unknown values.
float GetElementAddPer(Element element, const ElementAddition& ctrl);

engine::Color GetElementColor(Element element);
/// "Element_Fire" and the like; "" for an unknown value.
std::string GetElementImgName(Element element);
/// The death effect of a monster of the element; "109022" for None and unknown values.
std::string GetElementDeathFxName(Element element);
/// The weapon trail effect of the element; "" for None and unknown values.
std::string GetWeapontElementEffectStr(Element weaponEle);
/// The element's name in the saved language; "" for an unknown value.
std::string GetElementNameLanguage(Element element);

}  // namespace CommonFunction
}  // namespace game
