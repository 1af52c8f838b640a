#pragma once
/// The parameter records of a projectile's flight. A configuration makes one per fly trigger;
/// the flight keeps it by pointer and changes it in place: the flights that count down their
/// distance keep the distance left in `Distance`, and the orbit multiplies its own values once.
/// `Reset` on the flight brings `Distance` back.
#include <memory>

#include "engine/core/math.h"

namespace game {

class FlyParam {
public:
    FlyParam(float speed, float distance) : Speed(speed), Distance(distance) {}
    virtual ~FlyParam() = default;

    /// Units per second for most flights.
    float Speed = 0.0f;
    /// The flight's length; the counting flights keep what is left here.
    float Distance = 0.0f;
};

/// Bounces off the screen edges and walls.
class FlyParam_Reflect : public FlyParam {
public:
    FlyParam_Reflect(float speed, float distance, int remainCount, float lifeTime)
        : FlyParam(speed, distance), remainCount(remainCount), lifeTime(lifeTime) {}

    /// Bounces left; 999 never runs out; -1 does not count bounces.
    int remainCount = 0;
    /// Seconds; -1 for no limit.
    float lifeTime = -1.0f;
};

/// An arc whose side offset follows a sine up to `angle`.
class FlyParam_CurveAngle : public FlyParam {
public:
    FlyParam_CurveAngle(float speed, float distance, int remainCount, float angle, float width, bool isLeft)
        : FlyParam(speed, distance), remainCount(remainCount), angle(angle), width(width), isLeft(isLeft) {}

    /// Carried; the flight does not read it.
    int remainCount = 0;
    /// Degrees.
    float angle = 0.0f;
    float width = 0.0f;
    bool isLeft = false;
};

/// A dive onto a target under a fixed rotation.
class FlyParam_DropFollow : public FlyParam {
public:
    FlyParam_DropFollow(float speed, float distance, engine::Vec3 euler)
        : FlyParam(speed, distance), Euler(euler) {}

    /// Euler angles (degrees) the effect keeps during the flight.
    engine::Vec3 Euler{0.0f, 0.0f, 0.0f};
};

using FlyParamPtr = std::shared_ptr<FlyParam>;

}  // namespace game
