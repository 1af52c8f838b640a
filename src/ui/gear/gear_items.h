#pragma once
/// Owned pieces as the gear windows pass them around. Lists are rebuilt in the middle of the
/// click handlers that read them, so a cell, a slot or a chooser row holds its piece by a shared
/// pointer and keeps it alive until it is filled again.
#include <memory>

#include "profile/items/base_item_info.h"
#include "profile/items/equip_info.h"
#include "profile/items/relic_info.h"

namespace game {

using ItemPtr = std::shared_ptr<BaseItemInfo>;
using EquipPtr = std::shared_ptr<EquipInfo>;
using RelicPtr = std::shared_ptr<RelicInfo>;

/// The piece as equipment or as a relic; null when it is the other kind (or null).
inline EquipPtr AsEquip(const ItemPtr& item) { return std::dynamic_pointer_cast<EquipInfo>(item); }
inline RelicPtr AsRelic(const ItemPtr& item) { return std::dynamic_pointer_cast<RelicInfo>(item); }

}  // namespace game
