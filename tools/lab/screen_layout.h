#pragma once
/// A layout built on a screen canvas of its own, as a window of the game is.
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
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

/// The screen over a sample scene of the lab (a fight with its head-up display): builds
/// `layout` under its own canvas when it wakes, with clicks that do nothing. The game opens its
/// windows from its views, so only the lab knows this component.
///
///     {"name": "Hud", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
///                                    {"type": "ScreenLayout", "layout": "UI/Layouts/Hud"}]}
class ScreenLayout final : public engine::Component {
public:
    /// Resource path of the layout (`UI/Layouts/...`).
    std::string layout;

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
};

/// Registers the lab's own components (`ScreenLayout`) by name, for its sample scenes; once per
/// process, however often it is called.
void RegisterLabComponents();

}  // namespace lab
