#pragma once
/// A screen canvas in a test's game world, with boxes that take hits and taps through the
/// engine's pointer routing.
#include <string>

#include "engine/platform/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace game::test_windows {

struct UiScreen {
    engine::World& world;
    engine::Ref<engine::GameObject> canvas;

    explicit UiScreen(engine::World& w) : world(w) {
        // Made before the first step, so that it hooks into the input phase.
        world.Get<engine::EventSystem>();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    /// The centre of the 1080 x 1920 screen, offset.
    static engine::Vec2 Centre(engine::Vec2 offset = {}) { return engine::Vec2{540, 960} + offset; }

    /// A box that takes hits, centred at `offset` from the screen's centre.
    engine::GameObject& Box(const std::string& name, engine::Vec2 offset = {}, engine::Vec2 size = {200, 200},
                            engine::Transform* parent = nullptr) {
        auto object = engine::GameObject::Create(name, parent ? parent : &canvas->Transform());
        auto& rect = object->AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        object->AddComponent<engine::UiImage>();
        // Laid out at once, so that a press in the next step finds it.
        world.Get<engine::UiSystem>().RebuildNow();
        return *object;
    }

    engine::Input& Input() { return world.Get<engine::Input>(); }
    void Tap(engine::Vec2 at = Centre()) {
        Input().PushPointerDown(1, at);
        Input().PushPointerUp(1, at);
        world.Step();
    }
};

}  // namespace game::test_windows
