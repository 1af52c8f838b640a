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

/// As `PlaceOverWorldPoint`, but lowered where `object`'s rectangle would reach above
/// `ceiling` (canvas pixels from the bottom), so that it stays under it.
void PlaceOverWorldPointUnder(engine::Transform& object, const engine::Camera& camera, engine::Vec3 world,
                              float ceiling);

}  // namespace game
