#pragma once
/// A capsule volume along one local axis. Its height (caps included) scales with that axis, its
/// radius with the larger of the other two.
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    CapsuleAxis Direction() const { return direction_; }
    void SetDirection(CapsuleAxis direction);

    void Fields(FieldVisitor& visitor) override;

protected:
    engine::Shape MakeShape() const override {
        return engine::Shape::Capsule(center_, radius_, height_, direction_);
    }

private:
    Vec3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace engine
