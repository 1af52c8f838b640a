#pragma once
/// The damage formulas that turn a configured value into hit points, by `DamageType`, and the
/// layer test of hit volumes. Hits pass the result on as it is; damage over time and heals take
/// its ceiling, the mission-step heal the nearest integer.
///
/// Also the counters of remaining hits of an effect object (nothing in the fight makes them).
#include <span>

#include "engine/core/ref.h"
#include "fight/records/skill_effect.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterBaseCtrl;

class FightTools {
public:
    /// Whether `layer` is one of `hitLayers`.
    static bool ContainsLayer(int layer, std::span<const int> hitLayers);
    /// `self` is where the effect comes from (the caster, a buff's attacker), `target` where it
    /// lands. A formula that reads a fighter that is absent (an attacker that has left) gives 0.
    static float GetDamage(DamageType type, const CharacterBaseCtrl* self, const CharacterBaseCtrl* target,
                           float value);
};

class HitParamBase {
public:
    /// `count` hits; -1 for unlimited.
    HitParamBase(engine::Ref<engine::GameObject> fx, int count) : _count(count), _fx(std::move(fx)) {}
    virtual ~HitParamBase() = default;

    /// Uses up one hit and tells whether any remain; an unlimited counter always answers true,
    /// a spent one false.
    bool GetHitResult();
    virtual void HitEvent() {}

    int Count() const { return _count; }

protected:
    int _count;
    engine::Ref<engine::GameObject> _fx;
};

class HitParamCross : public HitParamBase {
public:
    using HitParamBase::HitParamBase;
};

class HitParamReflect : public HitParamBase {
public:
    using HitParamBase::HitParamBase;
    void HitEvent() override {}
};

}  // namespace game
