#pragma once
/// The maker of the hero's equipment component, which the fight's setup puts into the
/// fighter's assembly (`FighterAssembly::initEquipment`).
namespace game {

class PlayerCtrl;

/// The hero's equipment component, set on the hero before it is initialised.
void InitEquipment(PlayerCtrl& hero);

}  // namespace game
