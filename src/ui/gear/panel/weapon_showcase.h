#pragma once
/// The worn weapons beside a hero model in a gear window's preview: each hangs in a holder that
/// drifts round the hero, main weapons to the right and sub-weapons to the left.
#include <string>
#include <string_view>

#include "config/gear/ref_equip_list.h"
#include "engine/scene/game_object.h"
#include "foundation/decor/flock_entity.h"
#include "foundation/json/json_utility_plus.h"

namespace game {

/// The equipment row of the piece worn in slot `key`, from the worn map and the equipment map
/// of the save; null when the slot is empty or the piece's record or row is missing.
const EquipData* WornEquipRow(const std::string& key, const JsonPtr& playerEquips,
                              const JsonPtr& playerEquipData);

/// Puts `weapon` into a new holder named `holderName` under the hero's parent, beside the hero
/// by the slot key ("SubWeapon…" left, else right), with the hero's scale and a drift that
/// follows the hero; the weapon sits at the holder's origin on the preview layer. Returns the
/// holder's drift (its object is the holder), or null when the holder cannot be made.
FlockEntity* HangWeapon(engine::GameObject& hero, engine::GameObject& weapon, std::string_view slotKey,
                        std::string_view holderName);

}  // namespace game
