#pragma once
/// Puts an interface object over a point of the screen. An object with a rectangle is placed
/// by its anchors at every layout pass, so it is moved through its anchored position; any other
/// object through its transform.
#include "engine/core/math.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

/// Moves `object`'s pivot onto `screen` (canvas pixels, origin bottom left).
void PlaceOnScreen(engine::Transform& object, engine::Vec2 screen);

}  // namespace game
