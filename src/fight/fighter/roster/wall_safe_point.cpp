// The wall-safe placement of summons and split children.
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "fight/fighter/roster/skill_tools.h"

namespace game {

// The offset scales with `dir`, so `radius` and `freeDistance` are true distances only for a unit
// `dir`: a wall 5 units away and a radius of 0.5 give a point 4.5 units out.
engine::Vec3 SkillTools::GetWallSafePoint(engine::Vec3 center, engine::Vec3 dir, float reach, float radius,
                                          float freeDistance, uint32_t layerMask) {
    engine::RaycastHit hit;
    if (engine::PhysicsWorld::Of(engine::World::Current()).Raycast(center, dir, hit, reach, layerMask)) {
        return hit.point - dir * radius;
    }
    return center + dir * freeDistance;
}

}  // namespace game
