#include "engine/physics/ground_follower.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// How far the box reaches along the unit direction `along`.
float Reach(const Bounds& box, Vec3 along) {
    return Dot(box.center, along) + std::fabs(box.extents.x * along.x) + std::fabs(box.extents.y * along.y) +
           std::fabs(box.extents.z * along.z);
}

}  // namespace

void GroundFollower::Fields(FieldVisitor& visitor) { visitor("target", target)("shoveLayers", shoveLayers); }

void GroundFollower::LateUpdate() {
    if (!followed_) {
        engine::GameObject* found = target.empty() ? nullptr : engine::GameObject::Find(target);
        if (!found) return;
        followed_ = Ref<engine::Transform>(&found->Transform());
    }
    const Vec3 at = Transform().Position(), to = followed_->Position();
    const Vec3 shift{to.x - at.x, 0, to.z - at.z};
    if (shift != Vec3::Zero()) {
        Transform().SetPosition(at + shift);
        along_ = shift.Normalized();
    }
    // Also once the walls stand again: a walker may come down inside them after the move.
    if (along_ != Vec3::Zero()) Shove(along_);
}

void GroundFollower::Shove(Vec3 along) {
    uint32_t mask = 0;
    for (int layer : shoveLayers)
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
    if (mask == 0) return;
    auto& physics = PhysicsWorld::Of(World::Current());
    physics.SyncBodies();
    std::vector<Collider*> walls;
    GameObject().GetComponentsInChildren(walls);
    std::vector<PhysicsBody*> touched;
    for (const Collider* wall : walls) {
        const PhysicsBody* body = wall->Body();
        if (!body || wall->IsTrigger()) continue;
        touched.clear();
        physics.OverlapBodies(body->Shape(), body->Pose(), mask, touched);
        // Out past the wall's leading face, however deep in the body stood (it may have come
        // in there while the wall moved); a body whose centre is behind the trailing face, on
        // the side that a wall backing away left, stays.
        const Bounds bounds = body->WorldBounds();
        const float face = Reach(bounds, along), trailing = -Reach(bounds, -along);
        for (const PhysicsBody* other : touched) {
            if (!other->Collider()) continue;
            const Bounds reach = other->WorldBounds();
            if (Dot(reach.center, along) < trailing) continue;
            const float push = face + Reach(reach, -along);
            if (push <= 0) continue;
            engine::Transform& moved = other->Collider()->Transform();
            moved.SetPosition(moved.Position() + along * push);
            physics.SyncBodies();
        }
    }
}

}  // namespace engine
