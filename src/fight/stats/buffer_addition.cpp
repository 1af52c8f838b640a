/*
 * Sums stat records field by field through two tables of member pointers and keeps a fighter's
 * clamped total. Any change to the list leads to a full recomputation from the neutral record, not
 * to a subtraction, so rounding errors do not build up and clamping loses nothing for later sums.
 */
#include "fight/stats/buffer_addition.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {

namespace {

// Every field of a record, in declaration order.
constexpr int BufferAddition::*kIntFields[] = {
    &BufferAddition::PlayerHpFixed,
    &BufferAddition::DefenceFixed,
    &BufferAddition::AddAttackFixed,
};

constexpr float BufferAddition::*kFloatFields[] = {
    &BufferAddition::DefencePer,
    &BufferAddition::CriticalDmgPer,
    &BufferAddition::Ele_FirePer,
    &BufferAddition::Ele_WaterPer,
    &BufferAddition::Ele_ThunderPer,
    &BufferAddition::Ele_IcePer,
    &BufferAddition::AddReactionDmg_Fire,
    &BufferAddition::AddReactionDmg_Water,
    &BufferAddition::AddFreezeTime,
    &BufferAddition::AddCriticalWhenFreeze,
    &BufferAddition::AddDmgWhenNoneEle,
    &BufferAddition::PlayerHpPer,
    &BufferAddition::PlayerSpeedPer,
    &BufferAddition::SkillDamagePer,
    &BufferAddition::SuckBlood,
    &BufferAddition::CriticalPer,
    &BufferAddition::SkillCd,
    &BufferAddition::DamageReductionValue,
    &BufferAddition::BeDamageInCreaseValue,
    &BufferAddition::ReflectDamage,
    &BufferAddition::ExpSpeed,
    &BufferAddition::KnifeSpeed_1,
    &BufferAddition::KnifeRadius_1,
    &BufferAddition::KnifeRadius_2,
    &BufferAddition::AddAttackPer,
    &BufferAddition::DamageByHealth,
    &BufferAddition::DamageByDebuff,
    &BufferAddition::AddSkillSize,
    &BufferAddition::AddSkillRange,
    &BufferAddition::AddSkillDamage,
    &BufferAddition::AddSkillSpeed,
    &BufferAddition::AddSkillThrust,
    &BufferAddition::GoldPer,
    &BufferAddition::MissionCompeleteRecoverHpPer,
};

// 3 whole-number fields and 34 fractions. The check counts table entries, not class members: a new
// field needs its table entry as well as a higher number here, or it is left out of every sum.
static_assert(std::size(kIntFields) + std::size(kFloatFields) == 37, "a stat record has 37 fields");

constexpr float kMinSpeedFactor = 0.1f;
constexpr float kMaxSpeedFactor = 10.0f;
constexpr float kMaxDamageReduction = 1.5f;

}  // namespace

BufferAddition& BufferAddition::operator+=(const BufferAddition& other) {
    for (const auto field : kIntFields) this->*field += other.*field;
    for (const auto field : kFloatFields) this->*field += other.*field;
    return *this;
}

const BufferAdditionPtr& operator+(const BufferAdditionPtr& a, const BufferAdditionPtr& b) {
    if (!a || !b) {
        engine::log::Error("BufferAddition空引用请检查!");
        return a;
    }
    *a += *b;
    return a;
}

// A fresh record has speed 0, so `Reset` is needed to bring the factor to 1.
BufferTotalAddition::BufferTotalAddition() : _add(std::make_shared<BufferAddition>()) { Reset(); }

void BufferTotalAddition::AddProperty(const BufferAdditionPtr& buffer) {
    _list.push_back(buffer);
    Caculate();
}

void BufferTotalAddition::RemoveProperty(const BufferAdditionPtr& buffer, bool calculate) {
    // Compares pointers, not contents: an equal copy of a record is not found, and then the list
    // stays as it is.
    const auto entry = std::find(_list.begin(), _list.end(), buffer);
    if (entry != _list.end()) _list.erase(entry);
    if (calculate) Caculate();
}

void BufferTotalAddition::Caculate() {
    const size_t count = _list.size();
    Reset();
    // The result of `+` can be dropped because the operator writes into `*_add`. A null entry is
    // logged and adds nothing.
    for (size_t i = 0; i < count; ++i) _add + _list[i];
    // Clamping waits for the full sum, so order does not matter: critical changes of 0.8, 0.5 and
    // -0.4 give 0.9, while clamping after each step would give 0.6.
    _add->PlayerSpeedPer = std::clamp(_add->PlayerSpeedPer, kMinSpeedFactor, kMaxSpeedFactor);
    _add->DamageReductionValue = std::clamp(_add->DamageReductionValue, 0.0f, kMaxDamageReduction);
    _add->CriticalPer = std::clamp(_add->CriticalPer, 0.0f, 1.0f);
}

// Overwrites the record in place, so references handed out by `Add()` stay valid.
void BufferTotalAddition::Reset() {
    *_add = BufferAddition{};
    _add->PlayerSpeedPer = 1.0f;
}

void BufferTotalAddition::Clear() {
    Reset();
    _list.clear();
}

}  // namespace game
