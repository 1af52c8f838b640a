#pragma once
/// How the framework's views keep the nodes of their layouts, and how a view is built from a
/// layout file.
///
/// A view object carries the view; the layout is built under it with the view as its binder,
/// so each named node reaches the view's `BindNode` and each "click" its `ClickMethod`.
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_file.h"
#include "engine/ui/rect_transform.h"

namespace game::view_binding {

/// Keeps `object` (or its component `T`) in `field` when `name` is the field's name.
template <class T>
bool Keep(std::string_view name, engine::GameObject& object, std::string_view fieldName,
          engine::Ref<T>& field) {
    if (name != fieldName) return false;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        field = engine::Ref<engine::GameObject>(&object);
    else
        field = engine::Ref<T>(object.GetComponent<T>());
    return true;
}

/// A view of type `V` on a new object named like the layout's root under `parent`, with the
/// layout built inside it; null (logged) when the layout cannot be loaded.
template <class V>
V* Build(std::string_view layoutPath, engine::Transform* parent) {
    const engine::Layout* layout = engine::Resources::Current().Load<engine::Layout>(layoutPath);
    if (!layout) return nullptr;
    engine::Ref<engine::GameObject> host = engine::GameObject::Create(std::string(layoutPath), parent);
    auto& rect = host->AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    V& view = host->AddComponent<V>();
    layout->Instantiate(&host->Transform(), &view);
    return &view;
}

}  // namespace game::view_binding
