/*
 * Tests in each late update whether the local hero projects onto the child named "Ring", and moves
 * the group's opacity one step towards faded or full. Awake must find or add the CanvasGroup
 * first; without one LateUpdate does nothing. The ring is looked up anew each time, and a missing
 * ring, hero or camera counts as clear.
 */
#include "ui/fight/hud/stick_rest_fade.h"

#include <algorithm>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/player_ctrl.h"

namespace game {

void StickRestFade::Awake() {
    _group = GameObject().GetComponent<engine::CanvasGroup>();
    if (!_group) _group = &GameObject().AddComponent<engine::CanvasGroup>();
}

bool StickRestFade::HeroOnRing(const engine::RectTransform& ring) const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const engine::Camera* camera = engine::Camera::Main();
    if (!hero || hero->HasDead || !camera) return false;
    const engine::Vec3 feet = hero->Transform().Position();
    const engine::Rect area = ring.WorldRect();
    // The feet, the middle and the head: a hero whose head alone reaches the ring is hidden too.
    for (const float up : {0.0f, kHeroHeight * 0.5f, kHeroHeight}) {
        const engine::Vec3 at = camera->WorldToScreenPoint(feet + engine::Vec3{0.0f, up, 0.0f});
        // A point behind the camera can still project into the rectangle, so its depth must be
        // positive; the edges count as inside.
        if (at.z > 0 && at.x >= area.x && at.x <= area.Max().x && at.y >= area.y && at.y <= area.Max().y)
            return true;
    }
    return false;
}

void StickRestFade::LateUpdate() {
    if (!_group) return;
    const engine::RectTransform* ring = nullptr;
    if (engine::Transform* drawn = Transform().Find("Ring"))
        ring = drawn->GameObject().GetComponent<engine::RectTransform>();
    _heroUnder = ring && HeroOnRing(*ring);
    const float target = _heroUnder ? kFadedAlpha : 1.0f;
    // Real time: the stick answers the same while the fight runs slowed.
    const float step = kFadePerSecond * engine::World::Current().Time().unscaledDeltaTime;
    const float alpha = _group->Alpha();
    // At 60 frames a second the step is 0.1, so going from 1.0 to 0.3 takes about seven frames;
    // min and max stop it at the target.
    _group->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}

}  // namespace game
