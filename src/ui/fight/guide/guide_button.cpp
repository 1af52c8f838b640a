/*
 * Builds what a guide puts on screen: a copy of a button that runs the guide's own action, a glow,
 * and an endless bobbing motion. `CopyButton` clones the target, restores its pictures and then
 * replaces its click handling through `RouteClicks`. Glow and bobbing are independent of that and
 * work on any transform.
 */
#include "ui/fight/guide/guide_button.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/event_trigger_listener.h"

namespace game::guide {

// Old handlers are removed from the whole subtree first and the new one is set afterwards; in the
// other order the clearing would erase it too. `onTap` ends up on one component of the root: its
// button, else its trigger listener, else a click listener.
void RouteClicks(engine::GameObject& object, engine::Delegate<void()> onTap) {
    std::vector<engine::Button*> buttons;
    object.GetComponentsInChildren<engine::Button>(buttons, true);
    for (engine::Button* button : buttons) {
        button->onClick.Clear();
        button->ClearClickHandler();
    }
    std::vector<ClickEventListener*> listeners;
    object.GetComponentsInChildren<ClickEventListener>(listeners, true);
    for (ClickEventListener* listener : listeners) {
        listener->onClick = {};
        listener->callback = {};
    }
    std::vector<EventTriggerListener*> triggers;
    object.GetComponentsInChildren<EventTriggerListener>(triggers, true);
    for (EventTriggerListener* trigger : triggers) {
        trigger->onClick = {};
        trigger->onDown = {};
        trigger->onUp = {};
    }
    if (auto* own = object.GetComponent<engine::Button>()) {
        own->SetClickHandler(std::move(onTap));
        return;
    }
    // The listeners pass the tapped object, which `onTap` does not take, so this wrapper drops it
    // and also tolerates an empty delegate.
    const auto tap = EventTriggerListener::VoidDelegate::From([tap = std::move(onTap)](engine::GameObject*) {
        if (tap) tap();
    });
    if (auto* trigger = object.GetComponent<EventTriggerListener>()) {
        trigger->onClick = tap;
        return;
    }
    ClickEventListener::Get(object).onClick = tap;
}

namespace {

/// A clone shows a picture only when it was set by path: the copy takes the target's pictures,
/// node by node (the copy has the target's tree).
void CopyPictures(const engine::Transform& from, engine::Transform& to) {
    const auto* source = from.GameObject().GetComponent<engine::UiImage>();
    if (auto* image = to.GameObject().GetComponent<engine::UiImage>(); image && source)
        image->SetSprite(source->Sprite());
    // Children are paired by position. The smaller count keeps the walk within both trees should
    // they differ.
    const int n = std::min(from.ChildCount(), to.ChildCount());
    for (int i = 0; i < n; ++i) CopyPictures(from.Child(i), to.Child(i));
}

}  // namespace

engine::GameObject* CopyButton(engine::Transform* target, engine::Transform& parent,
                               engine::Delegate<void()> onTap) {
    engine::Transform* copy = CommonFunction::CreateGuideButton(target, &parent);
    if (!copy) return nullptr;
    CopyPictures(*target, *copy);
    // The copy takes over the target's own active flag, so copying a hidden button gives a hidden
    // copy.
    copy->GameObject().SetActive(target->GameObject().ActiveSelf());
    RouteClicks(copy->GameObject(), std::move(onTap));
    return &copy->GameObject();
}

engine::GameObject* AttachGlow(std::string_view path, engine::Transform& parent, engine::Vec3 scale,
                               bool excluded) {
    const std::string full(path);
    engine::Resources& resources = engine::Resources::Current();
    // The file is looked for before loading, so a missing glow ends in null: path "A" is searched
    // as "A.json" but loaded as "A".
    if (resources.Locate(full + ".json").empty()) return nullptr;
    const engine::Template* glow = resources.Load<engine::Template>(full);
    if (!glow) return nullptr;
    engine::Ref<engine::GameObject> made = glow->Instantiate(&parent);
    if (!made) return nullptr;
    engine::Transform& placed = made->Transform();
    placed.SetLocalPosition({});
    placed.SetLocalRotation(engine::Quat::Identity());
    placed.SetLocalScale(scale);
    placed.SetAsFirstSibling();
    // Keeps a layout group on the parent from giving the glow a slot and shifting the real
    // entries.
    if (excluded) made->GetOrAddComponent<engine::LayoutElement>().IgnoreLayout = true;
    return made.TryGet();
}

void Bob(engine::Transform& object, float height, float seconds, bool easeIn) {
    // Ends an earlier bob, so that two endless tweens never pull at the same position.
    StopBob(object);
    const engine::Ease ease = easeIn ? engine::Ease::InCubic : engine::Ease::InOutQuad;
    if (auto* rect = object.GameObject().GetComponent<engine::RectTransform>()) {
        // The resting place is read at this moment, so the object has to be in position before the
        // call. With height 20 and 0.5 seconds it moves 20 up in half a second and returns in the
        // next.
        const engine::Vec2 rest = rect->AnchoredPosition();
        engine::tween::To<engine::Vec2>([rect] { return rect->AnchoredPosition(); },
                                        [rect](engine::Vec2 at) { rect->SetAnchoredPosition(at); },
                                        rest + engine::Vec2{0, height}, seconds)
            .SetTarget(object)
            .SetEase(ease)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUnscaled();
        return;
    }
    engine::tween::LocalMove(object, object.LocalPosition() + engine::Vec3{0, height, 0}, seconds)
        .SetEase(ease)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUnscaled();
}

// Tweens are found by the object they belong to, which is why `Bob` names it as the target and no
// handle has to be kept.
void StopBob(engine::Transform& object) { engine::TweenRunner::Current().Kill(object); }

}  // namespace game::guide
