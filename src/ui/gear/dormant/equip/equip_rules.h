#pragma once
/// What the equipment page and its detail window decide, apart from their views: which pieces
/// the grid lists and in which order, which slot a piece goes to, the stats line, the tab's red
/// dot, the largest material need of a kind, which buttons the detail offers, and whether an
/// upgrade can be paid.
///
/// Dormant: only the equipment page and its detail ask, and the shipped lobby builds neither.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "foundation/json/json_value.h"
#include "ui/gear/gear_items.h"

namespace game::equip_rules {

/// The grid's orders.
inline constexpr int kSortByQuality = 1;
inline constexpr int kSortByPart = 2;
/// The piece that the tutorial's last step puts first in the grid.
inline constexpr int kGuideRow = 20001;

/// The owned pieces that no slot wears, in the order of the equipment map; records without a
/// row are left out, and each piece has had its upgrade check.
std::vector<EquipPtr> UnwornEquipment(const JsonPtr& worn, const JsonPtr& equipMap);

/// `EquipInfo::CompareTo` with `sortType`, keeping the map order of equal pieces.
void Sort(std::vector<EquipPtr>& items, int sortType);

/// Moves the first piece of row `rowId` to the front; false when there is none.
bool MoveRowFirst(std::vector<EquipPtr>& items, int rowId);

/// The first slot key of the worn map, in its own order, that holds the unique id; none when no
/// slot holds it.
std::optional<std::string> FirstKeyHolding(const JsonPtr& worn, std::string_view uniqueId);

/// Swaps the worn entries of two slots; a slot without an entry hands over no piece.
void SwapSlots(const JsonPtr& worn, const std::string& a, const std::string& b);

/// Texts 1301, 1302 and 1306 with the sums, two spaces apart, each "+" read as ": ".
std::string StatsLine(int attack, int health, float damageReduction);

/// The equipment tab's red dot: "New" while a piece is marked new (unless ignored), else the
/// number of upgradable worn pieces, else nothing.
std::string RedDotText(bool ignoreNewEquipFlag, std::string_view newEquipFlag, int canUpgrade);

/// The material need of the best piece of the kind (`Weapon` counts sub-weapons too), worn or
/// not: the highest quality, and among those the largest need; 0 when none is owned.
int MaxMaterialNeed(const JsonPtr& equipMap, EquipType type);

/// Which of the detail window's buttons show for a piece.
struct DetailButtons {
    bool equip = false;
    bool unequip = false;
    /// Both weapon-slot buttons.
    bool weaponSlots = false;
    bool resolve = false;
};
DetailButtons ButtonsFor(bool worn, EquipType type);

/// What an upgrade of the piece asks and what the player has.
struct UpgradeCheck {
    /// Below the row's cap; the rest is filled only then.
    bool belowMax = false;
    int materialId = 0;
    /// The material has a row (a missing row counts as enough material).
    bool materialRow = false;
    int have = 0;
    int need = 0;
    int64_t gold = 0;
    int cost = 0;

    bool EnoughMaterial() const { return !materialRow || have >= need; }
    bool EnoughGold() const { return gold >= cost; }
    bool CanPay() const { return EnoughMaterial() && EnoughGold(); }
};
/// `have` is the count of the piece's material, `gold` the player's gold.
UpgradeCheck CheckUpgrade(EquipInfo& item, int have, int64_t gold);

/// "have/need", red when short.
std::string MaterialText(const UpgradeCheck& check);
/// The gold and the cost in the short gold format, red when short.
std::string GoldText(const UpgradeCheck& check);

}  // namespace game::equip_rules
