/*
 * Turns an item effect row into a trigger and decides, check by check, whether it fires and what
 * it gives. The constructor splits the row's text at '|' into numbers whose meaning depends on the
 * type. Both Check overloads pass through IsFired, which advances counters held in the object, so
 * the same trigger must be kept from hit to hit; a fresh one starts counting again. Hit results
 * leave through the damage rate or the effect list, kill results as new records in the owner's
 * stat sum.
 */
#include "fight/hero/equip_effect_trigger.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "fight/fighter/character_base_ctrl.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

std::string RowJson(const EquipEffectData& data) {
    return fmt::format(R"({{"Id":{},"Type":{},"Value":"{}","Description":"{}"}})", data.Id,
                       static_cast<int>(data.Type), data.Value, data.Description);
}

}  // namespace

// A type outside 7 to 14, or a row that fails to parse, leaves Interval at 0, and IsFired refuses
// for as long as it is 0.
EquipEffectTrigger::EquipEffectTrigger(const EquipEffectData& data, game::EquipType type)
    : Type(data.Type), EquipType(type) {
    const int t = static_cast<int>(Type);
    if (t == 13 || t == 14) {
        Interval = 1;
        Probability = 100;
        return;
    }
    if (t < 7 || t > 12) return;
    std::vector<float> parts;
    try {
        parts = ValueParseTool::ToFloats(data.Value, '|');
    } catch (const std::exception&) {
        // An unreadable number ends up as an empty list, so it fails the count check below and is
        // logged like a row with too few parts.
        parts.clear();
    }
    const size_t wanted = (t == 11 || t == 12) ? 2 : 3;
    if (parts.size() != wanted) {
        engine::log::Error("{}", engine::Format("配置无效:{0}", RowJson(data)));
        return;
    }
    switch (Type) {
        case EquipEffectType::ProbDamageMultipler:
        case EquipEffectType::ProbDamageVampire:
            // "3|30|1.5" gives a 30 percent roll on every third check, with a Value of 1.5. The
            // cast drops fractions, so an interval below 1 becomes 0 and never fires.
            Interval = static_cast<int>(parts[0]);
            Probability = static_cast<int>(parts[1]);
            Value = parts[2];
            break;
        case EquipEffectType::KillAndLiftHpPercent:
        case EquipEffectType::KillAndLiftAttackPercent:
            Interval = static_cast<int>(parts[0]);
            Probability = 100;
            Value = parts[1];
            // The cap is on the summed bonus, not on the number of kills: "1|5|20" stops after
            // four firings, since 5 * 4 reaches 20.
            ValueLimit = static_cast<int>(parts[2]);
            break;
        case EquipEffectType::Dot:
            Interval = 1;
            Probability = 100;
            Value = parts[0];
            Duration = parts[1];
            break;
        case EquipEffectType::ProbStun:
            Interval = 1;
            Probability = static_cast<int>(parts[0]);
            Duration = parts[1];
            break;
        default:
            break;
    }
}

// Every call counts as a check, even one refused by the cap or the roll. With Interval 3, a failed
// roll on check 3 means the next chance comes on check 6. TriggerCount rises only on success, so
// failed rolls use up none of the cap.
bool EquipEffectTrigger::IsFired() {
    ++CheckCount;
    if (ValueLimit > 0 && Value * static_cast<float>(TriggerCount) >= static_cast<float>(ValueLimit))
        return false;
    if (Interval == 0 || CheckCount % Interval != 0) return false;
    if (RandomTool::Range(1, 101) > Probability) return false;
    ++TriggerCount;
    return true;
}

bool EquipEffectTrigger::IsEffectiveOnDeath() const {
    return Type == EquipEffectType::KillAndLiftHpPercent || Type == EquipEffectType::KillAndLiftAttackPercent;
}

void EquipEffectTrigger::Check(game::EquipType type, float& damageRate, SkillEffectList& effects,
                               const std::string& heroId) {
    const bool ringBound = EquipType == game::EquipType::Weapon || EquipType == game::EquipType::SubWeapon;
    // Tested before IsFired, so a hit from the other ring does not advance this trigger's
    // interval.
    if ((Type == EquipEffectType::Dot || Type == EquipEffectType::ProbStun) && ringBound && type != EquipType)
        return;
    // The firing is counted before the type is looked at, so a kill type passed here would spend
    // its interval and cap and give nothing; IsEffectiveOnDeath tells the two groups apart.
    if (!IsFired()) return;
    auto effect = std::make_shared<SkillEffect>();
    switch (Type) {
        case EquipEffectType::ProbDamageMultipler:
            // Adds only the part above 1, so bonuses sum instead of multiplying: two triggers of
            // 1.5 take a rate of 1 to 2, not 2.25.
            damageRate += Value - 1;
            return;
        case EquipEffectType::ProbDamageVampire:
            effect->shoterID = heroId;
            effect->buffTarget = SkillEffect::BuffTargetType::Atker;
            effect->effectType = SkillEffectType::RecoverHP;
            effect->effectValue = Value * 0.01f;
            effect->damageType = DamageType::SelfMaxHpPercent;
            effect->effectInterval = -1;
            effect->effectTime = 0.0001f;
            effect->buffProbability = 100;
            break;
        case EquipEffectType::Dot:
            effect->effectType = SkillEffectType::Dot;
            effect->skillId = "3";
            effect->buffTarget = SkillEffect::BuffTargetType::Beattacker;
            effect->effectValue = Value * 0.01f;
            effect->damageType = DamageType::AttackPercent;
            effect->effectInterval = 0.25f;
            effect->effectTime = Duration;
            effect->buffProbability = 100;
            effect->FxName = "109005";
            effect->shoterID = heroId;
            break;
        case EquipEffectType::ProbStun:
            effect->effectType = SkillEffectType::Stun;
            effect->effectValue = 1;
            effect->skillId = "52";
            effect->buffTarget = SkillEffect::BuffTargetType::Beattacker;
            effect->effectInterval = 0.25f;
            effect->effectTime = Duration;
            effect->SuperpositionMax = 0;
            effect->buffProbability = 100;
            effect->FxName = "109041";
            break;
        default:
            return;
    }
    effects.push_back(effect);
}

void EquipEffectTrigger::Check(CharacterBaseCtrl& owner) {
    if (!IsFired()) return;
    auto record = std::make_shared<BufferAddition>();
    if (Type == EquipEffectType::KillAndLiftHpPercent) {
        record->PlayerHpPer = Value * 0.01f;
        owner.TotalAddition().AddProperty(record);
        // Runs after AddProperty so that the new health record is already in the sum.
        owner.RPC_SetMaxHealth();
    } else if (Type == EquipEffectType::KillAndLiftAttackPercent) {
        record->AddAttackPer = Value * 0.01f;
        owner.TotalAddition().AddProperty(record);
    }
}

std::string EquipEffectTrigger::ToJson() const {
    return fmt::format(
        R"({{"Type":{},"EquipType":{},"Interval":{},"Probability":{},"Value":{},"Duration":{},"TriggerCount":{},"ValueLimit":{},"CheckCount":{}}})",
        static_cast<int>(Type), static_cast<int>(EquipType), Interval, Probability, Value, Duration,
        TriggerCount, ValueLimit, CheckCount);
}

void EquipEffectTrigger::Print() const { engine::log::Debug("{}", ToJson()); }

}  // namespace game
