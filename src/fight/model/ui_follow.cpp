/*
 * Starts a pooled hit number over a fighter, keeps it pinned there and hands it back to the pool.
 * SetFollow places the number at once, takes a fan place from the world's HitNumberCrowd and
 * starts the label's float, while a timer set at the same time ends the run. Update then places
 * the number again from the fighter's current position.
 */
#include "fight/model/ui_follow.h"

#include <algorithm>

#include "engine/platform/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "fight/model/hud_text.h"
#include "fight/model/screen_anchor.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"

namespace game {

void UIFollow::Fields(engine::FieldVisitor& v) {
    v("UI_Trans_Root", UI_Trans_Root)("UI_Text", UI_Text)("followUITrans", followUITrans);
}

int HitNumberCrowd::Next(const engine::Transform* follow, double now) {
    // Each number refreshes its entry: starts at 0.0, 0.2 and 0.4 s take places 0, 1 and 2, and
    // one at 0.7 s takes 0 again.
    std::erase_if(entries, [now](const Entry& e) { return now - e.last > kCrowdSeconds; });
    for (Entry& e : entries) {
        if (e.follow != follow) continue;
        e.last = now;
        return e.count++;
    }
    entries.push_back({follow, now, 1});
    return 0;
}

engine::Vec2 UIFollow::FanOffset(int order) {
    // Wide enough apart that two three-digit numbers of the template's size do not cover
    // each other, and close enough that the fan stays over its fighter.
    constexpr float kStepXPixels = 64.0f;
    constexpr float kStepYPixels = 40.0f;
    // Slot 1 gives (64, 40), slot 2 (-64, 40), slot 3 (128, 80); order 7 is back at the middle.
    const int slot = order % kFanSlots;
    if (slot == 0) return {0.0f, 0.0f};
    const int ring = (slot + 1) / 2;
    const float side = slot % 2 == 1 ? 1.0f : -1.0f;
    return {side * ring * kStepXPixels, ring * kStepYPixels};
}

void UIFollow::SetFollow(engine::Transform* follow) {
    followUITrans = engine::Ref<engine::Transform>(follow);
    Follow();
    if (HudText* hud = UI_Text ? UI_Text->GameObject().GetComponent<HudText>() : nullptr) {
        // Read on the first use only; a reused number adds its fan to this kept path, so offsets
        // never pile up.
        if (!_pathKept) {
            _startPos = hud->StartPosXY;
            _endPos = hud->EndPosXY;
            _pathKept = true;
        }
        engine::World& world = engine::World::Current();
        const engine::Vec2 fan = FanOffset(world.Get<HitNumberCrowd>().Next(follow, world.Time().time));
        hud->StartPosAnim(_startPos + fan, _endPos + fan);
    }
    // Back to the pool under its own name once its number has floated away.
    engine::Ref<engine::GameObject> self(&GameObject());
    TimerSystem::Inst().AddTimer(self, kLifeMs, Callback<>::From([self] {
                                     if (!self) return;
                                     if (GamePool* pool = GamePool::instance())
                                         pool->RecycleGO(self->Name(), &self->Transform());
                                 }),
                                 false);
}

void UIFollow::Follow() {
    engine::Camera* camera = engine::Camera::Main();
    // Without a live target or a camera the number stays where it was last placed.
    if (!followUITrans || !followUITrans->GameObject().ActiveInHierarchy() || !camera) return;
    PlaceOverWorldPoint(Transform(), *camera, followUITrans->Position());
}

}  // namespace game
