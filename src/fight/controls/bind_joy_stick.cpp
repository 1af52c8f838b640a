// The hero's stick: its movement component and the fight controls that hold the stick.
#include "fight/controls/bind_joy_stick.h"

#include <memory>

#include "engine/scene/game_object.h"
#include "fight/controls/krpd_joy_stick.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/controls/player_move_component.h"
#include "fight/fighter/player_ctrl.h"

namespace game {

void BindJoyStick(PlayerCtrl& hero) {
    auto move = std::make_shared<PlayerMoveComponent>();
    move->Init(hero);
    hero.SetMoveComponent(move);
    engine::Ref<engine::GameObject> controls = PlayerButtonEventReg::Create();
    PlayerButtonEventReg* reg = controls ? controls->GetComponent<PlayerButtonEventReg>() : nullptr;
    if (!reg) return;
    reg->Init(hero);
    hero.JoyStick_T = reg->playerMoveJS;
}

}  // namespace game
