#pragma once
/// A pointer-driven leader with lagging followers: while the pointer is held the leader runs to
/// the ground point under it; otherwise it circles its `Follow` transform. Each follower trails
/// its parent's pose, the back half of the line at half the rate.
#include <vector>

#include "engine/scene/component.h"

namespace game {

/// One follower of a `FollowPathLogic` line.
struct FollowItem {
    /// The follower.
    engine::Ref<engine::Transform> trans;
    /// The transform it trails.
    engine::Ref<engine::Transform> Parent;
    /// Its place in the parent's space.
    engine::Vec3 ParentOffset;
    /// Its rotation when collected.
    engine::Quat Rotation;

    FollowItem() = default;
    FollowItem(engine::Transform* trans_, engine::Transform* parent, engine::Vec3 offset,
               engine::Quat rotation);

    void Fields(engine::FieldVisitor& v) {
        v("trans", trans)("Parent", Parent)("ParentOffset", ParentOffset)("Rotation", Rotation);
    }
};

class FollowPathLogic final : public engine::Component {
public:
    /// Layer 18, the ground.
    static constexpr uint32_t kGroundMask = 0x40000;
    static constexpr float kPointerRayLength = 999;
    static constexpr float kLeaderHeight = 0.5f;
    static constexpr float kLeaderTurn = 0.4f;

    /// The transform to orbit while the pointer is not held.
    engine::Ref<engine::Transform> Follow;
    std::vector<FollowItem> List;
    float FollowLerp = 0.1f;
    float RotateLerp = 0.2f;
    /// Degrees per second that `Follow` turns.
    float RotateAngle = 720;

    /// Adds every child of `parent` whose name contains "109", depth first, in child order.
    void GetPoint(engine::Transform& parent);

    void Fields(engine::FieldVisitor& v) override {
        v("Follow", Follow)("List", List)("FollowLerp", FollowLerp)("RotateLerp", RotateLerp)("RotateAngle",
                                                                                              RotateAngle);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
