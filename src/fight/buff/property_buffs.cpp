/*
 * Most buffs here are only a table row: `BuffStat` receives it from the constructor and does the
 * work with the field and counter it names. The functions below cover what a row cannot express,
 * namely a counter chosen by sign, a value that climbs with time and stacks that survive the end.
 * Changes to a running bonus are made inside `Reregister`.
 */
#include "fight/buff/property_buffs.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "fight/fighter/character_base_ctrl.h"

namespace game {

// Field, counter (start +1 / finish -1, never below 0), whether the state refresh follows,
// whether the maximum health is recomputed.
const StatRow BuffSkillDamageUp::kRow{&BufferAddition::SkillDamagePer, PlayerState::SkillDamageUp, false};
const StatRow BuffSkillDamageAdditionByHealth::kRow{&BufferAddition::DamageByHealth,
                                                    PlayerState::SkillDamageAdditionByHealth, false};
const StatRow BuffSkillDamageAdditionByDebuff::kRow{&BufferAddition::DamageByDebuff,
                                                    PlayerState::SkillDamageAdditionByDebuff, false};
const StatRow BuffSuckBlood::kRow{&BufferAddition::SuckBlood, PlayerState::SuckBlood, false};
// The one row that sets the last flag, as this field feeds the maximum health.
const StatRow BuffMaxHealthUp::kRow{&BufferAddition::PlayerHpPer, PlayerState::MaxHealthUp, false, true};
const StatRow BuffSkillCdCoolDownUp::kRow{&BufferAddition::SkillCd, PlayerState::SkillCdCoolDown, false};
const StatRow BuffReflectDamage::kRow{&BufferAddition::ReflectDamage, PlayerState::ReflectDamage, false};
const StatRow BuffKnife_1_SpeedUp::kRow{&BufferAddition::KnifeSpeed_1, std::nullopt, false};
const StatRow BuffMissionRecoverHp::kRow{&BufferAddition::MissionCompeleteRecoverHpPer, std::nullopt, false};
// No counter is named because `Counter()` picks it from the sign of the value.
const StatRow BuffSpeedChange::kRow{&BufferAddition::PlayerSpeedPer, std::nullopt, false};
const StatRow BuffSpeedFaster::kRow{&BufferAddition::PlayerSpeedPer, PlayerState::EffectSelfSpeed, false};
const StatRow BuffPoison::kRow{&BufferAddition::PlayerSpeedPer, PlayerState::EffectSeftDeceleration, false};

void BuffSkillDamageUp_Special::RefreshSuperposition() {
    BuffSkillDamageUp::RefreshSuperposition();
    engine::log::Error("{}", _curSuperpositionCount);
}

void BuffSkillDamageUp_Special::Finish() {
    if (_isOver) return;
    // Only an `effectTime` of exactly -1 counts as endless; with any other time the buff ends
    // normally.
    if (_info->effectTime != -1.0f) {
        BuffSkillDamageUp::Finish();
        return;
    }
    const CharacterBaseCtrl* owner = Owner();
    // Returning without the base finish is what keeps the buff and its stacks.
    if (owner == nullptr || owner->health > 0) return;
    // Halves to the even neighbour: 1 -> 0, 3 -> 2, 5 -> 2, 6 -> 3.
    _curSuperpositionCount =
        static_cast<int>(std::nearbyint(static_cast<float>(_curSuperpositionCount) * 0.5f));
    // The bonus is recomputed from the stack count, not reduced: 5 stacks of 0.2 become 2 and give
    // 0.4. One stack becomes 0, so the buff stays with no bonus.
    Reregister(
        [this] { _addition->SkillDamagePer = _buffValue * static_cast<float>(_curSuperpositionCount); });
}

std::optional<PlayerState> BuffSpeedChange::Counter() const {
    if (_buffValue > 0) return PlayerState::EffectSelfSpeed;
    if (_buffValue < 0) return PlayerState::EffectSeftDeceleration;
    // A value of 0 raises no counter.
    return std::nullopt;
}

void BuffSpeedChange::FxInit() { TakeFx(true); }

void BuffSpeedFaster::FxInit() { TakeFx(true); }

void BuffSpeedFaster::IntervalTrigger() {
    // The test comes before the step, so the last step may overshoot: with value 0.25 the bonus
    // goes 0.1, 0.2, 0.3 and then stops.
    if (!_addition || _addition->PlayerSpeedPer >= _buffValue) return;
    Reregister([this] { _addition = _addition + _additionOnce; });
}

void BuffPoison::StartLogic() {
    // A positive value is only logged; the buff still starts with it.
    if (_buffValue > 0) engine::log::Error("减速应该配的是负值！");
    BuffStat::StartLogic();
}

}  // namespace game
