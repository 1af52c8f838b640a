/*
 * Turns pairs of elements into reactions, shield breaks, damage and buffs, and gives each element
 * its look. Two square tables, indexed by hit element and then target element, decide the reaction
 * and the shield break; two look tables supply texts, colours and effect names. The ElementCombo
 * that HasElementEffect writes is the value GetElementDmg and GetElementBuff switch on:
 * Evaporation and Thaw change damage, while Overload, Conductivity and Freeze make a buff. Enum
 * values serve directly as table indexes, so rows must stay in enum order. Nothing is remembered
 * between calls.
 */
#include "ui/framework/common/common_element.h"

#include <array>
#include <string_view>

#include "config/text/ref_language_list.h"
#include "engine/core/rounding.h"

namespace game {

namespace {

// The size of the element tables and the bound that Known checks. A further Element needs a row in
// each table, plus a column in the two square ones.
constexpr int kElements = 5;

using C = ElementCombo;
// [element of the hit][element of the target], in `Element` order.
constexpr std::array<std::array<ElementCombo, kElements>, kElements> kReactions = {{
    {C::Null, C::Null, C::Null, C::Null, C::Null},
    {C::Null, C::Null, C::Thaw, C::Evaporation, C::Overload},
    {C::Null, C::Thaw, C::Null, C::Freeze, C::Conductivity},
    {C::Null, C::Evaporation, C::Freeze, C::Null, C::Electric},
    {C::Null, C::Overload, C::Conductivity, C::Electric, C::Null},
}};

// [element of the hit][element of the target]: 1 breaks the shield.
constexpr std::array<std::array<int, kElements>, kElements> kShieldBreak = {{
    {0, 0, 0, 0, 0},
    {0, 0, 0, 1, 0},
    {0, 1, 0, 0, 0},
    {0, 0, 0, 0, 1},
    {0, 0, 1, 0, 0},
}};

// A text of 0 marks the row without a reaction. The ids do not follow the ElementCombo order
// (Evaporation is 2215, Thaw 2214), so look them up rather than compute them.
struct ReactionLook {
    int text = 0;
    engine::Color color;
    engine::Color outline;
};

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBrownOutline{0.2641509f, 0.1681437f, 0.03613386f, 1};
constexpr engine::Color kVioletOutline{0.6923f, 0.2133f, 0.8867f, 0.6941f};

// By `ElementCombo`.
constexpr std::array<ReactionLook, 7> kReactionLooks = {{
    {0, kWhite, kWhite},
    {2215, {0.9607843f, 0.5803922f, 0.05490196f, 1}, kBrownOutline},
    {2216, {0.945098f, 0.4705882f, 0.5647059f, 1}, kBrownOutline},
    {2214, {0.9882353f, 0.7882353f, 0.427451f, 1}, kBrownOutline},
    {2219, {0.8862f, 0.6117f, 1, 1}, kVioletOutline},
    {2217, {0.8862f, 0.6117f, 1, 1}, kVioletOutline},
    {2218, {0.5882f, 1, 1, 1}, kBrownOutline},
}};

// The views point at string literals, which outlive every caller; the getters still hand out
// std::string copies.
struct ElementLook {
    engine::Color color;
    std::string_view sprite;
    std::string_view deathFx;
    int nameText;
    std::string_view trail;
};

// By `Element`.
constexpr std::array<ElementLook, kElements> kElementLooks = {{
    {kWhite, "Element_None", "109022", 2346, ""},
    {{1, 0.59607846f, 0, 1}, "Element_Fire", "109022_2", 2306, "Weapon_11_Trail0326"},
    {{0.57254905f, 0.9843137f, 1, 1}, "Element_Ice", "109022_15", 2309, "Weapon_11_Trail0326_2"},
    {{0.003921569f, 0.7254902f, 1, 1}, "Element_Water", "109022_7", 2307, "Weapon_11_Trail0326_1"},
    {{0.9019608f, 0.6313726f, 1, 1}, "Element_Thunder", "109022_1", 2308, "Weapon_11_Trail0326_3"},
}};

// Equals the None row's effect, so a monster with an out-of-range element dies like one without an
// element.
constexpr std::string_view kUnknownDeathFx = "109022";
constexpr std::string_view kReactionSkillPrefix = "9000000";

// An enum can hold any int cast into it, so this check must come before each table access.
bool Known(Element e) {
    const int i = static_cast<int>(e);
    return i >= 0 && i < kElements;
}

// Does no range check; call it only once Known has accepted the value.
int Index(Element e) { return static_cast<int>(e); }

}  // namespace

namespace CommonFunction {

bool HasElementEffect(Element eleA, Element eleB, engine::Color& txtColor, engine::Color& outLineColor,
                      int& txtLanNum, ElementCombo& eleNum) {
    // Fire on Water reads row 1, column 3: Evaporation, text 2215. Swapping the two gives the same
    // reaction, as the table is symmetric. An unknown element becomes Null, whose look row still
    // fills all the outputs.
    eleNum = Known(eleA) && Known(eleB) ? kReactions[Index(eleA)][Index(eleB)] : ElementCombo::Null;
    const ReactionLook& look = kReactionLooks[static_cast<int>(eleNum)];
    txtColor = look.color;
    outLineColor = look.outline;
    txtLanNum = look.text;
    return eleNum != ElementCombo::Null;
}

// Unlike the reactions, direction matters here: Fire on Water breaks the shield, Water on Fire
// does not, though both evaporate.
bool ShieldBrokeAdd(Element eleA, Element eleB) {
    return Known(eleA) && Known(eleB) && kShieldBreak[Index(eleA)][Index(eleB)] == 1;
}

int GetElementDmg(const ElementAddition& ctrl, int dmg, ElementCombo eleNum, bool& elementReaction) {
    float factor = 0;
    switch (eleNum) {
        case ElementCombo::Evaporation:
            // Bonuses add to the factor instead of multiplying it: 0.1 fire and 0.2 water make
            // 2.3, so 100 damage becomes 230.
            factor = 2.0f + ctrl.AddReactionDmg_Fire + ctrl.AddReactionDmg_Water;
            break;
        case ElementCombo::Thaw:
            factor = 2.0f + ctrl.AddReactionDmg_Fire;
            break;
        default:
            // Written on this path too, so a true left from an earlier hit cannot survive.
            elementReaction = false;
            return dmg;
    }
    elementReaction = true;
    // A tie goes to the even number: Thaw with a 0.5 fire bonus turns 1 damage into 2 (from 2.5)
    // and 3 into 8 (from 7.5).
    return engine::RoundToInt(factor * static_cast<float>(dmg));
}

bool GetElementBuff(const ElementAddition& shoterAdd, ElementCombo eleNum, const std::string& heroOwnerId,
                    ElementBuffEffect& effect) {
    // Filled locally and moved out only on success, so the caller's effect stays untouched when
    // the result is false.
    ElementBuffEffect made;
    switch (eleNum) {
        case ElementCombo::Overload:
            made.skillId = std::string(kReactionSkillPrefix) + "Overload";
            made.effectType = ElementBuffEffect::SkillEffectType::ElementBuff_Overload;
            // A fraction of attack: a fire bonus of 0.1 gives 0.35. This is the only buff here
            // that a bonus strengthens.
            made.effectValue = shoterAdd.AddReactionDmg_Fire + 0.25f;
            made.damageType = ElementBuffEffect::DamageType::AttackPercent;
            made.effectTime = 1;
            break;
        case ElementCombo::Conductivity:
            made.skillId = std::string(kReactionSkillPrefix) + "Conductivity";
            made.effectType = ElementBuffEffect::SkillEffectType::DecreaseDef;
            made.effectValue = 0.3f;
            made.damageType = ElementBuffEffect::DamageType::Fixed;
            made.effectTime = 2;
            break;
        case ElementCombo::Freeze:
            made.skillId = std::string(kReactionSkillPrefix) + "Freeze";
            made.effectType = ElementBuffEffect::SkillEffectType::Freeze;
            made.effectValue = 0;
            made.damageType = ElementBuffEffect::DamageType::Fixed;
            made.effectTime = 2;
            break;
        default:
            return false;
    }
    made.effectInterval = -1;
    made.shoterID = heroOwnerId;
    made.buffTarget = ElementBuffEffect::BuffTargetType::Beattacker;
    made.buffProbability = 100;
    made.SuperpositionMax = 1;
    made.FxName.clear();
    // Replaces the whole record; values the caller had set in it beforehand are lost.
    effect = std::move(made);
    return true;
}

float GetElementAddPer(Element element, const ElementAddition& ctrl) {
    switch (element) {
        case Element::Fire:
            return ctrl.Ele_FirePer;
        case Element::Ice:
            return ctrl.Ele_IcePer;
        case Element::Water:
            return ctrl.Ele_WaterPer;
        case Element::Thunder:
            return ctrl.Ele_ThunderPer;
        default:
            return 0;
    }
}

engine::Color GetElementColor(Element element) {
    return Known(element) ? kElementLooks[Index(element)].color : kWhite;
}

std::string GetElementImgName(Element element) {
    // None is a known element and yields "Element_None"; only out-of-range values give an empty
    // name.
    return Known(element) ? std::string(kElementLooks[Index(element)].sprite) : std::string();
}

std::string GetElementDeathFxName(Element element) {
    return std::string(Known(element) ? kElementLooks[Index(element)].deathFx : kUnknownDeathFx);
}

std::string GetWeapontElementEffectStr(Element weaponEle) {
    return Known(weaponEle) ? std::string(kElementLooks[Index(weaponEle)].trail) : std::string();
}

std::string GetElementNameLanguage(Element element) {
    // Unknown values leave before any text lookup; None passes and has its own name text, 2346.
    if (!Known(element)) return {};
    return RefLanguageList::Instance().GetNewLanguage(kElementLooks[Index(element)].nameText);
}

}  // namespace CommonFunction
}  // namespace game
