/*
 * Holds two records of skill columns, each with a Fields method that hands its members to a
 * visitor under their column names. BuffRuneData keeps its buff columns as unparsed text and,
 * beside them, two lists of SkillEffect that Fields does not visit. Those lists are protected, so
 * a derived type fills them while other code reads them through const references. RuneFxData can
 * be filled by a visitor or built directly from nine values.
 */
#pragma once
/// Two records that the skill engine builds by code and that the rune catalogs can also read
/// from text: the buff columns of a skill (`BuffRuneData`) and its presentation
/// (`RuneFxData`).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace game {

/// One buff or effect entry of the skill engine; records here only hold whole lists of them.
class SkillEffect;

struct BuffRuneData {
    int Id = 0;
    // The ten Damage_ columns and the ten Function_ columns have the same endings in the same
    // order. All are text, numbers such as times and values included; nothing in this record
    // parses them or checks that they agree.
    std::string Damage_BuffProbability;
    std::string Damage_BuffTarget;
    std::string Damage_BuffType;
    std::string Damage_BuffTime;
    std::string Damage_BuffInterval;
    std::string Damage_BuffDamageType;
    std::string Damage_BuffValue;
    std::string Damage_FxName;
    std::string Damage_Superposition;
    std::string Damage_FxDescription;
    std::string Function_BuffProbability;
    std::string Function_BuffTarget;
    std::string Function_BuffType;
    std::string Function_BuffTime;
    std::string Function_BuffInterval;
    std::string Function_BuffDamageType;
    std::string Function_BuffValue;
    std::string Function_FxName;
    std::string Function_Superposition;
    std::string Function_FxDescription;

    /// Built by the skill engine, never read from text.
    const std::vector<std::shared_ptr<SkillEffect>>& DamageBuff() const { return damageBuff_; }
    // The reference points into this record, so it must not be kept longer than the record lives.
    const std::vector<std::shared_ptr<SkillEffect>>& FunctionBuff() const { return functionBuff_; }

    // A member missing from this list is invisible to a visitor, so a new column has to be added
    // here as well as above.
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Damage_BuffProbability", Damage_BuffProbability)("Damage_BuffTarget", Damage_BuffTarget)(
            "Damage_BuffType", Damage_BuffType)("Damage_BuffTime", Damage_BuffTime)(
            "Damage_BuffInterval", Damage_BuffInterval)("Damage_BuffDamageType", Damage_BuffDamageType)(
            "Damage_BuffValue", Damage_BuffValue)("Damage_FxName", Damage_FxName)(
            "Damage_Superposition", Damage_Superposition)("Damage_FxDescription", Damage_FxDescription)(
            "Function_BuffProbability", Function_BuffProbability)("Function_BuffTarget", Function_BuffTarget)(
            "Function_BuffType", Function_BuffType)("Function_BuffTime", Function_BuffTime)(
            "Function_BuffInterval", Function_BuffInterval)(
            "Function_BuffDamageType", Function_BuffDamageType)("Function_BuffValue", Function_BuffValue)(
            "Function_FxName", Function_FxName)("Function_Superposition", Function_Superposition)(
            "Function_FxDescription", Function_FxDescription);
    }

protected:
    // Copying a record copies the pointers, so both copies share the same SkillEffect objects. A
    // shared_ptr can be held and destroyed where SkillEffect is only declared, which a plain
    // unique_ptr could not.
    std::vector<std::shared_ptr<SkillEffect>> damageBuff_;
    std::vector<std::shared_ptr<SkillEffect>> functionBuff_;
};

struct RuneFxData {
    int Id = 0;
    int Element = 0;
    std::string RuneSkillType;
    int Action = 0;
    std::string Cast;
    std::string Projectile;
    std::string Hit;
    float Delay = 0;
    std::string Animation;
    std::string Position;
    int SkillTarget = 0;
    std::string AoeTag;
    float FxDelay = 0;
    // Starts at 0 like the other numbers, so a record made empty has scale 0 until a visitor or
    // the long constructor sets it.
    float FxScale = 0;
    std::string FxSound;
    std::string HitSound;
    std::string Disappear;
    int HitCount = 0;

    // Needed because the constructor below removes the implicit default one, and a record to be
    // filled through Fields starts out empty.
    RuneFxData() = default;
    // The two delays stand side by side as floats, delay before fxDelay, so swapping them still
    // compiles. Members without a parameter, such as Id, Element, AoeTag and HitCount, keep their
    // defaults.
    RuneFxData(std::string cast, std::string projectile, std::string hit, float delay, float fxDelay,
               std::string animation, std::string position, int skillTarget, float fxScale)
        : Cast(std::move(cast)),
          Projectile(std::move(projectile)),
          Hit(std::move(hit)),
          Delay(delay),
          Animation(std::move(animation)),
          Position(std::move(position)),
          SkillTarget(skillTarget),
          FxDelay(fxDelay),
          FxScale(fxScale) {}

    // Visits all 18 columns, including those that the long constructor cannot set.
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Element", Element)("RuneSkillType", RuneSkillType)("Action", Action)("Cast", Cast)(
            "Projectile", Projectile)("Hit", Hit)("Delay", Delay)("Animation", Animation)(
            "Position", Position)("SkillTarget", SkillTarget)("AoeTag", AoeTag)("FxDelay", FxDelay)(
            "FxScale", FxScale)("FxSound", FxSound)("HitSound", HitSound)("Disappear", Disappear)("HitCount",
                                                                                                  HitCount);
    }
};

}  // namespace game
