#pragma once
/// Delayed appearance and the self-destruct hook of authored objects.
#include "engine/anim/animator.h"
#include "engine/scene/component.h"

namespace game {

/// Hides the object and everything below it on its first frame, and shows them again after
/// `delayTime` seconds of game time. The wait does not belong to the hidden object, so it runs
/// on while the object is switched off.
class Delay : public engine::Component {
public:
    float delayTime = 1;

    /// Reactivates the object and all its children.
    void DelayFunc();

    void Fields(engine::FieldVisitor& v) override { v("delayTime", delayTime); }

protected:
    void Start() override;
};

namespace XXX {

/// The same delayed appearance under a second name, for the objects that ask for it.
class Delay final : public game::Delay {};

}  // namespace XXX

/// Lets an authored event (an animation event named "DestroyParent") destroy the object's parent.
class DestroySelf final : public engine::Component, public engine::AnimationEventListener {
public:
    /// Destroys the parent object of this object; nothing without a parent.
    void DestroyParent();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
