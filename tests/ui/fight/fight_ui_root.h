#pragma once
/// The fight interface as a fight's start builds it: a root under the screen's rect, every
/// panel built from its layout, held by the arena's mode manager.
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "fight/support/arena.h"
#include "ui/fight/ui_fight_base.h"

namespace test {

inline game::UIFightBase& BuildFightUi(Arena& arena) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("UIFightBase");
    root->AddComponent<engine::RectTransform>();
    game::UIFightBase& ui = root->AddComponent<game::UIFightBase>();
    arena.ModeManager().uiFightBase = &ui;
    ui.Init();
    return ui;
}

}  // namespace test
