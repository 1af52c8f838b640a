#pragma once
/// An upright capsule that moves only when told to, swept through solid colliders: it slides along
/// walls, walks up slopes up to its slope limit, steps onto ledges up to its step offset while on
/// the ground, and is never blocked by triggers or by layers that the matrix ignores for its own.
///
/// Its position is its transform's: writing the transform directly (a teleport) sticks, and the
/// next `Move` starts from there. Trigger volumes report contacts with it like with any collider.
#include "engine/physics/collider.h"

namespace engine {

class CharacterController final : public Collider {
public:
    /// Moves by `delta` world units at once (any length) and returns what was touched. Does
    /// nothing on a controller that is switched off.
    CollisionFlags Move(Vec3 delta);
    /// Whether the last move ended touching the ground.
    bool IsGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags Flags() const { return flags_; }

    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    /// Degrees.
    float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    float StepOffset() const { return stepOffset_; }
    void SetStepOffset(float offset) { stepOffset_ = offset; }

    void Fields(FieldVisitor& visitor) override;

protected:
    engine::Shape MakeShape() const override { return engine::Shape::Capsule(center_, radius_, height_); }
    /// Always upright, whatever the object's rotation.
    engine::Pose CurrentPose() const override;

private:
    Vec3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
