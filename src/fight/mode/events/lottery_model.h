#pragma once
/// The lottery pickup after a chapter's boss, the pooled model "Roundabout": it falls from
/// high above in front of the exit door to the ground in half a second, shows its glow when it
/// lands, and opens the card flip when the hero comes within reach.
#include "fight/mode/events/event_prop.h"

namespace game {

class LotteryModel : public EventProp {
public:
    static constexpr float kScale = 0.6f;
    /// Seconds of game time for the fall; the pickup arms as it lands.
    static constexpr float kFallSeconds = 0.5f;
    static constexpr float kRayLength = 50.0f;

    void Fields(engine::FieldVisitor& v) override;

    /// Starts the fall from (x, y, z) to the ground below.
    void Init(float x, float y, float z);
    /// Arms the pickup and shows its effect at once.
    void ShowFx();

    /// Distance at which the hero picks it up.
    float Dis = 2.5f;

protected:
    void Update() override;

private:
    /// The hero reached the pickup.
    void Reach();
};

}  // namespace game
