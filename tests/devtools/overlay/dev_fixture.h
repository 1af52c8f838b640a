#pragma once
/// A world for the developer tools' tests: the shipped content and texts in English, the
/// interface's components, and clicks and typing on the overlay as the window sends them.
#include <string>

#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/model/model_renderer.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/model_image.h"
#include "engine/ui/ui_setup.h"
#include "foundation/foundation_components.h"
#include "support/game_world.h"
#include "ui/framework/ui_framework_components.h"

namespace game::dev_test {

inline void PrepareContent(test::GameWorld& game) {
    game.UseShippedContent();
    engine::RegisterUiComponents();
    engine::RegisterRenderComponents();
    engine::RegisterModelComponents();
    RegisterFoundationComponents();
    RegisterUiFrameworkComponents();
    RefLanguageList::Instance().Init();
    SystemLanguage.Set("English");
}

/// A press and release at a point of the overlay (ImGui's pixels: y down from the top), then
/// the steps that the overlay needs to see both.
inline void ClickOverlay(engine::World& world, float x, float y) {
    engine::Input& input = world.Get<engine::Input>();
    const engine::Vec2 at{x, float(engine::kScreenHeight) - y};
    input.PushPointerMove(0, at);
    input.PushPointerDown(0, at);
    input.PushPointerUp(0, at);
    world.Run(4);
}

inline void Type(engine::World& world, const std::string& text) {
    world.Get<engine::Input>().PushText(text);
    world.Run(2);
}

inline void PressKey(engine::World& world, const std::string& key) {
    engine::Input& input = world.Get<engine::Input>();
    input.PushKeyDown(key);
    world.Step();
    input.PushKeyUp(key);
    world.Step();
}

}  // namespace game::dev_test
