#pragma once
/// The base of every collision volume on a game object: box, sphere, capsule, mesh and the
/// character controller.
///
/// A collider follows its object's transform (position, rotation and scale, read through the
/// transform's version, so unchanged objects cost nothing) and its object's layer, both before
/// each contact step and before each query. It takes part while enabled and active in the
/// hierarchy; switching it off drops its contacts without an exit.
///
/// Contacts reach every enabled component of the collider's object through `OnTriggerEnter`,
/// `OnTriggerStay` and `OnTriggerExit`, with the other collider.
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"

namespace engine {

class Collider : public Component, public BodyOwner {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    /// The world-space box around the volume.
    Bounds GetBounds() const;
    /// The point of the volume nearest to `point` (the point itself when inside).
    Vec3 ClosestPoint(Vec3 point) const;

    /// The collision body while the collider has one (from its first enable until it ends).
    PhysicsBody* Body() const { return world_ ? body_ : nullptr; }

    void Fields(FieldVisitor& visitor) override;

    bool IsLive() const override { return IsAlive(); }
    void SyncPose(PhysicsBody& body) override;
    void DeliverContact(ContactKind kind, PhysicsBody& self, PhysicsBody& other) override;
    /// While a live component of the object handles trigger callbacks.
    bool WantsContacts() const override;

protected:
    /// The volume in the object's local space.
    virtual engine::Shape MakeShape() const = 0;
    /// The pose the volume takes from the transform.
    virtual engine::Pose CurrentPose() const;
    /// Call after changing what `MakeShape` reads.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release();

    Ref<PhysicsWorld> world_;
    PhysicsBody* body_ = nullptr;
    bool isTrigger_ = false;
};

}  // namespace engine
