#pragma once
/// The countable deeds of owned items, counted by the season pass, the achievements and the
/// daily tasks through the lobby event "TaskRecord". The numbers are those of the task
/// table's `Type`.
#include <cstdint>
#include <string_view>

namespace game {

enum class ItemDeed : int32_t {
    EquipUpgrade = 6,
    GetRing = 7,
    GetWeapon = 8,
    GetArmor = 9,
};

/// Raises "TaskRecord" with (the deed's task type, condition, amount).
void CountItemDeed(ItemDeed deed, std::string_view condition, int64_t num);

}  // namespace game
