/*
 * Checks the rules for pairs of elements and the look of single ones. Two elements combine into a
 * reaction, and that reaction then decides the damage factor or the buff put on the struck
 * fighter. Shield breaking is a separate rule in which the order of the two elements matters. Most
 * tests walk a table of cases and call plain functions with no world; only the element names need
 * one, because they come from the text table.
 */
#include <gtest/gtest.h>

#include "config/text/ref_language_list.h"
#include "support/game_world.h"
#include "ui/framework/common/common_element.h"
#include "ui/framework/view_fixture.h"

namespace game {
namespace {

using namespace CommonFunction;
using E = Element;
using C = ElementCombo;

TEST(ElementRules, ReactionsAreSymmetricAndCarryTheirLook) {
    const struct {
        E a, b;
        C combo;
        int text;
    } cases[] = {
        {E::Fire, E::Ice, C::Thaw, 2214},
        {E::Fire, E::Water, C::Evaporation, 2215},
        {E::Fire, E::Thunder, C::Overload, 2216},
        {E::Ice, E::Water, C::Freeze, 2218},
        {E::Ice, E::Thunder, C::Conductivity, 2217},
        {E::Water, E::Thunder, C::Electric, 2219},
    };
    for (const auto& c : cases) {
        // Each pair is asked both ways round and must give the same reaction, text and look.
        for (bool swapped : {false, true}) {
            engine::Color color, outline;
            int text = -1;
            C combo = C::Null;
            EXPECT_TRUE(
                HasElementEffect(swapped ? c.b : c.a, swapped ? c.a : c.b, color, outline, text, combo));
            EXPECT_EQ(combo, c.combo) << text;
            EXPECT_EQ(text, c.text);
            // White is what a pair without a reaction returns, so any other colour shows that the
            // reaction set its own.
            EXPECT_NE(color, engine::Color::White());
        }
    }
    engine::Color color, outline;
    int text = 0;
    C combo = C::Null;
    HasElementEffect(E::Water, E::Fire, color, outline, text, combo);
    EXPECT_EQ(color, engine::Color(0.9607843f, 0.5803922f, 0.05490196f, 1));
    EXPECT_EQ(outline, engine::Color(0.2641509f, 0.1681437f, 0.03613386f, 1));
    HasElementEffect(E::Thunder, E::Water, color, outline, text, combo);
    EXPECT_EQ(outline, engine::Color(0.6923f, 0.2133f, 0.8867f, 0.6941f));

    // No reaction comes from an element paired with None or with itself, nor from a value outside
    // the enum such as 9.
    for (E same : {E::None, E::Fire, E::Ice, E::Water, E::Thunder}) {
        for (E other : {E::None, same, static_cast<E>(9)}) {
            // The outputs still hold values from earlier calls, and text is set to -1, so these
            // checks prove that a refusal resets all of them instead of leaving them alone.
            text = -1;
            EXPECT_FALSE(HasElementEffect(same, other, color, outline, text, combo));
            EXPECT_EQ(combo, C::Null);
            EXPECT_EQ(text, 0);
            EXPECT_EQ(color, engine::Color::White());
            EXPECT_EQ(outline, engine::Color::White());
        }
    }
}

TEST(ElementRules, ShieldsBreakOnlyOneWayRound) {
    // Counts over 36 ordered pairs, including a value past the known elements. With exactly four
    // breaks in total, the four true checks below name them all, and each element stands first in
    // one and second in one.
    int breaks = 0;
    for (int a = 0; a <= 5; ++a)
        for (int b = 0; b <= 5; ++b) breaks += ShieldBrokeAdd(static_cast<E>(a), static_cast<E>(b)) ? 1 : 0;
    EXPECT_EQ(breaks, 4);
    EXPECT_TRUE(ShieldBrokeAdd(E::Fire, E::Water));
    EXPECT_FALSE(ShieldBrokeAdd(E::Water, E::Fire));
    EXPECT_TRUE(ShieldBrokeAdd(E::Ice, E::Fire));
    EXPECT_TRUE(ShieldBrokeAdd(E::Water, E::Thunder));
    EXPECT_TRUE(ShieldBrokeAdd(E::Thunder, E::Ice));
}

TEST(ElementRules, AmplifyingReactionsScaleTheDamageInSinglePrecision) {
    ElementAddition none;
    ElementAddition bonus;
    bonus.AddReactionDmg_Fire = 0.25f;
    bonus.AddReactionDmg_Water = 0.5f;
    // Thaw and Evaporation double the damage, and the bonuses add to that factor of 2. Evaporation
    // takes both fire and water: 2 + 0.25 + 0.5 = 2.75, so 100 becomes 275. Thaw takes the fire
    // bonus here, 2.25, so 10 becomes 22.5. Other reactions leave the damage as it is and report
    // false.
    const struct {
        const ElementAddition* add;
        int dmg;
        C combo;
        int expected;
        bool reaction;
    } cases[] = {
        {&none, 101, C::Thaw, 202, true},     {&none, 100, C::Electric, 100, false},
        {&none, 100, C::Null, 100, false},    {&bonus, 100, C::Evaporation, 275, true},
        {&bonus, 10, C::Thaw, 22, true},  // 22.5 rounds to even
        {&bonus, 3, C::Thaw, 7, true},    // 6.75
        {&bonus, 100, C::Freeze, 100, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, so a call that does not write the flag
        // fails.
        bool reaction = !c.reaction;
        EXPECT_EQ(GetElementDmg(*c.add, c.dmg, c.combo, reaction), c.expected) << c.dmg;
        EXPECT_EQ(reaction, c.reaction) << c.dmg;
    }
}

TEST(ElementRules, ReactionBuffsAreMadeForTheHeroOnTheStruckFighter) {
    ElementAddition add;
    add.AddReactionDmg_Fire = 0.5f;
    ElementBuffEffect effect;
    // Set to a wrong value first, so the 1 checked below must come from the call.
    effect.buffTarget = -1;
    ASSERT_TRUE(GetElementBuff(add, C::Overload, "hero-1", effect));
    EXPECT_EQ(effect.skillId, "9000000Overload");
    EXPECT_EQ(effect.effectType, 95);
    EXPECT_FLOAT_EQ(effect.effectValue, 0.75f);
    EXPECT_EQ(effect.damageType, 10);
    EXPECT_EQ(effect.effectTime, 1);
    EXPECT_EQ(effect.effectInterval, -1);
    EXPECT_EQ(effect.shoterID, "hero-1");
    EXPECT_EQ(effect.buffTarget, 1) << "on the struck fighter";
    EXPECT_EQ(effect.buffProbability, 100);
    EXPECT_EQ(effect.SuperpositionMax, 1);
    EXPECT_EQ(effect.FxName, "");

    // The same effect is filled again without a reset, so every field checked here must overwrite
    // what Overload left, such as its damageType of 10.
    ASSERT_TRUE(GetElementBuff(add, C::Conductivity, "hero-1", effect));
    EXPECT_EQ(effect.skillId, "9000000Conductivity");
    EXPECT_EQ(effect.effectType, 99);
    EXPECT_FLOAT_EQ(effect.effectValue, 0.3f);
    EXPECT_EQ(effect.damageType, 0);
    EXPECT_EQ(effect.effectTime, 2);
    ASSERT_TRUE(GetElementBuff(add, C::Freeze, "hero-1", effect));
    EXPECT_EQ(effect.skillId, "9000000Freeze");
    EXPECT_EQ(effect.effectType, 4);
    EXPECT_EQ(effect.effectValue, 0);
    EXPECT_EQ(effect.effectTime, 2);

    for (C other : {C::Evaporation, C::Thaw, C::Electric, C::Null}) {
        // A reaction without a buff returns false and must not touch the caller's effect.
        ElementBuffEffect untouched;
        untouched.skillId = "kept";
        EXPECT_FALSE(GetElementBuff(add, other, "hero-1", untouched));
        EXPECT_EQ(untouched.skillId, "kept");
    }
}

TEST(ElementRules, EachElementHasItsBonusColourSpriteEffectsAndName) {
    ElementAddition add;
    add.Ele_FirePer = 0.1f;
    add.Ele_IcePer = 0.2f;
    add.Ele_WaterPer = 0.3f;
    add.Ele_ThunderPer = 0.4f;
    EXPECT_FLOAT_EQ(GetElementAddPer(E::Fire, add), 0.1f);
    EXPECT_FLOAT_EQ(GetElementAddPer(E::Ice, add), 0.2f);
    EXPECT_FLOAT_EQ(GetElementAddPer(E::Water, add), 0.3f);
    EXPECT_FLOAT_EQ(GetElementAddPer(E::Thunder, add), 0.4f);
    EXPECT_EQ(GetElementAddPer(E::None, add), 0);
    EXPECT_EQ(GetElementAddPer(static_cast<E>(7), add), 0);

    test::GameWorld game;
    // Only the texts for Fire and None exist, so the other elements show that a missing text gives
    // an empty name.
    view_fixture::WriteTexts(game, R"([{"ItemId": 2306, "Name": "火", "English": "Fire"},
                                       {"ItemId": 2346, "Name": "无", "English": "Neutral"}])");
    const struct {
        E element;
        const char* sprite;
        const char* death;
        const char* trail;
        const char* name;
    } looks[] = {
        {E::None, "Element_None", "109022", "", "Neutral"},
        {E::Fire, "Element_Fire", "109022_2", "Weapon_11_Trail0326", "Fire"},
        {E::Ice, "Element_Ice", "109022_15", "Weapon_11_Trail0326_2", ""},
        {E::Water, "Element_Water", "109022_7", "Weapon_11_Trail0326_1", ""},
        {E::Thunder, "Element_Thunder", "109022_1", "Weapon_11_Trail0326_3", ""},
        {static_cast<E>(-1), "", "109022", "", ""},
    };
    // The value -1 shows the fallbacks: no sprite, trail or name, but still the death effect that
    // None uses.
    for (const auto& l : looks) {
        EXPECT_EQ(GetElementImgName(l.element), l.sprite);
        EXPECT_EQ(GetElementDeathFxName(l.element), l.death);
        EXPECT_EQ(GetWeapontElementEffectStr(l.element), l.trail);
        EXPECT_EQ(GetElementNameLanguage(l.element), l.name);
    }
    EXPECT_EQ(GetElementColor(E::Fire), engine::Color(1, 0.59607846f, 0, 1));
    EXPECT_EQ(GetElementColor(E::Water), engine::Color(0.003921569f, 0.7254902f, 1, 1));
    EXPECT_EQ(GetElementColor(static_cast<E>(5)), engine::Color::White());
}

}  // namespace
}  // namespace game
