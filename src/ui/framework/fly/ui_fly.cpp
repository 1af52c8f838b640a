#include "ui/framework/fly/ui_fly.h"

#include <utility>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace game {

UiFly& UiFly::Launch(engine::GameObject& object, engine::Vec3 to, Flight flight) {
    UiFly* fly = object.GetComponent<UiFly>();
    if (!fly) fly = &object.AddComponent<UiFly>();
    fly->flight_ = std::move(flight);
    fly->settled_ = false;
    engine::tween::Move(object.Transform(), to, fly->flight_.seconds)
        .SetDelay(fly->flight_.delay)
        .SetUnscaled(fly->flight_.unscaled)
        .SetTarget(*fly)
        .OnComplete(engine::Tween::Callback::Bind<&UiFly::Land>(*fly));
    return *fly;
}

void UiFly::RunLanded() {
    if (settled_) return;
    settled_ = true;
    // Moved out first: the callback may start another flight on this object.
    Callback<> landed = std::move(flight_.landed);
    landed();
}

void UiFly::Land() {
    Callback<> after = flight_.afterLanding;
    // Marked before the object goes, so that its end does not settle it a second time.
    const bool wasSettled = settled_;
    settled_ = true;
    engine::Destroy(GameObject());
    if (!wasSettled) {
        Callback<> landed = std::move(flight_.landed);
        landed();
    }
    after();
}

void UiFly::OnDestroy() {
    if (flight_.settle == Settle::OnEnd) RunLanded();
}

}  // namespace game
