#pragma once
/// The flight path of a projectile: the sub-skill's pooled effect object moved once per
/// rendered frame by one of the flights of `fly_actions.h`.
///
/// A fly trigger makes the flight of its configured kind, calls `Init` with its parameter
/// record (a failed `Init` means the record is of the wrong kind) and `Reset`, `Start`s it on
/// the effect object and then calls `FlyUpdate` every frame until it returns 0 or less.
///
/// The flight belongs to its trigger. Flights that steer by a guide object make it themselves
/// and dispose of it when they end by themselves and when they are destroyed, so a flight
/// that its trigger drops early leaves nothing behind.
#include "engine/core/math.h"
#include "fight/skill/fly/fly_param.h"

namespace engine {
class GameObject;
}

namespace game {

class FlyActionBase {
public:
    FlyActionBase() = default;
    virtual ~FlyActionBase() = default;
    FlyActionBase(const FlyActionBase&) = delete;
    FlyActionBase& operator=(const FlyActionBase&) = delete;

    /// Detaches the effect (it keeps its world position) and keeps only the yaw of its rotation.
    virtual void Start(engine::GameObject& fx);
    /// Takes the parameters; false when the record is not of the kind this flight needs.
    virtual bool Init(const FlyParamPtr& param) = 0;
    /// Moves one frame; 0 or below: the flight has ended.
    virtual float FlyUpdate(engine::GameObject& fx) = 0;
    /// Restores the record's `Distance` to the value noted by `Init`.
    virtual void Reset() = 0;
};

/// The frame time of the current world, seconds of scaled game time.
float FlyDeltaTime();

}  // namespace game
