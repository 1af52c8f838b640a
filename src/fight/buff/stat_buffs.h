#pragma once
/// Stat buffs: attack, defence, critical chance and damage, element bonuses, reaction damage,
/// freeze time, damage taken and damage reduction, each one row of the table in
/// `stat_buffs.cpp`; and the three blood-rage bonuses, which follow the owner's lost health.
///
/// A stat buff reaches `SuperpositionMax` + 1 stacks (the base re-stack tests with >=), each
/// adding the entry's value once more.
#include "fight/buff/buff_property_base.h"

namespace game {

class BuffAddAttack : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddAttack() : BuffStat(kRow) {}
};

class BuffAddCriticalDmg : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddCriticalDmg() : BuffStat(kRow) {}
};

class BuffCriticalUp : public BuffStat {
public:
    static const StatRow kRow;
    BuffCriticalUp() : BuffStat(kRow) {}
};

class BuffAddCriticalWhenFreeze : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddCriticalWhenFreeze() : BuffStat(kRow) {}
};

class BuffAddDef : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddDef() : BuffStat(kRow) {}
};

class BuffAddDmgWhenNoneEle : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddDmgWhenNoneEle() : BuffStat(kRow) {}
};

class BuffAddEle_Fire : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddEle_Fire() : BuffStat(kRow) {}
};

class BuffAddEle_Ice : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddEle_Ice() : BuffStat(kRow) {}
};

class BuffAddEle_Water : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddEle_Water() : BuffStat(kRow) {}
};

class BuffAddEle_Thunder : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddEle_Thunder() : BuffStat(kRow) {}
};

class BuffAddReactionDmg_Fire : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddReactionDmg_Fire() : BuffStat(kRow) {}
};

class BuffAddReactionDmg_Water : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddReactionDmg_Water() : BuffStat(kRow) {}
};

class BuffAddFreezeTime : public BuffStat {
public:
    static const StatRow kRow;
    BuffAddFreezeTime() : BuffStat(kRow) {}
};

class BuffDecreaseDef : public BuffStat {
public:
    static const StatRow kRow;
    BuffDecreaseDef() : BuffStat(kRow) {}
};

class BuffBeDamageInCrease : public BuffStat {
public:
    static const StatRow kRow;
    BuffBeDamageInCrease() : BuffStat(kRow) {}
};

class BuffDamageReduction : public BuffStat {
public:
    static const StatRow kRow;
    BuffDamageReduction() : BuffStat(kRow) {}
};

class BuffExpSpeedUp : public BuffStat {
public:
    static const StatRow kRow;
    BuffExpSpeedUp() : BuffStat(kRow) {}
};

/// Blood rage: every interval tick sets the record's field to value x lost health / maximum
/// health. Nothing is in the sum before the first tick, and a re-stack adds no step (there is
/// none: the addition reports its missing operand), it only counts and renews the time.
class BuffBloodRage : public BuffPropertyBase {
public:
    explicit BuffBloodRage(float BufferAddition::*field) : _field(field) {}

    void StartLogic() override;
    void IntervalTrigger() override;

private:
    float BufferAddition::*_field;
};

class BuffBloodRage_AddAttack : public BuffBloodRage {
public:
    BuffBloodRage_AddAttack() : BuffBloodRage(&BufferAddition::AddAttackPer) {}
};

class BuffBloodRage_AddCriticalDmg : public BuffBloodRage {
public:
    BuffBloodRage_AddCriticalDmg() : BuffBloodRage(&BufferAddition::CriticalDmgPer) {}
};

class BuffBloodRage_AddSpeed : public BuffBloodRage {
public:
    BuffBloodRage_AddSpeed() : BuffBloodRage(&BufferAddition::KnifeSpeed_1) {}
};

}  // namespace game
