#include "ui/fight/hud/fade_over_hero.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"

namespace game {

void FadeOverHero::Fields(engine::FieldVisitor& visitor) { visitor("area", area)("withBar", withBar); }

void FadeOverHero::Awake() {
    _group = GameObject().GetComponent<engine::CanvasGroup>();
    if (!_group) _group = &GameObject().AddComponent<engine::CanvasGroup>();
}

bool FadeOverHero::HeroOn(const engine::RectTransform& rect) const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const engine::Camera* camera = engine::Camera::Main();
    if (!hero || hero->HasDead || !camera) return false;
    const engine::Vec3 feet = hero->Transform().Position();
    const engine::Rect shown = rect.WorldRect();
    // The feet, the middle and the head: a hero whose head alone reaches the rectangle is hidden too.
    for (const float up : {0.0f, kHeroHeight * 0.5f, kHeroHeight}) {
        const engine::Vec3 at = camera->WorldToScreenPoint(feet + engine::Vec3{0.0f, up, 0.0f});
        if (at.z > 0 && at.x >= shown.x && at.x <= shown.Max().x && at.y >= shown.y && at.y <= shown.Max().y)
            return true;
    }
    return withBar && BarOn(*hero, shown);
}

bool FadeOverHero::BarOn(const PlayerCtrl& hero, const engine::Rect& shown) const {
    const HpUIRoot* bars = HpUIRoot::Instance();
    const HpItem* bar = bars ? bars->Find(hero.OwnerID()) : nullptr;
    if (!bar || !bar->GameObject().ActiveInHierarchy()) return false;
    const auto* rect = bar->GameObject().GetComponent<engine::RectTransform>();
    return rect && rect->WorldRect().Overlaps(shown);
}

const engine::RectTransform* FadeOverHero::Area() {
    engine::Transform* node = area.empty() ? &Transform() : Transform().Find(area);
    return node ? node->GameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void FadeOverHero::LateUpdate() {
    if (!_group) return;
    const engine::RectTransform* rect = Area();
    _heroUnder = rect && HeroOn(*rect);
    const float target = _heroUnder ? kFadedAlpha : 1.0f;
    // Real time: the stick answers the same while the fight runs slowed, and a notice shown over
    // a paused fight still clears.
    const float step = kFadePerSecond * engine::World::Current().Time().unscaledDeltaTime;
    const float alpha = _group->Alpha();
    _group->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}

}  // namespace game
