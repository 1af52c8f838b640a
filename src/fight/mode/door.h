#pragma once
/// The level's exit door: a trigger on a child of the door model. Opening plays the parent's
/// "Map_Door_open" state and the door sound; on a full run bar it shows the level-up effect
/// and heals the hero by the talent `Heal` first. Once open, the hero walking through it ends
/// the level (or first takes the pending passive choice).
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace game {

class Door : public engine::Component {
public:
    /// The seconds of game time between opening and the passive choice.
    static constexpr float kChoiceDelay = 1.1f;

    void OpenDoor();
    bool Open() const { return _open; }
    /// The hero has gone through.
    bool Entered() const { return _enter; }

protected:
    void OnTriggerStay(engine::Collider& other) override;

    bool _open = false;
    /// The hero has gone through.
    bool _enter = false;

private:
    engine::Routine Opening();
};

}  // namespace game
