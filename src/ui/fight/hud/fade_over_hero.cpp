#include "ui/fight/hud/fade_over_hero.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/fight/hud/hero_on_screen.h"

namespace game {

void FadeOverHero::Fields(engine::FieldVisitor& visitor) {
    visitor("area", area)("withBar", withBar)("healthOnly", healthOnly);
}

void FadeOverHero::Awake() {
    _group = GameObject().GetComponent<engine::CanvasGroup>();
    if (!_group) _group = &GameObject().AddComponent<engine::CanvasGroup>();
}

void FadeOverHero::LateUpdate() {
    if (!_group) return;
    const engine::RectTransform* rect = hero_on_screen::AreaRect(Transform(), area);
    _heroUnder = rect && (healthOnly ? hero_on_screen::HealthOn(rect->WorldRect())
                                     : hero_on_screen::HeroOn(rect->WorldRect(), withBar));
    const float target = _heroUnder ? kFadedAlpha : 1.0f;
    // What is shown anew takes its opacity at once: a pooled object must not start at the one of
    // its last use, nor show at full strength over the hero while it fades.
    if (!_placed) {
        _placed = true;
        _group->SetAlpha(target);
        return;
    }
    // Real time: the stick answers the same while the fight runs slowed, and a notice shown over
    // a paused fight still clears.
    const float step = kFadePerSecond * engine::World::Current().Time().unscaledDeltaTime;
    const float alpha = _group->Alpha();
    _group->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}

}  // namespace game
