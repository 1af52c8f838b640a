#include "ui/fight/guide/guide_button.h"

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "ui/framework/click_event_listener.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/event_trigger_listener.h"

namespace game::guide {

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
    const auto tap = EventTriggerListener::VoidDelegate::From([tap = std::move(onTap)](engine::GameObject*) {
        if (tap) tap();
    });
    if (auto* trigger = object.GetComponent<EventTriggerListener>()) {
        trigger->onClick = tap;
        return;
    }
    ClickEventListener::Get(object).onClick = tap;
}

engine::GameObject* CopyButton(engine::Transform* target, engine::Transform& parent,
                               engine::Delegate<void()> onTap) {
    engine::Transform* copy = CommonFunction::CreateGuideButton(target, &parent);
    if (!copy) return nullptr;
    copy->GameObject().SetActive(true);
    RouteClicks(copy->GameObject(), std::move(onTap));
    return &copy->GameObject();
}

engine::GameObject* AttachGlow(std::string_view path, engine::Transform& parent, engine::Vec3 scale,
                               bool excluded) {
    const std::string full(path);
    engine::Resources& resources = engine::Resources::Current();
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
    if (excluded) made->GetOrAddComponent<engine::LayoutElement>().IgnoreLayout = true;
    return made.TryGet();
}

}  // namespace game::guide
