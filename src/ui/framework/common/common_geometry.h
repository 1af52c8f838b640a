#pragma once
/// Ground and screen geometry of the fight: where the ground lies under a point, keeping
/// targets on screen, headings on the ground plane, and whether the pointer is over a widget.
#include "engine/core/math.h"

namespace engine {
struct RaycastHit;
}

namespace game::CommonFunction {

/// The ground under (x, z): a ray from height 500 straight down over 1000 units, against
/// every layer; (x, 500, z) when it hits nothing. The hit is kept for `hitInfo`.
engine::Vec3 GetGroundPoint(engine::Vec3 startPoint);
/// The hit of the last `GetGroundPoint` that found ground.
const engine::RaycastHit& hitInfo();

/// The point itself when the main camera sees it inside the screen; otherwise the screen
/// point clamped into the screen and taken back to the world at the same depth, with the
/// given point's height.
engine::Vec3 WorldPositionLimitedToScreen(engine::Vec3 point);
/// Whether the main camera sees the point within `margin` pixels around the screen;
/// `targetPos` gets its screen point. Nothing calls it.
bool IsWorldPointInScreen(engine::Vec3 worldPos, engine::Vec2& targetPos, float margin);

/// The heading of `b` seen from `a` on the ground, degrees from +z towards +x, −180..180.
float GetAngle_360(engine::Vec3 a, engine::Vec3 b);
/// The angle of `from_` − `to_` from the +x axis, degrees, negative below it. Nothing calls it.
float GetAngle_360(engine::Vec2 from_, engine::Vec2 to_);
/// A random point on the ground plane within `radius` of `center`. Nothing calls it.
engine::Vec3 AreaRandomVec(engine::Vec3 center, float radius);

/// Whether the pointer lies over any widget; false without an event system.
bool IsPointerOverUIObject();

}  // namespace game::CommonFunction
