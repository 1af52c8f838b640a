/*
 * Moves an object along a grid path, one Step per update. A step re-plans when the timer runs out,
 * asks WantedVelocity for the speed and direction to the current corner, limits the change of
 * velocity, lets the shared avoidance adjust the result and hands it to FinalizeMovement.
 * SearchPath replaces path_ and corner_ together, since corner_ must stay a valid index while a
 * path exists. The avoidance slot in agent_ is held only while registered, and Register and
 * Unregister may be called repeatedly.
 */
#include "engine/nav/path_follower.h"

#include <algorithm>

#include "engine/nav/navigation.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Room for the corners of a long path, so that planning allocates nothing in play.
constexpr size_t kReservedCorners = 64;
// Rounding room when comparing the distance left with the end-reached distance.
constexpr float kArrivalSlackUnits = 1e-3f;
// Slower than this (units per step) the follower keeps its facing: no jitter when standing.
constexpr float kTurnMinStepUnits = 1e-4f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
float FlatDistance(Vec3 a, Vec3 b) { return Flat(b - a).Magnitude(); }

}  // namespace

PathFollower::PathFollower() { path_.reserve(kReservedCorners); }

PathFollower::~PathFollower() { Unregister(); }

// Only the tuning values are visited; destination, path and stop flag are not.
void PathFollower::Fields(FieldVisitor& v) {
    v("maxSpeed", maxSpeed)("rotationSpeed", rotationSpeed)("maxAcceleration", maxAcceleration);
    v("endReachedDistance", endReachedDistance)("repathSeconds", repathSeconds);
    v("avoidanceEnabled", avoidanceEnabled)("avoidance", avoidance);
}

void PathFollower::SetDestination(Vec3 destination) {
    destination_ = destination;
    hasDestination_ = true;
}

void PathFollower::SetStopped(bool stopped) { stopped_ = stopped; }

Navigation* PathFollower::Nav() const { return navigation_.TryGet(); }

void PathFollower::Awake() { navigation_ = Ref<Navigation>(&World::Current().Get<Navigation>()); }

void PathFollower::OnEnable() {
    // Acceleration starts from rest, not from the speed held before.
    velocity_ = Vec3::Zero();
    if (avoidanceEnabled) Register();
    // Enabling restarts planning.
    if (hasDestination_) {
        SearchPath();
    } else {
        // With the timer at zero, the first step after a destination is set plans at once,
        // provided repathSeconds is above 0.
        repathTimer_ = 0;
    }
}

// The destination and reached_ survive, so enabling can plan again without repeating an arrival
// already reported at the same spot.
void PathFollower::OnDisable() {
    Unregister();
    path_.clear();
    corner_ = 0;
    velocity_ = Vec3::Zero();
}

void PathFollower::OnDestroy() { Unregister(); }

void PathFollower::Update() { Step(World::Current().Time().deltaTime); }

void PathFollower::Register() {
    Navigation* nav = Nav();
    if (!nav || agent_ != LocalAvoidance::kNoAgent) return;
    agent_ = nav->Avoidance().Add(Transform().Position(), avoidance);
}

// Forgets the id even when the navigation service is gone, so a later Register starts afresh.
void PathFollower::Unregister() {
    if (agent_ == LocalAvoidance::kNoAgent) return;
    if (Navigation* nav = Nav()) nav->Avoidance().Remove(agent_);
    agent_ = LocalAvoidance::kNoAgent;
}

bool PathFollower::SearchPath() {
    // Reset before the search, so a failed one is retried after repathSeconds and not on every
    // step.
    repathTimer_ = repathSeconds;
    Navigation* nav = Nav();
    const Vec3 position = Transform().Position();
    if (!hasDestination_ || !nav || !nav->Grid().FindPath(position, destination_, path_)) {
        path_.clear();
        corner_ = 0;
        return false;
    }
    // Corner 0 is the start, where the object already stands, so walking begins at corner 1 if
    // there is one.
    corner_ = path_.size() > 1 ? 1 : 0;
    // A new path that leads away from here arms the arrival hook again.
    if (RemainingDistance(position) > endReachedDistance + kArrivalSlackUnits) reached_ = false;
    return true;
}

// Measures along the path, so passing close to the end on a detour does not count as arriving.
// With 3 units to the current corner and 4 from there to the last, the result is 7.
float PathFollower::RemainingDistance(Vec3 position) const {
    if (path_.empty()) return 0;
    float distance = FlatDistance(position, path_[corner_]);
    for (size_t i = corner_; i + 1 < path_.size(); ++i) distance += FlatDistance(path_[i], path_[i + 1]);
    return distance;
}

Vec3 PathFollower::WantedVelocity(Vec3 position, float deltaSeconds) {
    // Rejecting a zero step here also protects the division by deltaSeconds further down.
    if (stopped_ || path_.empty() || deltaSeconds <= 0) return Vec3::Zero();
    // A corner within one step's reach counts as passed.
    const float reach = std::max(maxSpeed * deltaSeconds, kArrivalSlackUnits);
    while (corner_ + 1 < path_.size() && FlatDistance(position, path_[corner_]) <= reach) ++corner_;

    const float remaining = RemainingDistance(position);
    if (remaining <= endReachedDistance + kArrivalSlackUnits) {
        if (!reached_) {
            // Set before the hook runs: the hook may call SearchPath, which can clear the flag for
            // a new path, and setting it afterwards would undo that.
            reached_ = true;
            OnTargetReached();
        }
        return Vec3::Zero();
    }
    const Vec3 toCorner = Flat(path_[corner_] - position);
    const float distance = toCorner.Magnitude();
    if (distance < 1e-6f) return Vec3::Zero();
    // On the last leg the speed is capped so that the step ends at the reached distance: with 0.25
    // left, a reached distance of 0.2 and a step of 0.1 s, the cap is 0.5 units per second.
    float speed = maxSpeed;
    // No slowing down on the way, but no overshooting the end either.
    if (corner_ + 1 == path_.size()) speed = std::min(speed, (remaining - endReachedDistance) / deltaSeconds);
    return toCorner * (speed / distance);
}

void PathFollower::Step(float deltaSeconds) {
    if (hasDestination_ && repathSeconds > 0) {
        repathTimer_ -= deltaSeconds;
        if (repathTimer_ <= 0) SearchPath();
    }
    if (avoidanceEnabled) {
        Register();
    } else {
        Unregister();
    }
    Navigation* nav = Nav();
    LocalAvoidance* avoid = nav && agent_ != LocalAvoidance::kNoAgent ? &nav->Avoidance() : nullptr;
    // Passed on each step, so changes to avoidance at runtime take effect.
    if (avoid) avoid->SetSettings(agent_, avoidance);

    const engine::Transform& transform = Transform();
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    const Vec3 wanted = WantedVelocity(position, deltaSeconds);
    // The arrival hook may have disabled or destroyed this follower.
    if (!IsAlive() || !IsActiveAndEnabled()) return;

    // A zero wanted velocity is approached at the same limit, so a stopped follower with a low
    // maxAcceleration glides to a halt. At 10 units per second squared, a 0.1 s step changes the
    // velocity by at most 1.
    const Vec3 preferred = MoveTowards(velocity_, wanted, maxAcceleration * deltaSeconds);
    Vec3 next = position + preferred * deltaSeconds;
    if (avoid) {
        const Vec3 steered = avoid->Avoid(agent_, position, preferred, maxSpeed);
        const Vec3 avoided = avoid->Separate(agent_, position + steered * deltaSeconds);
        // Steering round a neighbour must not lead off the walkable grid.
        const GridGraph& grid = nav->Grid();
        // If avoidance would leave the grid, the unsteered step is kept. A follower already on an
        // unwalkable node is exempt, so that avoidance can still move it.
        const bool offGrid =
            !grid.IsEmpty() && !grid.NearestNode(avoided).walkable && grid.NearestNode(position).walkable;
        if (!offGrid) next = avoided;
    }
    next.y = position.y;

    const Vec3 moved = Flat(next - position);
    Quat nextRotation = rotation;
    // The threshold also keeps a zero direction out of LookRotation.
    if (moved.Magnitude() > kTurnMinStepUnits) {
        nextRotation = RotateTowards(rotation, Quat::LookRotation(moved), rotationSpeed * deltaSeconds);
    }
    // Taken from the actual displacement, avoidance included, and used as the starting point for
    // the next step's acceleration.
    velocity_ = deltaSeconds > 0 ? moved / deltaSeconds : Vec3::Zero();
    // Neighbours are told the planned position, even if an override of FinalizeMovement does not
    // apply it.
    if (avoid) avoid->Commit(agent_, next, velocity_);
    if (!(next == position) || !(nextRotation == rotation)) FinalizeMovement(next, nextRotation);
}

void RegisterNavComponents() { RegisterComponent<PathFollower>("PathFollower"); }

void PathFollower::OnTargetReached() { targetReached.Invoke(); }

void PathFollower::FinalizeMovement(Vec3 nextPosition, Quat nextRotation) {
    engine::Transform& transform = Transform();
    transform.SetPosition(nextPosition);
    transform.SetRotation(nextRotation);
}

}  // namespace engine
