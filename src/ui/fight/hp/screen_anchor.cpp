/*
 * Projects a world point through the camera and hands its x and y to `PlaceOnScreen`, dropping the
 * depth; the second function first lowers y to respect a ceiling.
 */
#include "ui/fight/hp/screen_anchor.h"

#include <algorithm>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace game {

void PlaceOverWorldPoint(engine::Transform& object, const engine::Camera& camera, engine::Vec3 world) {
    const engine::Vec3 screen = camera.WorldToScreenPoint(world);
    PlaceOnScreen(object, {screen.x, screen.y});
}

void PlaceOverWorldPointUnder(engine::Transform& object, const engine::Camera& camera, engine::Vec3 world,
                              float ceiling) {
    const engine::Vec3 screen = camera.WorldToScreenPoint(world);
    float y = screen.y;
    if (const auto* rect = object.GameObject().GetComponent<engine::RectTransform>()) {
        // The part of the rectangle above its pivot: with pivot 0.5, height 80 and ceiling 1000 it
        // is 40, so y stays at or below 960. Without a RectTransform no ceiling applies.
        const float reach = (1.0f - rect->Pivot().y) * rect->WorldRect().height;
        y = std::min(y, ceiling - reach);
    }
    PlaceOnScreen(object, {screen.x, y});
}

}  // namespace game
