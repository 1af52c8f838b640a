// The hero's equipment component, made when the hero is initialised.
#include "fight/hero/player_equipment.h"

#include <memory>

#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"

namespace game {

void InitEquipment(PlayerCtrl& hero) {
    auto equipment = std::make_shared<EquipComponent>();
    hero.SetWponComponent(equipment);
    equipment->Init(hero);
}

}  // namespace game
