// The hero's stick: its movement component and the fight controls that hold the stick.
#include "engine/scene/game_object.h"
#include "fight/controls/krpd_joy_stick.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/controls/player_move_component.h"
#include "fight/fighter/player_ctrl.h"

namespace game {

void PlayerCtrl::BindJoyStick() {
    auto move = std::make_shared<PlayerMoveComponent>();
    move->Init(*this);
    _moveComponent = move;
    engine::Ref<engine::GameObject> controls = PlayerButtonEventReg::Create();
    PlayerButtonEventReg* reg = controls ? controls->GetComponent<PlayerButtonEventReg>() : nullptr;
    if (!reg) return;
    reg->Init(*this);
    JoyStick_T = reg->playerMoveJS;
}

}  // namespace game
