// Joins the physics world to the object model: the per-world service with its contact phase,
// and the component names that scenes and templates use.
#include "engine/physics/physics_world.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/ground_follower.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/component_registry.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Of(World& world) {
    PhysicsWorld& physics = world.Get<PhysicsWorld>();
    if (!physics.hooked_) {
        world.AddToPhase(StepPhase::Contacts, Delegate<void()>::Bind<&PhysicsWorld::StepContacts>(physics));
        physics.hooked_ = true;
    }
    return physics;
}

void RegisterPhysicsComponents() {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<SphereCollider>("SphereCollider");
    RegisterComponent<CapsuleCollider>("CapsuleCollider");
    RegisterComponent<MeshCollider>("MeshCollider");
    RegisterComponent<CharacterController>("CharacterController");
    RegisterComponent<GroundFollower>("GroundFollower");
}

}  // namespace engine
