#include "engine/physics/physics_world.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// A pair counts as overlapping from this depth on; touching faces do too.
constexpr float kTouchDistance = 0.0f;
// Rays and casts of unlimited length stop this far beyond the last body.
constexpr float kRayMargin = 1.0f;

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
btTransform ToBt(Vec3 position, Quat rotation) {
    return btTransform(ToBt(rotation.Normalized()), ToBt(position));
}

PhysicsBody* BodyOf(const btCollisionObject* object) {
    return static_cast<PhysicsBody*>(object->getUserPointer());
}
PhysicsBody* BodyOf(const btBroadphaseProxy* proxy) {
    return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// A capsule whose size can change in place. Its radius is also its margin, which the stock
// shape only updates through scaling.
ATTRIBUTE_ALIGNED16(class) ResizableCapsule final : public btCapsuleShape {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();
    explicit ResizableCapsule(int upAxis) {
        m_upAxis = upAxis;
        Resize(0.5f, 0.5f);
    }
    void Resize(float radius, float halfSegment) {
        btVector3 dimensions(radius, radius, radius);
        dimensions[m_upAxis] = halfSegment;
        m_implicitShapeDimensions = dimensions;
        m_collisionMargin = radius;
    }
};

// A box with no margin, so that its implicit size is its true size and can be set directly.
std::unique_ptr<btBoxShape> MakeBox() {
    auto box = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
    box->setMargin(0);
    return box;
}

float SignedAtLeast(float v) {
    const float magnitude = std::max(std::fabs(v), kMinShapeExtent);
    return v < 0 ? -magnitude : magnitude;
}

bool ValidMesh(const CollisionMesh& mesh) {
    if (mesh.indices.size() % 3 != 0) return false;
    for (int32_t index : mesh.indices) {
        if (index < 0 || static_cast<size_t>(index) >= mesh.vertices.size()) return false;
    }
    return !mesh.indices.empty();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Native state

// Lists its body among the moved ones when the body's transform changes.
class PoseWatch final : public TransformWatch {
public:
    PoseWatch(PhysicsBody& body, std::vector<PhysicsBody*>& moved) : body_(body), moved_(moved) {}
    bool moved = false;

private:
    void PoseChanged() override {
        if (moved) return;
        moved = true;
        moved_.push_back(&body_);
    }
    PhysicsBody& body_;
    std::vector<PhysicsBody*>& moved_;
};

struct PhysicsBody::Native {
    Native(PhysicsBody& body, std::vector<PhysicsBody*>& moved) : watch(body, moved) {}

    PoseWatch watch;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    // A mesh keeps its triangle view and unscaled tree; `shape` is then the scaled wrapper.
    std::unique_ptr<btTriangleIndexVertexArray> meshView;
    std::unique_ptr<btBvhTriangleMeshShape> meshTree;
    ShapeType builtType = ShapeType::Box;
    CapsuleAxis builtAxis = CapsuleAxis::Y;
    const CollisionMesh* builtMesh = nullptr;
    // The body's leaf among the still bodies, while its box has not changed since the contact
    // step in which it entered the world.
    btDbvtNode* stillLeaf = nullptr;
    uint64_t enteredStep = 0;
};

class ContactDispatcher;

namespace {

// The collision library's own pools hold 4096 contact manifolds and as many pair algorithms,
// about 4 MiB made and written through as the world is made; a fight's pairs of solid bodies
// number in the hundreds, and a pair past a pool is allocated on its own, the same otherwise.
btDefaultCollisionConstructionInfo PoolSizes() {
    constexpr int kPooledPairs = 1024;
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

}  // namespace

// Keeps out of the broad phase's pairs those that no contact step can report: neither body a
// trigger, neither wanting contacts, or both of one owner. Crowds of trigger volumes that hear
// nothing of each other then cost the contact step nothing. What a pair's answer reads changes
// only through `SetTrigger` and the step's reading of `WantsContacts`, which pair the body again
// when its answer turns to yes (`PhysicsWorld::Repair`); layers and liveness, which change
// freely, are left to the contact step.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        // The library's own group test, which this filter replaces.
        if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
            !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask))
            return false;
        return PhysicsWorld::PairCanReport(*BodyOf(proxy0), *BodyOf(proxy1));
    }
};

// Adds the pairs of one proxy with every leaf of a tree that its box meets, as the broad phase
// does for a proxy that moved.
struct PairRepair final : btDbvt::ICollide {
    btDbvtProxy* self = nullptr;
    btOverlappingPairCache* cache = nullptr;
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btDbvtProxy*>(leaf->data);
        if (other != self) cache->addOverlappingPair(self, other);
    }
};

struct PhysicsWorld::Native {
    explicit Native(PhysicsWorld& owner);

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    std::unique_ptr<ContactDispatcher> dispatcher;
    btDbvtBroadphase broadphase;
    PairFilter pairFilter;
    std::unique_ptr<btCollisionWorld> world;
    btManifoldArray manifolds;

    // Reused probes for overlap tests and casts.
    btCollisionObject probe;
    btSphereShape probeSphere{0.5f};
    std::unique_ptr<btBoxShape> probeBox = MakeBox();
    ResizableCapsule probeCapsule{1};
    std::vector<PhysicsBody*> scratch;
    // The bodies that are not triggers, in no order: a push out of solid bodies walks these
    // alone, and a crowd of trigger volumes round it costs it nothing.
    std::vector<PhysicsBody*> solids;
    // The bodies whose boxes have not changed since the contact step in which they entered the
    // world (where they were placed), with those boxes, and by layer the number of bodies in the
    // world that have moved. A ray whose layers hold only still bodies walks these alone: a
    // crowd round it costs it nothing.
    btDbvt still;
    int movers[kLayerCount] = {};
    uint64_t contactSteps = 0;
    btAlignedObjectArray<const btDbvtNode*> rayStack;
    std::vector<btCollisionObject*> rayCandidates;
};

class ContactDispatcher final : public btCollisionDispatcher {
public:
    ContactDispatcher(btCollisionConfiguration* configuration, PhysicsWorld::Native& native)
        : btCollisionDispatcher(configuration), native_(native) {
        setNearCallback(&ContactDispatcher::NearCallback);
    }

    // Runs the narrow phase only for pairs that can report a contact, and records the overlaps.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& base,
                             const btDispatcherInfo& info);

    PhysicsWorld::Native& native_;
    std::vector<PhysicsWorld::PairFound>* found = nullptr;
};

PhysicsWorld::Native::Native(PhysicsWorld& owner_) : owner(owner_) {
    dispatcher = std::make_unique<ContactDispatcher>(&configuration, *this);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    world = std::make_unique<btCollisionWorld>(dispatcher.get(), &broadphase, &configuration);
    // Poses change only through the bodies, which update their boxes themselves.
    world->setForceUpdateAllAabbs(false);
}

void ContactDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& base,
                                     const btDispatcherInfo& info) {
    auto& self = static_cast<ContactDispatcher&>(base);
    auto* objectA = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* objectB = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    PhysicsBody* a = BodyOf(objectA);
    PhysicsBody* b = BodyOf(objectB);
    if (!self.found || !self.native_.owner.PairWanted(*a, *b)) return;
    // Two round volumes need no contact points: whether they touch is one distance.
    if (IsRoundShape(a->Placed().type) && IsRoundShape(b->Placed().type)) {
        if (RoundShapesTouch(a->Placed(), b->Placed())) self.found->push_back({a, b});
        return;
    }

    btCollisionObjectWrapper wrapA(nullptr, objectA->getCollisionShape(), objectA,
                                   objectA->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper wrapB(nullptr, objectB->getCollisionShape(), objectB,
                                   objectB->getWorldTransform(), -1, -1);
    if (!pair.m_algorithm)
        pair.m_algorithm = self.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (!pair.m_algorithm) return;

    // Start from an empty manifold: a contact is this step's geometry, not last step's.
    btManifoldArray& manifolds = self.native_.manifolds;
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();

    btManifoldResult result(&wrapA, &wrapB);
    pair.m_algorithm->processCollision(&wrapA, &wrapB, info, &result);

    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        const btPersistentManifold* manifold = manifolds[i];
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            if (manifold->getContactPoint(p).getDistance() <= kTouchDistance) {
                self.found->push_back({a, b});
                return;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Bodies

PhysicsBody::PhysicsBody(PhysicsWorld& world, uint32_t serial, const engine::Shape& shape, BodyLinks links)
    : world_(&world), serial_(serial), links_(links), native_(std::make_unique<Native>(*this, world.moved_)) {
    native_->object.setUserPointer(this);
    SetShape(shape);
}

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::SetShape(const engine::Shape& shape) {
    if (shape.type == ShapeType::Mesh && (!shape.mesh || !ValidMesh(*shape.mesh))) {
        log::Error("physics: a mesh collider needs triangles whose indices name its vertices");
        shape_ = shape;
        shape_.mesh = std::make_shared<CollisionMesh>(CollisionMesh{{Vec3::Zero()}, {0, 0, 0}});
    } else {
        shape_ = shape;
    }
    Native& n = *native_;
    const bool sameKind = n.shape && n.builtType == shape_.type &&
                          (shape_.type != ShapeType::Capsule || n.builtAxis == shape_.direction) &&
                          (shape_.type != ShapeType::Mesh || n.builtMesh == shape_.mesh.get());
    if (!sameKind) {
        if (inWorld_) world_->Withdraw(*this);
        switch (shape_.type) {
            case ShapeType::Box:
                n.shape = MakeBox();
                break;
            case ShapeType::Sphere:
                n.shape = std::make_unique<btSphereShape>(0.5f);
                break;
            case ShapeType::Capsule:
                n.shape = std::make_unique<ResizableCapsule>(static_cast<int>(shape_.direction));
                break;
            case ShapeType::Mesh: {
                const CollisionMesh& mesh = *shape_.mesh;
                // Bullet reads the arrays in place and never writes them.
                n.meshView = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(mesh.indices.size() / 3), const_cast<int*>(mesh.indices.data()),
                    static_cast<int>(3 * sizeof(int32_t)), static_cast<int>(mesh.vertices.size()),
                    const_cast<float*>(&mesh.vertices[0].x), static_cast<int>(sizeof(Vec3)));
                n.meshTree = std::make_unique<btBvhTriangleMeshShape>(n.meshView.get(), true);
                n.shape =
                    std::make_unique<btScaledBvhTriangleMeshShape>(n.meshTree.get(), btVector3(1, 1, 1));
                break;
            }
        }
        n.builtType = shape_.type;
        n.builtAxis = shape_.direction;
        n.builtMesh = shape_.mesh.get();
        n.object.setCollisionShape(n.shape.get());
        Place();
        if (enabled_ && !removed_) world_->Insert(*this);
        return;
    }
    Place();
}

void PhysicsBody::SetPose(const engine::Pose& pose) {
    pose_ = pose;
    Place();
}

void PhysicsBody::Place() {
    placed_ = PlaceShape(shape_, pose_);
    Native& n = *native_;
    switch (placed_.type) {
        case ShapeType::Box:
            static_cast<btBoxShape*>(n.shape.get())->setImplicitShapeDimensions(ToBt(placed_.halfExtents));
            break;
        case ShapeType::Sphere:
            static_cast<btSphereShape*>(n.shape.get())->setUnscaledRadius(placed_.radius);
            break;
        case ShapeType::Capsule:
            static_cast<ResizableCapsule*>(n.shape.get())
                ->Resize(placed_.radius, std::max(placed_.halfSegment, kMinShapeExtent));
            break;
        case ShapeType::Mesh: {
            const Vec3 s = pose_.scale;
            n.shape->setLocalScaling(btVector3(SignedAtLeast(s.x), SignedAtLeast(s.y), SignedAtLeast(s.z)));
            break;
        }
    }
    n.object.setWorldTransform(ToBt(placed_.center, placed_.rotation));
    if (inWorld_) {
        world_->native_->world->updateSingleAabb(&n.object);
        world_->Moved(*this);
    }
}

void PhysicsBody::Sync() {
    if (removed_) return;
    if (links_.gameObject) {
        const int layer = links_.gameObject->Layer();
        if (layer != layer_) SetLayer(layer);
    }
    if (links_.transform && links_.owner) {
        const uint32_t version = links_.transform->Version();
        if (version != seenVersion_) {
            seenVersion_ = version;
            links_.owner->SyncPose(*this);
        }
    }
}

void PhysicsBody::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        log::Error("physics: layer {} is outside 0..31", layer);
        return;
    }
    if (inWorld_ && !native_->stillLeaf) {
        --world_->native_->movers[layer_];
        ++world_->native_->movers[layer];
    }
    layer_ = layer;
}

void PhysicsBody::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    if (removed_) return;
    std::vector<PhysicsBody*>& solids = world_->native_->solids;
    if (trigger) {
        std::erase(solids, this);
        world_->Repair(*this);
    } else {
        solids.push_back(this);
    }
}

void PhysicsBody::SetEnabled(bool enabled) {
    if (enabled == enabled_ || removed_) return;
    enabled_ = enabled;
    if (enabled) {
        world_->Insert(*this);
    } else {
        world_->Withdraw(*this);
        world_->ForgetPairs(*this);
    }
}

// ---------------------------------------------------------------------------------------------
// World

PhysicsWorld::PhysicsWorld() : native_(std::make_unique<Native>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    for (auto& body : slots_) {
        if (body && body->inWorld_) Withdraw(*body);
    }
    slots_.clear();
}

PhysicsBody& PhysicsWorld::CreateBody(const Shape& shape, BodyLinks links) {
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    slots_[static_cast<size_t>(slot)].reset(new PhysicsBody(*this, nextSerial_++, shape, links));
    PhysicsBody& body = *slots_[static_cast<size_t>(slot)];
    body.slot_ = slot;
    if (links.gameObject) body.layer_ = links.gameObject->Layer();
    if (links.transform) {
        body.seenVersion_ = links.transform->Version();
        body.native_->watch.Watch(links.transform);
    }
    ++liveBodies_;
    if (!body.trigger_) native_->solids.push_back(&body);
    if (!body.inWorld_) Insert(body);
    return body;
}

void PhysicsWorld::DestroyBody(PhysicsBody& body) {
    if (body.removed_ || body.world_ != this) return;
    if (body.inWorld_) Withdraw(body);
    ForgetPairs(body);
    body.native_->watch.Watch(nullptr);
    if (body.native_->watch.moved) std::erase(moved_, &body);
    if (!body.trigger_) std::erase(native_->solids, &body);
    body.removed_ = true;
    --liveBodies_;
    // The memory stays until the next contact step: collected contacts and hits may still
    // point at it.
    removedSlots_.push_back(body.slot_);
}

void PhysicsWorld::FreeRemoved() {
    for (int slot : removedSlots_) {
        slots_[static_cast<size_t>(slot)].reset();
        freeSlots_.push_back(slot);
    }
    removedSlots_.clear();
}

void PhysicsWorld::Insert(PhysicsBody& body) {
    if (body.inWorld_ || body.removed_ || !body.enabled_) return;
    btCollisionObject& object = body.native_->object;
    native_->world->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter,
                                       btBroadphaseProxy::AllFilter);
    body.inWorld_ = true;
    if (const btBroadphaseProxy* proxy = object.getBroadphaseHandle()) {
        body.native_->stillLeaf =
            native_->still.insert(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), &object);
        body.native_->enteredStep = native_->contactSteps;
    } else {
        ++native_->movers[body.layer_];
    }
}

void PhysicsWorld::Withdraw(PhysicsBody& body) {
    if (!body.inWorld_) return;
    native_->world->removeCollisionObject(&body.native_->object);
    body.inWorld_ = false;
    if (body.native_->stillLeaf) {
        native_->still.remove(body.native_->stillLeaf);
        body.native_->stillLeaf = nullptr;
    } else {
        --native_->movers[body.layer_];
    }
}

void PhysicsWorld::Moved(PhysicsBody& body) {
    PhysicsBody::Native& b = *body.native_;
    if (!b.stillLeaf) return;
    const btBroadphaseProxy* proxy = b.object.getBroadphaseHandle();
    btDbvtVolume box = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
    if (!NotEqual(box, b.stillLeaf->volume)) return;
    // Placed in the step it entered: still where it stays from now on.
    if (b.enteredStep == native_->contactSteps) {
        native_->still.update(b.stillLeaf, box);
        return;
    }
    native_->still.remove(b.stillLeaf);
    b.stillLeaf = nullptr;
    ++native_->movers[body.layer_];
}

void PhysicsWorld::ForgetPairs(const PhysicsBody& body) {
    std::erase_if(pairs_, [&](const PairState& p) { return p.a == &body || p.b == &body; });
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        log::Error("physics: layer pair {}, {} is outside 0..31", a, b);
        return;
    }
    if (ignore) {
        ignore_[a] |= LayerBit(b);
        ignore_[b] |= LayerBit(a);
    } else {
        ignore_[a] &= ~LayerBit(b);
        ignore_[b] &= ~LayerBit(a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return MaskHasLayer(ignore_[a], b);
}

bool PhysicsWorld::PairCanReport(const PhysicsBody& a, const PhysicsBody& b) {
    if (!a.trigger_ && !b.trigger_) return false;
    if (!a.wantsContacts_ && !b.wantsContacts_) return false;
    return !a.links_.owner || a.links_.owner != b.links_.owner;
}

bool PhysicsWorld::PairWanted(const PhysicsBody& a, const PhysicsBody& b) const {
    if (!PairCanReport(a, b)) return false;
    if (MaskHasLayer(ignore_[a.layer_], b.layer_)) return false;
    if (a.links_.owner && !a.links_.owner->IsLive()) return false;
    if (b.links_.owner && !b.links_.owner->IsLive()) return false;
    return true;
}

void PhysicsWorld::Repair(PhysicsBody& body) {
    if (!body.inWorld_) return;
    PairRepair repair;
    repair.self = static_cast<btDbvtProxy*>(body.native_->object.getBroadphaseHandle());
    repair.cache = native_->broadphase.getOverlappingPairCache();
    if (!repair.self) return;
    for (btDbvt& tree : native_->broadphase.m_sets)
        tree.collideTV(tree.m_root, repair.self->leaf->volume, repair);
}

bool PhysicsWorld::Usable(const PhysicsBody* body, uint32_t serial) const {
    if (body->serial_ != serial || body->removed_ || !body->enabled_) return false;
    return !body->links_.owner || body->links_.owner->IsLive();
}

void PhysicsWorld::SyncBodies() {
    // A pose changes only through its transform, which tells the body's watch; layers are read
    // from the objects, so a layer set anywhere has every body read its own again.
    if (GameObject::LayerChanges() != seenLayerChanges_) {
        seenLayerChanges_ = GameObject::LayerChanges();
        for (const auto& slot : slots_) {
            if (slot) slot->Sync();
        }
    }
    // By index: a pose sync moves no transform, but nothing here relies on that.
    for (size_t i = 0; i < moved_.size(); ++i) {
        moved_[i]->native_->watch.moved = false;
        moved_[i]->Sync();
    }
    moved_.clear();
}

// ---------------------------------------------------------------------------------------------
// Contacts

void PhysicsWorld::StepContacts() {
    CollectContacts();
    DispatchContacts();
}

void PhysicsWorld::CollectContacts() {
    if (dispatchDepth_ > 0) return;
    FreeRemoved();
    SyncBodies();
    ++native_->contactSteps;
    for (const auto& slot : slots_) {
        if (!slot) continue;
        const bool wants = !slot->links_.owner || slot->links_.owner->WantsContacts();
        if (wants == slot->wantsContacts_) continue;
        slot->wantsContacts_ = wants;
        if (wants) Repair(*slot);
    }

    found_.clear();
    native_->dispatcher->found = &found_;
    native_->broadphase.calculateOverlappingPairs(native_->dispatcher.get());
    native_->dispatcher->dispatchAllCollisionPairs(native_->broadphase.getOverlappingPairCache(),
                                                   native_->world->getDispatchInfo(),
                                                   native_->dispatcher.get());
    native_->dispatcher->found = nullptr;

    nextPairs_.clear();
    for (const PairFound& f : found_) {
        PhysicsBody* a = f.a;
        PhysicsBody* b = f.b;
        if (a->serial_ > b->serial_) std::swap(a, b);
        nextPairs_.push_back({(static_cast<uint64_t>(a->serial_) << 32) | b->serial_, a, b});
    }
    std::sort(nextPairs_.begin(), nextPairs_.end(),
              [](const PairState& x, const PairState& y) { return x.key < y.key; });

    // Walk both sorted lists: new pairs enter, kept ones stay, lost ones exit.
    contacts_.clear();
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < nextPairs_.size()) {
        if (j == nextPairs_.size() || (i < pairs_.size() && pairs_[i].key < nextPairs_[j].key)) {
            const PairState& gone = pairs_[i++];
            contacts_.push_back({ContactKind::Exit, gone.a, gone.b, gone.a->serial_, gone.b->serial_});
        } else if (i == pairs_.size() || nextPairs_[j].key < pairs_[i].key) {
            const PairState& fresh = nextPairs_[j++];
            contacts_.push_back({ContactKind::Enter, fresh.a, fresh.b, fresh.a->serial_, fresh.b->serial_});
        } else {
            const PairState& kept = nextPairs_[j++];
            ++i;
            contacts_.push_back({ContactKind::Stay, kept.a, kept.b, kept.a->serial_, kept.b->serial_});
        }
    }
    std::swap(pairs_, nextPairs_);
}

void PhysicsWorld::DispatchContacts() {
    ++dispatchDepth_;
    // Index, not iterator: nothing is added to the list while we walk it, but be explicit that
    // handlers may change everything else.
    for (size_t i = 0; i < contacts_.size(); ++i) {
        const TriggerContact c = contacts_[i];
        if (!Usable(c.a, c.serialA) || !Usable(c.b, c.serialB)) continue;
        if (BodyOwner* owner = c.a->links_.owner) owner->DeliverContact(c.kind, *c.a, *c.b);
        // The first delivery may have switched either side off.
        if (!Usable(c.a, c.serialA) || !Usable(c.b, c.serialB)) continue;
        if (BodyOwner* owner = c.b->links_.owner) owner->DeliverContact(c.kind, *c.b, *c.a);
    }
    --dispatchDepth_;
}

// ---------------------------------------------------------------------------------------------
// Queries

namespace {

// The library hands a hit's normal in the object's space unless it says otherwise.
Vec3 HitNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
    return FromBt(inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal).Normalized();
}

// Box, sphere and capsule are hit exactly here; the collision library only finds the
// candidates and handles meshes.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    Vec3 origin;
    Vec3 direction;
    float length = 0;
    uint32_t mask = kAllLayers;
    bool all = false;
    std::vector<RaycastHit>* out = nullptr;

    void Record(const RaycastHit& hit) const {
        if (all || out->empty()) {
            out->push_back(hit);
        } else if (hit.distance < out->front().distance) {
            out->front() = hit;
        }
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        PhysicsBody* body = BodyOf(proxy);
        if (!MaskHasLayer(mask, body->Layer())) return false;
        if (body->Owner() && !body->Owner()->IsLive()) return false;
        if (body->Placed().type == ShapeType::Mesh) return true;
        RaycastHit hit;
        if (ShapeRaycast(body->Placed(), origin, direction, length, hit.distance, hit.normal)) {
            hit.point = origin + direction * hit.distance;
            hit.body = body;
            hit.collider = body->Collider();
            Record(hit);
        }
        return false;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        Vec3 normal = HitNormal(*object, result.m_hitNormalLocal, normalInWorldSpace);
        // Both faces of a triangle collide; the normal faces the ray.
        if (Dot(normal, direction) > 0) normal = -normal;
        RaycastHit hit;
        hit.distance = result.m_hitFraction * length;
        hit.point = origin + direction * hit.distance;
        hit.normal = normal;
        hit.body = BodyOf(object);
        hit.collider = hit.body->Collider();
        Record(hit);
        return all ? m_closestHitFraction : result.m_hitFraction;
    }
};

struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    Vec3 origin;
    Vec3 direction;
    float length = 0;
    uint32_t mask = kAllLayers;
    bool all = false;
    std::vector<RaycastHit>* out = nullptr;
    // Bodies that are skipped: those overlapping at the start, or everything the character
    // filter rejects.
    const std::vector<PhysicsBody*>* skip = nullptr;
    const SweepFilter* character = nullptr;
    const PhysicsWorld* world = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody* body = BodyOf(proxy);
        if (body->Owner() && !body->Owner()->IsLive()) return false;
        if (character) {
            return body != character->self && !body->IsTrigger() &&
                   !world->GetIgnoreLayerCollision(character->layer, body->Layer());
        }
        if (!MaskHasLayer(mask, body->Layer())) return false;
        return !skip || std::find(skip->begin(), skip->end(), body) == skip->end();
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        Vec3 normal = HitNormal(*object, result.m_hitNormalLocal, normalInWorldSpace);
        if (character && result.m_hitFraction <= 0) {
            // Already touching at the start: no obstacle when moving away from the body (or when
            // stuck inside it, so that the character can leave).
            const Vec3 away = origin - BodyOf(object)->ClosestPoint(origin);
            if (away.SqrMagnitude() < 1e-12f || Dot(away, direction) >= 0) return m_closestHitFraction;
            normal = away.Normalized();
        }
        if (Dot(normal, direction) > 0) normal = -normal;
        RaycastHit hit;
        hit.distance = result.m_hitFraction * length;
        hit.point = FromBt(result.m_hitPointLocal);
        hit.normal = normal;
        hit.body = BodyOf(object);
        hit.collider = hit.body->Collider();
        if (all) {
            out->push_back(hit);
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        if (out->empty()) out->push_back(hit);
        out->back() = hit;
        return result.m_hitFraction;
    }
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    uint32_t mask = kAllLayers;
    std::vector<PhysicsBody*>* out = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody* body = BodyOf(proxy);
        if (!body) return false;
        return MaskHasLayer(mask, body->Layer()) && (!body->Owner() || body->Owner()->IsLive());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > kTouchDistance) return 0;
        const btCollisionObject* other =
            a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
        PhysicsBody* body = BodyOf(other);
        if (std::find(out->begin(), out->end(), body) == out->end()) out->push_back(body);
        return 0;
    }
};

// Whether the broad phase's ray walk meets `a` before `b`, when it meets both: the dynamic tree
// is walked before the fixed one, each depth first, the second child first.
bool WalkedBefore(const btCollisionObject* a, const btCollisionObject* b) {
    const auto* proxyA = static_cast<const btDbvtProxy*>(a->getBroadphaseHandle());
    const auto* proxyB = static_cast<const btDbvtProxy*>(b->getBroadphaseHandle());
    const bool fixedA = proxyA->stage == btDbvtBroadphase::STAGECOUNT;
    const bool fixedB = proxyB->stage == btDbvtBroadphase::STAGECOUNT;
    if (fixedA != fixedB) return fixedB;
    auto depth = [](const btDbvtNode* node) {
        int d = 0;
        for (; node->parent; node = node->parent) ++d;
        return d;
    };
    const btDbvtNode* x = proxyA->leaf;
    const btDbvtNode* y = proxyB->leaf;
    int dx = depth(x), dy = depth(y);
    // Both are lifted to the children of their lowest common ancestor.
    for (; dx > dy; --dx) x = x->parent;
    for (; dy > dx; --dy) y = y->parent;
    if (x == y) return false;
    while (x->parent != y->parent) {
        x = x->parent;
        y = y->parent;
    }
    return x->parent->childs[1] == x;
}

// The broad phase's ray walk over the tree of the still bodies alone: their boxes, which those of
// the broad phase hold, tested the same way, and the bodies met then taken in the order in which
// that walk meets them, so that the hits and their order are the same.
void RayAmongStill(const btDbvt& still, btAlignedObjectArray<const btDbvtNode*>& stack,
                   std::vector<btCollisionObject*>& candidates, const btVector3& from, const btVector3& to,
                   btCollisionWorld::RayResultCallback& collector) {
    struct Gather final : btDbvt::ICollide {
        std::vector<btCollisionObject*>* out = nullptr;
        void Process(const btDbvtNode* leaf) override {
            out->push_back(static_cast<btCollisionObject*>(leaf->data));
        }
    };
    btVector3 direction = to - from;
    direction.normalize();
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        signs[i] = inverse[i] < 0;
    }
    candidates.clear();
    Gather gather;
    gather.out = &candidates;
    still.rayTestInternal(still.m_root, from, to, inverse, signs, direction.dot(to - from),
                          btVector3(0, 0, 0), btVector3(0, 0, 0), stack, gather);
    std::sort(candidates.begin(), candidates.end(), WalkedBefore);
    btTransform fromTransform, toTransform;
    fromTransform.setIdentity();
    fromTransform.setOrigin(from);
    toTransform.setIdentity();
    toTransform.setOrigin(to);
    for (btCollisionObject* object : candidates) {
        if (collector.m_closestHitFraction == btScalar(0)) break;
        if (collector.needsCollision(object->getBroadphaseHandle()))
            btCollisionWorld::rayTestSingle(fromTransform, toTransform, object, object->getCollisionShape(),
                                            object->getWorldTransform(), collector);
    }
}

// Nearest first; for many hits on one body (triangles of a mesh) only the nearest stays.
void SortHits(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    std::vector<const PhysicsBody*> seen;
    std::erase_if(hits, [&](const RaycastHit& h) {
        if (std::find(seen.begin(), seen.end(), h.body) != seen.end()) return true;
        seen.push_back(h.body);
        return false;
    });
}

}  // namespace

float PhysicsWorld::RayLength(Vec3 origin, float maxDistance) const {
    if (std::isfinite(maxDistance)) return maxDistance;
    // An endless ray ends past the farthest corner of the space the bodies fill.
    btVector3 lo, hi;
    native_->broadphase.getBroadphaseAabb(lo, hi);
    const Vec3 low = FromBt(lo), high = FromBt(hi);
    float farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 c{(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                     (corner & 4) ? high.z : low.z};
        farthest = std::max(farthest, Distance(origin, c));
    }
    return farthest + kRayMargin;
}

void PhysicsWorld::CastRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, bool all,
                           std::vector<RaycastHit>& out) {
    const Vec3 dir = direction.Normalized();
    if (dir == Vec3::Zero() || !(maxDistance > 0) || slots_.empty()) return;
    SyncBodies();
    RayCollector collector;
    collector.origin = origin;
    collector.direction = dir;
    collector.length = RayLength(origin, maxDistance);
    collector.mask = layerMask;
    collector.all = all;
    collector.out = &out;
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * collector.length);
    if (OnlyStill(layerMask)) {
        Native& n = *native_;
        RayAmongStill(n.still, n.rayStack, n.rayCandidates, from, to, collector);
    } else {
        native_->world->rayTest(from, to, collector);
    }
    if (all) SortHits(out);
}

bool PhysicsWorld::OnlyStill(uint32_t layerMask) const {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (native_->movers[layer] > 0 && MaskHasLayer(layerMask, layer)) return false;
    }
    return true;
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    CastRay(origin, direction, maxDistance, layerMask, false, hits);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask) {
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    CastRay(origin, direction, maxDistance, layerMask, true, hits);
    return hits;
}

bool PhysicsWorld::Linecast(Vec3 start, Vec3 end, RaycastHit& hit, uint32_t layerMask) {
    const float length = Distance(start, end);
    if (length <= 0) return false;
    return Raycast(start, end - start, hit, length, layerMask);
}

void PhysicsWorld::CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                              uint32_t layerMask, bool all, std::vector<RaycastHit>& out) {
    const Vec3 dir = direction.Normalized();
    if (dir == Vec3::Zero() || !(maxDistance >= 0) || !(radius > 0) || slots_.empty()) return;
    SyncBodies();

    // Bodies the sphere already overlaps: hits at distance 0 for the "all" cast, skipped otherwise.
    std::vector<PhysicsBody*> overlapping;
    OverlapBodies(Shape::Sphere(Vec3::Zero(), radius), {origin, Quat::Identity(), Vec3::One()}, layerMask,
                  overlapping);
    if (all) {
        for (PhysicsBody* body : overlapping) {
            out.push_back({origin, -dir, 0.0f, body->Collider(), body});
        }
    }
    if (maxDistance <= 0) return;

    Native& n = *native_;
    n.probeSphere.setUnscaledRadius(radius);
    SweepCollector collector;
    collector.origin = origin;
    collector.direction = dir;
    collector.length = RayLength(origin, maxDistance);
    collector.mask = layerMask;
    collector.all = all;
    collector.out = &out;
    collector.skip = &overlapping;
    collector.world = this;
    const size_t first = out.size();
    n.world->convexSweepTest(&n.probeSphere, ToBt(origin, Quat::Identity()),
                             ToBt(origin + dir * collector.length, Quat::Identity()), collector);
    if (all) {
        std::vector<RaycastHit> swept(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
        out.resize(first);
        SortHits(swept);
        out.insert(out.end(), swept.begin(), swept.end());
    }
}

bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                              uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    CastSphere(origin, radius, direction, maxDistance, layerMask, false, hits);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                    float maxDistance, uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    CastSphere(origin, radius, direction, maxDistance, layerMask, true, hits);
    return hits;
}

void PhysicsWorld::OverlapBodies(const Shape& shape, const engine::Pose& pose, uint32_t layerMask,
                                 std::vector<PhysicsBody*>& out) {
    if (slots_.empty()) return;
    SyncBodies();
    Native& n = *native_;
    const PlacedShape placed = PlaceShape(shape, pose);
    switch (placed.type) {
        case ShapeType::Box:
            n.probeBox->setImplicitShapeDimensions(ToBt(placed.halfExtents));
            n.probe.setCollisionShape(n.probeBox.get());
            break;
        case ShapeType::Sphere:
            n.probeSphere.setUnscaledRadius(placed.radius);
            n.probe.setCollisionShape(&n.probeSphere);
            break;
        case ShapeType::Capsule:
        case ShapeType::Mesh:
            log::Error("physics: overlap tests take a box or a sphere");
            return;
    }
    n.probe.setWorldTransform(ToBt(placed.center, placed.rotation));
    n.probe.setUserPointer(nullptr);
    const size_t first = out.size();
    OverlapCollector collector;
    collector.probe = &n.probe;
    collector.mask = layerMask;
    collector.out = &out;
    n.world->contactTest(&n.probe, collector);
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const PhysicsBody* x, const PhysicsBody* y) { return x->Serial() < y->Serial(); });
}

namespace {

/// Passes over the bodies that a pushed-out sphere overlaps: a corner of two walls takes two.
constexpr int kPushOutPasses = 4;
/// Overlaps shallower than this are left: a body resting on a wall's face stays put.
constexpr float kPushOutSlop = 1e-3f;

}  // namespace

Vec3 PhysicsWorld::GroundPushOut(Vec3 center, float radius, uint32_t layerMask, bool* buried) {
    // The solid bodies of the mask that the sphere touches, by serial, as `OverlapBodies` finds
    // them less the triggers. Only solid bodies are walked: a crowd of trigger volumes round the
    // sphere costs nothing.
    std::vector<PhysicsBody*>& out = pushHits_;
    Native& n = *native_;
    auto overlapSolids = [&] {
        out.clear();
        if (slots_.empty()) return;
        SyncBodies();
        const PlacedShape placed =
            PlaceShape(Shape::Sphere(Vec3::Zero(), radius), {center, Quat::Identity(), Vec3::One()});
        n.probeSphere.setUnscaledRadius(placed.radius);
        n.probe.setCollisionShape(&n.probeSphere);
        n.probe.setWorldTransform(ToBt(placed.center, placed.rotation));
        n.probe.setUserPointer(nullptr);
        btVector3 low, high;
        n.probeSphere.getAabb(n.probe.getWorldTransform(), low, high);
        OverlapCollector collector;
        collector.probe = &n.probe;
        collector.mask = layerMask;
        collector.out = &out;
        // The pairs that an overlap test over the broad phase would test, less those with triggers:
        // a body's box in the broad phase holds its volume, and a touch needs the boxes to meet.
        for (PhysicsBody* body : n.solids) {
            btBroadphaseProxy* proxy = body->native_->object.getBroadphaseHandle();
            if (!body->inWorld_ || !proxy ||
                !TestAabbAgainstAabb2(low, high, proxy->m_aabbMin, proxy->m_aabbMax))
                continue;
            if (collector.needsCollision(proxy))
                n.world->contactPairTest(&n.probe, &body->native_->object, collector);
        }
        std::sort(out.begin(), out.end(),
                  [](const PhysicsBody* x, const PhysicsBody* y) { return x->Serial() < y->Serial(); });
    };
    const Vec3 start = center;
    if (buried) *buried = false;
    for (int pass = 0; pass < kPushOutPasses; ++pass) {
        overlapSolids();
        bool moved = false;
        for (const PhysicsBody* body : pushHits_) {
            if (body->IsTrigger()) continue;
            Vec3 away = center - body->ClosestPoint(center);
            away.y = 0;
            const float distance = away.Magnitude();
            // Nothing tells which side of a thin wall a centre inside it belongs to.
            if (distance <= kPushOutSlop) {
                if (buried) *buried = true;
                continue;
            }
            if (radius - distance <= kPushOutSlop) continue;
            center = center + away * ((radius - distance) / distance);
            moved = true;
        }
        if (!moved) break;
    }
    return center - start;
}

std::vector<engine::Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask) {
    std::vector<PhysicsBody*> bodies;
    OverlapBodies(Shape::Sphere(Vec3::Zero(), radius), {center, Quat::Identity(), Vec3::One()}, layerMask,
                  bodies);
    std::vector<engine::Collider*> colliders;
    for (PhysicsBody* body : bodies) {
        if (body->Collider()) colliders.push_back(body->Collider());
    }
    return colliders;
}

std::vector<engine::Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                        uint32_t layerMask) {
    std::vector<PhysicsBody*> bodies;
    OverlapBodies(Shape::Box(Vec3::Zero(), halfExtents * 2.0f), {center, rotation, Vec3::One()}, layerMask,
                  bodies);
    std::vector<engine::Collider*> colliders;
    for (PhysicsBody* body : bodies) {
        if (body->Collider()) colliders.push_back(body->Collider());
    }
    return colliders;
}

bool PhysicsWorld::SweepCapsule(Vec3 bottom, Vec3 top, float radius, Vec3 motion, const SweepFilter& filter,
                                RaycastHit& hit) {
    const float length = motion.Magnitude();
    if (!(length > 0) || !(radius > 0)) return false;
    Native& n = *native_;
    const Vec3 center = (bottom + top) * 0.5f;
    n.probeCapsule.Resize(radius, std::max(Distance(bottom, top) * 0.5f, kMinShapeExtent));
    std::vector<RaycastHit>& out = sweepHits_;
    out.clear();
    SweepCollector collector;
    collector.origin = center;
    collector.direction = motion / length;
    collector.length = length;
    collector.out = &out;
    collector.character = &filter;
    collector.world = this;
    n.world->convexSweepTest(&n.probeCapsule, ToBt(center, Quat::Identity()),
                             ToBt(center + motion, Quat::Identity()), collector);
    if (out.empty()) return false;
    hit = out.front();
    return true;
}

}  // namespace engine
