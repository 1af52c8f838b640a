/*
 * Instantiates a layout under a canvas and lays it out at once, either on a canvas object made
 * here or on the object that carries the component. Both ways fetch the event and UI systems
 * before they build, and rebuild only when the layout gave a root.
 */
#include "screen_layout.h"

#include <mutex>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace lab {

engine::Delegate<void()> InertBinder::ClickMethod(std::string_view) {
    return engine::Delegate<void()>::From([] {});
}

engine::Ref<engine::GameObject> BuildOnScreen(const engine::Layout& layout, engine::LayoutBinder& binder) {
    engine::World& world = engine::World::Current();
    // Made before the first step, so that they hook into their phases.
    world.Get<engine::EventSystem>();
    engine::UiSystem& ui = world.Get<engine::UiSystem>();
    auto canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::Ref<engine::GameObject> root = layout.Instantiate(&canvas->Transform(), &binder);
    if (root) ui.RebuildNow();
    return root;
}

void ScreenLayout::Fields(engine::FieldVisitor& visitor) { visitor("layout", layout); }

void ScreenLayout::Awake() {
    engine::World& world = engine::World::Current();
    // A layout that does not load ends the wake-up here, with no message from this method.
    const auto* file = world.Get<engine::Resources>().Load<engine::Layout>(layout);
    if (!file) return;
    if (!GetComponent<engine::Canvas>()) {
        engine::log::Error("{}: a screen layout needs a canvas on its object", Transform().Path());
        return;
    }
    world.Get<engine::EventSystem>();
    engine::UiSystem& ui = world.Get<engine::UiSystem>();
    // The binder may go when this call ends: the delegates that it hands out capture nothing, so
    // none of them refers back to it.
    InertBinder binder;
    if (file->Instantiate(&Transform(), &binder)) ui.RebuildNow();
}

void RegisterLabComponents() {
    static std::once_flag once;
    std::call_once(once, [] { engine::RegisterComponent<ScreenLayout>("ScreenLayout"); });
}

}  // namespace lab
