/*
 * Polls the current world's input on each update and passes an Escape press to the `MgrNewUI`
 * singleton.
 */
#include "ui/framework/back_button.h"

#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "ui/framework/mgr_new_ui.h"

namespace game {

void BackKey::Update() {
    if (!engine::World::Current().Get<engine::Input>().KeyPressed(kKey)) return;
    MgrNewUI::Instance().PressBack();
}

}  // namespace game
