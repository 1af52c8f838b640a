/*
 * Converts a screen point into the coordinates the object is positioned by: world position for a
 * plain transform, anchored position for a rectangle.
 */
#include "foundation/decor/screen_place.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace game {

void PlaceOnScreen(engine::Transform& object, engine::Vec2 screen) {
    auto* rect = object.GameObject().GetComponent<engine::RectTransform>();
    if (!rect) {
        object.SetPosition({screen.x, screen.y, 0.0f});
        return;
    }
    engine::RectTransform* parent = rect->ParentRectTransform();
    const engine::Vec2 local = parent ? parent->WorldToLocal(screen) : screen;
    const engine::Rect area = rect->ParentRect();
    // Anchored positions count from this point: with area.x -400, width 800 and AnchorMin 1 it
    // lies at 400, so local 350 gives -50.
    const engine::Vec2 anchor{area.x + rect->AnchorMin().x * area.width,
                              area.y + rect->AnchorMin().y * area.height};
    rect->SetAnchoredPosition({local.x - anchor.x, local.y - anchor.y});
}

}  // namespace game
