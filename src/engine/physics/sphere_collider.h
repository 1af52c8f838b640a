#pragma once
/// A sphere volume; its radius scales with the transform's largest axis.
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    void Fields(FieldVisitor& visitor) override;

protected:
    engine::Shape MakeShape() const override { return engine::Shape::Sphere(center_, radius_); }

private:
    Vec3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
