/*
 * Defines the table rows that the plain stat buffs hand to `BuffStat`, and the tick logic of the
 * blood-rage bonuses. A stat buff has no code of its own here: its row names the `BufferAddition`
 * field it feeds and, for three of them, a `PlayerState` to count. Blood rage starts with an empty
 * addition and rewrites one field of it on every interval tick, so `StartLogic` must have run
 * before `IntervalTrigger`.
 */
#include "fight/buff/stat_buffs.h"

#include "fight/fighter/character_base_ctrl.h"

namespace game {

// Field, counter (start +1 / finish -1, never below 0), whether the state refresh follows.
const StatRow BuffAddAttack::kRow{&BufferAddition::AddAttackPer, std::nullopt, false};
const StatRow BuffAddCriticalDmg::kRow{&BufferAddition::CriticalDmgPer, std::nullopt, false};
const StatRow BuffCriticalUp::kRow{&BufferAddition::CriticalPer, std::nullopt, false};
const StatRow BuffAddCriticalWhenFreeze::kRow{&BufferAddition::AddCriticalWhenFreeze, std::nullopt, false};
const StatRow BuffAddDef::kRow{&BufferAddition::DefencePer, std::nullopt, false};
const StatRow BuffAddDmgWhenNoneEle::kRow{&BufferAddition::AddDmgWhenNoneEle, std::nullopt, false};
const StatRow BuffAddEle_Fire::kRow{&BufferAddition::Ele_FirePer, std::nullopt, false};
const StatRow BuffAddEle_Ice::kRow{&BufferAddition::Ele_IcePer, std::nullopt, false};
const StatRow BuffAddEle_Water::kRow{&BufferAddition::Ele_WaterPer, std::nullopt, false};
const StatRow BuffAddEle_Thunder::kRow{&BufferAddition::Ele_ThunderPer, std::nullopt, false};
const StatRow BuffAddReactionDmg_Fire::kRow{&BufferAddition::AddReactionDmg_Fire, std::nullopt, false};
const StatRow BuffAddReactionDmg_Water::kRow{&BufferAddition::AddReactionDmg_Water, std::nullopt, false};
const StatRow BuffAddFreezeTime::kRow{&BufferAddition::AddFreezeTime, std::nullopt, false};
// Feeds the same field as `BuffBeDamageInCrease` below, but counts no state and asks for no
// refresh.
const StatRow BuffDecreaseDef::kRow{&BufferAddition::BeDamageInCreaseValue, std::nullopt, false};
const StatRow BuffBeDamageInCrease::kRow{&BufferAddition::BeDamageInCreaseValue,
                                         PlayerState::BeDamageInCrease, true};
const StatRow BuffDamageReduction::kRow{&BufferAddition::DamageReductionValue, PlayerState::DamageReduction,
                                        true};
// Counts a state like the two rows above, but without the refresh after it.
const StatRow BuffExpSpeedUp::kRow{&BufferAddition::ExpSpeed, PlayerState::ExpSpeedUp, false};

void BuffBloodRage::StartLogic() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the plain start; nothing is registered yet
    BuffBase::StartLogic();
    _addition = std::make_shared<BufferAddition>();
}

void BuffBloodRage::IntervalTrigger() {
    CharacterBaseCtrl* owner = Owner();
    // A maximum of zero would divide by zero below; a skipped tick leaves the last value standing.
    if (owner == nullptr || owner->MaxHealth <= 0) return;
    // The field is assigned, not added to, so the bonus falls again when the owner heals. With a
    // value of 0.3 and a maximum of 1000, health 400 gives 0.3 x 600 / 1000 = 0.18, and health 900
    // gives 0.03.
    Reregister([this, owner] {
        const float lost = static_cast<float>(owner->MaxHealth - owner->health);
        (*_addition).*_field = _buffValue * lost / static_cast<float>(owner->MaxHealth);
    });
}

}  // namespace game
