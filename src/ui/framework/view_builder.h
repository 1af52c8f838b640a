#pragma once
/// Builds a window's view from its layout file: the layout's tree is made under `parent`, the
/// view T is put on its root, each named node reaches T's `BindNode` (in tree order, right
/// after T wakes), and each node's "click" calls the method that T's `ClickMethod` names.
///
///     WndNewHintMono* view = BuildView<WndNewHintMono>("UI/Layouts/WndNewHint", &canvas);
#include <functional>
#include <string_view>

#include "engine/scene/game_object.h"
#include "ui/framework/base_mono.h"

namespace game {

namespace wnd_detail {
/// Null (logged by the loader) when the layout cannot be built.
BaseMono* BuildView(std::string_view layoutPath, engine::Transform* parent,
                    const std::function<BaseMono&(engine::GameObject&)>& addView);
}  // namespace wnd_detail

template <class T>
T* BuildView(std::string_view layoutPath, engine::Transform* parent) {
    return static_cast<T*>(wnd_detail::BuildView(
        layoutPath, parent, [](engine::GameObject& root) -> BaseMono& { return root.AddComponent<T>(); }));
}

}  // namespace game
