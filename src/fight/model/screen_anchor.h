#pragma once
/// Puts an interface object over a world point as a camera sees it, such as the spot above a
/// fighter (`PlaceOnScreen` places it over a screen point).
#include "engine/core/math.h"
#include "foundation/decor/screen_place.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

/// Moves `object` over the world point `world` as `camera` sees it.
void PlaceOverWorldPoint(engine::Transform& object, const engine::Camera& camera, engine::Vec3 world);

}  // namespace game
