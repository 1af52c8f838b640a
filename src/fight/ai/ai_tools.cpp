/*
 * Gives AI code short lookups into the running world, so that it need not reach into the engine
 * itself. Nothing is cached: world, camera and navigation are fetched on each call, so a change of
 * world shows at once. The navigation helpers answer false or null when the level has no grid or
 * mesh.
 */
#include "fight/ai/ai_tools.h"

#include "engine/nav/navigation.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "ui/framework/common/common_geometry.h"

namespace game::ai_tools {

float Now() { return static_cast<float>(engine::World::Current().Time().time); }

float Delta() { return engine::World::Current().Time().deltaTime; }

CharacterBaseCtrl* Hero() { return PlayerCtrl::LocalPlayerInstance(); }

// Without a camera the output is left untouched, so it may be read only after a true result.
bool ToScreen(engine::Vec3 position, engine::Vec3& screen) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    screen = camera->WorldToScreenPoint(position);
    return true;
}

bool IsOnScreen(engine::Vec3 position) {
    engine::Vec2 screen;
    return CommonFunction::IsWorldPointInScreen(position, screen, 0.0f);
}

bool IsWalkable(engine::Vec3 position) {
    const engine::Navigation* nav = engine::World::Current().Find<engine::Navigation>();
    if (!nav || nav->Grid().IsEmpty()) return false;
    return nav->Grid().NearestNode(position).walkable;
}

bool Raycast(engine::Vec3 origin, engine::Vec3 direction, float length, uint32_t mask) {
    return engine::PhysicsWorld::Of(engine::World::Current()).Raycast(origin, direction, length, mask);
}

// The point and normal are written only on a hit; after false they keep the caller's values.
bool Raycast(engine::Vec3 origin, engine::Vec3 direction, float length, uint32_t mask, engine::Vec3& point,
             engine::Vec3& normal) {
    engine::RaycastHit hit;
    if (!engine::PhysicsWorld::Of(engine::World::Current()).Raycast(origin, direction, hit, length, mask)) {
        return false;
    }
    point = hit.point;
    normal = hit.normal;
    return true;
}

const engine::NavMesh* NavMeshOrNull() {
    const engine::Navigation* nav = engine::World::Current().Find<engine::Navigation>();
    // Navigation can exist with an empty mesh; both cases give null, so callers need one test.
    if (!nav || nav->Mesh().VertexCount() < 1) return nullptr;
    return &nav->Mesh();
}

// Dropping y keeps the facing level: {1, 5, 0} looks the same way as {1, 0, 0}.
engine::Quat YawLook(engine::Vec3 dir) {
    return engine::Quat::LookRotation(engine::Vec3{dir.x, 0.0f, dir.z});
}

}  // namespace game::ai_tools
