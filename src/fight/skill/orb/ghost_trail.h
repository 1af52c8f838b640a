#pragma once
/// One healing orb: the script on the pooled "Ghost_trail" effect. After `Init` it hops in a
/// low arc from a corpse to a point beside it (`AnimTime` s), then flies to its target,
/// reaching it after at most `FlyTime` s, heals it there and goes back to the pool. The heal is
/// `_effectValue` of the target's maximum health, as a `RecoverHP` entry of 0.01 s, and the
/// target shows the "Rune_baoqi" aura once.
///
/// A target whose object is gone takes the orb back to the pool unhealed; a target that is
/// merely dead still receives the entry, and its own rules refuse it.
#include <cstdint>
#include <string>

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace game {

class CharacterBaseCtrl;

class GhostTrail : public engine::Component {
public:
    /// Name of the pooled orb effect and of its aura on the target.
    static constexpr const char* kFxName = "Ghost_trail";
    static constexpr const char* kAuraFxName = "Rune_baoqi";
    /// Squared distance, in units², below which the orb has arrived.
    static constexpr float kArrivalSqrDistance = 1.0f;

    /// Seconds of the hop; the template may set another value.
    float AnimTime = 0.5f;
    /// Seconds of the flight to the target; the template may set another value.
    float FlyTime = 1.0f;

    /// Restarts the orb: a hop from `startPos` to `endPos`, then the flight to `target`.
    void Init(engine::Vec3 startPos, engine::Vec3 endPos, CharacterBaseCtrl* target);
    /// The share of the target's maximum health that the orb heals (0.05 is 5 %).
    void SetEffect(float value) { _effectValue = value; }
    float EffectValue() const { return _effectValue; }
    bool Hopping() const { return _playAnima; }

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void Hop();
    /// False once the orb has gone back to the pool.
    bool Fly();
    void Arrive(CharacterBaseCtrl& target);
    void ShowAura(CharacterBaseCtrl& target) const;

    engine::Vec3 _startPos;
    engine::Vec3 _endPos;
    engine::Ref<CharacterBaseCtrl> _flyTarget;
    engine::AnimationCurve _curve;
    float _time = 0.0f;
    engine::Transform* _trans = nullptr;
    engine::Vec3 _pos;
    bool _playAnima = false;
    float _effectValue = 5.0f;
    /// Counts the heals this orb has delivered, for their buff ids.
    int64_t _arrivals = 0;
};

}  // namespace game
