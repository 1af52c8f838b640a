#include "ui/fight/hud/stand_clear_of_hero.h"

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/fight/hud/hero_on_screen.h"

namespace game {

void StandClearOfHero::Fields(engine::FieldVisitor& visitor) {
    visitor("area", area)("places", places)("withBar", withBar);
}

// A rectangle that was hidden keeps its old place until a layout pass, so a notice that has just
// shown chooses its place in its first late update, or when its owner places it.
void StandClearOfHero::OnEnable() { _justShown = true; }

void StandClearOfHero::LateUpdate() {
    if (_justShown)
        Place();
    else
        Settle(false);
}

void StandClearOfHero::Place() {
    _justShown = false;
    engine::UiSystem::Current().RebuildNow();
    Settle(true);
}

int StandClearOfHero::HiddenAt(const engine::RectTransform& moved, const engine::RectTransform& shown,
                               size_t index) const {
    // The rectangle as it would stand there: shifted by the move, in the parent's scale.
    const engine::Vec2 step = places[index] - moved.AnchoredPosition();
    const engine::Transform* parent = moved.Transform().Parent();
    const engine::Vec3 local{step.x, step.y, 0.0f};
    const engine::Vec3 world = parent ? parent->TransformVector(local) : local;
    engine::Rect rect = shown.WorldRect();
    rect.x += world.x;
    rect.y += world.y;
    int hidden = hero_on_screen::HeroOn(rect, withBar) ? 1 : 0;
    for (const Mark& mark : marks)
        if (hero_on_screen::StandsOn(mark.feet, mark.height, rect)) ++hidden;
    return hidden;
}

void StandClearOfHero::Settle(bool fromFirst) {
    auto* moved = GameObject().GetComponent<engine::RectTransform>();
    const engine::RectTransform* shown = hero_on_screen::AreaRect(Transform(), area);
    if (!moved || !shown || places.empty()) return;
    if (_place >= places.size()) _place = 0;
    size_t best = _place;
    int fewest = HiddenAt(*moved, *shown, _place);
    if (!fromFirst && fewest == 0) return;
    for (size_t index = 0; index < places.size(); ++index) {
        if (index == _place) continue;
        const int hidden = HiddenAt(*moved, *shown, index);
        if (hidden < fewest || (fromFirst && hidden == fewest && index < best)) {
            best = index;
            fewest = hidden;
        }
    }
    _place = best;
    if (moved->AnchoredPosition() != places[best]) moved->SetAnchoredPosition(places[best]);
}

}  // namespace game
