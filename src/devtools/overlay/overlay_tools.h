#pragma once
/// How `--dev` puts the overlay's tools into the scenes, and the keys that show them:
/// F2 the cheat canvas, F3 the log panel, F4 the fight's skill test panel.
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace game::dev {

class LogUI;
class TestPanel;

/// The tools that the scenes were given, for the keys to reach.
class OverlayTools final : public engine::Service {
public:
    static constexpr std::string_view kToolsObject = "DevTools";
    static constexpr std::string_view kTestPanelObject = "DevTestPanel";

    static OverlayTools* Find() { return engine::World::Current().Find<OverlayTools>(); }

    /// The object kept across scenes with the overlay, the frame-rate watches and the keys.
    engine::Ref<engine::GameObject> tools;
    engine::Ref<LogUI> log;
    /// The running fight's skill test panel.
    engine::Ref<TestPanel> testPanel;
};

/// The keys that show and hide the tools.
class DevToolKeys final : public engine::Component {
protected:
    void Update() override;
};

}  // namespace game::dev
