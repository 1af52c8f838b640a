#pragma once
/// Property buffs: skill damage, damage by the target's health or debuffs, life steal, maximum
/// health, cool-down, reflected damage, orbit speed, the mission heal and movement speed. All
/// but the speed and special skill-damage buffs are rows of the table in `property_buffs.cpp`.
///
/// Like the stat buffs they reach `SuperpositionMax` + 1 stacks.
#include "fight/buff/buff_property_base.h"

namespace game {

class BuffSkillDamageUp : public BuffStat {
public:
    static const StatRow kRow;
    BuffSkillDamageUp() : BuffStat(kRow) {}
};

class BuffSkillDamageAdditionByHealth : public BuffStat {
public:
    static const StatRow kRow;
    BuffSkillDamageAdditionByHealth() : BuffStat(kRow) {}
};

class BuffSkillDamageAdditionByDebuff : public BuffStat {
public:
    static const StatRow kRow;
    BuffSkillDamageAdditionByDebuff() : BuffStat(kRow) {}
};

class BuffSuckBlood : public BuffStat {
public:
    static const StatRow kRow;
    BuffSuckBlood() : BuffStat(kRow) {}
};

class BuffMaxHealthUp : public BuffStat {
public:
    static const StatRow kRow;
    BuffMaxHealthUp() : BuffStat(kRow) {}
};

class BuffSkillCdCoolDownUp : public BuffStat {
public:
    static const StatRow kRow;
    BuffSkillCdCoolDownUp() : BuffStat(kRow) {}
};

class BuffReflectDamage : public BuffStat {
public:
    static const StatRow kRow;
    BuffReflectDamage() : BuffStat(kRow) {}
};

class BuffKnife_1_SpeedUp : public BuffStat {
public:
    static const StatRow kRow;
    BuffKnife_1_SpeedUp() : BuffStat(kRow) {}
};

class BuffMissionRecoverHp : public BuffStat {
public:
    static const StatRow kRow;
    BuffMissionRecoverHp() : BuffStat(kRow) {}
};

/// Keeps its stacks on a living owner when its endless time would end it; on a dead owner
/// it halves them (to the even neighbour) and stays.
class BuffSkillDamageUp_Special : public BuffSkillDamageUp {
public:
    void RefreshSuperposition() override;
    void Finish() override;
};

/// Speed up (value above 0) or down (below 0). Its effect on the effect root stands at the
/// height 0.2, as on the feet.
class BuffSpeedChange : public BuffStat {
public:
    static const StatRow kRow;
    BuffSpeedChange() : BuffStat(kRow) {}
    void FxInit() override;

protected:
    std::optional<PlayerState> Counter() const override;
};

/// Speed that climbs by 0.1 per interval tick until it reaches or passes the value.
class BuffSpeedFaster : public BuffStat {
public:
    static const StatRow kRow;
    BuffSpeedFaster() : BuffStat(kRow) {}
    void FxInit() override;
    void IntervalTrigger() override;

protected:
    float StartValue() const override { return 0.1f; }
};

/// A slow; the factory makes none.
class BuffPoison : public BuffStat {
public:
    static const StatRow kRow;
    BuffPoison() : BuffStat(kRow) {}
    void StartLogic() override;
};

}  // namespace game
