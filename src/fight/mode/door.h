#pragma once
/// The level's exit door: a trigger on a child of the door model. Once open, the hero walking
/// through it ends the level (or first takes the pending passive choice).
#include "engine/scene/component.h"

namespace game {

class Door : public engine::Component {
public:
    void OpenDoor();
    bool Open() const { return _open; }

protected:
    bool _open = false;
    /// The hero has gone through.
    bool _enter = false;
};

}  // namespace game
