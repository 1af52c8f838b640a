#pragma once
/// What the level's event pickups have in common: a pooled model placed over the ground that
/// arms itself once its own clock of game time has run long enough, then reacts when the hero
/// comes within reach, and goes back to the pool when it is touched.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

class EventProp : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    bool Armed() const { return _check; }

    engine::Ref<engine::GameObject> Fx;

protected:
    /// Disarmed, with its clock back at 0: the start of a placement.
    void Rearm();
    /// The point of the ground (layer 18) straight below `from` within `length`, if there is one.
    static bool GroundBelow(engine::Vec3 from, float length, engine::Vec3& ground);
    /// Counts the frame's game time on the prop's clock.
    void Tick();
    /// Whether the hero stands within `reach` of the prop.
    bool HeroWithin(float reach) const;
    /// Disarms and returns the model to the pool: the start of a touch.
    void Release();

    bool _check = false;
    /// Seconds of game time since the placement.
    float _time = 0.0f;
    engine::Vec3 _startPos{};
    engine::Vec3 _endPos{};
};

}  // namespace game
