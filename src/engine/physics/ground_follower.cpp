#include "engine/physics/ground_follower.h"

#include <algorithm>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

void GroundFollower::Fields(FieldVisitor& visitor) { visitor("target", target); }

void GroundFollower::LateUpdate() {
    if (!followed_) {
        engine::GameObject* found = target.empty() ? nullptr : engine::GameObject::Find(target);
        if (!found) return;
        followed_ = Ref<engine::Transform>(&found->Transform());
    }
    const Vec3 at = Transform().Position(), to = followed_->Position();
    const Vec3 shift{to.x - at.x, 0, to.z - at.z};
    if (shift == Vec3::Zero()) return;
    Transform().SetPosition(at + shift);
    ShoveCharacters(shift);
}

void GroundFollower::ShoveCharacters(Vec3 shift) {
    auto& physics = PhysicsWorld::Of(World::Current());
    physics.SyncBodies();
    std::vector<Collider*> walls;
    GameObject().GetComponentsInChildren(walls);
    std::vector<PhysicsBody*> touched;
    for (const Collider* wall : walls) {
        const PhysicsBody* body = wall->Body();
        if (!body || wall->IsTrigger()) continue;
        physics.OverlapBodies(body->Shape(), body->Pose(), kAllLayers, touched);
    }
    std::vector<CharacterController*> shoved;
    for (const PhysicsBody* body : touched) {
        auto* character = dynamic_cast<CharacterController*>(body->Collider());
        if (!character || std::find(shoved.begin(), shoved.end(), character) != shoved.end()) continue;
        shoved.push_back(character);
        engine::Transform& moved = character->Transform();
        moved.SetPosition(moved.Position() + shift);
    }
}

}  // namespace engine
