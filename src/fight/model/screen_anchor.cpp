/*
 * Projects a world point through the camera and places the object at its screen x and y.
 */
#include "fight/model/screen_anchor.h"

#include "engine/platform/camera.h"

namespace game {

void PlaceOverWorldPoint(engine::Transform& object, const engine::Camera& camera, engine::Vec3 world) {
    const engine::Vec3 screen = camera.WorldToScreenPoint(world);
    PlaceOnScreen(object, {screen.x, screen.y});
}

}  // namespace game
