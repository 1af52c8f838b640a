/*
 * Finds ground points by ray cast, tests and limits world points against the screen, and computes
 * angles and random positions. World positions treat x and z as the ground plane and y as height.
 * The two screen functions project through the main camera and compare with the current screen
 * size. Only GetGroundPoint leaves something behind: its latest hit, which hitInfo reads.
 */
#include "ui/framework/common/common_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "foundation/core/random_tool.h"

namespace game::CommonFunction {
namespace {

constexpr float kGroundRayHeight = 500;
// Starting at height 500, the ray reaches down to -500; ground outside that span is not found.
constexpr float kGroundRayLength = 1000;
constexpr float kDegreesPerRadian = 57.29578f;

// The last ground hit lives in the world, so that a restarted game starts without one.
struct GroundHit final : engine::Service {
    engine::RaycastHit hit;
};

}  // namespace

engine::Vec3 GetGroundPoint(engine::Vec3 startPoint) {
    const engine::Vec3 from{startPoint.x, kGroundRayHeight, startPoint.z};
    engine::World& world = engine::World::Current();
    engine::RaycastHit hit;
    // On a miss the result is the ray's start, at height 500 rather than the caller's y, and
    // hitInfo keeps the previous hit.
    if (!world.Get<engine::PhysicsWorld>().Raycast(from, engine::Vec3{0, -1, 0}, hit, kGroundRayLength))
        return from;
    world.Get<GroundHit>().hit = hit;
    return hit.point;
}

// The reference shows whatever GetGroundPoint hit last; copy it to keep a hit across further
// calls.
const engine::RaycastHit& hitInfo() { return engine::World::Current().Get<GroundHit>().hit; }

engine::Vec3 WorldPositionLimitedToScreen(engine::Vec3 point) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return point;
    const engine::Vec2 size = engine::World::Current().Get<engine::Screen>().Size();
    engine::Vec3 screen = camera->WorldToScreenPoint(point);
    if (screen.x >= 0 && screen.x <= size.x && screen.y >= 0 && screen.y <= size.y) return point;
    // Only x and y are clamped; z keeps the point's depth, which the way back to world space
    // needs.
    screen.x = std::clamp(screen.x, 0.0f, size.x);
    screen.y = std::clamp(screen.y, 0.0f, size.y);
    const engine::Vec3 back = camera->ScreenToWorldPoint(screen);
    return {back.x, point.y, back.z};
}

bool IsWorldPointInScreen(engine::Vec3 worldPos, engine::Vec2& targetPos, float margin) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vec3 screen = camera->WorldToScreenPoint(worldPos);
    // Written even when the answer is false, but left alone without a camera.
    targetPos = {screen.x, screen.y};
    const engine::Vec2 size = engine::World::Current().Get<engine::Screen>().Size();
    return screen.x >= -margin && screen.x <= size.x + margin && screen.y >= -margin &&
           screen.y <= size.y + margin;
}

float GetAngle_360(engine::Vec3 a, engine::Vec3 b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    if (dx == 0 && dz == 0) return 0;
    if (dz > 0) return std::atan(dx / dz) * kDegreesPerRadian;
    if (dz == 0) return dx > 0 ? 90.0f : -90.0f;
    if (dx == 0) return 180;
    const float along = std::atan(dx / dz) * kDegreesPerRadian;
    // With dz negative, atan alone points the opposite way. For dx 1 and dz -1 it gives -45,
    // corrected to 135; dx -1 gives 45, corrected to -135.
    return dx > 0 ? 180 + along : -180 + along;
}

float GetAngle_360(engine::Vec2 from_, engine::Vec2 to_) {
    // Runs from to_ towards from_, measured from +x: from_ (0,1) and to_ (0,0) give 90.
    const engine::Vec2 d{from_.x - to_.x, from_.y - to_.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length == 0) return 0;
    if (d.y == 0 && d.x < 0) return 180;
    const float angle = std::acos(d.x / length) * kDegreesPerRadian;
    return d.y < 0 ? -angle : angle;
}

engine::Vec3 AreaRandomVec(engine::Vec3 center, float radius) {
    // The radius is used as drawn, without a square root, so points gather towards the centre.
    const float r = RandomTool::Range(0.0f, radius);
    const int degrees = RandomTool::Range(0, 360);
    const float radians = static_cast<float>(degrees) / kDegreesPerRadian;
    return {center.x + r * std::cos(radians), center.y, center.z + r * std::sin(radians)};
}

bool IsPointerOverUIObject() {
    engine::World& world = engine::World::Current();
    // Find may return null; without an event system no UI counts as hit.
    const engine::EventSystem* events = world.Find<engine::EventSystem>();
    return events && events->IsPointerOverUi();
}

}  // namespace game::CommonFunction
