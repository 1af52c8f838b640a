/*
 * Computes damage from a configured value and the fighters' numbers without changing either
 * fighter, and counts down the hits of an effect object. The health readers turn an absent fighter
 * into 0, so the plain health formulas need no null test.
 */
#include "fight/fighter/fight_tools.h"

#include <algorithm>

#include "fight/fighter/character_base_ctrl.h"

namespace game {

namespace {

float Health(const CharacterBaseCtrl* c) { return c ? static_cast<float>(c->health) : 0.0f; }
float MaxHealth(const CharacterBaseCtrl* c) { return c ? static_cast<float>(c->MaxHealth) : 0.0f; }

/// (maximum - health) / maximum x 100 x value; 0 for an absent fighter or no maximum.
float LostPercent(const CharacterBaseCtrl* c, float value) {
    if (c == nullptr || c->MaxHealth <= 0) return 0.0f;
    // With 150 of 200 health left and a value of 2, 25 percent is lost and the result is 50.
    return (MaxHealth(c) - Health(c)) / MaxHealth(c) * 100.0f * value;
}

}  // namespace

bool FightTools::ContainsLayer(int layer, std::span<const int> hitLayers) {
    return std::find(hitLayers.begin(), hitLayers.end(), layer) != hitLayers.end();
}

float FightTools::GetDamage(DamageType type, const CharacterBaseCtrl* self, const CharacterBaseCtrl* target,
                            float value) {
    switch (type) {
        case DamageType::Fixed:
            if (value == 0.0f || target == nullptr) return 0.0f;
            // Defence cannot bring a hit below 1: 10 against a defence of 12 gives 1.
            return std::max(1.0f, value - static_cast<float>(target->Defense()));
        case DamageType::SelfHpPercent:
            // Here the value is a plain fraction, without the factor 100 of the lost-health
            // formulas: 200 health at 0.1 gives 20.
            return Health(self) * value;
        case DamageType::TargetHpPercent:
            return Health(target) * value;
        case DamageType::SelfLostHpPercent:
            return LostPercent(self, value);
        case DamageType::TargetLostHpPercent:
            return LostPercent(target, value);
        case DamageType::SelfMaxHpPercent:
            return MaxHealth(self) * value;
        case DamageType::TargetMaxHpPercent:
            return MaxHealth(target) * value;
        case DamageType::AttackPercent:
            if (value == 0.0f || self == nullptr) return 0.0f;
            return std::max(1.0f, static_cast<float>(self->Attack()) * value);
        case DamageType::SelfLostHp:
        case DamageType::TargetLostHp:
        case DamageType::AdditionalDamage:
        default:
            return 0.0f;
    }
}

bool HitParamBase::GetHitResult() {
    // A counter of 2 answers true, then false; the last hit still runs HitEvent, an unlimited
    // counter skips it.
    if (_count <= 0) return _count == -1;
    --_count;
    HitEvent();
    return _count > 0;
}

}  // namespace game
