/*
 * Answers whether the local hero, its overhead bar or its health display lies on a given screen
 * rectangle. The figure is tested by projecting points through the main camera, the bar and its
 * parts by overlapping their interface rectangles. Each test gives false when what it needs is
 * absent, such as a living hero or a shown bar, so callers need no checks of their own.
 */
#include "ui/fight/hud/hero_on_screen.h"

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"

namespace game::hero_on_screen {

namespace {

/// The living local hero's overhead bar while it shows; null otherwise.
const HpItem* ShownBar() {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero || hero->HasDead) return nullptr;
    const HpUIRoot* bars = HpUIRoot::Instance();
    const HpItem* bar = bars ? bars->Find(hero->OwnerID()) : nullptr;
    // The bar object can exist while hidden, itself or through a parent, and then counts as
    // absent.
    return bar && bar->GameObject().ActiveInHierarchy() ? bar : nullptr;
}

bool RectOn(const engine::GameObject* object, const engine::Rect& shown) {
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return rect && rect->WorldRect().Overlaps(shown);
}

bool BarOn(const engine::Rect& shown) {
    const HpItem* bar = ShownBar();
    return bar && RectOn(&bar->GameObject(), shown);
}

}  // namespace

bool StandsOn(engine::Vec3 feet, float height, const engine::Rect& shown) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    // The feet, the middle and the top: a thing whose head alone reaches the rectangle is hidden too.
    for (const float up : {0.0f, height * 0.5f, height}) {
        const engine::Vec3 at = camera->WorldToScreenPoint(feet + engine::Vec3{0.0f, up, 0.0f});
        // A point behind the camera still projects to some x and y, so z must be positive before
        // they mean anything. With height 2 the points tried lie 0, 1 and 2 above the feet.
        if (at.z > 0 && shown.Contains(engine::Vec2{at.x, at.y})) return true;
    }
    return false;
}

bool HeroOn(const engine::Rect& shown, bool withBar) {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero || hero->HasDead) return false;
    if (StandsOn(hero->Transform().Position(), kHeroHeight, shown)) return true;
    // Reached when the figure misses the rectangle, so the bar can add a hit but not take one
    // away.
    return withBar && BarOn(shown);
}

bool HealthOn(const engine::Rect& shown) {
    const HpItem* bar = ShownBar();
    if (!bar) return false;
    const engine::GameObject* number = bar->HpText ? &bar->HpText->GameObject() : nullptr;
    // Either part is enough, and a part that is not set counts as no overlap.
    return RectOn(number, shown) || RectOn(bar->scaleRoot.TryGet(), shown);
}

// An empty path means the node itself; null comes back when the path finds nothing or the node
// found has no RectTransform.
const engine::RectTransform* AreaRect(engine::Transform& node, const std::string& path) {
    engine::Transform* area = path.empty() ? &node : node.Find(path);
    return area ? area->GameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace game::hero_on_screen
