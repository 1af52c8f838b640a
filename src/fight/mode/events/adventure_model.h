#pragma once
/// The adventure event marker, the pooled model "Adventure": it stands in a level until the
/// hero reaches it. It hovers over the ground in front of the exit door and arms itself half a
/// second of game time after it is placed; reaching it ends the level's running step and opens
/// its event. A marker without an event (id 0) still ends the step, and opens nothing.
#include "fight/mode/events/event_prop.h"

namespace game {

class AdventureModel : public EventProp {
public:
    /// Seconds of game time before a placed marker reacts to the hero.
    static constexpr float kArmDelay = 0.5f;
    static constexpr float kRayHeight = 20.0f;
    static constexpr float kRayLength = 50.0f;
    /// The marker hovers this high over the ground.
    static constexpr float kHover = 2.0f;

    void Fields(engine::FieldVisitor& v) override;

    /// Places the marker for event `id` (0: a marker that opens nothing).
    void Init(int id);
    int EventId() const { return _id; }

    /// Offset of the placement along the marker's forward direction.
    float DoorForward = 0.0f;
    /// Distance at which the hero reaches it.
    float Radius = 3.0f;

protected:
    void Update() override;

private:
    /// The hero reached the marker.
    void Reach();

    int _id = 0;
};

}  // namespace game
