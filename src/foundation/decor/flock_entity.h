#pragma once
/// A follower that flocks round a target: the weapons floating round a hero in the gear
/// windows. Outside its follow zone it turns towards the follow point; inside it wanders with a
/// random pitch and now and then steers by its neighbours (cohesion and separation).
#include <vector>

#include "engine/scene/component.h"

namespace game {

class FlockEntity final : public engine::Component {
public:
    /// Radius of the follow zone; also the range of the random lift.
    float size = 2;
    /// Height of the follow point above the target.
    float offsetY = 1;
    /// Upper bound of the random pitch, degrees.
    float rotationX = 45;
    /// Forward speed, units per second.
    float moveSpeed = 10;
    /// Turning rate: slerp factor per second.
    float rotationSpeed = 4;
    /// Neighbour radius for the flock rules.
    float nearDistance = 2;
    engine::Ref<engine::Transform> target;
    /// Outside the follow zone this frame.
    bool turning = false;
    /// This frame's follow point.
    engine::Vec3 followPos;
    /// The pitch now in use, degrees.
    float _temprotationX = 45;

    /// Every live entity of the running world, in order of creation.
    static std::vector<FlockEntity*>& objs();

    /// Follows `_target`, at a height drawn from 0.5 to 1 above it.
    void Set(engine::Transform* _target);
    /// Follows `_target`, keeping `offsetY`.
    void SetOnly(engine::Transform* _target);
    /// Steers towards the neighbours' centre and away from them, at their mean speed.
    void ApplyFlockRules();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool listed_ = false;
};

}  // namespace game
