#pragma once
// A world with one screen canvas, and helpers to build rectangles under it.
#include <string>

#include "engine/platform/input.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"

namespace test {

struct UiWorld {
    engine::World world;
    engine::Canvas* canvas = nullptr;

    UiWorld() {
        engine::RegisterUiComponents();
        auto object = engine::GameObject::Create("Canvas");
        object->AddComponent<engine::RectTransform>();
        canvas = &object->AddComponent<engine::Canvas>();
    }

    engine::Transform& Root() const { return canvas->Transform(); }

    /// A rectangle of `size` whose centre sits at `position` from its parent's centre.
    engine::RectTransform& Box(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                               engine::Transform* parent = nullptr) {
        auto object = engine::GameObject::Create(name, parent ? parent : &Root());
        auto& rect = object->AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    /// A box that takes pointer hits.
    engine::RectTransform& Panel(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                                 engine::Transform* parent = nullptr) {
        auto& rect = Box(name, position, size, parent);
        rect.GameObject().AddComponent<engine::UiImage>();
        return rect;
    }

    engine::Input& Input() { return world.Get<engine::Input>(); }
    void Layout() { world.Get<engine::UiSystem>().RebuildNow(); }
    void Step(int steps = 1) { world.Run(steps); }
};

/// Screen point of the centre of the screen, offset.
inline engine::Vec2 Centre(engine::Vec2 offset = {}) { return engine::Vec2{540, 960} + offset; }

}  // namespace test
