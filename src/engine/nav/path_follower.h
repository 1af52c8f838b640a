#pragma once
/// A component that walks its object along a path on the walkable grid to a destination.
///
/// - It moves itself, once per step in its update, on the ground plane (its height is
///   kept), whenever it has a path and is not stopped. At time scale 0 it stands.
/// - `SearchPath` plans at once from where the object stands; while enabled it plans again
///   every `repathSeconds` by itself. Disabling drops the path; enabling plans again.
/// - It turns towards where it goes at `rotationSpeed` and changes speed by at most
///   `maxAcceleration` per second.
/// - Arriving within `endReachedDistance` of the path's end calls `OnTargetReached` once;
///   it fires again only after a new path leads away from there.
/// - Followers avoid one another (`avoidance`); a follower standing still is locked.
/// - Movement goes through `FinalizeMovement`, which a subclass may override to move the
///   object its own way (through a character controller, or not at all while stunned).
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/nav/local_avoidance.h"
#include "engine/scene/component.h"

namespace engine {

class Navigation;

class PathFollower : public Component {
public:
    PathFollower();
    ~PathFollower() override;

    /// Top speed, units per second.
    float maxSpeed = 1.0f;
    /// Degrees per second.
    float rotationSpeed = 1080.0f;
    /// Units per second squared.
    float maxAcceleration = 9999.0f;
    /// The end counts as reached this close to it, on the ground plane.
    float endReachedDistance = 0.2f;
    /// Seconds between the follower's own re-plans; 0 plans only when asked.
    float repathSeconds = 0.5f;
    bool avoidanceEnabled = true;
    LocalAvoidance::AgentSettings avoidance;

    Vec3 Destination() const { return destination_; }
    /// Takes effect with the next search (asked for, or the follower's own).
    void SetDestination(Vec3 destination);
    bool HasDestination() const { return hasDestination_; }
    /// Plans from the current position to the destination now. False (and no path) without
    /// a destination or a walkable grid.
    bool SearchPath();

    bool IsStopped() const { return stopped_; }
    /// A stopped follower keeps its path and plans on, but stands.
    void SetStopped(bool stopped);

    bool HasPath() const { return !path_.empty(); }
    /// Corners of the current path, the start first.
    const std::vector<Vec3>& Path() const { return path_; }
    bool ReachedEndOfPath() const { return reached_; }
    /// The velocity of the last step.
    Vec3 Velocity() const { return velocity_; }

    /// Raised by the default `OnTargetReached`.
    Event<> targetReached{"PathFollower.targetReached"};

    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The end of the path was reached. Raises `targetReached`.
    virtual void OnTargetReached();
    /// Applies one step. Writes the transform's position and rotation.
    virtual void FinalizeMovement(Vec3 nextPosition, Quat nextRotation);

    /// One step of `deltaSeconds`: re-plans when due, then moves.
    void Step(float deltaSeconds);

private:
    Navigation* Nav() const;
    Vec3 WantedVelocity(Vec3 position, float deltaSeconds);
    float RemainingDistance(Vec3 position) const;
    void Register();
    void Unregister();

    Ref<Navigation> navigation_;
    Vec3 destination_;
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool reached_ = false;
    std::vector<Vec3> path_;
    size_t corner_ = 0;
    Vec3 velocity_;
    float repathTimer_ = 0;
    LocalAvoidance::AgentId agent_ = LocalAvoidance::kNoAgent;
};

/// Registers this folder's components by name, for scenes and templates.
void RegisterNavComponents();

}  // namespace engine
