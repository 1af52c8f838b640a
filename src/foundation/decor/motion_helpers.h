#pragma once
/// Small facing, locking, spinning and moving helpers that authored objects carry. Each works on
/// its own object every frame, in game time.
#include "engine/scene/component.h"

namespace game {

/// An axis of the main camera.
enum class LookAtAxis { X = 0, Y = 1, Z = 2, X_against = 3, Y_against = 4, Z_against = 5 };

/// Keeps the object facing along an axis of the main camera (a billboard): `Z` turns it to
/// face the camera, `Z_against` away from it.
class AutoLookAtCamara final : public engine::Component {
public:
    LookAtAxis lookAxis = LookAtAxis::X;

    /// The camera's axis that `axis` names, a unit direction.
    static engine::Vec3 CameraAxis(const engine::Transform& camera, LookAtAxis axis);

    void Fields(engine::FieldVisitor& v) override { v("lookAxis", lookAxis); }

protected:
    void Update() override;
};

/// Sets a fixed rotation and optionally pins the object to a bone's position.
class LockRotation final : public engine::Component {
public:
    engine::Ref<engine::Transform> BipTrans;
    bool Local = false;
    bool FollowPos = false;
    bool FollowRotate = false;
    /// Degrees.
    engine::Vec3 EulerAngle;

    void Fields(engine::FieldVisitor& v) override {
        v("BipTrans", BipTrans)("Local", Local)("FollowPos", FollowPos)("FollowRotate", FollowRotate)(
            "EulerAngle", EulerAngle);
    }

protected:
    void Update() override;
};

/// Holds the world rotation that the object had when it was created.
class FreezeRotation final : public engine::Component {
public:
    engine::Quat defaultQ;

protected:
    void Awake() override { defaultQ = Transform().Rotation(); }
    void Update() override { Transform().SetRotation(defaultQ); }
};

/// Stays at `Target`'s position; an interface object keeps its pivot on the target's.
class KeepPosition final : public engine::Component {
public:
    engine::Ref<engine::Transform> Target;

    void Fields(engine::FieldVisitor& v) override { v("Target", Target); }
    /// Moves onto the target now, as every frame does.
    void Follow();

protected:
    void Update() override { Follow(); }
};

/// Turns about its own axes, degrees per second.
class RotateAnimation final : public engine::Component {
public:
    engine::Vec3 mySpeeds{0, 100, 0};

    void Fields(engine::FieldVisitor& v) override { v("mySpeeds", mySpeeds); }

protected:
    void Update() override;
};

/// Turns about the world axes by `Axis` × `Speed` degrees per second.
class RotateObject final : public engine::Component {
public:
    engine::Vec3 Axis = engine::Vec3::Up();
    float Speed = 1;

    void Fields(engine::FieldVisitor& v) override { v("Axis", Axis)("Speed", Speed); }

protected:
    void Update() override;
};

/// Spins about the world up axis through its own position, degrees per second.
class RotationSelf final : public engine::Component {
public:
    float speed = 50;

    void Fields(engine::FieldVisitor& v) override { v("speed", speed); }

protected:
    void Update() override;
};

/// Moves in world space, units per second.
class Movement final : public engine::Component {
public:
    engine::Vec3 movementVector;

    void Fields(engine::FieldVisitor& v) override { v("movementVector", movementVector); }

protected:
    void Update() override;
};

/// Bobs `targetTrans` up by 100 and back for ever, 0.5 s each way, on unscaled time (a
/// bouncing arrow in the interface keeps bouncing while play is paused).
class MoveTweener final : public engine::Component {
public:
    static constexpr float kRise = 100;
    static constexpr float kLegSeconds = 0.5f;

    engine::Ref<engine::Transform> targetTrans;

    void Fields(engine::FieldVisitor& v) override { v("targetTrans", targetTrans); }

protected:
    void Start() override;
};

}  // namespace game
