#pragma once
/// A box volume: centre and full size in the object's local space, scaled per axis by the
/// transform. Rewriting the size or centre every frame is cheap.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

    void Fields(FieldVisitor& visitor) override;

protected:
    engine::Shape MakeShape() const override { return engine::Shape::Box(center_, size_); }

private:
    Vec3 center_;
    Vec3 size_ = Vec3::One();
};

}  // namespace engine
