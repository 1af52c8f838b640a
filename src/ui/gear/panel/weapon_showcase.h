#pragma once
/// The worn weapons beside a hero model in a gear window's preview: each hangs in a holder that
/// drifts round the hero, main weapons to the right and sub-weapons to the left.
#include <string_view>

#include "engine/scene/game_object.h"
#include "foundation/decor/flock_entity.h"

namespace game {

/// Puts `weapon` into a new holder named `holderName` under the hero's parent, beside the hero
/// by the slot key ("SubWeapon…" left, else right), with the hero's scale and a drift that
/// follows the hero; the weapon sits at the holder's origin on the preview layer. Returns the
/// holder's drift (its object is the holder), or null when the holder cannot be made.
FlockEntity* HangWeapon(engine::GameObject& hero, engine::GameObject& weapon, std::string_view slotKey,
                        std::string_view holderName);

}  // namespace game
