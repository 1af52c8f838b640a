#pragma once
/// A layout built on a screen canvas of its own, as a window of the game is.
#include <string_view>

#include "engine/core/ref.h"
#include "engine/ui/layout_file.h"

namespace lab {

/// Answers every click method with one that does nothing: for a layout that no view shows.
class InertBinder final : public engine::LayoutBinder {
public:
    engine::Delegate<void()> ClickMethod(std::string_view method) override;
};

/// Builds the layout under a new screen canvas in the running world and lays it out. Returns
/// the layout's root, or null (logged) when it cannot be built.
engine::Ref<engine::GameObject> BuildOnScreen(const engine::Layout& layout, engine::LayoutBinder& binder);

}  // namespace lab
