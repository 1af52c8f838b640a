#pragma once
/// A passive written as a definition: its id, the values of its data record, its passive item
/// (the event that fires it, the condition tested then, whether a failed test cancels it) and,
/// for a passive with a cast of its own, its cast tree. Passives that differ only in values
/// share one function of a values struct; each id is one definition with its own values.
///
///     const PassiveDef Passive_100004 = PropertyPassive({.id = "100004", ...});
///     RegisterPassive(Passive_100004);
///
/// Registering makes one configuration for the definition: it builds the record and the
/// passive's one condition once, and a fresh cast every time the passive fires. Without a tree
/// the cast is the standard property sub-skill, which shows the presentation's effect at most:
/// such a passive's whole effect is its start buffs (`SkillData::functionBuffs` or
/// `functionColumns`), which the firing puts on the owner.
#include <functional>
#include <string>

#include "content/skills/skill_def.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/triggers/trigger_condition.h"

namespace game::content {

/// The condition of most passives: sure to hold.
ConditionPtr SureCondition();

struct PassiveDef {
    std::string id;
    SkillData data;
    ConditionType event = ConditionType::Reborn;
    /// Makes the passive's condition when it registers; every fighter carrying the passive
    /// shares that one object, running sums included.
    std::function<ConditionPtr()> condition = SureCondition;
    /// A failed test of the condition cancels the passive (its start buffs go).
    bool canCancel = true;
    /// Writes one cast for `cast.Caster()`; none: the standard property sub-skill.
    std::function<void(CastBuilder& cast)> tree{};
    /// Runs at every firing, before the cast is built, with the fighter that casts.
    std::function<void(CharacterBaseCtrl& caster)> onFire{};
    /// The casts run as an orbit (a plain ring, which the owner's blade buffs leave alone).
    bool orbits = false;
    /// Reads what the passive takes from the tables into its record's values, when it registers
    /// (once per process).
    std::function<void(SkillData& data)> fromTables{};
};

/// The record values that property passives share: they only give their owner buffs, hit for
/// nothing and affect their owner's side.
SkillData PropertyData();

/// The text columns of one start buff on the owner, as property passives declare them: sure,
/// endless, never ticking, named "0".
BuffRuneData::Columns OwnerBuffColumns(SkillEffectType type, float value, int maxStacks);

/// Makes the configuration of `def`, which builds its record and registers its passive item.
void RegisterPassive(const PassiveDef& def);

}  // namespace game::content
