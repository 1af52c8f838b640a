#pragma once
/// Collision for one world: bodies, the layer matrix, trigger contacts and queries. There are no
/// dynamics: bodies go where their transforms put them.
///
/// Colliders register a body here (`World::Get<PhysicsWorld>()`) and keep its pose in step with
/// their transform. Each fixed step, `StepContacts` first collects every pair that overlaps with
/// at least one trigger among it, then reports enter, stay (every step while the pair overlaps,
/// even when nothing moves) and exit to both sides.
///
/// - A body that is switched on, created or moved while already overlapping reports enter.
/// - A body that is switched off or removed reports nothing more and gets no exit; switched on
///   again, it reports enter.
/// - Contacts are delivered after all are collected. A handler may kill, spawn, move or disable
///   objects: contacts whose bodies were switched off or whose owners ended meanwhile are skipped.
///
/// Queries see every switched-on body in the mask, triggers included; the layer matrix applies
/// to contacts and character moves only. A query brings changed poses up to date first.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/physics_types.h"
#include "engine/physics/shape_geometry.h"
#include "engine/scene/world.h"

namespace engine {

class Transform;
class PhysicsWorld;

/// What a body belongs to: usually a collider component. It keeps the body's pose and layer up to
/// date and receives the body's contacts.
class BodyOwner {
public:
    virtual ~BodyOwner() = default;
    /// False once the owner has ended (it may still be waiting for its memory to go): the body then
    /// takes part in no contact or query.
    virtual bool IsLive() const = 0;
    /// Called before contacts and queries when the watched transform's version changed.
    virtual void SyncPose(PhysicsBody& body) = 0;
    /// One contact of this body with `other`.
    virtual void DeliverContact(ContactKind kind, PhysicsBody& self, PhysicsBody& other) = 0;
    /// Whether anything hears of this body's contacts. A pair in which neither side does is not
    /// looked for; it enters when one side starts to.
    virtual bool WantsContacts() const { return true; }
};

/// Where a body reads its state from. All optional: a bare body is placed by `SetPose` alone.
struct BodyLinks {
    BodyOwner* owner = nullptr;
    engine::Collider* collider = nullptr;
    /// Watched through `Transform::Version()`: the owner's `SyncPose` runs when it changes.
    const engine::Transform* transform = nullptr;
    /// The layer is read from here before each contact step and query.
    const engine::GameObject* gameObject = nullptr;
};

/// One collision volume. Owned by its world; a handle stays valid until `DestroyBody`.
class PhysicsBody {
public:
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    /// Only the world ends a body (`PhysicsWorld::DestroyBody`).
    ~PhysicsBody();

    const engine::Shape& Shape() const { return shape_; }
    /// Rebuilds the volume. Changing only a box's size or centre, or a sphere's radius, is cheap.
    void SetShape(const engine::Shape& shape);
    const engine::Pose& Pose() const { return pose_; }
    void SetPose(const engine::Pose& pose);
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    /// A switched-off body takes part in nothing and loses its contacts silently.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    engine::Collider* Collider() const { return links_.collider; }
    BodyOwner* Owner() const { return links_.owner; }
    /// Unique for the world's lifetime; orders contacts.
    uint32_t Serial() const { return serial_; }

    /// Brings the pose and layer up to date with the watched transform and object, where they
    /// changed. Contact steps and queries do this for every body; a single reading (bounds, the
    /// closest point) does it for its own.
    void Sync();

    /// The placed volume, with the pose and scale applied.
    const PlacedShape& Placed() const { return placed_; }
    Bounds WorldBounds() const { return ShapeBounds(placed_); }
    Vec3 ClosestPoint(Vec3 point) const { return ShapeClosestPoint(placed_, point); }

private:
    friend class PhysicsWorld;
    struct Native;
    PhysicsBody(PhysicsWorld& world, uint32_t serial, const engine::Shape& shape, BodyLinks links);
    void Place();

    PhysicsWorld* world_;
    uint32_t serial_;
    engine::Shape shape_;
    engine::Pose pose_;
    PlacedShape placed_;
    BodyLinks links_;
    std::unique_ptr<Native> native_;
    uint32_t seenVersion_ = 0;
    int layer_ = 0;
    int slot_ = -1;
    bool trigger_ = false;
    bool enabled_ = true;
    // The owner's `WantsContacts`, as of the last contact step.
    bool wantsContacts_ = true;
    bool inWorld_ = false;
    bool removed_ = false;
};

/// One contact of a step, as collected before delivery.
struct TriggerContact {
    ContactKind kind;
    PhysicsBody* a;
    PhysicsBody* b;
    uint32_t serialA;
    uint32_t serialB;
};

/// What a character's sweep may hit.
struct SweepFilter {
    /// Never hit (the character's own body).
    const PhysicsBody* self = nullptr;
    /// The character's layer, checked against the layer matrix.
    int layer = 0;
};

class PhysicsWorld final : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The world's physics service, hooked into its contact phase on first use.
    static PhysicsWorld& Of(World& world);

    /// A new body, switched on, on layer 0, not a trigger, at the origin.
    PhysicsBody& CreateBody(const Shape& shape, BodyLinks links = {});
    /// Removes the body at once: it reports nothing more. The handle is gone after the call.
    void DestroyBody(PhysicsBody& body);
    int BodyCount() const { return liveBodies_; }

    /// Contacts between these two layers are not reported, and characters pass through.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    /// One fixed step of contacts: collect, then deliver to the owners.
    void StepContacts();
    /// Collects this step's contacts without delivering them.
    void CollectContacts();
    /// The contacts collected last.
    const std::vector<TriggerContact>& Contacts() const { return contacts_; }
    /// Delivers the collected contacts, skipping those whose bodies ended or were switched off.
    void DispatchContacts();

    /// Nearest hit along the ray within `maxDistance`. A body containing the origin is not hit.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfiniteDistance,
                 uint32_t layerMask = kAllLayers);
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                 uint32_t layerMask = kAllLayers);
    /// Every hit along the ray, nearest first; at most one per body.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                       uint32_t layerMask = kAllLayers);
    /// A ray from `start` that ends at `end`.
    bool Linecast(Vec3 start, Vec3 end, RaycastHit& hit, uint32_t layerMask = kAllLayers);
    /// Nearest hit of a sphere swept along the ray. Bodies the sphere overlaps at its start are
    /// not hit.
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                    float maxDistance = kInfiniteDistance, uint32_t layerMask = kAllLayers);
    /// Every body the swept sphere touches, nearest first. Those it overlaps at its start come
    /// first, at distance 0.
    std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                          float maxDistance = kInfiniteDistance,
                                          uint32_t layerMask = kAllLayers);
    /// Colliders overlapping the sphere or box, in order of creation.
    std::vector<engine::Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers);
    std::vector<engine::Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = Quat::Identity(),
                                              uint32_t layerMask = kAllLayers);
    /// The shortest move on the ground plane (x and z) that takes a sphere of `radius` at `center`
    /// out of the solid (non-trigger) bodies of the mask that it overlaps; zero when it is clear.
    /// A body whose inside holds the centre, or that lies right over or under it, is left: which
    /// of its sides the sphere belongs to is not known; `buried`, when given, tells whether there
    /// was one. In a corner the bodies are taken in turn, a few passes at most.
    Vec3 GroundPushOut(Vec3 center, float radius, uint32_t layerMask, bool* buried = nullptr);
    /// The same as bodies, appended to `out`; bodies with no collider are included.
    void OverlapBodies(const Shape& shape, const engine::Pose& pose, uint32_t layerMask,
                       std::vector<PhysicsBody*>& out);

    /// Sweeps an upright capsule (cap centres `bottom` and `top`) by `motion` against the solid
    /// (non-trigger) bodies that `filter` allows. Contacts whose normal faces along the motion
    /// are passed through, so a character touching a wall can leave it.
    bool SweepCapsule(Vec3 bottom, Vec3 top, float radius, Vec3 motion, const SweepFilter& filter,
                      RaycastHit& hit);

    /// Brings every watched pose and layer up to date: the poses of the bodies whose transforms
    /// changed since, and, after a layer was set anywhere, every body's layer.
    void SyncBodies();

    struct PairFound {
        PhysicsBody* a;
        PhysicsBody* b;
    };

private:
    friend class PhysicsBody;
    friend class ContactDispatcher;
    friend class PairFilter;
    struct Native;
    struct PairState {
        uint64_t key;
        PhysicsBody* a;
        PhysicsBody* b;
    };

    void Insert(PhysicsBody& body);
    void Withdraw(PhysicsBody& body);
    void ForgetPairs(const PhysicsBody& body);
    /// Whether a contact step could ever report the pair, by what changes only through
    /// `SetTrigger` and the step's reading of `WantsContacts`; the broad phase keeps no others.
    static bool PairCanReport(const PhysicsBody& a, const PhysicsBody& b);
    bool PairWanted(const PhysicsBody& a, const PhysicsBody& b) const;
    /// Pairs the body again with what its box meets, after `PairCanReport` may have turned to
    /// yes for pairs that the broad phase left out.
    void Repair(PhysicsBody& body);
    bool Usable(const PhysicsBody* body, uint32_t serial) const;
    float RayLength(Vec3 origin, float maxDistance) const;
    /// Whether every body in the world on the mask's layers is still: its box in the broad phase
    /// unchanged since the contact step in which it entered the world.
    bool OnlyStill(uint32_t layerMask) const;
    /// After the body's box in the broad phase was brought up to date: a box changed after the
    /// step in which its body entered the world makes the body one that moves, for good.
    void Moved(PhysicsBody& body);
    void CastRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, bool all,
                 std::vector<RaycastHit>& out);
    void CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance, uint32_t layerMask,
                    bool all, std::vector<RaycastHit>& out);
    void FreeRemoved();

    std::unique_ptr<Native> native_;
    std::vector<std::unique_ptr<PhysicsBody>> slots_;
    std::vector<int> freeSlots_;
    std::vector<int> removedSlots_;
    uint32_t ignore_[kLayerCount] = {};
    std::vector<PairState> pairs_;
    std::vector<PairState> nextPairs_;
    std::vector<TriggerContact> contacts_;
    std::vector<PairFound> found_;
    std::vector<RaycastHit> sweepHits_;
    std::vector<PhysicsBody*> pushHits_;
    // Bodies whose transforms changed since the last `SyncBodies`, each once.
    std::vector<PhysicsBody*> moved_;
    uint64_t seenLayerChanges_ = ~uint64_t{0};
    uint32_t nextSerial_ = 1;
    int liveBodies_ = 0;
    int dispatchDepth_ = 0;
    bool hooked_ = false;
};

/// Registers the collider and controller components by name.
void RegisterPhysicsComponents();

}  // namespace engine
