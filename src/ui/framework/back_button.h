#pragma once
/// The desktop's Escape key: it presses the close or back button of the window on top
/// (`MgrNewUI::PressBack`), and nothing where that window has none.
#include <string_view>

#include "engine/scene/component.h"

namespace game {

/// The mark of the button that closes its window or leads back from it, set by the layout.
class BackButton final : public engine::Component {};

/// Hears Escape for the scene that holds it (each scene's interface root carries one).
class BackKey final : public engine::Component {
public:
    static constexpr std::string_view kKey = "escape";

protected:
    void Update() override;
};

}  // namespace game
