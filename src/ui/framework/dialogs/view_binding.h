#pragma once
/// How the framework's views keep the named nodes of their layouts (`BindNode`).
#include <string_view>
#include <type_traits>

#include "engine/scene/game_object.h"

namespace game::view_binding {

/// Keeps `object` (or its component `T`) in `field` when `name` is the field's name. A node
/// with a picture carries its text on a child, so a component is looked for below it too.
template <class T>
bool Keep(std::string_view name, engine::GameObject& object, std::string_view fieldName,
          engine::Ref<T>& field) {
    if (name != fieldName) return false;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        field = engine::Ref<engine::GameObject>(&object);
    else
        field = engine::Ref<T>(object.GetComponentInChildren<T>(true));
    return true;
}

}  // namespace game::view_binding
