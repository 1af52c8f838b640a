#pragma once
/// The floating texts of the damage pipeline, drawn on the HP-bar layer: the name of an element
/// reaction over the struck fighter, and the number of a critical or reacting hit that follows it.
#include "engine/core/math.h"

namespace game {

class CharacterBaseCtrl;

namespace FightFloatingTexts {

/// "HitText_Fire" over `target` with the localised text `textId` in the given colours; it goes
/// back to the pool 2000 ms of wall-clock time later.
void ShowReaction(CharacterBaseCtrl& target, int textId, engine::Color textColor, engine::Color outlineColor);
/// "HitNum" following `target`'s HP-bar point, showing `damage` in `color`.
void ShowNumber(CharacterBaseCtrl& target, int damage, engine::Color color);

}  // namespace FightFloatingTexts
}  // namespace game
