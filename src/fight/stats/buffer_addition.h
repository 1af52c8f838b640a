#pragma once
/// Additive stat records and a fighter's sum of them.
///
/// A fighter's stats are its base record changed by any number of `BufferAddition`s: the
/// hero's equipment, talents and relics, the run's improvement bonus, event rewards, the speed
/// boost of summons and every property buff while it lasts. Each source owns its record (by
/// `shared_ptr`, so that the total can hold it by identity) and registers it with the
/// fighter's `BufferTotalAddition`, whose stored, clamped sum the fighter's getters read.
///
/// Percentages are fractions: a table's 20 % is 0.2 here.
#include <memory>
#include <vector>

namespace game {

class BufferAddition {
public:
    int PlayerHpFixed = 0;
    int DefenceFixed = 0;
    float DefencePer = 0.0f;
    float CriticalDmgPer = 0.0f;
    float Ele_FirePer = 0.0f;
    float Ele_WaterPer = 0.0f;
    float Ele_ThunderPer = 0.0f;
    float Ele_IcePer = 0.0f;
    float AddReactionDmg_Fire = 0.0f;
    float AddReactionDmg_Water = 0.0f;
    float AddFreezeTime = 0.0f;
    float AddCriticalWhenFreeze = 0.0f;
    float AddDmgWhenNoneEle = 0.0f;
    int AddAttackFixed = 0;
    float PlayerHpPer = 0.0f;
    /// In a sum this starts at 1; a record carries a change (0.2 faster, -0.3 slower).
    float PlayerSpeedPer = 0.0f;
    float SkillDamagePer = 0.0f;
    float SuckBlood = 0.0f;
    float CriticalPer = 0.0f;
    float SkillCd = 0.0f;
    float DamageReductionValue = 0.0f;
    float BeDamageInCreaseValue = 0.0f;
    float ReflectDamage = 0.0f;
    float ExpSpeed = 0.0f;
    float KnifeSpeed_1 = 0.0f;
    float KnifeRadius_1 = 0.0f;
    float KnifeRadius_2 = 0.0f;
    float AddAttackPer = 0.0f;
    /// Per percent of the target's missing health.
    float DamageByHealth = 0.0f;
    float DamageByDebuff = 0.0f;
    float AddSkillSize = 0.0f;
    float AddSkillRange = 0.0f;
    float AddSkillDamage = 0.0f;
    float AddSkillSpeed = 0.0f;
    float AddSkillThrust = 0.0f;
    float GoldPer = 0.0f;
    float MissionCompeleteRecoverHpPer = 0.0f;

    /// Adds every field of `other` into this record.
    BufferAddition& operator+=(const BufferAddition& other);
};

using BufferAdditionPtr = std::shared_ptr<BufferAddition>;

/// Adds `b` into `a` field by field and returns `a` (changed, not copied), so callers write
/// `sum = sum + record`. An absent operand is logged and leaves `a` as it was.
const BufferAdditionPtr& operator+(const BufferAdditionPtr& a, const BufferAdditionPtr& b);

/// The records registered with one fighter and their clamped sum.
///
/// Invariant after every `AddProperty`, `RemoveProperty(.., true)` and `Caculate`: `Add()` is
/// the neutral record (all 0, `PlayerSpeedPer` 1) plus every listed record, with
/// `PlayerSpeedPer` clamped to [0.1, 10], `DamageReductionValue` to [0, 1.5] and
/// `CriticalPer` to [0, 1].
class BufferTotalAddition {
public:
    BufferTotalAddition();

    /// The sum: one object for the total's whole life, rewritten in place.
    const BufferAddition& Add() const { return *_add; }
    const std::vector<BufferAdditionPtr>& List() const { return _list; }

    /// Lists the record (a record listed twice counts twice) and recomputes.
    void AddProperty(const BufferAdditionPtr& buffer);
    /// Unlists the first entry that is this very record; recomputes only when asked, so that
    /// a record re-added at once costs one recomputation.
    void RemoveProperty(const BufferAdditionPtr& buffer, bool calculate);
    void Caculate();
    /// The sum to neutral; the list stays.
    void Reset();
    void Clear();

private:
    BufferAdditionPtr _add;
    std::vector<BufferAdditionPtr> _list;
};

}  // namespace game
