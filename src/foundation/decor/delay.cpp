#include "foundation/decor/delay.h"

#include "engine/tween/tweens.h"

namespace game {

namespace {

void SetTreeActive(engine::Transform& root, bool active) {
    root.GameObject().SetActive(active);
    for (engine::Transform* child : root.Children()) SetTreeActive(*child, active);
}

// Hides the tree now and calls `DelayFunc` after `seconds` of game time. A tween runs whether
// its target's object is active or not, and dies quietly with the component.
void HideFor(Delay& owner, float seconds) {
    SetTreeActive(owner.Transform(), false);
    engine::tween::NewSequence()
        .AppendInterval(seconds)
        .AppendCallback([&owner] { owner.DelayFunc(); })
        .SetTarget(owner);
}

}  // namespace

void Delay::Start() { HideFor(*this, delayTime); }

void Delay::DelayFunc() { SetTreeActive(Transform(), true); }

void DestroySelf::DestroyParent() {
    if (engine::Transform* parent = Transform().Parent()) engine::Destroy(parent->GameObject());
}

void DestroySelf::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "DestroyParent") DestroyParent();
}

}  // namespace game
