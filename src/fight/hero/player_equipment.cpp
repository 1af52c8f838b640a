// The hero's equipment component, made when the hero is initialised.
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"

namespace game {

void PlayerCtrl::InitEquipment() {
    auto equipment = std::make_shared<EquipComponent>();
    _wponComponent = equipment;
    equipment->Init(*this);
}

}  // namespace game
