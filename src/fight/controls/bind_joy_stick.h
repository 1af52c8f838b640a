#pragma once
/// The maker of the hero's stick, which the fight's setup puts into the fighter's assembly
/// (`FighterAssembly::bindJoyStick`).
namespace game {

class PlayerCtrl;

/// The hero's movement by the stick, then the fight controls (made from their template); the
/// hero keeps their stick. Without the controls the hero has the movement alone.
void BindJoyStick(PlayerCtrl& hero);

}  // namespace game
