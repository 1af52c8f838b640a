/*
 * Gives event pickups their shared steps: a subclass rearms and probes for ground when placed,
 * ticks the clock and tests the hero's distance while it stands, and releases the model on touch.
 * Nothing here sets `_check` to true; the subclass decides when to arm.
 */
#include "fight/mode/events/event_prop.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "foundation/pool/game_pool.h"

namespace game {

namespace {

constexpr uint32_t kGroundMask = 0x40000;  // layer 18

}  // namespace

void EventProp::Fields(engine::FieldVisitor& v) { v("Fx", Fx); }

void EventProp::Rearm() {
    _time = 0.0f;
    _check = false;
}

bool EventProp::GroundBelow(engine::Vec3 from, float length, engine::Vec3& ground) {
    engine::RaycastHit hit;
    // A miss leaves `ground` as the caller passed it.
    if (!engine::PhysicsWorld::Of(engine::World::Current())
             .Raycast(from, engine::Vec3::Down(), hit, length, kGroundMask))
        return false;
    ground = hit.point;
    return true;
}

void EventProp::Tick() { _time += engine::World::Current().Time().deltaTime; }

bool EventProp::HeroWithin(float reach) const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    // Without a local hero nothing is in reach; a distance equal to `reach` counts.
    return hero && engine::Distance(Transform().Position(), hero->Transform().Position()) <= reach;
}

void EventProp::Release() {
    _check = false;
    if (GamePool* pool = GamePool::instance()) pool->RecycleGO(GameObject().Name(), &Transform());
}

}  // namespace game
